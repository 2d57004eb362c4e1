#pragma once
// A scene with widgets (fields, buttons, popups) drawn by the window's widget toolkit over the scene's
// own drawing. The window calls it once per drawn frame between the toolkit's frame begin and end.
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace hexpop {

/// Where the scene's design frame lies in the window, so widgets can sit over parts of the scene.
struct ControlsFrame {
    Vec2 origin;        ///< window pixels of the design frame's top-left corner
    float scale = 1;    ///< window pixels per design unit
    float density = 1;  ///< window pixels per point

    /// The window pixel of a design point (design y grows upwards from the bottom, 1280 high).
    Vec2 toWindow(Vec2 design) const {
        return {origin.x + design.x * scale, origin.y + (1280 - design.y) * scale};
    }
};

class EditorControls {
public:
    virtual ~EditorControls() = default;
    virtual void drawControls(const ControlsFrame& frame) = 0;
    /// Whether the widgets drawn last cover this window point, so a press there is theirs.
    bool widgetsAt(Vec2 point) const {
        if (modal_) return true;
        for (const auto& [min, max] : areas_) {
            if (point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y) return true;
        }
        return false;
    }

protected:
    /// Drawing records the areas its windows cover; a modal question covers everything.
    void clearAreas(bool modal) {
        areas_.clear();
        modal_ = modal;
    }
    void addArea(Vec2 min, Vec2 max) { areas_.push_back({min, max}); }

private:
    std::vector<std::pair<Vec2, Vec2>> areas_;
    bool modal_ = false;
};

}  // namespace hexpop
