#pragma once
// A countdown shown as a text: every frame while running it takes the frame's time off and shows
// the seconds (and minutes, unless seconds-only) in its number format ("0" plain, "00" two digits).
// Below zero it stops at 0 and calls its run-out callback once.
#include <functional>
#include <string>

#include "platform/ui/Label.h"

namespace hexpop {

class DigitalClock : public UiElement {
public:
    explicit DigitalClock(std::string name = "DigitalClock", Vec2 size = {160, 80});

    Label* txtTimer;
    float timeCount = 0;
    int min = 0;
    int sec = 0;
    bool isRunning = false;
    std::function<void()> milestoneCallbacks;  ///< when the time runs out
    std::string timeFormat = "00";
    std::string timeString;
    bool isSingleUnit = false;
    float TotalTimeCount = 0;

    /// Sets the seconds left.
    void TimeCount(float seconds);
    float TimeCount() const { return timeCount; }
    void Activate(std::string format, bool singleUnit, std::function<void()> callback);
    /// Stops counting without calling back; Activate goes on from the time left.
    void Pause() { isRunning = false; }
    /// Ends the countdown; its callback is dropped.
    void Stop();

    void update(float dt) override;
};

/// `value` with at least as many digits as `format` has zeros.
std::string formatCount(int value, const std::string& format);

}  // namespace hexpop
