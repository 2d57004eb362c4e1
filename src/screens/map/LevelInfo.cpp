/*
 * Builds the popup once and refits it for each level chosen. SetUp stores the level in
 * Global::Level, fills in the title and stars, and shows either the goal group or the aiming hint.
 * OnPlay passes on only the name of the game scene, so SetUp has to come first for the chosen
 * level to be the one stored.
 */
#include "screens/map/LevelInfo.h"

#include "progress/Global.h"
#include "screens/flow/SceneNames.h"
#include "screens/flow/UIController.h"
#include "screens/widgets/UiSound.h"
#include "screens/widgets/WidgetLook.h"

namespace hexpop {
namespace {

// A short message of two lines beside the group's picture.
void twoLines(UiElement& group, const char* first, const char* second) {
    const char* lines[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        auto* line = group.createChild<Label>("Line" + std::to_string(i), lines[i], 34, Vec2{330, 50});
        line->setAnchoredPosition({60, 24.f - 48.f * static_cast<float>(i)});
        look::panelText(*line);
    }
}

}  // namespace

LevelInfo::LevelInfo(std::string name) : SimplePopup(std::move(name)) {
    txtLevel = &title();
    IsClosedOnEsc = true;
    // The empty row is built first, with the same place and sizes, so the earned stars lie on top
    // of it.
    auto* empty = content->createChild<UIRate>("EmptyStars");
    empty->setAnchoredPosition({0, 170});
    empty->fillSprite = "star_empty";
    empty->buildRow(3, 120, 140, 26);
    rate = content->createChild<UIRate>("Stars");
    rate->setAnchoredPosition({0, 170});
    rate->buildRow(3, 120, 140, 26);

    auto* goal = content->createChild<UiElement>("Goal", Vec2{460, 180});
    goal->setAnchoredPosition({0, -10});
    auto* goalIcon = goal->createChild<Image>("Icon", "target_creature", Vec2{90, 90});
    goalIcon->setAnchoredPosition({-170, 0});
    twoLines(*goal, "Clear the board or", "free every creature");
    arrGO = {goal};

    auto* hintGroup = content->createChild<UiElement>("Tutorial", Vec2{460, 180});
    hintGroup->setAnchoredPosition({0, -10});
    tutorial = hintGroup;
    for (int i = 0; i < 4; ++i) {
        auto* dot = hintGroup->createChild<Image>("Dot" + std::to_string(i), "guide_dot", Vec2{22, 22});
        // Each dot goes 22 right and 40 up, from (-200, -60) to (-134, 60), which makes a slanted
        // line leading away from the ball.
        dot->setAnchoredPosition({-200.f + 22.f * static_cast<float>(i), -60.f + 40.f * static_cast<float>(i)});
    }
    auto* ball = hintGroup->createChild<Image>("Ball", "bubble_orange", Vec2{64, 64});
    ball->setAnchoredPosition({-206, -110});
    twoLines(*hintGroup, "Drag to aim,", "let go to shoot!");

    PlayButton = content->createChild<UIButtonSimple>("Play", "button_green", Vec2{300, 110}, "Play");
    PlayButton->setAnchoredPosition({0, -250});
    PlayButton->isOneTimeInteractable = false;
    PlayButton->onPress.add([this] { OnPlay(); });
    // Inherited parts that this popup replaces with its own button and texts.
    gridBtn->setActive(false);
    txtContent->setActive(false);
}

void LevelInfo::SetUp(int level, int rating) {
    // Boosts gathered before this call don't carry over to the level now chosen.
    if (Global::GameBoosts) Global::GameBoosts->clear();
    Global::Level = level;
    txtLevel->setText("Level " + std::to_string(level));
    rate->SetUp(rating, UIRateType::Enable);
    // The popup is reused, so the goal is switched on again first; level 10 then swaps it for the
    // hint, while level 11 keeps it.
    for (Node* go : arrGO)
        go->setActive(true);
    tutorial->setActive(false);
    if (level <= 10) {
        for (Node* go : arrGO)
            go->setActive(false);
        tutorial->setActive(true);
    }
}

void LevelInfo::OnPlay() {
    playUiClip(UiClip::SfxButton);
    UIController::Switch(SceneNames::Game);
}

}  // namespace hexpop
