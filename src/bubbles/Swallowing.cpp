#include "bubbles/Swallowing.h"

#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "platform/tween/TweenManager.h"

namespace hexpop::Swallowing {
namespace {

constexpr Color kDarkened{0.5f, 0.5f, 0.5f, 1};

/// The ball leaves for the pool; its cell is freed only if it still holds the ball itself.
void Vanish(BaseBubble& ball) {
    ball.RecycleSelf();
    BubbleController* board = BubbleScene::Board();
    if (board && board->Matrix && board->Matrix->GetBubble(ball.GetMatrixPos()) == &ball)
        board->Matrix->Remove(&ball);
}

}  // namespace

bool CanSwallow(const BaseBubble* ball) {
    if (!ball || ball->IsHanging || !ball->Collider || !ball->Collider->enabled()) return false;
    const BubbleType kind = ball->GetDataType();
    return kind == BubbleType::Color || kind == BubbleType::Rainbow;
}

void Swallow(const BaseBubble& swallower, BaseBubble& ball) {
    ball.Collider->setEnabled(false);
    ball.SetVelocity({});
    TweenManager* tweens = BubbleScene::Tweens();
    SpriteNode* picture = ball.Avatar;
    if (!tweens || !picture || !ball.isActive()) {
        Vanish(ball);
        return;
    }
    tweens->localMove(ball, swallower.localPosition(), 0.3f).delay(0.1f).ease(Ease::InQuad);
    tweens->fade(*picture, 0, 0.1f).delay(0.5f);
    // Only the shade changes here: the fade above owns the alpha.
    tweens
        ->value(picture->color(), kDarkened.withAlpha(1), 0.3f,
                [picture](Color c) { picture->setColor(c.withAlpha(picture->alpha())); })
        .target(*picture)
        .delay(0.3f);
    BaseBubble* swallowed = &ball;
    tweens->scale(*picture, ball.InitAvatarScale * 0.2f, 0.2f).delay(0.4f).onComplete([swallowed] {
        Vanish(*swallowed);
    });
}

}  // namespace hexpop::Swallowing
