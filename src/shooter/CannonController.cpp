#include "shooter/CannonController.h"

namespace hexpop {

CannonController::CannonController() : Node("Cannon") {
    Instance = this;
}

CannonController::~CannonController() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace hexpop
