/*
 * Shows a bubble's count and pulses its picture; the caller keeps the tween handle, through which
 * a new pulse finds the one before.
 */
#include "bubbles/CountdownPulse.h"

#include <string>

#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "platform/tween/TweenManager.h"

namespace hexpop::CountdownPulse {
namespace {

constexpr float kPulseScale = 68.0f / 60.0f;
constexpr float kPulseSeconds = 0.2f;
constexpr int kThereAndBack = 3;

}  // namespace

void Pulse(BaseBubble& bubble, TweenHandle& running) {
    TweenManager* tweens = BubbleScene::Tweens();
    if (!tweens || !bubble.Avatar || !bubble.isActive()) return;
    if (running.isActive()) {
        running.kill();
        // A pulse cut short may leave the picture enlarged, so the new one starts from the resting
        // scale.
        bubble.Avatar->setLocalScale(bubble.InitAvatarScale);
    }
    // Yoyo counts each way as one loop: 2 * 3 = 6 loops of 0.2 s last 1.2 s, and the even number
    // ends at the starting scale.
    running = tweens->scale(*bubble.Avatar, bubble.InitAvatarScale * kPulseScale, kPulseSeconds)
                  .loops(2 * kThereAndBack, LoopType::Yoyo);
}

void Show(TextNode* label, int value) {
    if (label) label->setText(std::to_string(value));
}

}  // namespace hexpop::CountdownPulse
