#pragma once
// A UI root: the whole design frame (720 × 1280 units, origin bottom-left) seen through its own
// camera, drawn after the game world:
//   renderer.draw(world, gameCamera);
//   renderer.draw(canvas, canvas.camera());
// Each frame in which an anchor, pivot, size or the tree changed, it brings anchored elements in
// line with their parents and rebuilds layouts.
#include <cstdint>

#include "platform/render/Camera.h"
#include "platform/ui/BackKeyChain.h"
#include "platform/ui/UiElement.h"

namespace hexpop {

class Canvas : public UiElement {
public:
    explicit Canvas(std::string name = "Canvas");

    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    /// Canvases with a higher order are drawn later and take pointers first.
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }
    BackKeyChain& backKeys() { return backKeys_; }

    /// A design point (as the driver reports it) in this canvas's coordinates.
    Vec2 designToCanvas(Vec2 design) const { return camera_.designToWorld(design); }

    /// Anchoring and layouts of every element below, parents first; the input and a screenshot call
    /// it too, so they never see a stale layout.
    void refreshLayout();

    void update(float dt) override;

private:
    struct LayoutClocks {
        std::uint64_t layout = 0, hierarchy = 0;
        bool operator==(const LayoutClocks&) const = default;
    };

    Camera camera_;
    int sortOrder_ = 0;
    BackKeyChain backKeys_;
    bool laidOut_ = false;
    LayoutClocks laidOutAt_;
};

}  // namespace hexpop
