#pragma once
// Where a fired ball comes to rest: the ball's own circle swept from the muzzle between the side walls
// (which reflect it) up to the ceiling or the first board bubble it touches (the cells of a board
// snapshot, so the colliders a resting board switches off count too), then the board's cell snapping
// next to the bubble it touched, or under the ceiling.
#include <optional>
#include <vector>

#include "ai/BoardSnapshot.h"
#include "board/BubbleMatrixGeometry.h"
#include "platform/Math.h"

namespace hexpop {

class BubbleController;
class CannonController;
class Node;

struct ShotPath {
    bool valid = false;        ///< the ball comes to rest in a free cell of the board
    std::vector<Vec2> points;  ///< world: the muzzle, each bounce, where the ball stops
    int bounces = 0;
    bool hitsCeiling = false;
    GridCell target;  ///< the bubble touched (when not the ceiling)
    GridCell cell;    ///< where the ball comes to rest
};

class ShotPredictor {
public:
    /// `board` gives the geometry, the container and the walls and ceiling (their colliders).
    ShotPredictor(const BubbleController& board, Vec2 muzzle);
    /// The predictor of the scene's board and cannon; empty while either is missing.
    static std::optional<ShotPredictor> ForScene();

    /// A board bubble as the flying ball meets it: world centre and collider radius.
    struct Obstacle {
        Vec2 centre;
        float radius;
        GridCell cell;
    };
    /// The bubbles of `snapshot`, placed once so that many aims over the same board share them.
    std::vector<Obstacle> Obstacles(const BoardSnapshot& snapshot) const;

    /// A ball fired at the cannon angle `angle` (degrees, 0 straight up, positive to the left) over
    /// the board `snapshot` (the board's current occupancy).
    ShotPath Predict(float angle, const BoardSnapshot& snapshot) const;
    /// The same with the snapshot's bubbles already placed.
    ShotPath Predict(float angle, const BoardSnapshot& snapshot,
                     const std::vector<Obstacle>& obstacles) const;

    /// The cell next to the bubble at `target` (world `targetPos`) in which a ball touching it at
    /// `touch` comes to rest: the board's own snapping, over the snapshot's occupancy.
    static GridCell SnapNextTo(GridCell target, Vec2 targetPos, Vec2 touch, const BoardSnapshot& snapshot,
                               const BubbleMatrixGeometry& geometry);

    float ballRadius;       ///< the flying ball's collider, design units
    float speed = 1600;     ///< design units per second
    float step = 0.02f;     ///< the physics step, seconds
    float friction = 0.4f;  ///< of the ball against a wall
    float wallGap = 0.5f;   ///< how far short of a wall the physics stops the ball, design units
    int maxBounces = 12;    ///< a path that bounces more is given up
    float maxDistance = 6000;

private:
    struct BubbleHit {
        float distance;
        GridCell cell;
        Vec2 centre;
    };
    /// The first board bubble a ball moving from `from` along `dir` touches within `reach`.
    std::optional<BubbleHit> FirstBubble(Vec2 from, Vec2 dir, float reach,
                                         const std::vector<Obstacle>& obstacles) const;

    /// The face of a wall's (vertical) or the ceiling's collider that looks towards `inside`.
    static std::optional<float> Face(const Node* node, Vec2 inside, bool vertical);

    const BubbleController& board_;
    Vec2 muzzle_;
    float left_ = 0, right_ = 0, ceiling_ = 0;
};

}  // namespace hexpop
