#include "platform/render/DirtyRegion.h"

#include <algorithm>
#include <span>
#include <utility>

namespace hexpop {
namespace {

// Rasterized edges blend into the pixel next to a box's border; a margin keeps them inside.
constexpr int kMargin = 2;

// Two boxes become one when the one box costs hardly more than the two: drawing a box again has a
// cost of its own besides its pixels.
constexpr long long kBoxCost = 2048;

bool worthMerging(const PixelBox& a, const PixelBox& b) {
    const long long bounds = boundingBox(a, b).area(), sum = a.area() + b.area();
    // Most pairs lie apart: their bounds exceed even the two areas without the overlap.
    if (bounds > sum + kBoxCost) return false;
    return bounds <= sum - intersection(a, b).area() + kBoxCost;
}

}  // namespace

DirtyRegion DirtyRegion::whole(const PixelBox& target) {
    DirtyRegion region;
    if (!target.empty()) region.boxes_.push_back(target);
    region.whole_ = true;
    return region;
}

DirtyRegion DirtyRegion::between(const std::vector<DrawSummary>& previous,
                                 const std::vector<DrawSummary>& next, const PixelBox& target) {
    DirtyRegion region;
    // Most of a frame is the last frame again: the draws that lead and trail alike in both change
    // nothing and stay in order, so only the part between them is compared.
    auto same = [](const DrawSummary& a, const DrawSummary& b) { return a.hash == b.hash && a.box == b.box; };
    std::size_t lead = 0;
    while (lead < previous.size() && lead < next.size() && same(previous[lead], next[lead]))
        ++lead;
    std::size_t trail = 0;
    while (trail < previous.size() - lead && trail < next.size() - lead &&
           same(previous[previous.size() - 1 - trail], next[next.size() - 1 - trail]))
        ++trail;
    const auto before = std::span(previous).subspan(lead, previous.size() - lead - trail);
    const auto after = std::span(next).subspan(lead, next.size() - lead - trail);
    if (before.empty() && after.empty()) return region;
    region.boxes_.reserve(before.size() + after.size());

    // Draws that stayed are matched by hash, as many times as they occur in both frames: each hash
    // with how many of its draws are still to be matched, in sorted tables kept from frame to
    // frame, so comparing allocates nothing once they have grown.
    using Counts = std::vector<std::pair<std::uint64_t, int>>;
    // Each hash once, with how many times the table held it.
    auto tally = [](Counts& table) {
        std::sort(table.begin(), table.end());
        std::size_t kept = 0;
        for (const auto& entry : table)
            if (kept > 0 && table[kept - 1].first == entry.first)
                ++table[kept - 1].second;
            else
                table[kept++] = entry;
        table.resize(kept);
    };
    auto take = [](Counts& table, std::uint64_t h) {
        auto it = std::lower_bound(table.begin(), table.end(), std::pair<std::uint64_t, int>{h, 0});
        if (it == table.end() || it->first != h || it->second == 0) return false;
        --it->second;
        return true;
    };
    thread_local Counts left, keptCount;
    thread_local std::vector<std::uint64_t> keptInNext;
    keptInNext.clear();
    left.clear();
    for (const DrawSummary& d : before)
        left.push_back({d.hash, 1});
    tally(left);
    for (const DrawSummary& d : after) {
        if (take(left, d.hash))
            keptInNext.push_back(d.hash);
        else
            region.add(d.box);
    }
    keptCount.clear();
    for (std::uint64_t h : keptInNext)
        keptCount.push_back({h, 1});
    tally(keptCount);
    std::size_t k = 0;
    bool reordered = false;
    for (const DrawSummary& d : before) {
        if (!take(keptCount, d.hash)) {
            region.add(d.box);
            continue;
        }
        // Draws that stayed but changed places may now cover each other the other way round.
        if (k >= keptInNext.size() || keptInNext[k] != d.hash) reordered = true;
        ++k;
    }
    if (reordered) return whole(target);
    region.finish(target);
    return region;
}

void DirtyRegion::add(const PixelBox& box) {
    if (box.empty()) return;
    boxes_.push_back({box.x - kMargin, box.y - kMargin, box.w + 2 * kMargin, box.h + 2 * kMargin});
}

void DirtyRegion::finish(const PixelBox& target) {
    // Each box joins the boxes gathered so far, merging with any that it is worth merging with; in
    // a list kept from call to call, so that a frame allocates nothing for it.
    thread_local std::vector<PixelBox> merged;
    merged.clear();
    for (const PixelBox& added : boxes_) {
        PixelBox box = intersection(added, target);
        if (box.empty()) continue;
        for (std::size_t i = 0; i < merged.size();) {
            if (worthMerging(merged[i], box)) {
                box = boundingBox(merged[i], box);
                merged[i] = merged.back();
                merged.pop_back();
                i = 0;  // the larger box may now be worth merging with an earlier one
            } else {
                ++i;
            }
        }
        merged.push_back(box);
    }
    // Past the cap, the pair whose merge wastes least becomes one, until the cap is met.
    while (merged.size() > static_cast<std::size_t>(kMaxBoxes)) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < merged.size(); ++i)
            for (std::size_t j = i + 1; j < merged.size(); ++j) {
                long long growth =
                    boundingBox(merged[i], merged[j]).area() - merged[i].area() - merged[j].area();
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        merged[bi] = boundingBox(merged[bi], merged[bj]);
        merged[bj] = merged.back();
        merged.pop_back();
    }
    boxes_.assign(merged.begin(), merged.end());
    long long area = 0;
    for (const PixelBox& b : boxes_)
        area += b.area();
    if (!boxes_.empty() && static_cast<double>(area) > kWholeShare * static_cast<double>(target.area()))
        *this = whole(target);
}

}  // namespace hexpop
