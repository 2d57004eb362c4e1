/*
 * Assembles the settings panel and links its buttons to the sound controller, the rating prompt
 * and the confirmation popup. The constructor fills the widget list and places the widgets, and
 * the inherited Start later records those places as the heights to spring to. The sliding itself
 * is left to ToggleField.
 */
#include "screens/widgets/SettingField.h"

#include "screens/widgets/SimplePopup.h"
#include "screens/widgets/UiSound.h"

namespace hexpop {
namespace {

constexpr float kWidgetStep = 124;

}  // namespace

SettingField::SettingField(std::string name) : ToggleField(std::move(name)) {
    auto* face = createChild<Image>("Face", "button_round");
    face->stretch(0, 0, 0, 0);
    auto* icon = face->createChild<Image>("Icon", "icon_settings", Vec2{66, 66});
    icon->setAnchoredPosition({0, 3});

    // The panel hangs below the button and is drawn under it.
    content = createChild<UiElement>("Panel", Vec2{110, 110});
    content->setDrawOrder(-1);
    tgSound = content->createChild<OnOffSwitch>("Sound", "icon_sound_on", "icon_sound_off");
    tgMusic = content->createChild<OnOffSwitch>("Music", "icon_music_on", "icon_music_off");
    btnHome = content->createChild<UIButtonSimple>("Home", "button_round", Vec2{110, 110});
    btnHome->image().createChild<Image>("Icon", "icon_map", Vec2{66, 66})->setAnchoredPosition({0, 3});
    widgets = {tgSound, tgMusic, btnHome};
    // Places the widgets at -124, -248 and -372, leaving 14 units between buttons 110 high.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        widgets[i]->setAnchoredPosition({0, -kWidgetStep * static_cast<float>(i + 1)});

    tgSound->onChanged = [this](bool on) { OnToggleSound(on); };
    tgMusic->onChanged = [this](bool on) { OnToggleMusic(on); };
    btnHome->onPress.add([this] { OnHomeButton(); });
}

void SettingField::Start() {
    ToggleField::Start();
    // setOn does not report, so reading the states here does not write them back to the
    // controller.
    if (sound) {
        tgSound->setOn(sound->IsSoundOn());
        tgMusic->setOn(sound->IsMusicOn());
    }
}

void SettingField::Show() {
    // The base makes the same check but returns nothing, so it is repeated here to keep the sound
    // from playing for a refused show.
    if (isTweening) return;
    ToggleField::Show();
    playUiClip(UiClip::SfxPopUpShow);
}

void SettingField::OnToggleSound(bool on) {
    playUiClip(UiClip::SfxBackButton);
    if (sound) sound->SetSound(on, true);
}

void SettingField::OnToggleMusic(bool on) {
    playUiClip(UiClip::SfxBackButton);
    if (sound) sound->SetMusic(on, true);
}

void SettingField::OnHomeButton() {
    // A prompt that showed takes this press, and the confirmation waits for another.
    if (ratingPromptFirst && ratingPromptFirst()) return;
    // The empty text keeps the popup's present message; true brings up yes and no.
    if (confirmPopup) confirmPopup->ShowUp("", true);
}

}  // namespace hexpop
