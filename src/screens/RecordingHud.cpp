/*
 * Turns each HUD call into a line of text in one log and, where a value matters later, also copies
 * it into a public field. Power bar calls are logged and then forwarded to the real bar logic.
 * Popup actions are parked in members until a test answers them, and ball tokens come back through
 * the scheduler, so the engine must be running and advancing for the ball count to change.
 * Clearing the log leaves the fields, the end states and the pending actions untouched.
 */
#include "screens/RecordingHud.h"

#include <algorithm>
#include <sstream>

#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Engine.h"
#include "progress/DataController.h"
#include "screens/GameEndReport.h"

namespace hexpop {
namespace {

// The separator depends on the text so far, not on the position, so empty leading parts add no
// comma: "", "a", "b" gives "a, b".
std::string join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += ", ";
        out += part;
    }
    return out;
}

// Default stream formatting keeps six significant digits and drops trailing zeros: 0.25f becomes
// "0.25" and 1.0f becomes "1". Expected strings in tests must use this form.
std::string num(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string num(int value) {
    return std::to_string(value);
}

std::string flag(bool value) {
    return value ? "true" : "false";
}

// Leaves out z and separates with a space, so a point stays one argument in the comma-separated
// list, as in "(1 2)".
std::string point(Vec3 p) {
    return "(" + num(p.x) + " " + num(p.y) + ")";
}

// The centre of the player's target counter in the HUD's frame (origin at the screen's bottom left).
constexpr Vec3 kTargetCounter{258, 1244, 0};

}  // namespace

// The two offsets add up to kTargetCounter: the bar supplies the height and its child the
// horizontal position.
RecordingHud::RecordingHud() : Node("Game UI"), bar_(*this) {
    Node* topBar = createChild<Node>("TopBar");
    topBar->setLocalPosition({0, kTargetCounter.y, 0});
    topBar->createChild<Node>("Target")->setLocalPosition({kTargetCounter.x, 0, 0});
}

// count and last both parse this exact shape, so a change to the brackets must be made in all
// three.
void RecordingHud::record(const std::string& name, const std::string& args) {
    calls_.push_back(name + "(" + args + ")");
}

