#pragma once
// The editors' message popup: a status line, an error, or a yes/no question, as the screen shows it.
#include <functional>
#include <string>

namespace hexpop {

struct EditorPopup {
    bool open = false;
    std::string text;
    bool isYesNo = false;
    bool isStatus = false;
    bool isError = false;
    std::function<void()> onYes;

    void ShowUp(std::string message, bool yesNo = false, bool status = false, bool error = false,
                std::function<void()> yes = {}) {
        open = true;
        text = std::move(message);
        isYesNo = yesNo;
        isStatus = status;
        isError = error;
        onYes = std::move(yes);
    }
    void OnYesButton() {
        open = false;
        if (auto yes = std::move(onYes)) yes();
    }
    void Hide() {
        open = false;
        onYes = {};
    }
};

}  // namespace hexpop
