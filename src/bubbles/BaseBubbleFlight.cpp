// Flight of a fired bubble: a straight line at constant speed, reflected by the side walls, ended by
// the ceiling or the first board bubble it touches.
#include "board/BubbleMatrixControllerHelper.h"
#include "board/Constants.h"
#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "platform/Units.h"
#include "platform/physics/PhysicsWorld.h"
#include "services/GameSfxController.h"

namespace hexpop {

void BaseBubble::Move(Vec2 force) {
    PhysicsWorld* world = BubbleScene::Physics();
    if (!world) return;
    if (!Rigid2D) Rigid2D = &world->addRigidbody(*this, BodyType::Dynamic);
    Rigid2D->setGravityScale(0);
    Rigid2D->setBullet(true);
    Rigid2D->setVelocity({});
    Rigid2D->setFreezeRotation(true);
    Rigid2D->setMass(1);
    // In flight the ball is solid, so the walls and the ceiling stop it; the board bubbles stay
    // report-only and are only told about.
    if (Collider) Collider->setReportOnly(false);
    SetVelocity(force);
    IsMoving = true;
    setUpdatesEachFrame(true);
    OnShotEffect();
}

void BaseBubble::SetVelocity(Vec2 instantForce) {
    velocity = instantForce;
    if (Rigid2D && (instantForce.x != 0 || instantForce.y != 0))
        Rigid2D->addImpulse(units::worldToDesign(instantForce));
}

void BaseBubble::FixedUpdate() {
    BubbleController* board = BubbleScene::Board();
    if (!IsMoving || !board) return;
    const float reach = position().y + units::worldToDesign(0.1f);
    // Most colliders are on already: their bubbles' world positions need not be worked out.
    for (BaseBubble* b : board->bubblesList)
        if (b && b->Collider && !b->Collider->enabled() && b->position().y < reach)
            b->Collider->setEnabled(true);
}

void BaseBubble::onContactBegin(const Contact& contact) {
    Node* other = contact.other;
    if (!other) return;
    if (other->compareTag(Constants::Tag::Border)) {
        if (IsMoving) {
            Vec2 n = contact.normal;
            Vec2 reflected = velocity - n * (2 * Vec2::dot(velocity, n));
            // The wall's own response has already changed the body's velocity; the stored one rules.
            if (Rigid2D) Rigid2D->setVelocity({});
            SetVelocity(reflected);
        }
        if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxBubbleBounce);
        return;
    }
    if (other->compareTag(Constants::Tag::BorderTop)) {
        if (IsMoving) setPosition(contact.touchPosition);
        CoStablize();
        OnTargetCollision(nullptr);
        return;
    }
    if (other->compareTag(Constants::Tag::Bubble)) {
        auto* bubble = dynamic_cast<BaseBubble*>(other);
        // Only board bubbles are touched: balls on the cannon and the other balls of a shot are not.
        if (!bubble || (!bubble->IsHanging && !IsHanging)) return;
        if (IsMoving) setPosition(contact.touchPosition);
        CoStablize();
        SetVelocity({});
        OnTargetCollision(bubble);
    }
}

void BaseBubble::CoStablize() {
    RemoveBody();
    if (IsHanging) {
        setLocalRotation(0);
        setLocalPosition(hangingPos);
    }
}

void BaseBubble::RemoveBody() {
    if (!Rigid2D) return;
    if (PhysicsWorld* world = BubbleScene::Physics()) world->removeRigidbody(*this);
    Rigid2D = nullptr;
    if (Collider) Collider->setReportOnly(true);
}

void BaseBubble::OnTargetCollision(BaseBubble* hitTarget) {
    if (onShotEffects) onShotEffects->stop();
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    if (hitTarget) {
        bubbleMatrixPos =
            BubbleMatrixControllerHelper::CellForCollision(position(), hitTarget, board->Geometry());
    } else {
        if (Rigid2D) Rigid2D->setVelocity({});
        bubbleMatrixPos = BubbleMatrixControllerHelper::CellForPosition(localPosition(), board->Geometry());
    }
}

}  // namespace hexpop
