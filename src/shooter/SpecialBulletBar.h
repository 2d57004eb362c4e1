#pragma once
// Slots for the bullets a booster gave, one per kind. They stay hidden; the full power bar still
// takes the bullets it offers from the kinds of the first four.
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
