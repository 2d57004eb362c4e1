#pragma once
// A HUD that shows nothing and records every call, for tests and headless play. Popups that need an
// answer keep their actions until a test answers them, or hand them to a ContinueOffer; the flying
// plus/minus tokens arrive 1.01 s later as the real ones do. Its "TopBar/Target" node sits where the
// player's HUD has its target counter, so a freed creature's bird flies as long as in the window.
// The power bar and the bag keep their rules and timings, drawn by nothing.
#include <optional>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "screens/ContinueOffer.h"
#include "screens/GameHud.h"
#include "shooter/PowerBar.h"

namespace hexpop {

class RecordingHud : public Node, public GameHud {
public:
    struct EndState {
        GameState state;
        int rating;
        int score;
        bool isHighestScore;
    };

    RecordingHud();

    /// Every call in order, as "Name(arg, arg)".
    const std::vector<std::string>& calls() const { return calls_; }
    int count(const std::string& name) const;
    /// Arguments of the latest call of that name ("" when never called).
    std::string last(const std::string& name) const;
    void clear() { calls_.clear(); }

    // The latest values shown.
    int score = 0;
    int ballCount = 0;
    int targetFreed = 0;
    int targetTotal = 0;
    float ratingPercent = 0;
    int background = -1;
    std::vector<EndState> endStates;
    std::optional<std::string> loadFailure;

    /// When set, continue offers go to it; otherwise they wait for acceptContinue/declineContinue.
    ContinueOffer* continueOffer = nullptr;
    bool acceptContinue();
    bool declineContinue();
    bool hasPendingContinue() const { return static_cast<bool>(onSaveDone_); }
    /// Answers the open confirm popup with yes; false when none is open.
    bool confirm();
    bool hasPendingConfirm() const { return static_cast<bool>(onConfirm_); }

    void SetUpBg(int index) override;
    void SetUpRatingScores(const std::array<float, 3>& ratingScorePercent) override;
    void setIconDino(bool isBabyDino) override;
    void ChangeBgBrightness(bool isDark) override;
    void setBagsOrderLayer(int value) override;
    void UpdateScore(int total, int added, float delay) override;
    void UpdateRating(float percent, float delay) override;
    void ShowScoreText(Vec3 position, int value, float delay) override;
    void ShowScoreTextOnBag(float x, int value, float delay) override;
    void UpdateTotalBallCount(int value) override;
    void scaleEffectTotalBall() override;
    void UpdateTotalTargetCount(int current, int total) override;
    void showTextEffectCombo(Vec3 position, const std::string& text) override;
    void showTextEffect(int index) override;
    void showConfettiEffect() override;
    void showEffectPlus3Bubble(Vec3 position) override;
    void showEffectPlus5Bubble(Vec3 position) override;
    void showEffectMinus3Bubble(Vec3 position) override;
    void showEffectMinus5Bubble(Vec3 position) override;
    void unLockPowerBar(bool flag) override;
    void enablePowrerBar(bool flag) override;
    void playAnimMonkeyReady() override;
    void hideAnimMonkey() override;
    void hideBagMonkey() override;
    void UpdateCombo(float value) override;
    void showEffectFullPowerMonkey() override;
    bool isFullPowerBallOfMonkey() const override { return bar_.isFullPowerBallOfMonkey; }
    void showHandPowerBall(bool show) override;
    void showHandEffectClickBagOfMonkey(bool show) override;
    void hideBagOfMonkey() override;
    void updateValueSlots() override;
    PowerBar* powerBar() override { return &bar_; }
    void ShowGameEndState(GameState state, int rating, int score, bool isHighestScore) override;
    void ShowSaveMe(float time, Action onSaveDone, Action onIgnore) override;
    void ShowConfirmPopup(const std::string& content, Action onConfirm) override;
    void hideConfirmPopup() override;
    void closeSettingField() override;
    void hideCoverBlackBG() override;
    void showPopupToast(const std::string& text) override;
    void hidePopupToast() override;
    void ShowLevelLoadFailed(const std::string& message) override;
    void ShowTutPopup4() override;
    void ShowTutPopup5() override;

private:
    enum class BallToken { Plus3, Minus3, Plus5, Minus5 };

    void record(const std::string& name, const std::string& args = {});
    void flyBallToken(BallToken token);

    std::vector<std::string> calls_;
    Action onSaveDone_;
    Action onIgnore_;
    Action onConfirm_;
    PowerBar bar_;
};

}  // namespace hexpop
