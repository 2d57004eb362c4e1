#pragma once
// The continue offer after the first loss of a level: watch a video for five more balls before the
// clock runs out, or close it and lose. The clock counts 9, 8, … 0; one second after it runs out
// the offer is ignored, unless a video has been completed.
#include <functional>
#include <string>

#include "platform/Scheduler.h"
#include "screens/widgets/DigitalClock.h"
#include "screens/widgets/SimplePopup.h"

namespace hexpop {

class AdManager;

class SaveMeUI : public SimplePopup {
public:
    using Action = std::function<void()>;
    static constexpr const char* kNoInternet = "No Internet! Please check your connection!";
    static constexpr const char* kNotLoaded = "Ads was not loaded! Please try again!";

    explicit SaveMeUI(std::string name = "SaveMeUI");
    ~SaveMeUI() override;

    DigitalClock* clock;
    Action onSaveDone;
    Action onIgnore;
    bool lockTouch = false;
    bool isRewardVideoDone = false;
    bool canQuitPopup = true;
    /// The video front; null uses AdManager::Instance.
    AdManager* ads = nullptr;
    /// The HUD's short notices.
    std::function<void(const std::string&)> showToast;

    void SetUpSaveMe(float time, Action onSaveDone, Action onIgnore);
    /// The watch-video button.
    void OnSave();
    /// The close button.
    void clickQuit();
    void OnIgnore();

    void OnYesButton() override { OnSave(); }
    void OnNoButton() override { clickQuit(); }
    void OnCloseButton() override { clickQuit(); }

    bool hasRunOut() const { return ranOut_; }

private:
    void checkOnIgnore();
    void resetFlags();
    void toast(const std::string& text);
    AdManager* videos() const;

    bool ranOut_ = false;
    RoutineHandle unlock_;
    RoutineHandle runOut_;
};

}  // namespace hexpop
