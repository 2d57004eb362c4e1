#pragma once
// Where the window opens: where the player left it, as long as that place still shows on one of the
// displays; otherwise at 85 % of the first display's usable height, in the game's portrait shape,
// centred on it.
#include <vector>

namespace hexpop {

/// A rectangle of the desktop in screen points.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const WindowPlace&) const = default;
};

/// The share of the display's usable height a new window takes.
constexpr double kWindowHeightShare = 0.85;
/// A saved place is used when at least this much of its title side shows on a display.
constexpr int kVisiblePoints = 64;

/// `saved` may be empty; `displays` are the displays' usable areas, the first one the primary.
/// With no display known the window takes `fallback` centred at the origin.
WindowPlace chooseWindowPlace(const WindowPlace& saved, const std::vector<WindowPlace>& displays,
                              const WindowPlace& fallback);

}  // namespace hexpop
