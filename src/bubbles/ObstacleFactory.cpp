#include "bubbles/ObstacleFactory.h"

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

template <typename T>
std::unique_ptr<T> Make(const char* artKey) {
    auto bubble = std::make_unique<T>();
    if (bubble->Avatar) bubble->Avatar->setArtKey(artKey);
    return bubble;
}

template <typename T>
std::unique_ptr<BaseBubble> WithStages(std::initializer_list<const char*> stages) {
    auto bubble = Make<T>(*stages.begin());
    bubble->hitSprites.assign(stages.begin(), stages.end());
    return bubble;
}

/// The countdown number, drawn over the picture in white with a dark rim.
TextNode* CountLabel(BaseBubble& bubble, Vec3 at, Color rim) {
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
    if (!ParticlePresets::find(BubbleIron::kHitEffect)) {
        ParticleSettings sparks;
        sparks.duration = 0.1f;
        sparks.burst = 10;
        sparks.speed = {160, 360};
        sparks.startSize = {5, 10};
        sparks.endSizeFactor = 0.2f;
        sparks.lifetime = {0.3f, 0.5f};
        sparks.drag = 1.5f;
        sparks.startColor = Color::rgb(230, 236, 242);
        sparks.endColor = Color::rgb(120, 130, 140).withAlpha(0);
        ParticlePresets::add(BubbleIron::kHitEffect, sparks);
    }
    auto effect = std::make_unique<EffectCallback>(BubbleIron::kHitEffect, BubbleIron::kHitEffect,
                                                   static_cast<float>(BubbleIron::kShowAvatarDelay));
    auto* skeleton = effect->createChild<SkeletonAnimController>("Skeleton");
    skeleton->animator = skeleton->createChild<SpriteNode>("Picture", ObstacleArt::IronHit, kCell);
    AnimationClip action;
    action.artKey = ObstacleArt::IronHit;
    action.duration = static_cast<float>(BubbleIron::kShowAvatarDelay);
    action.bob = 0.08f;
    action.bobPeriod = 0.22f;
    skeleton->AddClip("action", action);
    return effect;
}

}  // namespace

std::unique_ptr<BaseBubble> Create(BubbleType type) {
    switch (type) {
        case BubbleType::Ice:
            return WithStages<BubbleIce>(
                {ObstacleArt::IceBlock, ObstacleArt::IceBlockCracked, ObstacleArt::IceBlockBroken});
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
            tree->hitSprites = {ObstacleArt::Tree};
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
    pool.registerTemplate(BubbleIron::kHitEffect, [] { return MetalEffect(); });
}

}  // namespace hexpop::ObstacleFactory
