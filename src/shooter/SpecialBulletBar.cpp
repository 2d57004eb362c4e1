#include "shooter/SpecialBulletBar.h"

namespace hexpop {

void BulletSlot::SetUp(int value) {
    num = value;
    btnPlus = value <= 0;
    txtNum = btnPlus ? "+" : std::to_string(value);
}

SpecialBulletBar::SpecialBulletBar() {
    // The first four are what a full power bar can offer; the spinner comes from the bag only.
    constexpr std::array kinds = {BubbleType::LightBullet, BubbleType::Rainbow, BubbleType::Hammer,
                                  BubbleType::Bomb3, BubbleType::Shuriken};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].Type = kinds[i];
        slots[i].index = static_cast<int>(i);
    }
}

void SpecialBulletBar::updateValueSlots(const std::vector<int>& specialBullets) {
    for (BulletSlot& slot : slots) {
        const auto kind = static_cast<std::size_t>(slot.Type);
        slot.SetUp(kind < specialBullets.size() ? specialBullets[kind] : 0);
    }
}

}  // namespace hexpop
