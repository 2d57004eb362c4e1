#include "bubbles/BaseCharacter.h"

#include "bubbles/BubbleArt.h"

namespace hexpop {
namespace {

// The character art is 240 x 240 with the feet at (110, 232) and the carried ball over the belly at
// (110, 176), in the picture's own units (y down).
constexpr Vec2 kSize{240, 240};
constexpr Vec2 kFeet{110, 232};
constexpr Vec2 kBelly{110, 176};

}  // namespace

BaseCharacter::BaseCharacter(std::string name) : AnimatedEntity(std::move(name)) {
    Avatar = createChild<SpriteNode>("Avatar", "character_idle", kSize);
    Avatar->setPivot({kFeet.x / kSize.x, 1 - kFeet.y / kSize.y});
    HandField = createChild<Node>("HandField");
    HandField->setLocalPosition({kBelly.x - kFeet.x, kFeet.y - kBelly.y, 0});
    AnimController = createChild<SkeletonAnimController>();
    AnimController->animator = Avatar;
    AnimController->AddClip("idle", {"character_idle", 1.6f, 0.03f, 1.6f});
    AnimController->AddClip("lose", {"character_lose", 1.2f, 0.015f, 2.0f});
    for (const std::string& win : WinAnims)
        AnimController->AddClip(win, {"character_win", 1.0f, 0.06f, 0.5f});
    AnimController->AddClip(PlaceAnim, {"character_place", 0.4f, 0, 1});
    AnimController->AddClipPrefix(CarryAnimPrefix, {"character_carry", 1.2f, 0.02f, 1.2f});
    for (int c = 1; c < kBubbleColorCount; ++c)
        ColorBallSets.push_back(BubbleArt::ColorSprite(static_cast<BubbleColor>(c)));
    Awake();
}

}  // namespace hexpop
