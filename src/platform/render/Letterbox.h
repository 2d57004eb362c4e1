#pragma once
// Fits the portrait design frame (720 × 1280 units) into a screen of any pixel size, centred, with bars.
#include "platform/Math.h"

namespace hexpop {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;

/// A rectangle in screen pixels (origin top-left, y down).
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

class Letterbox {
public:
    Letterbox() : Letterbox(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)) {}
    Letterbox(int screenWidth, int screenHeight);

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    /// Screen pixels per design unit.
    float scale() const { return scale_; }
    /// Where the design frame lands on the screen.
    const PixelRect& viewport() const { return viewport_; }

    /// Design coordinates have their origin at the frame's bottom-left corner, y up.
    Vec2 screenToDesign(Vec2 screen) const;
    /// Inline: drawing maps every corner of every picture.
    Vec2 designToScreen(Vec2 design) const {
        return {viewport_.x + design.x * scale_, viewport_.y + (kDesignHeight - design.y) * scale_};
    }

private:
    int screenWidth_, screenHeight_;
    float scale_;
    PixelRect viewport_;
};

}  // namespace hexpop
