#pragma once
// The in-game HUD as the game logic sees it: every display operation that the flow controller, the
// game record, the board, the cannon and the bubbles call. The HUD shows values; it decides no rule.
// RecordingHud is the headless stand-in.
#include <array>
#include <functional>
#include <string>

#include "gameplay/Game.h"
#include "platform/Math.h"

namespace hexpop {

class PowerBar;

class GameHud {
public:
    using Action = std::function<void()>;

    virtual ~GameHud() = default;

    // Level start and layout.
    virtual void SetUpBg(int index) = 0;
    /// The fractions of the rating bar where the three stars sit.
    virtual void SetUpRatingScores(const std::array<float, 3>& ratingScorePercent) = 0;
    virtual void setIconDino(bool isBabyDino) = 0;
    virtual void ChangeBgBrightness(bool isDark) = 0;
    virtual void setBagsOrderLayer(int value) = 0;

    // Score, stars and counters.
    virtual void UpdateScore(int total, int added, float delay) = 0;
    virtual void UpdateRating(float percent, float delay) = 0;
    /// A floating score text at a world position of the board.
    virtual void ShowScoreText(Vec3 position, int value, float delay) = 0;
    /// A floating score text at the bottom, where falling balls land.
    virtual void ShowScoreTextOnBag(float x, int value, float delay) = 0;
    virtual void UpdateTotalBallCount(int value) = 0;
    virtual void scaleEffectTotalBall() = 0;
    virtual void UpdateTotalTargetCount(int current, int total) = 0;

    // Praise and effects.
    virtual void showTextEffectCombo(Vec3 position, const std::string& text) = 0;
    virtual void showTextEffect(int index) = 0;
    virtual void showConfettiEffect() = 0;
    /// The flying plus/minus ball tokens: the ball count changes only when a token reaches the counter
    /// (the HUD raises the board's running-effect count meanwhile, then calls plus3Ball and the like).
    virtual void showEffectPlus3Bubble(Vec3 position) = 0;
    virtual void showEffectPlus5Bubble(Vec3 position) = 0;
    virtual void showEffectMinus3Bubble(Vec3 position) = 0;
    virtual void showEffectMinus5Bubble(Vec3 position) = 0;

    // Power bar and boosters.
    virtual void unLockPowerBar(bool flag) = 0;
    virtual void enablePowrerBar(bool flag) = 0;
    virtual void playAnimMonkeyReady() = 0;
    virtual void hideAnimMonkey() = 0;
    virtual void hideBagMonkey() = 0;
    /// Sets the power bar to `value` (0 … 1) and flashes it.
    virtual void UpdateCombo(float value) = 0;
    virtual void showEffectFullPowerMonkey() = 0;
    virtual bool isFullPowerBallOfMonkey() const = 0;
    virtual void showHandPowerBall(bool show) = 0;
    virtual void showHandEffectClickBagOfMonkey(bool show) = 0;
    virtual void hideBagOfMonkey() = 0;
    virtual void updateValueSlots() = 0;
    /// The bar and the bag themselves, for their taps (the player's, or the autoplayer's); null when
    /// this HUD has none.
    virtual PowerBar* powerBar() { return nullptr; }

    // Popups and the end of a level.
    virtual void ShowGameEndState(GameState state, int rating, int score, bool isHighestScore) = 0;
    /// The continue offer for `time` seconds; exactly one of the two actions runs, once.
    virtual void ShowSaveMe(float time, Action onSaveDone, Action onIgnore) = 0;
    /// A yes/no question; `onConfirm` runs on yes.
    virtual void ShowConfirmPopup(const std::string& content, Action onConfirm) = 0;
    virtual void hideConfirmPopup() = 0;
    virtual void closeSettingField() = 0;
    virtual void hideCoverBlackBG() = 0;
    virtual void showPopupToast(const std::string& text) = 0;
    virtual void hidePopupToast() = 0;
    /// The level file could not be read; the player goes back to the map after this message.
    virtual void ShowLevelLoadFailed(const std::string& message) = 0;

    // Tutorials.
    virtual void ShowTutPopup4() = 0;
    virtual void ShowTutPopup5() = 0;
};

}  // namespace hexpop
