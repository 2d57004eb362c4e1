#pragma once
// The HUD a player sees over a level: the top bar (balls left, targets freed, score, settings), the
// star-rating bar, floating score and combo texts, praise pictures, confetti, the flying plus/minus
// ball tokens, the background behind the board, and the popups of the level (confirm, continue
// offer, win, loss, notices). It shows what the game flow tells it and decides no rule.
//
// The scene wires it with GameUI::create(scene) inside its `makeHud`, draws backgroundLayer() before
// the world and the HUD after it, and offers every input event to handleInput() first.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scheduler.h"
#include "platform/render/InputEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiMotion.h"
#include "screens/GameHud.h"
#include "shooter/PowerBar.h"
#include "shooter/SpecialBulletInfoHelper.h"

namespace hexpop {

class AdManager;
class DefeatPopup;
class HouseVideoService;
class ParticleEmitterNode;
class PowerBar;
class PowerBarHud;
class RateGamePopup;
class Tuttorial2;
class Tuttorial3;
class Tuttorial4;
class Tuttorial5;
class TutorialPopup;
class RatingBar;
class ReplayPopup;
class SaveMeUI;
class SettingField;
class ShopUI;
class SimplePopup;
class UIButtonSimple;
class VictoryPopup;

class GameUI : public Canvas, public GameHud {
public:
    /// Makes the background canvas and the HUD under `scene`, the background first.
    static GameUI& create(Node& scene);

    /// `background` is the canvas the background picture goes in (drawn before the world).
    explicit GameUI(Canvas* background = nullptr);
    ~GameUI() override;

    /// The background canvas, to draw before the world; null when the HUD has none.
    Node* backgroundLayer() const { return backgroundCanvas_; }
    /// Pointers over the HUD and the back key; false leaves the event to the aiming pad (a gesture
    /// that started outside the HUD stays outside until it ends).
    bool handleInput(const InputEvent& event);
    UiInput& input() { return input_; }

    // Fields.
    Label* txtTotalBallCount;
    Label* txtTotalTargetCount;
    Label* txtScore;
    SettingField* settingField;
    ReplayPopup* replayPopup;
    DefeatPopup* defeatPopup;
    VictoryPopup* victoryPopup;
    SaveMeUI* saveMePopup;
    SimplePopup* noInternetPopup;
    SimplePopup* loadFailedPopup;
    RateGamePopup* ratePopup;
    Tuttorial4* tutorial4 = nullptr;               ///< level 1's lesson, made when it starts
    Tuttorial5* tutorial5 = nullptr;               ///< level 2's lesson, made when it starts
    Tuttorial2* tutorial2 = nullptr;               ///< the targets' lesson, made when it starts
    Tuttorial3* tutorial3 = nullptr;               ///< the note before level 1's lesson, made when shown
    TutorialPopup* lightBulletTutorial = nullptr;  ///< made when shown
    ShopUI* shopUI;
    Image* coverBlackBG;
    Image* bg = nullptr;
    std::vector<std::string> backgrounds = {"background_1", "background_2", "background_3", "background_4",
                                            "background_5"};
    RatingBar* ratingBar;
    PowerBarHud* powerBarHud;  ///< the power bar, the bag and its menu
    int activeRatingStar() const;
    Image* iconDino;
    Image* iconTarget;  ///< the other icon of the target counter
    UiElement* confettiEffect;
    Image* textEffect;
    std::array<std::string, 3> textEffectPictures = {"praise_good", "praise_great", "praise_excellent"};
    UiElement* topBar;
    UiElement* ballCounter;  ///< the ball counter's frame
    UiElement* effectLayer;  ///< floating texts and tokens
    int displayedScore() const { return shownScore_; }

    /// The game flow's operations the HUD's buttons run; they call GameController::instance until a
    /// test replaces them.
    struct FlowActions {
        Action nextLevel, replay, restart, backToHome, quitGame, saveData;
        std::function<bool()> isPlaying;
        std::function<bool()> cameraOnBoard;
    };
    FlowActions flow;
    int backgroundIndex() const { return bgIndex_; }
    int tokensArrived() const { return tokensArrived_; }

    void OnBackKey();
    void OnQuit();
    /// The settings button: toggles the panel once the camera is on the board and play is on.
    void clickSetting();

    // GameHud.
    void SetUpBg(int index) override;
    void SetUpRatingScores(const std::array<float, 3>& ratingScorePercent) override;
    void setIconDino(bool isBabyDino) override;
    void ChangeBgBrightness(bool isDark) override;
    void setBagsOrderLayer(int) override {}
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
    void unLockPowerBar(bool flag) override { bar_->unLockPowerBar(flag); }
    void enablePowrerBar(bool flag) override { bar_->enablePowrerBar(flag); }
    void playAnimMonkeyReady() override { bar_->playAnimMonkeyReady(); }
    void hideAnimMonkey() override { bar_->hideAnimMonkey(); }
    void hideBagMonkey() override { bar_->hideBagMonkey(); }
    void UpdateCombo(float value) override { bar_->UpdateCombo(value); }
    void showEffectFullPowerMonkey() override { bar_->showEffectFullPowerMonkey(); }
    bool isFullPowerBallOfMonkey() const override { return bar_->isFullPowerBallOfMonkey; }
    void showHandPowerBall(bool show) override { bar_->showHandPowerBall(show); }
    void showHandEffectClickBagOfMonkey(bool show) override { bar_->showHandEffectClickBagOfMonkey(show); }
    void hideBagOfMonkey() override { bar_->hideBagOfMonkey(); }
    void updateValueSlots() override { bar_->updateValueSlots(); }
    PowerBar* powerBar() override { return bar_.get(); }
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
    /// Hands point at the first two targets for a few seconds.
    void ShowTutPopup2();
    /// A note whose OK starts level 1's lesson.
    void ShowTutPopup3();
    /// Offers the lightning ball: the dialog's button loads it into the cannon.
    void ShowLightBulletTutorial();

    void update(float dt) override;

    /// The rating prompt, answered from the game scene.
    void ShowRatePrompt();

private:
    enum class BallToken { Plus3, Minus3, Plus5, Minus5 };

    void buildTopBar();
    void buildPopups();
    void buildSettings();
    void wireFlow();
    void setScoreText(int value);
    void flyBallToken(BallToken token, Vec3 worldPosition);
    Label& takeFloatingText();
    /// A world point of the board where the HUD shows it.
    Vec2 worldToHud(Vec3 world) const;
    bool isPlaying() const;
    bool videoPlaying() const;

    Canvas* backgroundCanvas_;
    UiInput input_;
    bool gestureToHud_ = false;
    std::unique_ptr<PowerBar> bar_;
    SpecialBulletInfoHelper bulletInfo_;
    std::vector<Label*> floatingTexts_;
    std::vector<Image*> tokens_;
    int tokensArrived_ = 0;
    int shownScore_ = 0;
    int bgIndex_ = 0;
    TweenHandle scoreRun_;
    TweenHandle ballPulse_;
    TweenHandle bgTint_;
    std::vector<TweenHandle> praise_;
    RoutineHandle confettiOff_;
    std::vector<ParticleEmitterNode*> confetti_;
};

}  // namespace hexpop
