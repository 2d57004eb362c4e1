/*
 * Counts seconds down and writes them to a label: TimeCount sets the seconds, Activate sets the
 * format and starts, and update does the work per frame. Stop halts it and drops the callback
 * without calling it.
 */
#include "screens/widgets/DigitalClock.h"

#include <algorithm>
#include <cmath>

#include "screens/widgets/WidgetLook.h"

namespace hexpop {

// Only the zeros in `format` matter, as the least digit count: with "00", 7 gives "07", 123 gives
// "123" and -7 gives "-07".
std::string formatCount(int value, const std::string& format) {
    const auto digits = static_cast<std::size_t>(std::count(format.begin(), format.end(), '0'));
    std::string s = std::to_string(value < 0 ? -value : value);
    if (s.size() < digits) s.insert(0, digits - s.size(), '0');
    return value < 0 ? "-" + s : s;
}

DigitalClock::DigitalClock(std::string name, Vec2 size) : UiElement(std::move(name), size) {
    txtTimer = createChild<Label>("Timer", "", size.y * 0.7f);
    txtTimer->stretch(0, 0, 0, 0);
    look::panelText(*txtTimer);
}

void DigitalClock::TimeCount(float seconds) {
    timeCount = TotalTimeCount = seconds;
}

void DigitalClock::Activate(std::string format, bool singleUnit, std::function<void()> callback) {
    timeFormat = std::move(format);
    isSingleUnit = singleUnit;
    milestoneCallbacks = std::move(callback);
    isRunning = true;
}

void DigitalClock::Stop() {
    isRunning = false;
    milestoneCallbacks = nullptr;
}

void DigitalClock::update(float dt) {
    if (!isRunning) return;
    // The end is seen one update after the count drops below zero. The clock is stopped and the
    // callback copied first, so the callback may call Activate again.
    if (timeCount < 0) {
        timeCount = 0;
        isRunning = false;
        if (auto done = milestoneCallbacks) done();
        return;
    }
    timeCount -= dt;
    min = static_cast<int>(timeCount / 60);
    sec = static_cast<int>(std::fmod(timeCount, 60.f));
    timeString = isSingleUnit ? formatCount(sec, timeFormat)
                              : formatCount(min, timeFormat) + ":" + formatCount(sec, timeFormat);
    txtTimer->setText(timeString);
}

}  // namespace hexpop
