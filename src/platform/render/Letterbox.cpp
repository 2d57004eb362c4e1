/*
 * Scales the design frame by the smaller of the two screen ratios and centres it: a 1440 × 1280
 * screen gives scale 1 and side bars of 360 pixels.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace hexpop {

Letterbox::Letterbox(int screenWidth, int screenHeight)
    : screenWidth_(std::max(screenWidth, 1)), screenHeight_(std::max(screenHeight, 1)) {
    // Both sizes are at least 1, so the scale stays above zero and screenToDesign can divide by
    // it.
    scale_ = std::min(screenWidth_ / kDesignWidth, screenHeight_ / kDesignHeight);
    float w = kDesignWidth * scale_, h = kDesignHeight * scale_;
    viewport_ = {(screenWidth_ - w) * 0.5f, (screenHeight_ - h) * 0.5f, w, h};
}

Vec2 Letterbox::screenToDesign(Vec2 screen) const {
    return {(screen.x - viewport_.x) / scale_, kDesignHeight - (screen.y - viewport_.y) / scale_};
}

}  // namespace hexpop
