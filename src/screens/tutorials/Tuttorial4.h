#pragma once
// Level 1's lesson: the board goes dark, one bubble stays lit under a pulsing ring, the cannon turns
// to it, and the player taps the ring to fire. Afterwards the bubbles that match the loaded ball are
// lit until the player's own next shot. The lit bubble is the lowest target, or on a board without
// targets the lowest bubble of the loaded ball's colour.
#include <functional>
#include <optional>

#include "platform/Routine.h"
#include "platform/ui/UiElement.h"
#include "screens/widgets/UIButtonSimple.h"

namespace hexpop {

class BaseBubble;

class Tuttorial4 : public UiElement {
public:
    static inline Tuttorial4* Instance = nullptr;

    Tuttorial4();
    ~Tuttorial4() override;

    bool touched = false;  ///< never set: the swap zone of this lesson stays idle
    UIButtonSimple* buttonClickTarget;
    /// The HUD point over a board position.
    std::function<Vec2(Vec3)> toScreen;

    void StartEffect();
    void clickShootTarget();
    /// Where a tap finishes the lesson (design units), while the ring takes taps.
    std::optional<Vec2> tapPoint() const;
    BaseBubble* markedBubble() const { return marked_; }

private:
    Routine targetStep();
    static BaseBubble* ChooseBubble();
    void setTouchInput(bool on);
    void finish();

    BaseBubble* marked_ = nullptr;
    Vec3 aim_{};
    TweenHandle pulse_;
};

}  // namespace hexpop
