#pragma once
// The power bar and the bag as the player sees them, in the bottom-left corner of the HUD: the
// character beside the gauge, the offered ball at the gauge's end with its glow, the bag button with
// its fan-out menu above, the pointing hands and the ball that flies to the cannon. Taps go to the
// PowerBar's rules; what the rules decide comes back through PowerBarView.
#include <array>

#include "platform/ui/Image.h"
#include "platform/ui/UiMotion.h"
#include "shooter/PowerBar.h"
#include "shooter/PowerBarView.h"

namespace hexpop {

class PowerBarMonkey;
class UIButtonSimple;
class UIEnergyBar;

class PowerBarHud : public UiElement, public PowerBarView {
public:
    /// Art keys of the five power balls, in the menu's order.
    static constexpr std::array<const char*, 5> arrSpritePowerBall = {
        "bullet_shuriken", "bullet_lightning", "bullet_rainbow", "bullet_hammer", "bullet_bomb3"};

    PowerBarHud();
    /// Sends the taps to `bar`.
    void wire(PowerBar& bar);

    void showFill(float value) override;
    void flashFill() override;
    void showOffer(BubbleType offered) override;
    void clearOffer() override;
    void monkeyEntrance() override;
    void hideMonkey() override;
    void hideBag() override;
    void showMenu(bool open) override;
    void flyBall(BubbleType type, bool fromBag, float seconds) override;
    void showHint(PowerHint hint, bool show) override;

    UIEnergyBar* powerUpBarMonkey = nullptr;
    Image* animMonkey = nullptr;
    UIButtonSimple* barButton = nullptr;  ///< the gauge and its ball: catches taps while full
    Image* powerBallIcon = nullptr;       ///< the offered ball
    Image* lightEffect = nullptr;
    Image* lightEffectPowerBall = nullptr;
    Image* lightFill1 = nullptr;
    Image* lightFill2 = nullptr;
    UIButtonSimple* bagButton = nullptr;
    PowerBarMonkey* powerBarMonkeyField = nullptr;
    std::array<UIButtonSimple*, 5> menuButtons{};
    Image* powerBallEffect = nullptr;
    std::array<Image*, 3> hands{};

private:
    /// The glow behind the gauge's end turns slowly and breathes in and out.
    void setAnimLightEffect(float timeRot, float timeNoAction);
    void stopDecorations();
    void spin(Image& image, float secondsPerQuarter);

    std::vector<TweenHandle> decorations_;
    std::array<TweenHandle, 3> handBobs_;
    std::array<Vec3, 3> handHomes_{};
    TweenHandle flash_;
    TweenHandle flight_;
    TweenHandle entrance_;
};

}  // namespace hexpop
