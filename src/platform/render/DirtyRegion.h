#pragma once
// Which parts of the screen a new frame changes. Every draw of a frame is summed up by a hash of
// what it draws and the pixel box it covers; comparing a frame's draws with the last frame's gives
// the boxes to draw again: those of draws that are new, and those of draws that are gone. A frame
// whose draws are all the same, in the same order, changes nothing and need not be shown at all.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace hexpop {

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
    bool operator==(const PixelBox&) const = default;
};

// Inline: a frame asks for them for every pair of a changed box and a draw.
inline PixelBox intersection(const PixelBox& a, const PixelBox& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

/// The smallest box holding both (an empty box adds nothing).
inline PixelBox boundingBox(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

struct DrawSummary {
    std::uint64_t hash = 0;  ///< of everything that decides the draw's pixels
    PixelBox box;            ///< the pixels it may touch, inside the target
};

class DirtyRegion {
public:
    /// Boxes beyond this many are merged, and a region covering more than this share of the
    /// target is drawn whole: past that point many small draws cost more than one large one.
    static constexpr int kMaxBoxes = 12;
    static constexpr double kWholeShare = 0.6;

    /// Compares a frame with the previous one; `target` is the whole drawing surface.
    static DirtyRegion between(const std::vector<DrawSummary>& previous, const std::vector<DrawSummary>& next,
                               const PixelBox& target);
    /// Everything, for a first frame, a new target size, or pixels drawn by someone else.
    static DirtyRegion whole(const PixelBox& target);

    bool unchanged() const { return boxes_.empty(); }
    bool isWhole() const { return whole_; }
    /// Disjoint boxes to draw again, within the target.
    const std::vector<PixelBox>& boxes() const { return boxes_; }

private:
    void add(const PixelBox& box);
    void finish(const PixelBox& target);

    std::vector<PixelBox> boxes_;
    bool whole_ = false;
};

}  // namespace hexpop
