#pragma once
// When in a frame's span the window puts its picture on screen. Composing a frame costs more in some
// frames than in others (a burst of popping bubbles, a new text); a picture sent as soon as it is
// done would reach the screen early in cheap frames and late in dear ones, and the gaps between
// pictures would wobble by that much. So each picture is held until the slowest composition of the
// last second has had its time, and the pictures leave at one steady moment of their frames.
#include <array>
#include <cstddef>

namespace hexpop::app {

class PresentPacer {
public:
    /// A composition that takes longer than this is sent when done: holding it more would only
    /// delay every picture.
    static constexpr double kMaxHoldSeconds = 0.008;
    /// Room for the wake-up's own lateness.
    static constexpr double kMarginSeconds = 0.0002;
    static constexpr std::size_t kFramesRemembered = 60;

    /// Records how long this frame took from its start to a finished picture, and returns how long
    /// after its start the picture should go out.
    double holdAfterStart(double composeSeconds);

private:
    std::array<double, kFramesRemembered> recent_{};
    std::size_t next_ = 0;
};

}  // namespace hexpop::app
