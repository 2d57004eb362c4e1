#pragma once
// The loss screen: the sad hamster, "Out of balls!", and the replay and map buttons.
#include <functional>

#include "screens/widgets/SimplePopup.h"

namespace hexpop {

class DefeatPopup : public SimplePopup {
public:
    explicit DefeatPopup(std::string name = "DefeatPopup");

    UIButtonSimple* btnRestart;
    UIButtonSimple* btnHome;
    // The game flow's operations; the HUD wires them.
    std::function<void()> restart;
    std::function<void()> backToHome;

    void ClickRestart();
    void ClickBackToHome();
};

}  // namespace hexpop
