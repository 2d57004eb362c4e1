#pragma once
// The home screen "Home": the title, a pulsing play button that leads to the level map, the
// settings and "more" panels with the outside links, a quit button, and the authoring buttons
// that lead to the editor scenes (hidden from players).
#include <string>
#include <vector>

#include "platform/Scheduler.h"
#include "platform/render/InputEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiMotion.h"

namespace hexpop {

class QuitAppPopup;
class SettingField;
class SimplePopup;
class ToggleField;
class UIButtonSimple;

class HomeUI : public Canvas {
public:
    /// Shows the authoring buttons (a designer's build); players never see them.
    static inline bool showAuthoringButtons = false;

    HomeUI();
    ~HomeUI() override;

    UIButtonSimple* btnMapEditor;
    UIButtonSimple* btnPatternEditor;
    UIButtonSimple* btngenLevel;
    SettingField* settingField;
    ToggleField* moreField;
    QuitAppPopup* confirmPopup;
    Image* quitImage;
    std::string bgm = "bgm_home";
    SimplePopup* rateGamePopup = nullptr;  ///< the rating prompt, where the game has one
    bool isTapped = false;
    bool isShowingExitAds = false;
    bool isInstantQuit = false;
    UiElement* forceBG;
    std::vector<UiElement*> buttons;
    UIButtonSimple* playBtn;

    /// Once before the first frame: the music and the intro motions.
    void Start();
    void OnTapToStart();
    void OnMapEditorClick();
    void OnPatternEditorClick();
    void OnGenLevelEditorClick();
    void OnMoreGamesButton();
    void OnRateButton();
    /// The rating prompt, answered from the home screen.
    void ShowRateGame();
    void OnFollowFBButton();
    void OnSettingButton();
    void OnMoreButton();
    void OnQuitButton();
    void OnCloseQuit();
    void OnBackKey();
    /// The quit button, the settings' home button and the back key: the quit question, or the end
    /// at once with `isInstantQuit`.
    void OnQuitButtonAsked();

    void handleInput(const InputEvent& event);
    UiInput& input() { return input_; }
    /// Where the play button rests once the intro is over.
    static constexpr Vec2 kPlayPosition{0, -120};

private:
    Routine intro();
    void buildButtons();
    void buildAuthoring();
    void loadEditor(const char* scene);

    UiInput input_;
    TweenHandle pulse_;
};

}  // namespace hexpop
