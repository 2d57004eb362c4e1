/*
 * Keeps Instance on the most recently built controller and forwards application pauses to the
 * audio hook, if one is installed.
 */
#include "board/GeneralController.h"

namespace hexpop {

GeneralController* GeneralController::Instance = nullptr;

GeneralController::GeneralController() {
    Instance = this;
}

GeneralController::~GeneralController() {
    // A newer controller may already have taken over Instance, which must then survive this
    // destructor.
    if (Instance == this) Instance = nullptr;
}

void GeneralController::OnApplicationPause(bool paused) {
    if (pauseAudio) pauseAudio(paused);
}

}  // namespace hexpop
