#pragma once
// The level map screen "MapLevelUnLimit": the endless scrolling map of level nodes with the
// player's avatar on the current level, the settings button, the level-info popup and the quit
// confirmation, and the map's music. Tapping an open node opens the level's info; its play button
// starts the level. The back key closes what is open, top first, and ends in the quit question.
#include <functional>
#include <string>

#include "platform/render/InputEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiInput.h"

namespace hexpop {

class LevelInfo;
class QuitAppPopup;
class ScrollView;
class SettingField;
class SimplePopup;
class UI_InfiniteScroll;

class MapUIManagerUnLimitLevel : public Canvas {
public:
    static inline MapUIManagerUnLimitLevel* Instance = nullptr;

    MapUIManagerUnLimitLevel();
    ~MapUIManagerUnLimitLevel() override;

    SettingField* settingField;
    LevelInfo* lvInfoPopup;
    std::string bgm = "bgm_map";
    SimplePopup* rateGamePopup = nullptr;  ///< the rating prompt, where the game has one
    QuitAppPopup* confirmPopup;
    /// The launch-time rating prompt's chance before the quit question; true when it showed.
    std::function<bool()> showLaunchRatingPrompt;

    ScrollView* scrollView;
    UI_InfiniteScroll* scroller;

    /// Once before the first frame: the map's music, then the scroller shows the current level.
    void Start();
    void OnLevelSelect(int level, int rate);
    void OnClickSettingBtn();
    /// The quit confirmation's yes: the confirm sound, then the application ends.
    void gotoHomeScene();
    void OnBackKey();

    /// Pointers, the wheel, the page keys and the back key.
    void handleInput(const InputEvent& event);
    UiInput& input() { return input_; }

    void update(float dt) override;

private:
    void buildMap();
    void buildTopBar();
    bool isOpen(const SimplePopup* popup) const;

    UiInput input_;
};

}  // namespace hexpop
