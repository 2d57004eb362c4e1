#pragma once
// The pooled pictures of the special bullets' strikes: the hammer's swing onto the bubble it hit and
// the lightning bolt along a row. Each plays once and goes back to the pool when done.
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

/// "LightningEffect": a bolt across the whole board at the effect's height, flickering out in 0.5 s.
class LightningRow : public Node {
public:
    static constexpr const char* kTemplate = "LightningEffect";
    LightningRow();

    SpriteNode* bolt = nullptr;

protected:
    void onEnable() override;

private:
    RoutineHandle done_;
};

namespace BulletEffects {
void RegisterTemplates(ObjectPool& pool);
}  // namespace BulletEffects

}  // namespace hexpop
