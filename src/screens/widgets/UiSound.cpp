/*
 * Hands a widget's clip request to whichever player is installed and turns clip ids into their
 * text names. The player pointer is shared by install, current and playUiClip, so a request made
 * before install, or after installing null, does nothing.
 */
#include "screens/widgets/UiSound.h"

#include <array>

namespace hexpop {
namespace {

UiSound*& installed() {
    static UiSound* player = nullptr;
    return player;
}

constexpr std::array<std::string_view, 23> kNames{
    "SfxTicktok",
    "SfxPowerupChosen",
    "SfxFailed",
    "SfxShopButton",
    "SfxVoiceCharacters",
    "SfxLoading",
    "SfxVictory",
    "SfxButton",
    "SfxNextButton",
    "SfxBackButton",
    "SfxPopupClose",
    "SfxPopupYes",
    "SfxPopupNo",
    "SfxLevelSelectButton",
    "SfxQuitGamePopup",
    "SfxSaveMe",
    "SfxScreenSwitchingIn",
    "SfxScreenSwitchingOut",
    "SfxRatingStars",
    "SfxVoiceVictory",
    "SfxVoiceFailed",
    "SfxPopUpShow",
    "SfxPopUpHide",
};
// Compares the table's length with the last clip's index, 22 + 1 = 23; the order of the names must
// be kept equal to the enum's by hand.
static_assert(kNames.size() == static_cast<std::size_t>(UiClip::SfxPopUpHide) + 1);

}  // namespace

std::string_view clipName(UiClip clip) {
    return kNames[static_cast<std::size_t>(clip)];
}

UiSound* UiSound::current() {
    return installed();
}

void UiSound::install(UiSound* player) {
    installed() = player;
}

void playUiClip(UiClip clip, int variant) {
    if (UiSound* player = installed()) player->play(clip, variant);
}

}  // namespace hexpop
