/*
 * Draws one level button with its number and stars, and can be refitted for another level later.
 * SetUp changes only what is shown; the press action is managed apart, through SetOnSelect and
 * RemoveListener, so a caller that reuses a node has to update both.
 */
#include "screens/map/LevelNode.h"

#include "screens/widgets/WidgetLook.h"

namespace hexpop {
namespace {

constexpr Vec2 kNodeSize{120, 120};
constexpr float kStarSize = 44;

}  // namespace

LevelNode::LevelNode(std::string name) : UiElement(std::move(name), kNodeSize) {
    buttonLevel = createChild<UIButtonLevelNode>("ButtonLevel", kNodeSize);
    Avatar = &buttonLevel->image();
    txtLevel = Avatar->createChild<Label>("Level", "", 46, Vec2{110, 60});
    txtLevel->setAnchoredPosition({0, 4});
    look::buttonText(*txtLevel);
    rateStar = createChild<UiElement>("Stars", Vec2{150, kStarSize});
    rateStar->setAnchoredPosition({0, 70});
    for (int i = 0; i < 3; ++i) {
        auto* star = rateStar->createChild<Image>("Star" + std::to_string(i), "star_full",
                                                   Vec2{kStarSize, kStarSize});
        // The middle star sits a little higher, so the three make an arch over the node.
        star->setAnchoredPosition({static_cast<float>(i - 1) * 46.f, i == 1 ? 8.f : 0.f});
        star->setRaycastTarget(false);
    }
    rateStar->setActive(false);
}

std::string LevelNode::LevelText(int level) {
    // Pads a single digit only: 7 gives "07", 12 gives "12".
    if (level >= 0 && level < 10) return "0" + std::to_string(level);
    return std::to_string(level);
}

void LevelNode::SetUp(int level, int rate, bool isUnlocked, bool isActive) {
    Level = level;
    Rate = rate;
    if (rate <= 0) {
        rateStar->setActive(false);
    } else {
        rateStar->setActive(true);
        // A rate of 2 shows children 0 and 1 and hides child 2; a rate above 3 shows all three.
        for (std::size_t i = 0; i < rateStar->childCount(); ++i)
            rateStar->child(i)->setActive(static_cast<int>(i) < rate);
    }
    txtLevel->setText(LevelText(level));
    // The current level looks open even if it isn't counted as unlocked.
    Avatar->setArtKey(isUnlocked || isActive ? sprtPassed : sprtGray);
}

void LevelNode::SetOnSelect(std::function<void()> action) {
    buttonLevel->onPress.set(std::move(action));
}

void LevelNode::RemoveListener() {
    buttonLevel->onPress.clear();
}

}  // namespace hexpop
