/*
 * Starts each kind of node tween on a manager, steps the manager by hand and reads the node's
 * position, scale, colour or rotation back. No time passes unless a test calls update() or
 * advance(), so each value belongs to a known moment. Tests that compare exact midway positions
 * use 0.25 s steps; the shakes and the end value checks run at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/tween/TweenClock.h"

namespace hexpop {
namespace {

// A child of a moved, turned and scaled parent, so world and local values differ.
struct Scene {
    // Owns the child, so `node` stays valid as long as the scene does.
    Node root{"root"};
    Node* node;
    Scene() {
        root.setLocalPosition({100, 50});
        root.setLocalRotation(90);
        root.setLocalScale(2);
        node = root.createChild<Node>("node");
        // In the world this is (99.6, 50.2): doubled to (0.2, 0.4), turned 90° to (-0.4, 0.2),
        // then moved by (100, 50).
        node->setLocalPosition({0.1f, 0.2f});
    }
};

// Each case starts one tween of 0.3 s, about 18 frames, and is looked at after 15 and after 30.
// Values set directly on the node must match exactly. World positions and rotations pass through
// the parent's transform and back, so they are allowed a rounding error of 1e-4.
TEST(NodeTweens, EveryKindLandsExactlyOnItsEndValue) {
    struct Case {
        const char* name;
        std::function<TweenHandle(TweenManager&, Node&)> start;
        std::function<bool(const Node&)> atEnd;
    } cases[] = {
        {"move",
         [](auto& t, auto& n) {
             return t.move(n, {0.3f, 0.7f, 1}, 0.3f);
         },
         [](auto& n) {
             return Vec3::distance(n.position(), {0.3f, 0.7f, 1}) < 1e-4f;
         }},
        {"localMove",
         [](auto& t, auto& n) {
             return t.localMove(n, {0.3f, 0.7f}, 0.3f);
         },
         [](auto& n) {
             return n.localPosition() == Vec3{0.3f, 0.7f};
         }},
        {"jump",
         [](auto& t, auto& n) {
             return t.jump(n, {0.3f, 0.7f}, 5, 3, 0.3f);
         },
         [](auto& n) {
             return Vec3::distance(n.position(), {0.3f, 0.7f}) < 1e-4f;
         }},
        {"path",
         [](auto& t, auto& n) {
             return t.path(n, {{1, 1}, {-2, 3}, {0.3f, 0.7f}}, 0.3f);
         },
         [](auto& n) {
             return Vec3::distance(n.position(), {0.3f, 0.7f}) < 1e-4f;
         }},
        {"scale",
         [](auto& t, auto& n) {
             return t.scale(n, {0.7f, 1.3f}, 0.3f);
         },
         [](auto& n) {
             return n.localScale() == Vec2{0.7f, 1.3f};
         }},
        {"fade", [](auto& t, auto& n) { return t.fade(n, 0.3f, 0.3f); },
         [](auto& n) { return n.alpha() == 0.3f; }},
        {"color",
         [](auto& t, auto& n) {
             return t.color(n, {0.1f, 0.2f, 0.3f, 0.4f}, 0.3f);
         },
         [](auto& n) {
             return n.color() == Color{0.1f, 0.2f, 0.3f, 0.4f};
         }},
        {"rotate", [](auto& t, auto& n) { return t.rotate(n, 0.7f, 0.3f); },
         [](auto& n) { return std::abs(n.rotation() - 0.7f) < 1e-4f; }},
        {"localRotate", [](auto& t, auto& n) { return t.localRotate(n, 0.7f, 0.3f).ease(Ease::OutElastic); },
         [](auto& n) { return n.localRotation() == 0.7f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        TweenManager tweens;
        TweenHandle h = c.start(tweens, *s.node);
        advance(tweens, 0.25f, kFrame);
        // Guards the check itself: a condition that already held before the end would prove
        // nothing.
        EXPECT_FALSE(c.atEnd(*s.node));
        advance(tweens, 0.25f, kFrame);
        EXPECT_TRUE(c.atEnd(*s.node));
        EXPECT_FALSE(h.isActive());
    }
}

TEST(NodeTweens, MoveIsInWorldSpaceAndLocalMoveInTheParents) {
    Scene s;
    TweenManager tweens;
    tweens.move(*s.node, {100, 60}, 1).ease(Ease::Linear);
    advance(tweens, 0.5f);
    // World start is (100 - 0.4, 50.2); halfway to (100, 60).
    EXPECT_NEAR(s.node->position().x, 99.8f, 1e-3);
    EXPECT_NEAR(s.node->position().y, 55.1f, 1e-3);
    advance(tweens, 0.5f);
    // World and local must differ here: a move that took its target as local would leave the node
    // at local (100, 60).
    EXPECT_NEAR(s.node->localPosition().x, 5, 1e-3);  // 10 world units up is 5 local units along x
    EXPECT_NEAR(s.node->localPosition().y, 0, 1e-3);
}

TEST(NodeTweens, JumpArcsAboveTheLineOncePerHop) {
    Node node;
    TweenManager tweens;
    // Two hops in one second take 0.5 s and 4 units each. With linear easing the steps at 0.25 s
    // and 0.75 s fall on the tops, and those at 0.5 s and 1 s on the landings.
    tweens.jump(node, {8, 0}, 10, 2, 1).ease(Ease::Linear);
    std::vector<Vec3> seen;
    for (int i = 0; i < 4; ++i) {
        tweens.update(0.25f);
        seen.push_back(node.position());
    }
    EXPECT_EQ(seen[0], (Vec3{2, 10}));  // top of the first hop
    EXPECT_EQ(seen[1], (Vec3{4, 0}));   // landing between hops
    EXPECT_EQ(seen[2], (Vec3{6, 10}));
    EXPECT_EQ(seen[3], (Vec3{8, 0}));
}

TEST(NodeTweens, PathPassesThroughItsWaypoints) {
    Node node;
    TweenManager tweens;
    // Stretches of 10 and 10: the corner is reached halfway.
    tweens.path(node, {{10, 0}, {10, 10}}, 1).ease(Ease::Linear);
    advance(tweens, 0.25f);
    // The node's own position (0, 0) is the start of the path. Only a range is checked, because
    // the place between two waypoints depends on the curve.
    EXPECT_GT(node.position().x, 3);
    EXPECT_LT(node.position().x, 7);
    advance(tweens, 0.25f);
    EXPECT_EQ(node.position(), (Vec3{10, 0}));
    advance(tweens, 0.25f);
    EXPECT_GT(node.position().x, 10);  // a smooth curve swings past the corner's sides
    EXPECT_GT(node.position().y, 3);
    advance(tweens, 0.25f);
    EXPECT_EQ(node.position(), (Vec3{10, 10}));
}

// Plays one 0.5 s shake from start to finish and records all 30 frames. Node and manager are new
// on each call, so the seed is the only thing that can change the trace. The start (3, 4) is not
// the origin, so a shake that ended at zero would be noticed.
std::vector<Vec3> shakeTrace(std::uint64_t seed) {
    Node node;
    node.setLocalPosition({3, 4});
    TweenManager tweens(seed);
    tweens.shakePosition(node, 0.5f, {.strength = 2, .vibrato = 20, .randomness = 90});
    std::vector<Vec3> trace;
    for (int i = 0; i < 30; ++i) {
        tweens.update(kFrame);
        trace.push_back(node.localPosition());
    }
    return trace;
}

TEST(NodeTweens, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    std::vector<Vec3> trace = shakeTrace(7);
    float widest = 0;
    for (Vec3 p : trace)
        widest = std::max(widest, Vec3::distance(p, {3, 4}));
    // The lower bound shows that the node really shook; without it a shake that never moved would
    // pass.
    EXPECT_GT(widest, 1);
    EXPECT_LE(widest, 2 + 1e-4f);
    EXPECT_EQ(trace.back(), (Vec3{3, 4}));
    EXPECT_EQ(shakeTrace(7), trace);  // a seed replays the same shake
    EXPECT_NE(shakeTrace(8), trace);
}

// Ten passes of 0.05 s take 0.5 s and six take 0.3 s. Both counts are even, so the last yoyo pass
// runs backwards and ends on the start value. onComplete fires once per tween after all its loops,
// which makes two calls and not sixteen.
TEST(NodeTweens, ScaleAndRotationShakesReturnAfterTheirYoyoLoops) {
    Node node;
    node.setLocalScale(1.5f);
    node.setLocalRotation(30);
    TweenManager tweens;
    int shakesDone = 0;
    tweens.shakeScale(node, 0.05f, {.strength = 15}).loops(10, LoopType::Yoyo).onComplete([&] {
        ++shakesDone;
    });
    tweens.shakeRotation(node, 0.05f, {.strength = 15}).loops(6, LoopType::Yoyo).onComplete([&] {
        ++shakesDone;
    });
    tweens.update(kFrame);
    EXPECT_NE(node.localScale(), (Vec2{1.5f, 1.5f}));
    EXPECT_NE(node.localRotation(), 30);
    // With the frame above this makes 31 frames, one more than the longer shake's 0.5 s needs.
    advance(tweens, 0.5f, kFrame);
    EXPECT_EQ(shakesDone, 2);
    EXPECT_EQ(node.localScale(), (Vec2{1.5f, 1.5f}));
    EXPECT_EQ(node.localRotation(), 30);
}

}  // namespace
}  // namespace hexpop
