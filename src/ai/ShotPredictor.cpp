/*
 * Traces a shot as straight segments between flat faces. The constructor reads the wall and
 * ceiling positions once, so a predictor built before they move keeps the old ones. Obstacles
 * turns a snapshot into world circles; Predict then loops, finding the next face, asking
 * FirstBubble for anything nearer, and either settling the ball in a cell or bouncing it and
 * carrying the flight time into the next pass. The board is held by reference and must outlive the
 * predictor.
 */
#include "ai/ShotPredictor.h"

#include <algorithm>
#include <cmath>

#include "board/BubbleMatrixControllerHelper.h"
#include "board/Constants.h"
#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "platform/Engine.h"
#include "platform/Units.h"
#include "platform/physics/PhysicsWorld.h"
#include "shooter/CannonController.h"

namespace hexpop {
ShotPredictor::ShotPredictor(const BubbleController& board, Vec2 muzzle)
    : ballRadius(BaseBubble::kFlyingRadius), board_(board), muzzle_(muzzle) {
    // A border without a usable collider counts as a million units away, far beyond maxDistance.
    const float far = 1e6f;
    left_ = Face(board.borderLeft, muzzle, true).value_or(-far);
    right_ = Face(board.borderRight, muzzle, true).value_or(far);
    ceiling_ = Face(board.borderTop, muzzle, false).value_or(far);
}

std::optional<float> ShotPredictor::Face(const Node* node, Vec2 inside, bool vertical) {
    Engine* engine = Engine::current();
    if (!node || !engine) return std::nullopt;
    const Collider* collider = engine->physics().collider(*node);
    if (!collider || !collider->enabled()) return std::nullopt;
    // The faces of the shape along the axis, in world space; the one on the inside's side counts.
    float lo = 0, hi = 0;
    auto axis = [vertical](Vec3 p) { return vertical ? p.x : p.y; };
    if (const auto* edge = dynamic_cast<const EdgeCollider*>(collider)) {
        lo = axis(node->localToWorld(edge->from() + collider->offset()));
        hi = axis(node->localToWorld(edge->to() + collider->offset()));
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
        const Vec2 half = box->size() * 0.5f;
        lo = axis(node->localToWorld(collider->offset() - half));
        hi = axis(node->localToWorld(collider->offset() + half));
    } else {
        return std::nullopt;
    }
    // An edge drawn backwards or a mirrored node gives the ends in reverse order.
    if (lo > hi) std::swap(lo, hi);
    const float from = vertical ? inside.x : inside.y;
    // With the muzzle at 0, a left wall spanning -400 to -380 gives -380 and a right wall spanning
    // 380 to 400 gives 380.
    return from < lo ? lo : hi;
}

std::optional<ShotPredictor> ShotPredictor::ForScene() {
    CannonController* cannon = CannonController::Instance;
    BubbleController* board = BubbleController::Instance;
    if (!cannon || !board || !board->Matrix) return std::nullopt;
    const Node* muzzle = cannon->BulletBase ? cannon->BulletBase : cannon;
    ShotPredictor predictor(*board, muzzle->position().xy());
    // A fired ball has unit mass, so its speed is the impulse.
    predictor.speed = units::worldToDesign(cannon->shootingForce);
    return predictor;
}

std::vector<ShotPredictor::Obstacle> ShotPredictor::Obstacles(const BoardSnapshot& snapshot) const {
    std::vector<Obstacle> out;
    const BubbleMatrixGeometry& geometry = board_.Geometry();
    for (int r = std::max(snapshot.AnchorRow(), 0); r < snapshot.Rows(); ++r) {
        // Odd rows hold one cell fewer than even ones.
        for (int c = 0; c < snapshot.Columns() - (r & 1); ++c) {
            const BoardSnapshot::Cell& cell = snapshot.At(r, c);
            if (!cell.occupied) continue;
            const Vec2 local{static_cast<float>(r), static_cast<float>(c)};
            const Vec3 at = BubbleMatrixControllerHelper::PositionForCell(local, geometry);
            const Vec2 centre = (board_.spawnField ? board_.spawnField->localToWorld(at) : at).xy();
            out.push_back({centre, cell.radius, {r, c}});
        }
    }
    return out;
}

// Solves t * t + 2bt + q = 0 for the nearer root, which needs `dir` to be of unit length. With
// radii summing to 40 and a centre 100 straight ahead, b is -100, q is 8400 and disc is 1600, so
// the touch comes at t = 60.
std::optional<ShotPredictor::BubbleHit> ShotPredictor::FirstBubble(
    Vec2 from, Vec2 dir, float reach, const std::vector<Obstacle>& obstacles) const {
    std::optional<BubbleHit> best;
    for (const Obstacle& o : obstacles) {
        // The first touch of the swept circle: |from + t dir - centre| = the two radii.
        const float touch = ballRadius + o.radius;
        const Vec2 m = from - o.centre;
        const float b = Vec2::dot(m, dir);
        const float q = m.lengthSquared() - touch * touch;
        // Outside touching range and moving away, so the circles cannot meet.
        if (q > 0 && b > 0) continue;
        const float disc = b * b - q;
        if (disc < 0) continue;
        // A ball that already overlaps the bubble has its nearer root behind it and touches at
        // distance 0.
        const float t = std::max(0.f, -b - std::sqrt(disc));
        if (t > reach || (best && best->distance <= t)) continue;
        best = BubbleHit{t, o.cell, o.centre};
    }
    return best;
}

ShotPath ShotPredictor::Predict(float angle, const BoardSnapshot& snapshot) const {
    return Predict(angle, snapshot, Obstacles(snapshot));
}

// `obstacles` must come from this same `snapshot`: hits are found in the list, but the resting
// cell is chosen and checked against the snapshot.
ShotPath ShotPredictor::Predict(float angle, const BoardSnapshot& snapshot,
                                const std::vector<Obstacle>& obstacles) const {
    ShotPath path;
    // Turns the cannon's angle into the usual one measured from the x axis: 30 becomes 120
    // degrees, a direction of about (-0.5, 0.87), up and to the left.
    const float theta = (angle + 90) * kDegToRad;
    Vec2 dir{std::cos(theta), std::sin(theta)};
    Vec2 at = muzzle_;
    path.points.push_back(at);
    // The ball's centre is stopped a radius short of each face (and a contact slop short of a wall).
    const float leftX = left_ + ballRadius + wallGap, rightX = right_ - ballRadius - wallGap;
    const float topY = ceiling_ - ballRadius;
    float travelled = 0;
    float time = 0;  // seconds of flight, in physics steps
    while (travelled < maxDistance) {
        float wall = 1e9f;
        if (dir.x < 0) wall = (leftX - at.x) / dir.x;
        if (dir.x > 0) wall = (rightX - at.x) / dir.x;
        // Negative when a slide has carried the ball past the ceiling line; the move below then
        // brings it back onto that line, and no bubble can match a negative reach.
        const float top = dir.y > 0 ? (topY - at.y) / dir.y : 1e9f;
        wall = std::max(wall, 0.f);
        const float reach = std::min(wall, top);
        if (const std::optional<BubbleHit> bubble = FirstBubble(at, dir, reach, obstacles)) {
            const Vec2 centre = at + dir * bubble->distance;
            path.points.push_back(centre);
            path.target = bubble->cell;
            path.cell = SnapNextTo(bubble->cell, bubble->centre, centre, snapshot, board_.Geometry());
            break;
        }
        // Neither a wall nor the ceiling lies ahead, so the path is returned with `valid` still
        // false.
        if (reach >= 1e9f) return path;
        at = at + dir * reach;
        travelled += reach;
        time += reach / speed;
        path.points.push_back(at);
        // A tie in the corner goes to the ceiling, so the ball rests there instead of bouncing.
        if (top <= wall) {
            path.hitsCeiling = true;
            const Vec3 local = board_.spawnField ? board_.spawnField->worldToLocal(at) : Vec3{at};
            const Vec2 cell = BubbleMatrixControllerHelper::CellForPosition(local, board_.Geometry());
            // The helper's vector carries the row in x and the column in y.
            path.cell = {static_cast<int>(cell.x), static_cast<int>(cell.y)};
            break;
        }
        if (++path.bounces > maxBounces) return path;
        // The wall stops the ball's push into it and, for the rest of that physics step, the ball
        // slides along it, slowed by friction; the reflection starts where the step ends.
        const float stepEnd = step * std::ceil(time / step - 1e-4f);
        // For a direction of (0.6, 0.8) at speed 1600 this is (0.8 - 0.4 * 0.6) * 1600 = 896 units
        // per second, so 0.01 s left in the step slides the ball 8.96 units. A hit flat enough for
        // friction to win slides nowhere.
        const float along = std::max(0.f, std::fabs(dir.y) - friction * std::fabs(dir.x)) * speed;
        const float slide = along * (stepEnd - time);
        at.y += std::copysign(slide, dir.y);
        travelled += slide;
        time = stepEnd;
        dir.x = -dir.x;
    }
    // The early returns above skip this check and stay invalid. A path that fails it still keeps
    // its points and cell.
    path.valid =
        snapshot.Inside(path.cell.row, path.cell.column) && !snapshot.Has(path.cell.row, path.cell.column);
    return path;
}

GridCell ShotPredictor::SnapNextTo(GridCell target, Vec2 targetPos, Vec2 touch, const BoardSnapshot& snapshot,
                                   const BubbleMatrixGeometry& geometry) {
    Vec2 cell = BubbleMatrixControllerHelper::SnapNextTo(
        {static_cast<float>(target.row), static_cast<float>(target.column)}, targetPos, touch,
        geometry.Columns, [&snapshot](int row, int column) { return snapshot.Has(row, column); });
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

}  // namespace hexpop
