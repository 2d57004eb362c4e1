#pragma once
// The in-game replay confirmation: a plain popup the HUD shows with "Replay?" and yes / no.
#include "screens/widgets/SimplePopup.h"

namespace hexpop {

class ReplayPopup : public SimplePopup {
public:
    explicit ReplayPopup(std::string name = "ReplayPopup") : SimplePopup(std::move(name)) {}
};

}  // namespace hexpop
