#pragma once
// The screens' sound clips, named as the game's UI sound holder names them, and the narrow door
// through which widgets play them. The sound controller installs a player; with none, widgets are
// silent (tests install a recorder).
#include <string_view>

namespace hexpop {

enum class UiClip {
    SfxTicktok,
    SfxPowerupChosen,
    SfxFailed,
    SfxShopButton,
    SfxVoiceCharacters,
    SfxLoading,
    SfxVictory,
    SfxButton,
    SfxNextButton,
    SfxBackButton,
    SfxPopupClose,
    SfxPopupYes,
    SfxPopupNo,
    SfxLevelSelectButton,
    SfxQuitGamePopup,
    SfxSaveMe,
    SfxScreenSwitchingIn,
    SfxScreenSwitchingOut,
    SfxRatingStars,
    SfxVoiceVictory,
    SfxVoiceFailed,
    SfxPopUpShow,
    SfxPopUpHide,
};

/// The clip's field name ("SfxPopUpShow").
std::string_view clipName(UiClip clip);

class UiSound {
public:
    virtual ~UiSound() = default;
    /// Plays the clip once; `variant` picks one clip of the sets that hold several (the voices).
    virtual void play(UiClip clip, int variant) = 0;

    /// The installed player, or null.
    static UiSound* current();
    /// Installs `player` (null to silence); the caller keeps it alive while installed.
    static void install(UiSound* player);
};

/// Plays through the installed player, if any.
void playUiClip(UiClip clip, int variant = 0);

}  // namespace hexpop
