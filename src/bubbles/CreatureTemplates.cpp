#include "bubbles/CreatureTemplates.h"

#include "bubbles/BubbleArt.h"
#include "bubbles/BubbleJailDino.h"
#include "bubbles/BubbleTarget.h"
#include "bubbles/BubbleTarget2.h"
#include "bubbles/BubbleTargetColor.h"
#include "bubbles/CreatureArt.h"
#include "bubbles/TargetBird.h"
#include "platform/ObjectPool.h"

namespace hexpop::CreatureTemplates {
namespace {

template <typename T>
std::unique_ptr<BaseBubble> Make(const std::string& artKey) {
    auto bubble = std::make_unique<T>();
    if (bubble->Avatar) bubble->Avatar->setArtKey(artKey);
    return bubble;
}

}  // namespace

std::unique_ptr<BaseBubble> Create(BubbleType type) {
    switch (type) {
        case BubbleType::Target:
            return Make<BubbleTarget>(CreatureArt::Target);
        case BubbleType::Target2:
            return Make<BubbleTarget2>(CreatureArt::Target2);
        case BubbleType::ColorTarget:
            return Make<BubbleTargetColor>(BubbleArt::ColorSprite(BubbleColor::Red));
        case BubbleType::JailDino:
            return Make<BubbleJailDino>(CreatureArt::JailDino);
        default:
            return nullptr;
    }
}

void Register(ObjectPool& pool) {
    pool.registerTemplate(TargetBird::kTemplate, [] { return std::make_unique<TargetBird>(); });
}

}  // namespace hexpop::CreatureTemplates
