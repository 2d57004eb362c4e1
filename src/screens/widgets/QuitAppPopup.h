#pragma once
// The quit confirmation: yes hides with the yes sound and quits the application.
#include <functional>

#include "screens/widgets/SimplePopup.h"

namespace hexpop {

class QuitAppPopup : public SimplePopup {
public:
    explicit QuitAppPopup(std::string name = "QuitAppPopup") : SimplePopup(std::move(name)) {}

    /// Set by the driver: ends the application.
    std::function<void()> quitApplication;

    void OnYesButton() override;
};

}  // namespace hexpop
