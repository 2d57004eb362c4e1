#include "bubbles/BubbleTargetColor.h"

#include "bubbles/CreatureArt.h"
#include "bubbles/TargetRelease.h"

namespace hexpop {
namespace {

// The colour-blind symbol moves up into the bubble's top, above the creature's face.
constexpr Vec3 kSymbolOffset{0, 19, 0};
constexpr float kSymbolScale = 0.5f;

}  // namespace

BubbleTargetColor::BubbleTargetColor(std::string name) : BubbleNormalColor(std::move(name)) {
    if (!Avatar) return;
    Avatar->createChild<CreatureSkin>("Creature", CreatureArt::ColorTargetCreature, Avatar->size(),
                                      CreatureArt::SkinName(BubbleColor::Red));
    // Made here, in its place, so that showing it later (the player may switch symbols on mid-level)
    // keeps it clear of the creature.
    auto* symbol = Avatar->createChild<SpriteNode>("Symbol", "", Avatar->size());
    symbol->setDrawOrder(10);
    symbol->setLocalPosition(kSymbolOffset);
    symbol->setLocalScale(kSymbolScale);
    symbol->setActive(false);
}

void BubbleTargetColor::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BubbleNormalColor::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::ColorTarget);
}

CreatureSkin* BubbleTargetColor::creature() const {
    return Avatar && Avatar->childCount() > 0 ? dynamic_cast<CreatureSkin*>(Avatar->child(0)) : nullptr;
}

void BubbleTargetColor::SetColor(BubbleColor c) {
    BubbleNormalColor::SetColor(c);
    if (CreatureSkin* skin = creature()) skin->setSkin(CreatureArt::SkinName(c));
}

void BubbleTargetColor::Kill(bool exploded, float, float, Node*, bool byChecking) {
    if (!BeginKill()) return;
    TargetRelease::Free(*this, exploded, byChecking, true, CreatureArt::SkinName(GetColor()), pulse_);
}

}  // namespace hexpop
