/*
 * Flies a bird to an icon as one coroutine that advances by a fixed Clock::kFrameDt per frame.
 * flyTo starts Flight, which waits, steers, pulses the icon, shrinks the bird and finally calls
 * arrived. Speeds and distances are in world units while node positions are in design units, so
 * values are converted on the way in and out.
 */
#include "bubbles/TargetBird.h"

#include <algorithm>

#include "bubbles/CreatureArt.h"
#include "bubbles/IncFlyingBird.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Units.h"
#include "platform/tween/TweenManager.h"

namespace hexpop {
namespace {

constexpr float kSteering = 5;  // world units/s², towards the icon
constexpr float kBirdMinSpeed = 0.2f;
constexpr float kBirdMaxSpeed = 0.6f;
constexpr float kIconPulseScale = 1.35f;
constexpr float kIconPulseSeconds = 0.2f;
constexpr int kIconPulseLoops = 5;

void PulseIcon(Node& icon) {
    TweenManager& tweens = Engine::current()->tweens();
    tweens.kill(icon);
    // Five yoyo passes are an odd number and end at the enlarged scale, hence the reset to 1 on
    // completion.
    tweens.scale(icon, kIconPulseScale, kIconPulseSeconds)
        .loops(kIconPulseLoops, LoopType::Yoyo)
        .onComplete([&icon] { icon.setLocalScale(1); });
}

}  // namespace

TargetBird::TargetBird() : Node(kTemplate) {
    skeleton_ =
        createChild<CreatureSkin>("Skeleton", CreatureArt::Bird, Vec2{64, 56}, CreatureArt::DefaultSkin);
    createChild<IncFlyingBird>();
}

void TargetBird::flyTo(Node* icon, std::function<void()> arrived) {
    // A flight cut short here does not call its arrived callback.
    flight_.stop();
    flight_ = Engine::current()->scheduler().start(this, Flight(icon, std::move(arrived)), "movingBird");
}

Routine TargetBird::Flight(Node* icon, std::function<void()> arrived) {
    // A null icon yields a zero vector, so the steering loop is skipped and the bird shrinks on
    // the spot.
    const auto toIcon = [this, icon] {
        return units::designToWorld(icon ? icon->position().xy() - position().xy() : Vec2{});
    };
    co_await wait(0.1 * Random::game().range(1, 5));
    Vec2 dir = toIcon();
    Vec2 velocity;
    float t = 0;
    while (dir.length() > kArriveDistance && t < kMaxFlightSeconds) {
        velocity += dir.normalized() * (Clock::kFrameDt * kSteering);
        // The picture looks left; flying right it is mirrored.
        setLocalScale(dir.x > 0 ? Vec2{-1, 1} : Vec2{1, 1});
        // On a straight course the speed starts at no less than 0.2 and reaches the 0.6 cap after
        // about 0.12 s (0.6 / 5).
        velocity = velocity.normalized() * std::clamp(velocity.length(), kBirdMinSpeed, kBirdMaxSpeed);
        t += Clock::kFrameDt;
        setPosition(position() + Vec3(units::worldToDesign(velocity * Clock::kFrameDt)));
        co_await nextFrame();
        dir = toIcon();
    }
    if (icon) PulseIcon(*icon);
    // Shrinking from the current scale keeps a mirrored bird, with x at -1, mirrored to the end.
    const Vec2 start = localScale();
    for (float s = 0; s < kShrinkSeconds; s += Clock::kFrameDt) {
        setLocalScale(start * (1 - s / kShrinkSeconds));
        co_await nextFrame();
    }
    setLocalScale(0);
    // Comes last because the callback may recycle this very bird, as TargetRelease does.
    arrived();
}

}  // namespace hexpop
