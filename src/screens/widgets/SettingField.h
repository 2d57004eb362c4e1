#pragma once
// The settings drop-down: a round settings button whose panel holds the sound and music switches
// and the home button. The switches start from the sound controller's states.
#include <functional>

#include "progress/SoundSwitches.h"
#include "screens/widgets/OnOffSwitch.h"
#include "screens/widgets/ToggleField.h"

namespace hexpop {

class SettingField : public ToggleField {
public:
    explicit SettingField(std::string name = "SettingField");

    OnOffSwitch* tgSound;
    OnOffSwitch* tgMusic;
    UIButtonSimple* btnHome;
    SimplePopup* confirmPopup = nullptr;
    /// The sound controller; null leaves the switches as they are.
    SoundSwitches* sound = nullptr;
    /// The launch-time rating prompt's chance before the home button asks to quit; true when it showed.
    std::function<bool()> ratingPromptFirst;

    void Start() override;
    void Show() override;

    void OnToggleSound(bool on);
    void OnToggleMusic(bool on);
    void OnHomeButton();
};

}  // namespace hexpop
