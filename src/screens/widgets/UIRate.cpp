/*
 * Shows a rating on a row of stars that buildRow makes or a screen supplies. SetUp stops the
 * earlier motions, lights the first stars, and then either finishes a full row or dims the
 * remainder. With effects on, playStarEffect chains the motions of one star, and SetUp staggers
 * the stars by their delay.
 */
#include "screens/widgets/UIRate.h"

#include <algorithm>

namespace hexpop {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kEffectStart = 0.5f;
constexpr float kRise = 50;
constexpr Vec2 kGrow{100, 100};
constexpr Vec2 kGrowMore{5, 5};
constexpr float kParticleDelay = 0.3f;

}  // namespace

UIRate::UIRate(std::string name, Vec2 size) : UiElement(std::move(name), size) {}

void UIRate::buildRow(int count, float starSize, float spacing, float arch) {
    const float mid = static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        auto* star = createChild<Image>("Star" + std::to_string(i), fillSprite, Vec2{starSize, starSize});
        const float off = static_cast<float>(i) - mid;
        // A parabola that is 0 at both ends: with five stars and an arch of 20 the lifts are 0,
        // 15, 20, 15 and 0. A single star has mid 0, and the check avoids dividing by it.
        const float lift = mid > 0 ? arch * (1 - (off / mid) * (off / mid)) : 0;
        star->setAnchoredPosition({off * spacing, lift});
        fillAvatars.push_back(star);
    }
}

void UIRate::SetUp(int rate, UIRateType type) {
    for (auto& m : motions_)
        m.kill();
    motions_.clear();
    if (EffectSounds.empty()) EffectSounds.assign(3, std::nullopt);

    const int n = static_cast<int>(fillAvatars.size());
    // Keeps the loops inside the row: a rate of -1 lights none, 5 of 3 lights three.
    const int lit = std::clamp(rate, 0, n);
    for (int i = 0; i < lit; ++i) {
        Image& star = *fillAvatars[i];
        if (type == UIRateType::Enable) {
            // With the default effectDelay the stars start at 0.5, 0.7 and 0.9 s.
            star.setActive(true);
            // The pop-in effect brings the star's opacity itself.
            if (hasEffect)
                playStarEffect(i, effectDelay * static_cast<float>(i) + kEffectStart);
            else
                track(fadeTo(*this, star, 1, {kFadeSeconds}));
        } else {
            star.setArtKey(fillSprite);
            star.setAlpha(1);
        }
    }
    if (rate >= n) {
        for (Image* star : fillAvatars) {
            star->setActive(true);
            // A star still to pop in keeps its effect's transparency.
            if (!(type == UIRateType::Enable && hasEffect)) star->setAlpha(1);
        }
        return;
    }
    for (int i = lit; i < n; ++i) {
        Image& star = *fillAvatars[i];
        if (type == UIRateType::Enable) {
            star.setActive(false);
        } else {
            star.setArtKey(emptySprite.empty() ? fillSprite : emptySprite);
        }
        track(fadeTo(*this, star, emptyAlpha, {kFadeSeconds}));
        // Reported once, for the first unlit star; a full row has returned before this.
        if (hasEffectOut && i == lit && OnEffectOut) OnEffectOut(star.position().xy());
    }
}

// The first star, with delay 0.5, begins to rise and grow at 0.6 s, reaches its top at 0.8 s,
// lands at 1.0 s and is back to size at 1.25 s. Moves and sizes are relative, and their sums
// cancel: 50 up and down, 105 out and in.
void UIRate::playStarEffect(int index, float delay) {
    Image& star = *fillAvatars[index];
    // Both lists may be shorter than the row; a star past their end pops in without particles or
    // sound.
    ParticleEmitterNode* particles =
        index < static_cast<int>(effectParticles.size()) ? effectParticles[index] : nullptr;
    std::optional<UiClip> sound =
        index < static_cast<int>(EffectSounds.size()) ? EffectSounds[index] : std::optional<UiClip>{};

    star.setAlpha(0);
    track(fadeTo(*this, star, 1, {0.1f, delay + 0.1f}));
    track(moveLocalYBy(*this, star, kRise, {0.2f, delay + 0.1f}));
    track(sizeBy(*this, star, kGrow, {0.2f, delay + 0.1f}, [this, &star, particles, sound] {
        track(sizeBy(*this, star, kGrowMore, {0.05f}, [this, particles, sound] {
            if (particles) track(after(*this, kParticleDelay, [particles] { particles->play(); }));
            if (sound) playUiClip(*sound);
        }));
    }));
    // Starts when the rise ends, since both moves change the same height.
    track(moveLocalYBy(*this, star, -kRise, {0.2f, delay + 0.3f, Ease::InQuad}, [this, &star] {
        track(sizeBy(*this, star, -(kGrow + kGrowMore), {0.25f, 0, Ease::OutBack}));
    }));
}

}  // namespace hexpop
