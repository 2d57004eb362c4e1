#pragma once
// A round button showing one of two icons; a press flips it and reports the new state.
#include <functional>
#include <string>

#include "screens/widgets/UIButtonSimple.h"

namespace hexpop {

class OnOffSwitch : public UIButtonSimple {
public:
    OnOffSwitch(std::string name, std::string onIcon, std::string offIcon, Vec2 size = {110, 110});

    bool isOn() const { return on_; }
    /// Shows the state without reporting it.
    void setOn(bool on);
    std::function<void(bool)> onChanged;

private:
    Image* icon_;
    std::string onIcon_, offIcon_;
    bool on_ = true;
};

}  // namespace hexpop
