#pragma once
// The character at the cannon that carries the next ball and puts it in the cannon. Its clips: "idle",
// "lose", the win set, the place clip and one carry clip per ball name ("carryball_" + name).
#include <string>
#include <vector>

#include "board/BubbleColorHelper.h"
#include "bubbles/AnimatedEntity.h"
#include "bubbles/SkeletonAnimController.h"

namespace hexpop {

class BaseCharacter : public AnimatedEntity {
public:
    explicit BaseCharacter(std::string name = "Hamster");

    SkeletonAnimController* AnimController = nullptr;
    /// Where the carried ball is held, over the belly.
    Node* HandField = nullptr;
    std::vector<SpriteKey> ColorBallSets;
    float PlaceAnimDelay = 0.2f;
    std::vector<std::string> WinAnims{"win", "win_jump"};
    std::string PlaceAnim = "place";
    std::string CarryAnimPrefix = "carryball_";
};

}  // namespace hexpop
