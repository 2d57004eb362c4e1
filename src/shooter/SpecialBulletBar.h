#pragma once
// The bottom bar of bullet slots. The game never shows it, but the full power bar draws its offer
// from the kinds in its first four slots.
#include <array>
#include <string>
#include <vector>

#include "board/BubbleType.h"

namespace hexpop {

struct BulletSlot {
    BubbleType Type = BubbleType::LightBullet;
    int index = 0;
    int num = 0;
    /// "+" when empty, else the count.
    std::string txtNum = "+";
    bool btnPlus = true;

    void SetUp(int value);
};

class SpecialBulletBar {
public:
    SpecialBulletBar();

    BulletSlot& getBulletSlot(int i) { return slots[static_cast<std::size_t>(i)]; }
    /// Each slot shows the count of its kind in `specialBullets` (indexed by kind value).
    void updateValueSlots(const std::vector<int>& specialBullets);

    std::array<BulletSlot, 5> slots;
};

}  // namespace hexpop
