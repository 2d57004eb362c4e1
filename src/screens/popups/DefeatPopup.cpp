/*
 * Builds the loss screen once in the constructor, then turns button presses into calls to the
 * flow's callbacks. A press reaches its click handler, which plays a sound and runs the callback
 * bound at that moment. The handlers do not hide the popup.
 */
#include "screens/popups/DefeatPopup.h"

#include "progress/Global.h"
#include "screens/widgets/UiSound.h"

namespace hexpop {

DefeatPopup::DefeatPopup(std::string name) : SimplePopup(std::move(name)) {
    title().setText("Level failed");
    auto* hamster = content->createChild<Image>("Hamster", "character_lose", Vec2{280, 280});
    hamster->setAnchoredPosition({0, 130});
    txtContent->setAnchoredPosition({0, -60});
    txtContent->setSize({460, 100});
    txtContent->setText("Out of balls!");

    auto* row = content->createChild<UiElement>("ButtonRow", Vec2{496, 110});
    row->setAnchoredPosition({0, -220});
    btnHome = row->createChild<UIButtonSimple>("Map", "button_blue", Vec2{210, 96}, "Map");
    btnHome->setAnchoredPosition({-118, 0});
    btnRestart = row->createChild<UIButtonSimple>("Replay", "button_green", Vec2{210, 96}, "Replay");
    btnRestart->setAnchoredPosition({118, 0});
    // The handlers look up restart and backToHome at press time, so both may be bound after
    // construction.
    btnHome->onPress.add([this] { ClickBackToHome(); });
    btnRestart->onPress.add([this] { ClickRestart(); });
}

void DefeatPopup::ClickRestart() {
    playUiClip(UiClip::SfxButton);
    // An unbound callback leaves a press with just its sound.
    if (restart) restart();
}

void DefeatPopup::ClickBackToHome() {
    playUiClip(UiClip::SfxBackButton);
    if (backToHome) backToHome();
}

}  // namespace hexpop
