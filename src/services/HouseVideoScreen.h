#pragma once
// The full screen of a house video: a dark cover that takes every touch, the title "Thanks for
// watching!", the hamster cheering and a countdown of the seconds left.
#include <functional>

#include "platform/Scheduler.h"
#include "platform/ui/Label.h"

namespace hexpop {

class HouseVideoScreen : public UiElement {
public:
    explicit HouseVideoScreen(std::string name = "HouseVideo");

    /// Shows the screen for `seconds`, then hides it and calls `done`.
    void Play(float seconds, std::function<void()> done);
    bool isPlaying() const { return playing_.running(); }
    Label& countdown() { return *countdown_; }

    bool handlesPointer() const override { return true; }

private:
    Routine run(float seconds, std::function<void()> done);

    Label* countdown_;
    RoutineHandle playing_;
};

}  // namespace hexpop
