/*
 * Keeps a colour bubble whose colour is drawn from the board and redrawn later with a fade. Each
 * draw updates the rule colour in data, the picture and rndColor, the tint that the explosions and
 * the falling ball use. Colours set from outside are ignored, so these draws are what changes it.
 */
#include "bubbles/BubbleWarp.h"

#include "board/BubbleType.h"
#include "bubbles/BubbleArt.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/EffectCallback.h"
#include "bubbles/FallingBall.h"
#include "gameplay/BubbleController.h"
#include "platform/Log.h"
#include "platform/tween/TweenManager.h"

namespace hexpop {

BubbleWarp::BubbleWarp(std::string name) : BubbleNormalColor(std::move(name)) {}

BubbleColor BubbleWarp::DrawColor() {
    if (BubbleController* board = BubbleScene::Board()) return board->GetColorOnStage();
    return RandomBubbleColor(Random::game());
}

void BubbleWarp::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BubbleNormalColor::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::Color);
    setRandomColor();
    // Has to come last, because setRandomColor leaves the kind at Color.
    SetType(BubbleType::Warp);
}

void BubbleWarp::setRandomColor() {
    const BubbleColor c = DrawColor();
    data.Color = c;
    if (Avatar) Avatar->setArtKey(BubbleArt::WarpSprite(c));
    SetType(BubbleType::Color);
    rndColor = TintColor(c);
    RefreshColorSymbol();
}

void BubbleWarp::setRandomColor_WithFadeIOEffect() {
    if (!IsHanging) return;
    SetType(BubbleType::Color);
    BubbleColor c = DrawColor();
    // When the board has a single colour, the loop gives up after 200 redraws and the old colour
    // stays.
    for (int redraws = 0; c == data.Color && redraws < kMaxRedraws; ++redraws)
        c = DrawColor();
    // The rule colour changes at once, before the fade: for the first 0.2 s the picture still
    // shows the old one.
    data.Color = c;
    rndColor = TintColor(c);
    TweenManager* tweens = BubbleScene::Tweens();
    if (!Avatar) return;
    // Without tweens, or while inactive, the picture is swapped directly.
    if (!tweens || !isActive()) {
        Avatar->setArtKey(BubbleArt::WarpSprite(c));
        RefreshColorSymbol();
        return;
    }
    SpriteNode* picture = Avatar;
    // Ends a fade still under way, so two do not work on the same picture.
    tweens->kill(*picture);
    // The symbol is a child of the picture: it fades out and back in with the old and new colours.
    tweens->fade(*picture, 0, kFadeSeconds).ease(Ease::Linear).onComplete([this, picture, c, tweens] {
        // The art changes at zero opacity, where the swap cannot be seen; fading back in brings
        // the whole change to 0.4 s.
        picture->setArtKey(BubbleArt::WarpSprite(c));
        RefreshColorSymbol();
        tweens->fade(*picture, 1, kFadeSeconds).ease(Ease::Linear);
    });
}

void BubbleWarp::SetColor(BubbleColor) {
    log::info("setup data " + std::string(BubbleTypeName(data.Type)));
}

void BubbleWarp::OnExplodeEffect() {
    SpawnExplosions([this](Node& effect) { TintParticleSystem(effect, rndColor); });
    PlayPopSound();
}

void BubbleWarp::createFallingBall() {
    if (FallingBall* ball = SpawnFallingBall()) ball->setColor(rndColor);
}

void BubbleWarp::RecycleSelf() {
    // A recycled warp must not stay in the list, or the board would still hold it as a live one.
    if (BubbleController* board = BubbleScene::Board()) ListExtension::Remove(board->listWarpBalls, this);
    BubbleNormalColor::RecycleSelf();
}

}  // namespace hexpop
