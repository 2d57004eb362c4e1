/*
 * Picks the rectangle a window opens at by trying three sources in order: the saved place if some
 * display still shows enough of it, then a size derived from the first display, then the caller's
 * fallback, returned unchanged.
 */
#include "platform/render/WindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "platform/Units.h"

namespace hexpop {
namespace {

bool showsOn(const WindowPlace& window, const WindowPlace& display) {
    // The top strip carries the title bar the player drags the window by.
    const int x0 = std::max(window.x, display.x),
              x1 = std::min(window.x + window.width, display.x + display.width);
    const int top = window.y;
    // On a display at the origin and 1000 points high, a top from 0 to 935 passes; the window's
    // own height plays no part.
    return x1 - x0 >= kVisiblePoints && top >= display.y && top < display.y + display.height - kVisiblePoints;
}

}  // namespace

WindowPlace chooseWindowPlace(const WindowPlace& saved, const std::vector<WindowPlace>& displays,
                              const WindowPlace& fallback) {
    if (!saved.empty())
        for (const WindowPlace& display : displays)
            if (showsOn(saved, display)) return saved;
    if (displays.empty() || displays.front().empty()) return fallback;
    const WindowPlace& display = displays.front();
    WindowPlace place;
    place.height = static_cast<int>(std::lround(display.height * kWindowHeightShare));
    place.width = static_cast<int>(std::lround(place.height * units::kDesignWidth / units::kDesignHeight));
    // A display narrower than the portrait shape gives the width its share instead.
    if (place.width > display.width) {
        // The width only shrinks here, so the height drops below its first value too and both
        // sides still fit.
        place.width = static_cast<int>(std::lround(display.width * kWindowHeightShare));
        place.height =
            static_cast<int>(std::lround(place.width * units::kDesignHeight / units::kDesignWidth));
    }
    place.x = display.x + (display.width - place.width) / 2;
    place.y = display.y + (display.height - place.height) / 2;
    return place;
}

}  // namespace hexpop
