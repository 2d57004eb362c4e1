#pragma once
// Level 2's lesson: the character beside the power bar offers its bag. A speech panel grows in, an
// arrow pulses over the bag, and a tap anywhere (after a second, or by itself after five) opens the
// bag's menu.
#include <optional>

#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/widgets/InteractiveUI.h"

namespace hexpop {

class PowerBarHud;

class Tuttorial5 : public UiElement {
public:
    static inline Tuttorial5* Instance = nullptr;
    static constexpr float kTapDelay = 1.0f;
    static constexpr float kAutoClose = 5.0f;

    explicit Tuttorial5(PowerBarHud& bat);
    ~Tuttorial5() override;

    PowerBarHud* bat;
    Image* cover;
    UiElement* speech;
    Image* arrow;
    InteractiveUI* zoneClick;

    void Begin();
    void clickBat();
    void playSoundEffect();
    std::optional<Vec2> tapPoint() const;

private:
    Routine run();

    bool tapsTaken_ = false;
    bool done_ = false;
};

}  // namespace hexpop
