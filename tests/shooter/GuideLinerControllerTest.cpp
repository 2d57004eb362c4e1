// The guide line's walk against real colliders: walls tagged "Border", bubbles tagged "Bubble".
#include <gtest/gtest.h>

#include <memory>

#include "board/Constants.h"
#include "platform/Engine.h"
#include "platform/Units.h"
#include "platform/render/LineNode.h"
#include "shooter/GuideLinerController.h"

namespace hexpop {
namespace {

// The number is free to choose here because the fixture gives this layer its name before any wall
// is built.
constexpr int kBorderLayer = 11;
constexpr Vec2 kMuzzle{0, -440};
// The probe and the step: 20 / 720 world units.
const float kR = units::worldToDesign(20.f / 720.f);
// Bubbles at rest are circles of 30; the probe touches them within 30 + r of their centre.
const float kTouch = 30 + kR;

// Builds a shaft of two walls with the muzzle low in the middle and runs the guide line against
// the engine's own physics. Each test adds its bubbles, asks for an angle and reads back the
// line's three points.
class GuideLinerTest : public ::testing::Test {
protected:
    GuideLinerTest() {
        engine.physics().layers().setName(kBorderLayer, "Border");
        // Walls 40 wide centred on 380 either side put their inner faces at x -360 and 360, the
        // limits used by the bounce tests.
        AddWall(-380);
        AddWall(380);
        muzzle = root.createChild<Node>("BulletBase");
        muzzle->setLocalPosition(kMuzzle);
        line = root.addChild(std::make_unique<GuideLinerController>());
        line->setLocalPosition(kMuzzle);
        // The line starts from this node and not from its own position, so it must be set before
        // the first update of the guide.
        line->muzzle = muzzle;
        line->SetUp(0);
    }

    void AddWall(float centreX) {
        Node* wall = root.createChild<Node>("Wall");
        wall->setTag(std::string(Constants::Tag::Border));
        wall->setLayer(kBorderLayer);
        wall->setLocalPosition({centreX, 0});
        engine.physics().addBoxCollider(*wall, {40, 3000});
    }

    void AddBubble(Vec2 at) {
        Node* bubble = root.createChild<Node>("Bubble");
        bubble->setTag(std::string(Constants::Tag::Bubble));
        bubble->setLayer(PhysicsLayers::kHanging);
        bubble->setLocalPosition(at);
        engine.physics().addCircleCollider(*bubble, 30);
    }

    // The liner keeps its points in local space; converting them lets the tests compare with wall
    // and bubble positions directly.
    Vec2 Point(std::size_t i) const { return line->liner->localToWorld(line->liner->point(i)).xy(); }

