#pragma once
// What the power bar shows, as its rules tell it: the fill, the full bar's offer, the character, the
// bag's menu, the ball flying to the cannon and the pointing hands. The HUD draws it; headless play
// has none, and the bar's rules and timings run the same without it.
#include "board/BubbleType.h"

namespace hexpop {

enum class PowerHint { Bar, Bag, LightningButton };

class PowerBarView {
public:
    virtual ~PowerBarView() = default;

    /// The fill animates to `value` (0 … 1; above 1 draws as 1).
    virtual void showFill(float value) = 0;
    /// The short flash of a fill that rose.
    virtual void flashFill() = 0;
    /// The full bar's decoration, with the offered ball's icon on the bar.
    virtual void showOffer(BubbleType offered) = 0;
    /// Back to the idle decoration; the icon goes.
    virtual void clearOffer() = 0;
    /// The character jumps in beside the bar.
    virtual void monkeyEntrance() = 0;
    virtual void hideMonkey() = 0;
    virtual void hideBag() = 0;
    /// The fan-out menu opens or closes.
    virtual void showMenu(bool open) = 0;
    /// The ball's icon flies from the bar (or the bag) to the muzzle in `seconds`.
    virtual void flyBall(BubbleType type, bool fromBag, float seconds) = 0;
    virtual void showHint(PowerHint hint, bool show) = 0;
};

}  // namespace hexpop
