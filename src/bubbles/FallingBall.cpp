/*
 * Simulates a dropped bubble as a physics ball from its release to its landing. The constructor
 * adds the body and collider, onEnable resets the pooled state, and the caller then sets picture,
 * colour and push. Contacts either limit the ball's speed, when the bag bottom is on, or end in
 * Land, which splashes, scores and recycles the ball.
 */
#include "bubbles/FallingBall.h"

#include <algorithm>

#include "board/Constants.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/EffectCallback.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/ObjectPool.h"
#include "platform/physics/PhysicsWorld.h"
#include "progress/Global.h"
#include "services/GameSfxController.h"

namespace hexpop {
namespace {

constexpr float kRadius = 28;
constexpr Vec2 kPictureSize{60, 60};
constexpr float kMaxFallSpeed = 3;  // world units per second, with the bag bottom switched on

}  // namespace

FallingBall::FallingBall() : Node(kTemplate) {
    picture = createChild<SpriteNode>("Avatar", "", kPictureSize);
    // The body is added only here, so a ball built without a physics world has none, and Push does
    // nothing for it.
    if (PhysicsWorld* world = BubbleScene::Physics()) {
        Rigidbody& body = world->addRigidbody(*this, BodyType::Dynamic);
        body.setMass(1);
        body.setGravityScale(1);
        world->addCircleCollider(*this, kRadius).setRestitution(0.4f);
    }
}

void FallingBall::onEnable() {
    landed_ = false;
    // A creature shows its whole body on its falling ball; the next bubble is a bubble again.
    if (picture) picture->setSize(kPictureSize);
    ++Global::data_collect_ev.data_collect_ev_level_ball_drop;
    if (PhysicsWorld* world = BubbleScene::Physics())
        if (Rigidbody* body = world->rigidbody(*this)) {
            // Motion left from the last fall is cleared, so a later Push acts on a ball at rest.
            body->setVelocity({});
            body->setAngularVelocity(0);
        }
}

void FallingBall::ShowPicture(const std::string& artKey) {
    if (picture) picture->setArtKey(artKey);
}

void FallingBall::Push(Vec2 impulse) {
    if (PhysicsWorld* world = BubbleScene::Physics())
        if (Rigidbody* body = world->rigidbody(*this)) body->addImpulse(impulse);
}

void FallingBall::onContactBegin(const Contact& contact) {
    // Several contacts can arrive before the ball is gone; landed_ makes sure that it scores and
    // lowers the falling count once.
    if (landed_ || !contact.other) return;
    if (Global::turnOnBagBottom) {
        PhysicsWorld* world = BubbleScene::Physics();
        Rigidbody* body = world ? world->rigidbody(*this) : nullptr;
        if (!body) return;
        // A border contact keeps the ball at 1 world unit per second or more; other contacts set
        // no lower limit.
        const float low = contact.other->compareTag(Constants::Tag::Border) ? 1.0f : 0.0f;
        Vec2 v = units::designToWorld(body->velocity());
        float speed = v.length();
        // Scaling keeps the direction: a speed of 4.5 is multiplied by 3 / 4.5, and 0.4 at a
        // border by 1 / 0.4. A ball almost at rest has no direction to scale and is skipped.
        if (speed > 1e-6f)
            body->setVelocity(units::worldToDesign(v * (std::clamp(speed, low, kMaxFallSpeed) / speed)));
        return;
    }
    if (contact.other->name().find("Ground") != std::string::npos) Land(*contact.other);
}

void FallingBall::Land(Node& ground) {
    landed_ = true;
    ObjectPool* pool = BubbleScene::Pool();
    // The splash hangs beside the ground node, or under it if that node has no parent.
    Node* field = ground.parent() ? ground.parent() : &ground;
    float x = position().x;
    if (pool) {
        if (Node* splash = pool->spawn(kSplashTemplate, position(), field)) {
            // A pooled splash may still carry the rotation and scale of its last use.
            splash->setLocalRotation(0);
            splash->setLocalScale(Vec2{1, 1});
            TintParticles(*splash, color, true);
            x = splash->position().x;
        }
    }
    // Each landing takes one off, so whoever drops a ball has to have counted it first.
    if (BubbleController* board = BubbleScene::Board()) --board->numBubbleFalling;
    if (GameController* flow = BubbleScene::Flow()) flow->UpdateScoreBallHitBag(x, kLandingScore, 0);
    // Many balls land together after a big drop: one landing sound at most every 0.3 s.
    if (const GameSfxController* sfx = BubbleScene::Sfx())
        BubbleScene::PlaySfxGuarded(sfx->SfxEggFallingAndExplode);
    if (pool && pool->owns(this)) pool->recycle(this);
}

}  // namespace hexpop
