/*
 * Starting the tween fixes the route as points with running chord lengths; each apply then turns
 * eased progress into a distance, finds the chord holding it and evaluates the curve there.
 * pointAt relies on begin having filled both lists.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

namespace hexpop {
namespace {

Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

}  // namespace

PathTween::PathTween(Getter get, Setter set, std::vector<Vec3> waypoints, float duration)
    : Tween(duration), get_(std::move(get)), set_(std::move(set)), waypoints_(std::move(waypoints)) {}

void PathTween::begin() {
    Vec3 start = get_();
    points_ = {start};
    // A relative waypoint is an offset from the start, not from the waypoint before it.
    for (Vec3 w : waypoints_)
        points_.push_back(isRelative() ? start + w : w);
    reach_ = {0};
    for (std::size_t i = 1; i < points_.size(); ++i)
        reach_.push_back(reach_.back() + Vec3::distance(points_[i - 1], points_[i]));
    length_ = reach_.back();
}

Vec3 PathTween::pointAt(float progress) const {
    std::size_t last = points_.size() - 1;
    if (last == 0 || progress <= 0) return points_.front();
    if (progress >= 1 || length_ <= 0) return points_.back();
    float distance = progress * length_;
    // With chords of 3 and 1, reach_ is {0, 3, 4}; progress 0.5 means distance 2, so i = 0 and u =
    // 2 / 3. On repeated points the search takes the last one, skipping the empty stretch.
    std::size_t i = std::upper_bound(reach_.begin(), reach_.end(), distance) - reach_.begin() - 1;
    i = std::min(i, last - 1);
    float stretch = reach_[i + 1] - reach_[i];
    float u = stretch > 0 ? (distance - reach_[i]) / stretch : 1;
    // Mirrored points past the ends keep the curve's ends straight.
    Vec3 before = i > 0 ? points_[i - 1] : points_[0] * 2 - points_[1];
    Vec3 after = i + 2 <= last ? points_[i + 2] : points_[last] * 2 - points_[last - 1];
    return catmullRom(before, points_[i], points_[i + 1], after, u);
}

void PathTween::apply(float eased, int cycle) {
    Vec3 p = pointAt(eased);
    if (loopType() == LoopType::Incremental)
        p += (points_.back() - points_.front()) * static_cast<float>(cycle);
    set_(p);
}

}  // namespace hexpop
