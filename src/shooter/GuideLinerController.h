#pragma once
// One dotted aim line: a walk from the muzzle along the aim that bounces off the side walls at most
// twice and stops at the first bubble it touches. The angle it was last drawn at is the direction the
// cannon fires that line's ball, so a ball always starts along the line the player saw.
#include <array>
#include <cstdint>
#include <string>

#include "board/BubbleColor.h"
#include "board/BubbleType.h"
#include "platform/Node.h"
#include "platform/physics/PhysicsLayers.h"

namespace hexpop {

class LineNode;

class GuideLinerController : public Node {
public:
    /// The pool key the cannon makes its lines under.
    static constexpr const char* PoolKey = "GuideLiner";

    GuideLinerController();

    /// `startPosOffset` in world units from the muzzle to the first point.
    void SetUp(float startPosOffset);
    /// Dots of the ball's colour for a Color ball, the plain dot for anything else.
    void SetMaterial(BubbleType type, BubbleColor color);
    /// Keeps the angle (degrees counter-clockwise from +x) and redraws the line from the muzzle.
    void UpdateDirectionGuide(float angle);

    void update(float dt) override;

    /// The muzzle the walk starts from; the cannon's BulletBase. Without one the line starts here.
    Node* muzzle = nullptr;

    LineNode* liner = nullptr;
    float startPosOffset = 0;
    float startWidth = 16;  ///< design units
    float Angle = 90;
    std::array<std::string, 7> guideLineTextures = {"guide_dot",        "guide_dot_red",   "guide_dot_blue",
                                                    "guide_dot_orange", "guide_dot_green", "guide_dot_cyan",
                                                    "guide_dot_purple"};
    float dotMoveSpeed = -0.04f;
    LayerMask layerMask = 0;
    float radiusBall = 0.04168f;  ///< world units: the walk's step and the probe's radius
    int numStep = 60;

private:
    /// What a walk's points follow from, besides where the line itself stands.
    struct Walk {
        Vec2 start, direction;
        float step;
        int steps;
        LayerMask mask;
        std::uint64_t physicsRevision;
        bool operator==(const Walk&) const = default;
    };
    Walk lastWalk_{};
    bool walked_ = false;
    std::uint64_t walkedAt_ = 0;  ///< the transform clock when the line was last walked
};

}  // namespace hexpop
