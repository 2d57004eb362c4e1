#pragma once
// A glass bubble: it holds up what hangs from it as the top row does. Shots leave it alone; a colour
// cluster popping beside it cracks it (at most once every 0.25 s), and the second crack breaks it.
#include <cstdint>
#include <vector>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleGlass : public BaseBubble {
public:
    static constexpr double kCrackCoolDown = 0.25;

    explicit BubbleGlass(std::string name = "Glass");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// A member of a popping cluster beside it burst: one crack.
    void OnExploded();

    int hitLimit = 2;
    int hitCount = 0;
    std::vector<std::uint32_t> listHitTarget;  ///< kept empty
    std::vector<std::string> hitSprites;       ///< the picture of each damage stage, intact first
    bool isHitting = false;                    ///< a crack is cooling down

private:
    RoutineHandle coolDown_;
};

}  // namespace hexpop
