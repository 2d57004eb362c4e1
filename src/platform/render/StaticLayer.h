#pragma once
// Which bottom part of a frame's draws is kept composed in a picture of its own. The leading draws
// that stayed the same over the last frames rarely change; composed once, a changed box of the
// screen costs one opaque copy of that picture plus the draws above it, instead of every draw under
// the box again. The layer keeps its own picture up to date the way the screen does: only the boxes
// where its draws changed are composed again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/DirtyRegion.h"

namespace hexpop {

class StaticLayer {
public:
    /// The leading draws must stay the same this many frames in a row before the layer takes them,
    /// and one of them must change in this many frames in a row before the layer gives it back.
    static constexpr std::size_t kSteadyFrames = 12;

    /// Takes a new frame's summaries (the clear first) and the last frame's; returns the boxes of the
    /// layer's picture to compose again. `wholeAgain` forgets the picture (a new or resized one); the
    /// layer holds at most `limit` summaries.
    DirtyRegion next(const std::vector<DrawSummary>& previous, const std::vector<DrawSummary>& frame,
                     const PixelBox& target, bool wholeAgain, std::size_t limit = SIZE_MAX);
    /// How many leading summaries of the frame the layer holds: 0 when it holds none, else at least
    /// the clear and one draw.
    std::size_t depth() const { return held_.size(); }
    /// The picture is gone: the next frame composes it whole, and it takes draws only once they
    /// have been steady again.
    void reset();

private:
    std::vector<DrawSummary> held_;                      ///< the draws the picture shows; empty: no picture
    std::array<std::size_t, kSteadyFrames> prefixes_{};  ///< each recent frame's leading draws kept
    std::size_t nextPrefix_ = 0;
};

}  // namespace hexpop
