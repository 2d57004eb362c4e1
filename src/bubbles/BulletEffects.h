#pragma once
// The pooled picture of the hammer's strike: its swing onto the bubble it hit. It plays once and goes
// back to the pool when done. (The lightning bullet's bolt is the lightning bubble's LightningEffect.)
#include <string>

#include "platform/Node.h"
#include "platform/Scheduler.h"
#include "platform/render/SpriteNode.h"

namespace hexpop {

class ObjectPool;

/// "effect_hammer": a hammer raised beside the bubble swings down onto it.
class HammerSwing : public Node {
public:
    static constexpr const char* kTemplate = "effect_hammer";
    HammerSwing();
    /// Plays the swing ("hammer"); the blow lands after 0.7 s, the hammer fades and goes at 1.1 s.
    void PlayAnimation(const std::string& animation);

    SpriteNode* hammer = nullptr;

private:
    RoutineHandle done_;
};

class BaseBubble;

namespace BulletEffects {
void RegisterTemplates(ObjectPool& pool);
/// Gives a bullet its flight trail: sparks of `tint` left behind while it flies.
void AddFlightTrail(BaseBubble& bullet, Color tint);
}  // namespace BulletEffects

}  // namespace hexpop
