/*
 * Adds quitting to the base's yes handling, which runs first.
 */
#include "screens/widgets/QuitAppPopup.h"

namespace hexpop {

void QuitAppPopup::OnYesButton() {
    SimplePopup::OnYesButton();
    if (quitApplication) quitApplication();
}

}  // namespace hexpop
