#pragma once
// The power bar and the bag, as rules: the bar fills as bubbles burst and, when full, offers one power
// ball that a tap hands to the cannon; the bag opens a menu of five power balls, one tap a second.
// Either ball flies to the muzzle, and firing and switching wait for it. The HUD that owns the bar
// draws it through PowerBarView; headless play has no view and the same rules and timings.
#include <array>
#include <map>

#include "board/BubbleType.h"
#include "platform/Scheduler.h"
#include "shooter/PowerBarView.h"
#include "shooter/SpecialBulletBar.h"

namespace hexpop {

class Node;

class PowerBar {
public:
    static constexpr float kInsertDelayFromBar = 0.28f;
    static constexpr float kInsertDelayFromBag = 0.25f;
    static constexpr float kFlightFromBar = 0.65f;
    static constexpr float kFlightFromBag = 0.55f;
    static constexpr double kMenuLock = 1.0;
    /// The menu's balls in button order.
    static constexpr std::array<BubbleType, 5> kMenuBalls = {BubbleType::Shuriken, BubbleType::LightBullet,
                                                             BubbleType::Rainbow, BubbleType::Hammer,
                                                             BubbleType::Bomb3};

    /// `owner` runs the bar's delays (the HUD node); `view` may be null.
    explicit PowerBar(Node& owner, PowerBarView* view = nullptr);

    /// The power ball's icon index in the bar's pictures; -1 for any other kind.
    static int PowerBallIndex(BubbleType type);

    // The bar.
    /// The bar shows `value` (0 … 1) and flashes.
    void UpdateCombo(float value);
    /// The bar shows value / 5, without the flash.
    void UpdateCombo(float value, bool specialBullet);
    void showEffectFullPowerMonkey();
    void clearEffectFullPowerMonkey();
    void clickPowerBallOfMonkey();
    void clickPowerBallOfMonkeyOnCoverBG() { clickPowerBallOfMonkey(); }
    void switchNewPowerBall();

    // The bag.
    void clickBagOfMonkey();
    void clickSpinnerPowerBall() { clickMenuBall(BubbleType::Shuriken); }
    void clickLightningPowerBall() { clickMenuBall(BubbleType::LightBullet); }
    void clickRainbowPowerBall() { clickMenuBall(BubbleType::Rainbow); }
    void clickHammerPowerBall() { clickMenuBall(BubbleType::Hammer); }
    void clickTripleBombPowerBall() { clickMenuBall(BubbleType::Bomb3); }
    void clickMenuBall(BubbleType type);
    void switchPowerBall(BubbleType type, float delay);
    void hideBagOfMonkey();
    /// The tutorial's lightning button: a lightning bullet straight into the cannon (the tutorial
    /// closes its own popup).
    void clickLightBulletFromTut();

    // The character, the hints and the locks.
    void playAnimMonkeyReady();
    void hideAnimMonkey();
    void hideBagMonkey();
    void showHandPowerBall(bool show);
    void showHandEffectClickBagOfMonkey(bool show);
    void unLockPowerBar(bool flag) { unlocked = flag; }
    void enablePowrerBar(bool flag) { enabled = flag; }
    void updateValueSlots();

    float value() const { return value_; }
    bool menuOpen() const { return menuOpen_; }
    bool handShown(PowerHint hint) const { return hands_[static_cast<std::size_t>(hint)]; }
    /// Whether a tap on the bar would hand a ball over now.
    bool canTakeOffer() const;
    /// Whether the bag would open or close now.
    bool canUseBag() const;

    bool isFullPowerBallOfMonkey = false;
    BubbleType powerBallType = BubbleType::LightBullet;
    BubbleType powerBallTypeForCallBack = BubbleType::LightBullet;
    bool lockClickBooster = false;
    bool unlocked = false;
    bool enabled = false;
    SpecialBulletBar bottomBar;

private:
    void toggleMenu();
    void showHand(PowerHint hint, bool show);
    /// The ball goes into the cannon after `insertDelay`, its icon flies for `flight` seconds.
    void handOver(BubbleType type, float insertDelay, float flight, bool fromBag);

    Node& owner_;
    PowerBarView* view_;
    float value_ = 0;
    bool offerShown_ = false;
    bool menuOpen_ = false;
    std::array<bool, 3> hands_{};
    RoutineHandle unlockClick_;
};

}  // namespace hexpop
