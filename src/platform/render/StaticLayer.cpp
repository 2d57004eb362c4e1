#include "platform/render/StaticLayer.h"

#include <algorithm>

namespace hexpop {
namespace {

std::size_t commonPrefix(const std::vector<DrawSummary>& a, const std::vector<DrawSummary>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && a[i].hash == b[i].hash && a[i].box == b[i].box)
        ++i;
    return i;
}

}  // namespace

DirtyRegion StaticLayer::next(const std::vector<DrawSummary>& previous, const std::vector<DrawSummary>& frame,
                              const PixelBox& target, bool wholeAgain, std::size_t limit) {
    prefixes_[nextPrefix_] = commonPrefix(previous, frame);
    nextPrefix_ = (nextPrefix_ + 1) % kSteadyFrames;
    const auto [fewest, most] = std::minmax_element(prefixes_.begin(), prefixes_.end());
    // The layer takes the draws that stayed the same in each of the last frames, and gives draws
    // back only once one of them changed in every one of those frames: a draw that changes now and
    // then (a bubble that pops) is cheaper to compose into the layer again where it changed.
    std::size_t depth = held_.size();
    if (*fewest > depth) depth = *fewest;
    if (*most < depth) depth = *most;
    depth = std::min({depth, frame.size(), limit});
    // The clear alone is no cheaper to copy than to draw.
    if (depth < 2) {
        held_.clear();
        return {};
    }
    const auto end = frame.begin() + static_cast<std::ptrdiff_t>(depth);
    DirtyRegion region;
    if (wholeAgain || held_.empty())
        region = DirtyRegion::whole(target);
    else if (held_.size() != depth || commonPrefix(held_, frame) < depth)
        region = DirtyRegion::between(held_, std::vector<DrawSummary>(frame.begin(), end), target);
    held_.assign(frame.begin(), end);
    return region;
}

void StaticLayer::reset() {
    held_.clear();
    prefixes_.fill(0);
}

}  // namespace hexpop