    // Declared before `root`, so the nodes are destroyed first, while the physics they were
    // registered with still exists.
    Engine engine;
    Node root{"Game"};
    // Both pointers refer to nodes owned by `root` and must not be deleted here.
    Node* muzzle = nullptr;
    GuideLinerController* line = nullptr;
};

TEST_F(GuideLinerTest, SetUpTakesTheDesignScreen) {
    EXPECT_EQ(line->numStep, 101);
    EXPECT_FLOAT_EQ(line->radiusBall, 20.f / 720.f);
    // An instance without SetUp still has its defaults, which shows that the 101 steps and the
    // smaller radius come from that call.
    GuideLinerController fresh;
    EXPECT_EQ(fresh.numStep, 60);
    EXPECT_FLOAT_EQ(fresh.radiusBall, 0.04168f);
}

TEST_F(GuideLinerTest, StraightWithNothingRunsTheWholeWalk) {
    line->UpdateDirectionGuide(90);
    EXPECT_FLOAT_EQ(line->Angle, 90);
    EXPECT_NEAR(Point(0).y, kMuzzle.y, 1e-3);
    // With nothing hit, point 1 lies at step 100 and point 2 at step 101, so the two are one step
    // apart and not equal.
    EXPECT_NEAR(Point(1).y, kMuzzle.y + 100 * kR, 0.05);
    EXPECT_NEAR(Point(2).y, kMuzzle.y + 101 * kR, 0.05);
    EXPECT_NEAR(Point(2).x, 0, 1e-3);
}

TEST_F(GuideLinerTest, EndsWhereTheProbeFirstTouchesABubble) {
    AddBubble({0, 200});
    line->UpdateDirectionGuide(90);
    // The first step within reach: -440 + i r > 200 - (30 + r).
    const int i = static_cast<int>(std::floor((200 - kTouch - kMuzzle.y) / kR)) + 1;
    // The muzzle is 640 below the bubble's centre, so contact begins after 640 - kTouch; rounding
    // down and adding one gives the first whole step strictly within reach.
    EXPECT_NEAR(Point(1).y, kMuzzle.y + static_cast<float>(i) * kR, 0.05);
    // A touch before any bounce leaves no second leg, so both points fall on the same spot.
    EXPECT_EQ(Point(1), Point(2));
}

TEST_F(GuideLinerTest, OneBounceThenABubble) {
    // 60 degrees: the right wall's face (x 360) is touched at x > 360 - r, then the line runs back left.
    AddBubble({170, 480});
    line->UpdateDirectionGuide(60);
    EXPECT_GT(Point(1).x, 360 - kR);
    EXPECT_LE(Point(1).x, 360);
    EXPECT_LT(Point(2).x, Point(1).x);
    // The step before was still out of reach and a step is kR long, so the probe can be at most kR
    // deep into the bubble.
    EXPECT_LT(Vec2::distance(Point(2), {170, 480}), kTouch);
    EXPECT_GT(Vec2::distance(Point(2), {170, 480}), kTouch - kR);
}

TEST_F(GuideLinerTest, OneBounceWithNothingAfterItEndsAtTheWalkEnd) {
    line->UpdateDirectionGuide(60);
    EXPECT_GT(Point(1).x, 360 - kR);
    // 101 steps in all, the x part reflected once.
    const Vec2 u{0.5f, 0.8660254f};
    // A side wall reverses only x, so the height is that of a straight walk; for x it is enough
    // that the line has turned back.
    EXPECT_NEAR(Point(2).y, kMuzzle.y + 101 * kR * u.y, 0.1);
    EXPECT_LT(Point(2).x, Point(1).x);
}

TEST_F(GuideLinerTest, TheSecondBounceEndsTheLine) {
    // 30 degrees crosses the board twice within the walk; a bubble beyond the second bounce is ignored.
    AddBubble({-230, 245});
    // Leaving the probe's radius aside, the line meets the right wall near y -232 and the left one
    // near y 184. A third leg would pass x -230 at about y 259, close enough to touch the bubble,
    // so a line that went on would show it.
    line->UpdateDirectionGuide(30);
    EXPECT_GT(Point(1).x, 360 - kR);
    EXPECT_LT(Point(2).x, -360 + kR);
    EXPECT_GT(Point(2).y, Point(1).y);
}

TEST_F(GuideLinerTest, BounceAndTouchAtOnceKeepsPointOneAtTheWall) {
    // At the step that reaches the wall the probe overlaps this bubble too.
    AddBubble({320, 190});
    line->UpdateDirectionGuide(60);
    // When wall and bubble are met in the same step, the bounce still claims point 1, and point 2
    // follows within one step.
    EXPECT_GT(Point(1).x, 360 - kR);
    EXPECT_LT(Vec2::distance(Point(1), {320, 190}), kTouch);
    EXPECT_LT(Vec2::distance(Point(2), {320, 190}), kTouch);
    EXPECT_LE(Vec2::distance(Point(1), Point(2)), kR + 1e-3);
}

TEST_F(GuideLinerTest, AnAimHeldStillFollowsEveryChangeOfTheBoardAndTheMuzzle) {
    // The angle stays at 90 throughout, so an answer remembered by angle alone would fail as soon
    // as the scene changes.
    const float fullWalk = kMuzzle.y + 101 * kR;
    line->UpdateDirectionGuide(90);
    ASSERT_NEAR(Point(2).y, fullWalk, 0.05);
    AddBubble({0, 200});
    line->UpdateDirectionGuide(90);
    // The stop is somewhere within one step past first contact, so the bound allows kR on top of
    // it.
    EXPECT_LT(Point(2).y, 200 - kTouch + kR) << "a bubble added on the line";
    // The bubble was added last, which makes it the last child of the root.
    Node* bubble = root.children().back().get();
    bubble->setLocalPosition({0, 100});
    line->UpdateDirectionGuide(90);
    EXPECT_LT(Point(2).y, 100 - kTouch + kR) << "the bubble moved nearer";
    // Writing the same position again is no real change, and the shortened line must stay as it
    // was.
    bubble->setLocalPosition({0, 100});
    line->UpdateDirectionGuide(90);
    EXPECT_LT(Point(2).y, 100 - kTouch + kR) << "asked again, nothing moved";
    bubble->setActive(false);
    line->UpdateDirectionGuide(90);
    EXPECT_NEAR(Point(2).y, fullWalk, 0.05) << "the bubble switched off";
    bubble->setActive(true);
    // The bubble is active again, but 80 to the side puts it out of the probe's reach.
    muzzle->setLocalPosition(kMuzzle + Vec2{80, 0});
    line->UpdateDirectionGuide(90);
    EXPECT_NEAR(Point(0).x, 80, 1e-3) << "the muzzle moved";
    EXPECT_NEAR(Point(2).y, fullWalk, 0.05) << "and the line passes the bubble by";
    // With the node at x -50 and the muzzle at 80, the first point's local x has to become 130 to
    // stay at 80 in the world.
    line->setLocalPosition(kMuzzle + Vec2{-50, 0});
    line->UpdateDirectionGuide(90);
    EXPECT_NEAR(Point(0).x, 80, 1e-3) << "the line's own node moved: its points stay in the world";
}

TEST_F(GuideLinerTest, ColourDotsAndTheirScroll) {
    line->SetMaterial(BubbleType::Color, BubbleColor::Green);
    EXPECT_EQ(line->liner->textureKey(), "guide_dot_green");
    // The colour passed along with a bomb is ignored and the plain dots are used.
    line->SetMaterial(BubbleType::Bomb, BubbleColor::Green);
    EXPECT_EQ(line->liner->textureKey(), "guide_dot");

    for (int frame = 0; frame < 3; ++frame)
        line->update(Clock::kFrameDt);
    // Three frames give -0.12, a scroll of 0.04 a frame.
    EXPECT_NEAR(line->liner->textureOffset(), -0.12f, 1e-5);
    // Another 0.04 would make -1000.03; the offset starts again at exactly 0 instead of growing
    // without end.
    line->liner->setTextureOffset(-999.99f);
    line->update(Clock::kFrameDt);
    EXPECT_EQ(line->liner->textureOffset(), 0);
}

}  // namespace
}  // namespace hexpop
