/*
 * Gathers the clip names the screens ask for as plain string members of a node reachable through
 * Instance. Each single name starts out equal to its member's name, and the members are public and
 * not const, so a clip can be renamed at run time without touching its callers.
 */
#pragma once
// The named clips of screens: buttons, popups, fanfares and voices.
#include <string>
#include <vector>

#include "platform/Node.h"
#include "services/GameSfxController.h"

namespace hexpop {

class UISfxController : public Node {
public:
    // Null before the first controller is created and after the current one is destroyed, so users
    // must check it.
    static inline UISfxController* Instance = nullptr;

    UISfxController();
    ~UISfxController() override;

    std::string SfxTicktok = "SfxTicktok";
    std::string SfxPowerupChosen = "SfxPowerupChosen";
    std::string SfxFailed = "SfxFailed";
    std::string SfxShopButton = "SfxShopButton";
    // A voice line holds a list of names instead of one, built by ClipVariants.
    std::vector<std::string> SfxVoiceCharacters = ClipVariants("SfxVoiceCharacters", 3);
    std::string SfxLoading = "SfxLoading";
    std::string SfxVictory = "SfxVictory";
    std::string SfxButton = "SfxButton";
    std::string SfxNextButton = "SfxNextButton";
    std::string SfxBackButton = "SfxBackButton";
    std::string SfxPopupClose = "SfxPopupClose";
    std::string SfxPopupYes = "SfxPopupYes";
    std::string SfxPopupNo = "SfxPopupNo";
    std::string SfxLevelSelectButton = "SfxLevelSelectButton";
    std::string SfxQuitGamePopup = "SfxQuitGamePopup";
    std::string SfxSaveMe = "SfxSaveMe";
    std::string SfxScreenSwitchingIn = "SfxScreenSwitchingIn";
    std::string SfxScreenSwitchingOut = "SfxScreenSwitchingOut";
    std::string SfxRatingStars = "SfxRatingStars";
    std::vector<std::string> SfxVoiceVictory = ClipVariants("SfxVoiceVictory", 3);
    std::vector<std::string> SfxVoiceFailed = ClipVariants("SfxVoiceFailed", 2);
    std::string SfxPopUpShow = "SfxPopUpShow";
    std::string SfxPopUpHide = "SfxPopUpHide";
};

}  // namespace hexpop
