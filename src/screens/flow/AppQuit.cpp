/*
 * Saves and flushes player data before requesting the quit; a missing data controller skips saving
 * but does not block quitting.
 */
#include "screens/flow/AppQuit.h"

#include "platform/Engine.h"
#include "progress/DataController.h"

namespace hexpop::AppQuit {

void Request() {
    if (DataController::Instance) {
        DataController::Instance->SaveLocal();
        DataController::Instance->Store().Flush();
    }
    if (Engine* engine = Engine::current()) engine->scenes().requestQuit();
}

}  // namespace hexpop::AppQuit
