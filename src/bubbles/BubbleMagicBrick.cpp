/*
 * Hides the picture of a normal colour bubble behind brick art while the colour itself is already
 * set. A flying ball leads to OnHit, which turns the brick into a plain colour bubble and lets the
 * ball check against it. A pop leads to explodeCloudMagic, which starts a routine that reveals the
 * colour and then destroys the brick. Both paths play the brick effect first and then drop it from
 * Explosions.
 */
#include "bubbles/BubbleMagicBrick.h"

#include <algorithm>

#include "board/ExplosionType.h"
#include "bubbles/BubbleArt.h"
#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "services/GameSfxController.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

void PlayMagicBrickSound() {
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxMagicBrick);
}

Routine RevealThenDestroy(BubbleMagicBrick& brick) {
    // The waits add up: the colour appears after 0.46 s and stays for 0.24 s, so the destruction
    // comes at 0.7 s.
    co_await wait(BubbleMagicBrick::kRevealDelay);
    brick.ShowColor();
    co_await wait(BubbleMagicBrick::kDestroyDelay);
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(&brick, true, true, false, 0, 1, nullptr);
}

}  // namespace

BubbleMagicBrick::BubbleMagicBrick(std::string name) : BubbleNormalColor(std::move(name)) {}

void BubbleMagicBrick::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BubbleNormalColor::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::MagicBrick);
    Explosions.emplace_back(ExplosionType::MagicBrick);
    // Raised before the colour is chosen, so SetColor already finds the brick in its hidden state.
    colorHidden = true;
    BubbleController* board = BubbleScene::Board();
    SetColor(board ? board->GetColorOnStage() : RandomBubbleColor(Random::game()));
    // Comes after SetColor, so the brick art is the last picture set.
    if (Avatar) Avatar->setArtKey(avatarOrigin);
}

void BubbleMagicBrick::ForgetBrickEffect() {
    // Once the brick effect has been shown, a later destruction as a colour bubble must not show
    // it again. A missing entry is accepted, since a second pop can come here after the first
    // removed it.
    auto it = std::find(Explosions.begin(), Explosions.end(), ExplosionType::MagicBrick);
    if (it != Explosions.end()) Explosions.erase(it);
}

void BubbleMagicBrick::OnHit(BaseBubble* target) {
    // Balls that already hang, other kinds and balls on the brick's own layer do not reveal it.
    if (!target || target->IsHanging || target->GetDataType() != BubbleType::Color ||
        target->layer() == layer())
        return;
    OnExplodeEffect();
    ForgetBrickEffect();
    PlayMagicBrickSound();
    // The kind and the picture change before the ball checks its surroundings, so it meets an
    // ordinary colour bubble.
    SetType(BubbleType::Color);
    ShowColor();
    if (auto* ball = dynamic_cast<BubbleNormalColor*>(target)) ball->checkWithBubbleMagic(this);
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->myResetShot();
}

void BubbleMagicBrick::ShowColor() {
    colorHidden = false;
    // The colour stays the same; setting it again with the flag lowered refreshes the picture.
    SetColor(GetColor());
}

void BubbleMagicBrick::Explode() {
    ShowColor();
    BubbleNormalColor::Explode();
}

void BubbleMagicBrick::explodeCloudMagic(bool, bool, bool, float, float, Node*) {
    PlayMagicBrickSound();
    OnExplodeEffect();
    ForgetBrickEffect();
    Scheduler* routines = BubbleScene::Routines();
    if (!routines || !isActive()) return;
    // A second pop during the wait drops the running routine and starts the full 0.7 s again.
    reveal_.stop();
    reveal_ = routines->start(this, RevealThenDestroy(*this), "RevealMagicBrick");
}

}  // namespace hexpop
