/*
 * Builds the obstacle bubbles and the iron's hit effect. Create picks the class for a type and
 * uses Make, WithStages, CountLabel and BreakEffect to give it pictures, damage stages, a number
 * or a burst. RegisterEffects hands the pool a maker for the hit effect. Both paths call
 * RegisterPresets before they use a particle preset, so no separate set-up call is needed.
 */
#include "bubbles/ObstacleFactory.h"

#include <initializer_list>

#include "bubbles/BubbleBalloon.h"
#include "bubbles/BubbleBlackHole.h"
#include "bubbles/BubbleBrick.h"
#include "bubbles/BubbleCloud.h"
#include "bubbles/BubbleFragile.h"
#include "bubbles/BubbleGlass.h"
#include "bubbles/BubbleIce.h"
#include "bubbles/BubbleIron.h"
#include "bubbles/BubbleMine.h"
#include "bubbles/BubbleTree.h"
#include "bubbles/EffectCallback.h"
#include "bubbles/ObstacleArt.h"
#include "bubbles/SkeletonAnimController.h"
#include "platform/ObjectPool.h"
#include "platform/render/ParticlePresets.h"

namespace hexpop::ObstacleFactory {
namespace {

constexpr Vec2 kCell{60, 60};
constexpr float kCountFontSize = 30;
// The bursts of the kinds that bring no explosion template of their own.
constexpr const char* kIceShards = "ice_block_shards";
constexpr const char* kLeaves = "tree_leaves";

// Holds what the three bursts share: all particles leave within 0.1 s, live 0.3 to 0.5 s and
// shrink to 0.3 of their size. Callers add gravity and spin where they want them.
ParticleSettings Burst(int count, FloatRange speed, FloatRange size, Color start, Color end) {
    ParticleSettings s;
    s.duration = 0.1f;
    s.burst = count;
    s.speed = speed;
    s.startSize = size;
    s.endSizeFactor = 0.3f;
    s.lifetime = {0.3f, 0.5f};
    s.drag = 1.5f;
    s.startColor = start;
    s.endColor = end;
    return s;
}

void RegisterPresets() {
    // The iron preset stands for the whole set: once it is found, nothing more is added. All the
    // presets must therefore be added together in this function.
    if (ParticlePresets::find(BubbleIron::kHitEffect)) return;
    ParticlePresets::add(BubbleIron::kHitEffect, Burst(10, {160, 360}, {5, 10}, Color::rgb(230, 236, 242),
                                                       Color::rgb(120, 130, 140).withAlpha(0)));
    ParticleSettings shards =
        Burst(12, {140, 320}, {7, 13}, Color::rgb(240, 252, 255), Color::rgb(124, 195, 230).withAlpha(0));
    // Shards are pulled down twice as hard as the leaves below, so they drop while the leaves
    // float.
    shards.gravity = {0, -600};
    shards.spin = {-360, 360};
    ParticlePresets::add(kIceShards, shards);
    ParticleSettings leaves =
        Burst(10, {100, 240}, {8, 12}, Color::rgb(110, 200, 70), Color::rgb(40, 110, 40).withAlpha(0));
    leaves.gravity = {0, -300};
    leaves.spin = {-180, 180};
    ParticlePresets::add(kLeaves, leaves);
}

/// A burst of the bubble's own, played when it explodes.
void BreakEffect(BaseBubble& bubble, const char* preset) {
    RegisterPresets();
    // The bubble owns the emitter as its child; explodeEffects only keeps a pointer to it.
    auto* effect = bubble.createChild<ParticleEmitterNode>("BreakEffect");
    effect->usePreset(preset);
    ParticleSettings settings = effect->settings();
    // Otherwise the burst would play whenever the bubble is switched on, not just when it
    // explodes.
    settings.playOnEnable = false;
    effect->setSettings(std::move(settings));
    bubble.explodeEffects.push_back(effect);
}

// Returns the concrete type rather than BaseBubble, so callers can still fill in fields of the
// kind before handing it on.
template <typename T>
std::unique_ptr<T> Make(const char* artKey) {
    auto bubble = std::make_unique<T>();
    if (bubble->Avatar) bubble->Avatar->setArtKey(artKey);
    return bubble;
}

template <typename T>
std::unique_ptr<T> WithStages(std::initializer_list<const char*> stages) {
    // The first stage is both the starting picture and entry 0 of hitSprites. For ice, entry 0 is
    // whole, 1 cracked and 2 broken. The list must not be empty, since its first element is read
    // unchecked.
    auto bubble = Make<T>(*stages.begin());
    bubble->hitSprites.assign(stages.begin(), stages.end());
    return bubble;
}

/// The countdown number, drawn over the picture in white with a dark rim.
TextNode* CountLabel(BaseBubble& bubble, Vec3 at, Color rim) {
    // The label starts out empty, so the caller has to set its first number.
    auto* label = bubble.createChild<TextNode>("Count", "", kCountFontSize);
    label->style().bold = true;
    label->setOutline(2, rim);
    label->setLocalPosition(at);
    return label;
}

std::unique_ptr<BaseBubble> Cloud() {
    auto cloud = Make<BubbleCloud>(ObstacleArt::Cloud);
    cloud->textMesh = CountLabel(*cloud, {0, -5, 0}, Color::rgb(58, 72, 110));
    cloud->textMesh->setText("5");
    return cloud;
}

std::unique_ptr<BaseBubble> Mine() {
    auto mine = Make<BubbleMine>(ObstacleArt::Mine);
    mine->textMesh = CountLabel(*mine, {0, -1, 0}, Color::rgb(120, 16, 16));
    mine->textMesh->setText("3");
    return mine;
}

/// The iron's hit: its picture wobbles with a glint while grey sparks fly, then it returns itself.
std::unique_ptr<Node> MetalEffect() {
    // Must come before the effect is built, because the EffectCallback constructor looks up its
    // preset at once.
    RegisterPresets();
    // The same key serves as node name, preset name and, in RegisterEffects, pool template. The
    // delay sends the effect back after kShowAvatarDelay.
    auto effect = std::make_unique<EffectCallback>(BubbleIron::kHitEffect, BubbleIron::kHitEffect,
                                                   static_cast<float>(BubbleIron::kShowAvatarDelay));
    auto* skeleton = effect->createChild<SkeletonAnimController>("Skeleton");
    // The animator points to a child picture, which the skeleton node owns.
    skeleton->animator = skeleton->createChild<SpriteNode>("Picture", ObstacleArt::IronHit, kCell);
    AnimationClip action;
    action.artKey = ObstacleArt::IronHit;
    // As long as the effect's own delay, so the wobble lasts until the effect is recycled.
    action.duration = static_cast<float>(BubbleIron::kShowAvatarDelay);
    action.bob = 0.08f;
    action.bobPeriod = 0.22f;
    // Whatever plays the clip has to ask for it by this name.
    skeleton->AddClip("action", action);
    return effect;
}

}  // namespace

// Each call makes a new bubble owned by the caller. A type that is no obstacle gives null, so the
// result must be checked before use.
std::unique_ptr<BaseBubble> Create(BubbleType type) {
    switch (type) {
        case BubbleType::Ice: {
            auto ice = WithStages<BubbleIce>(
                {ObstacleArt::IceBlock, ObstacleArt::IceBlockCracked, ObstacleArt::IceBlockBroken});
            // Only ice and tree get a burst here; the other kinds are built without one.
            BreakEffect(*ice, kIceShards);
            return ice;
        }
        case BubbleType::Brick:
            return WithStages<BubbleBrick>(
                {ObstacleArt::Brick, ObstacleArt::BrickCracked, ObstacleArt::BrickBroken});
        case BubbleType::Glass:
            return WithStages<BubbleGlass>(
                {ObstacleArt::Glass, ObstacleArt::GlassCracked, ObstacleArt::GlassBroken});
        case BubbleType::Iron:
            return Make<BubbleIron>(ObstacleArt::Iron);
        case BubbleType::BlackHole:
            return Make<BubbleBlackHole>(ObstacleArt::BlackHole);
        case BubbleType::Balloon:
            return Make<BubbleBalloon>(ObstacleArt::Balloon);
        case BubbleType::Bubble:
            return Make<BubbleFragile>(ObstacleArt::Fragile);
        case BubbleType::Tree: {
            auto tree = Make<BubbleTree>(ObstacleArt::Tree);
            // The tree has a single stage, so its list holds just the picture it already shows.
            tree->hitSprites = {ObstacleArt::Tree};
            BreakEffect(*tree, kLeaves);
            return tree;
        }
        case BubbleType::Cloud:
            return Cloud();
        case BubbleType::Mine:
            return Mine();
        default:
            return nullptr;
    }
}

void RegisterEffects(ObjectPool& pool) {
    // The pool gets a function instead of a finished node, so it can build as many copies as it
    // needs.
    pool.registerTemplate(BubbleIron::kHitEffect, [] { return MetalEffect(); });
}

}  // namespace hexpop::ObstacleFactory
