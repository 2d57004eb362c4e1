/*
 * Keeps Instance on the newest controller and clears it when that one goes.
 */
#include "services/UISfxController.h"

namespace hexpop {

UISfxController::UISfxController() : Node("UISfxController") {
    Instance = this;
}

UISfxController::~UISfxController() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace hexpop
