#pragma once
// An orthographic view of design space: the view shows one design frame (720 × 1280 units) centred on
// the camera's position, letterboxed into the screen. World coordinates here are design units, y up.
#include "platform/Math.h"
#include "platform/render/Letterbox.h"

namespace hexpop {

class Camera {
public:
    /// The world point at the centre of the view; the default makes world and design coordinates equal.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }

    /// The screen (render target) size in real pixels; the driver keeps it in step with the window.
    void setScreenSize(int pixelWidth, int pixelHeight) { letterbox_ = Letterbox(pixelWidth, pixelHeight); }
    int screenWidth() const { return letterbox_.screenWidth(); }
    int screenHeight() const { return letterbox_.screenHeight(); }
    const Letterbox& letterbox() const { return letterbox_; }
    /// Screen pixels per design unit.
    float pixelsPerUnit() const { return letterbox_.scale(); }

    Vec2 designToWorld(Vec2 design) const { return design - kDesignCentre + position_; }
    Vec2 worldToDesign(Vec2 world) const { return world - position_ + kDesignCentre; }
    /// Screen pixels have their origin at the top-left, y down.
    Vec2 worldToScreen(Vec2 world) const { return letterbox_.designToScreen(worldToDesign(world)); }
    Vec2 screenToWorld(Vec2 screen) const { return designToWorld(letterbox_.screenToDesign(screen)); }

private:
    static constexpr Vec2 kDesignCentre{kDesignWidth / 2, kDesignHeight / 2};
    Vec2 position_ = kDesignCentre;
    Letterbox letterbox_;
};

}  // namespace hexpop
