#pragma once
// A row of star images showing a rating. `SetUp(rate, type)` lights the first `rate` stars and dims
// the rest; with `hasEffect` each lit star pops in one after another with its particles and sound.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/ParticleEmitterNode.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMotion.h"
#include "screens/widgets/UiSound.h"

namespace hexpop {

enum class UIRateType {
    Enable = 0,   ///< stars are switched on and off
    Replace = 1,  ///< stars swap between the full and the empty image
};

class UIRate : public UiElement {
public:
    explicit UIRate(std::string name = "UIRate", Vec2 size = {360, 120});

    std::vector<Image*> fillAvatars;
    std::string emptySprite = "star_empty";
    std::string fillSprite = "star_full";
    float emptyAlpha = 1;
    bool hasEffect = false;
    bool hasEffectOut = false;
    std::vector<ParticleEmitterNode*> effectParticles;  ///< one per star; may be shorter or hold nulls
    float effectDelay = 0.2f;
    std::vector<std::optional<UiClip>> EffectSounds;  ///< one per star; empty entries are silent
    std::function<void(Vec2)> OnEffectOut;

    /// Makes `count` stars of `starSize` side by side, `spacing` apart centre to centre, the middle
    /// one raised by `arch` (a row that smiles); screens with their own stars fill fillAvatars instead.
    void buildRow(int count, float starSize, float spacing, float arch = 0);

    void SetUp(int rate, UIRateType type);

private:
    void playStarEffect(int index, float delay);
    void track(TweenHandle motion) { motions_.push_back(std::move(motion)); }

    std::vector<TweenHandle> motions_;
};

}  // namespace hexpop
