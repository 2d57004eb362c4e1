/*
 * Holds pictures for the slowest remembered composition plus a margin: 3 ms gives 3.2 ms, 9 ms the
 * 8 ms cap.
 */
#include "app/PresentPacer.h"

#include <algorithm>

namespace hexpop::app {

double PresentPacer::holdAfterStart(double composeSeconds) {
    recent_[next_] = std::max(composeSeconds, 0.0);
    next_ = (next_ + 1) % recent_.size();
    const double slowest = *std::max_element(recent_.begin(), recent_.end());
    return std::min(slowest + kMarginSeconds, kMaxHoldSeconds);
}

}  // namespace hexpop::app
