#include "bubbles/PlainBubble.h"

#include "bubbles/BubbleNormalColor.h"
#include "bubbles/BubbleScene.h"
#include "shooter/CannonController.h"

namespace hexpop::standin {

void HangShot(BaseBubble* shot) {
    auto* ball = dynamic_cast<BubbleNormalColor*>(shot);
    // Only a shot still looking for its cell: a popped ball or a board bubble is left alone.
    if (!ball || ball->isKilled || ball->IsHanging) return;
    ball->HangBubble();
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->myResetShot();
}

}  // namespace hexpop::standin