int RecordingHud::count(const std::string& name) const {
    // The opening bracket is part of the prefix, so counting "showTextEffect" does not also count
    // "showTextEffectCombo".
    std::string prefix = name + "(";
    return static_cast<int>(std::count_if(
        calls_.begin(), calls_.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
}

// Searches from the newest call and strips the name and both brackets: "SetUpBg(3)" gives "3". A
// call without arguments also gives an empty string, so use count to tell it from no call at all.
std::string RecordingHud::last(const std::string& name) const {
    std::string prefix = name + "(";
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size(), it->size() - prefix.size() - 1);
    return {};
}

// Both actions are cleared before the chosen one runs. The other can then no longer be used, and
// an offer opened from inside the action is kept instead of being wiped afterwards.
bool RecordingHud::acceptContinue() {
    if (!onSaveDone_) return false;
    Action action = std::move(onSaveDone_);
    onSaveDone_ = onIgnore_ = nullptr;
    action();
    return true;
}

// Mirrors acceptContinue but tests only the decline action, so the result is false when the offer
// came without one.
bool RecordingHud::declineContinue() {
    if (!onIgnore_) return false;
    Action action = std::move(onIgnore_);
    onSaveDone_ = onIgnore_ = nullptr;
    action();
    return true;
}

// The slot is emptied first, so the action may open another confirm popup without it being taken
// for a second request that closes the first.
bool RecordingHud::confirm() {
    if (!onConfirm_) return false;
    Action action = std::move(onConfirm_);
    onConfirm_ = nullptr;
    action();
    return true;
}

void RecordingHud::SetUpBg(int index) {
    background = index;
    record("SetUpBg", num(index));
}

void RecordingHud::SetUpRatingScores(const std::array<float, 3>& p) {
    record("SetUpRatingScores", join({num(p[0]), num(p[1]), num(p[2])}));
}

void RecordingHud::setIconDino(bool isBabyDino) {
    record("setIconDino", flag(isBabyDino));
}

void RecordingHud::ChangeBgBrightness(bool isDark) {
    record("ChangeBgBrightness", flag(isDark));
}

void RecordingHud::setBagsOrderLayer(int value) {
    record("setBagsOrderLayer", num(value));
}

// The total is stored at once and the delay is only logged, so score can be read without advancing
// time.
void RecordingHud::UpdateScore(int total, int added, float delay) {
    score = total;
    record("UpdateScore", join({num(total), num(added), num(delay)}));
}

void RecordingHud::UpdateRating(float percent, float delay) {
    ratingPercent = percent;
    record("UpdateRating", join({num(percent), num(delay)}));
}

void RecordingHud::ShowScoreText(Vec3 position, int value, float delay) {
    record("ShowScoreText", join({point(position), num(value), num(delay)}));
}

void RecordingHud::ShowScoreTextOnBag(float x, int value, float delay) {
    record("ShowScoreTextOnBag", join({num(x), num(value), num(delay)}));
}

void RecordingHud::UpdateTotalBallCount(int value) {
    ballCount = value;
    record("UpdateTotalBallCount", num(value));
}

void RecordingHud::scaleEffectTotalBall() {
    record("scaleEffectTotalBall");
}

// Only the field is clamped; the log keeps the raw number. With current -1 and total 5,
// targetFreed is 0 but the log reads "-1, 5".
void RecordingHud::UpdateTotalTargetCount(int current, int total) {
    targetFreed = std::max(current, 0);
    targetTotal = total;
    record("UpdateTotalTargetCount", join({num(current), num(total)}));
}

void RecordingHud::showTextEffectCombo(Vec3 position, const std::string& text) {
    record("showTextEffectCombo", join({point(position), text}));
}

void RecordingHud::showTextEffect(int index) {
    record("showTextEffect", num(index));
}

void RecordingHud::showConfettiEffect() {
    record("showConfettiEffect");
}

void RecordingHud::showEffectPlus3Bubble(Vec3 position) {
    record("showEffectPlus3Bubble", point(position));
    flyBallToken(BallToken::Plus3);
}

void RecordingHud::showEffectPlus5Bubble(Vec3 position) {
    record("showEffectPlus5Bubble", point(position));
    flyBallToken(BallToken::Plus5);
}

void RecordingHud::showEffectMinus3Bubble(Vec3 position) {
    record("showEffectMinus3Bubble", point(position));
    flyBallToken(BallToken::Minus3);
}

void RecordingHud::showEffectMinus5Bubble(Vec3 position) {
    record("showEffectMinus5Bubble", point(position));
    flyBallToken(BallToken::Minus5);
}

// Raises the board's effect count now and lowers it when the delayed step runs. Both controllers
// are looked up again at that point, because either may have gone in the meantime.
void RecordingHud::flyBallToken(BallToken token) {
    // The token is a running board effect until it reaches the counter, so the cannon waits for it.
    if (BubbleController::Instance) ++BubbleController::Instance->_counter;
    Engine::current()->scheduler().delay(
        this, 1.01,
        [token] {
            // Lowered before the early return, so the board is released even without a game
            // controller, and before the ball change, so that code no longer counts this token as
            // running.
            if (BubbleController::Instance) --BubbleController::Instance->_counter;
            GameController* flow = GameController::instance;
            if (!flow) return;
            switch (token) {
                case BallToken::Plus3:
                    flow->plus3Ball();
                    break;
                case BallToken::Minus3:
                    flow->minus3Ball();
                    break;
                case BallToken::Plus5:
                    flow->plus5Ball();
                    break;
                case BallToken::Minus5:
                    flow->minus5Ball();
                    break;
            }
        },
        "ballToken");
}

// As in the other bar calls, the log entry comes first, so anything the bar calls back on this HUD
// would be logged after its cause.
void RecordingHud::unLockPowerBar(bool flag_) {
    record("unLockPowerBar", flag(flag_));
    bar_.unLockPowerBar(flag_);
}

void RecordingHud::enablePowrerBar(bool flag_) {
    record("enablePowrerBar", flag(flag_));
    bar_.enablePowrerBar(flag_);
}

void RecordingHud::playAnimMonkeyReady() {
    record("playAnimMonkeyReady");
    bar_.playAnimMonkeyReady();
}

void RecordingHud::hideAnimMonkey() {
    record("hideAnimMonkey");
    bar_.hideAnimMonkey();
}

void RecordingHud::hideBagMonkey() {
    record("hideBagMonkey");
    bar_.hideBagMonkey();
}

void RecordingHud::UpdateCombo(float value) {
    record("UpdateCombo", num(value));
    bar_.UpdateCombo(value);
}

void RecordingHud::showEffectFullPowerMonkey() {
    record("showEffectFullPowerMonkey");
    bar_.showEffectFullPowerMonkey();
}

void RecordingHud::showHandPowerBall(bool show) {
    record("showHandPowerBall", flag(show));
    bar_.showHandPowerBall(show);
}

void RecordingHud::showHandEffectClickBagOfMonkey(bool show) {
    record("showHandEffectClickBagOfMonkey", flag(show));
    bar_.showHandEffectClickBagOfMonkey(show);
}

void RecordingHud::hideBagOfMonkey() {
    record("hideBagOfMonkey");
    bar_.hideBagOfMonkey();
}

void RecordingHud::updateValueSlots() {
    record("updateValueSlots");
    bar_.updateValueSlots();
}

// The result is stored and logged before the side effects, and saving comes last so that it runs
// with the bullet slot already emptied.
void RecordingHud::ShowGameEndState(GameState state, int rating, int score_, bool isHighestScore) {
    endStates.push_back({state, rating, score_, isHighestScore});
    record("ShowGameEndState",
           join({num(static_cast<int>(state)), num(rating), num(score_), flag(isHighestScore)}));
    // As the real end screen: the first bullet slot empties, a loss is reported, progress is saved.
    if (DataController::Instance && !DataController::Instance->Player.SpecialBullets.empty())
        DataController::Instance->Player.SpecialBullets[0] = 0;
    ReportGameEndShown(state, score_);
    if (GameController::instance) GameController::instance->SaveData();
}

// With a continueOffer set, the actions move to it and nothing is parked here, so
// hasPendingContinue stays false and acceptContinue does nothing. Otherwise a new offer replaces
// any unanswered pair.
void RecordingHud::ShowSaveMe(float time, Action onSaveDone, Action onIgnore) {
    record("ShowSaveMe", num(time));
    if (continueOffer) {
        continueOffer->Open(time, std::move(onSaveDone), std::move(onIgnore));
        return;
    }
    onSaveDone_ = std::move(onSaveDone);
    onIgnore_ = std::move(onIgnore);
}

// Works as a toggle: the second request's text and action are dropped and "closed" is logged, and
// a third request opens the popup again. Only a non-empty action counts as open.
void RecordingHud::ShowConfirmPopup(const std::string& content, Action onConfirm) {
    // A second request while the popup shows closes it, as the real popup does.
    if (onConfirm_) {
        onConfirm_ = nullptr;
        record("ShowConfirmPopup", "closed");
        return;
    }
    record("ShowConfirmPopup", content);
    onConfirm_ = std::move(onConfirm);
}

// Drops the action without running it, and logs the call even when no popup was open.
void RecordingHud::hideConfirmPopup() {
    onConfirm_ = nullptr;
    record("hideConfirmPopup");
}

void RecordingHud::closeSettingField() {
    record("closeSettingField");
}

void RecordingHud::hideCoverBlackBG() {
    record("hideCoverBlackBG");
}

void RecordingHud::showPopupToast(const std::string& text) {
    record("showPopupToast", text);
}

void RecordingHud::hidePopupToast() {
    record("hidePopupToast");
}

// The message stays in loadFailure until a later failure overwrites it, so a test can check it
// after clearing the log.
void RecordingHud::ShowLevelLoadFailed(const std::string& message) {
    loadFailure = message;
    record("ShowLevelLoadFailed", message);
}

void RecordingHud::ShowTutPopup4() {
    record("ShowTutPopup4");
}

void RecordingHud::ShowTutPopup5() {
    record("ShowTutPopup5");
}

}  // namespace hexpop
