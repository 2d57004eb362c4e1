/*
 * Checks the world's raycast, circle cast and circle overlap against one row of static shapes, so
 * every expected distance can be worked out from centres and radii. SetUp() builds the row anew
 * for each test, with circles of radius 28 at x = 100, 200 and 300 and a vertical edge at 500. No
 * test calls step(), so the queries have to see new, disabled, resized and deactivated colliders
 * by themselves.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"

namespace hexpop {
namespace {

constexpr int kBorder = 11;

// Three bubbles in a row along +x, the nearest on the "Border" layer, and a wall beyond them.
class PhysicsQueriesTest : public ::testing::Test {
protected:
    PhysicsWorld world{{0, 0}};
    Node scene{"scene"};
    std::vector<Node*> bubbles;
    Node* wall = nullptr;

    void SetUp() override {
        // The name has to be registered before mask({"Border"}) can find the layer by it.
        world.layers().setName(kBorder, "Border");
        for (int i = 0; i < 3; ++i) {
            Node* n = scene.createChild<Node>("Bubble" + std::to_string(i));
            n->setTag("Bubble");
            n->setLayer(i == 0 ? kBorder : PhysicsLayers::kHanging);
            n->setPosition({100.f * static_cast<float>(i + 1), 0});
            world.addCircleCollider(*n, 28).setReportOnly(true);
            bubbles.push_back(n);
        }
        wall = scene.createChild<Node>("Wall");
        wall->setTag("Border");
        wall->setLayer(kBorder);
        wall->setPosition({500, 0});
        world.addEdgeCollider(*wall, {0, -300}, {0, 300});
    }
};

TEST_F(PhysicsQueriesTest, RaycastReportsTheFirstHitOfTheMask) {
    struct Case {
        LayerMask mask;
        int expected;  // bubble index, 3 for the wall, -1 for none
        float hitX;
    };
    LayerMask hanging = world.layers().mask({"Hanging"});
    LayerMask border = world.layers().mask({"Border"});
    // Hits lie on the near side of the circle: 100 - 28 = 72 for the first and 200 - 28 = 172 for
    // the second. A mask of 0 selects no layer, so nothing is hit.
    for (Case c : {Case{kAllLayers, 0, 72}, Case{hanging, 1, 172}, Case{border, 0, 72}, Case{0, -1, 0}}) {
        // The direction has length 2 on purpose: distance and fraction must still be measured
        // along its unit vector.
        auto hit = world.raycast({0, 0}, {2, 0}, 1000, c.mask);
        if (c.expected < 0) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit) << "mask " << c.mask;
        EXPECT_EQ(hit->node, bubbles[c.expected]);
        EXPECT_NEAR(hit->point.x, c.hitX, 0.01);
        EXPECT_NEAR(hit->normal.x, -1, 1e-4);
        EXPECT_NEAR(hit->distance, c.hitX, 0.01);
        EXPECT_NEAR(hit->fraction, c.hitX / 1000, 1e-5);
    }
    EXPECT_FALSE(world.raycast({0, 0}, {1, 0}, 50));  // too short
    // At y = 100 the ray clears the circles, which reach only to 28, but still meets the wall,
    // which spans -300 to 300.
    auto toWall = world.raycast({0, 100}, {1, 0}, 1000);
    ASSERT_TRUE(toWall);
    EXPECT_EQ(toWall->node, wall);
}

TEST_F(PhysicsQueriesTest, CircleCastReportsTheFirstShapeTheMovingCircleTouches) {
    auto hit = world.circleCast({0, 0}, 10, {1, 0}, 1000, world.layers().mask({"Hanging"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, bubbles[1]);
    // The distance is how far the moving centre travels, while the point lies on the surface of
    // the circle that was hit, at 172.
    EXPECT_NEAR(hit->distance, 200 - 28 - 10, 1);
    EXPECT_NEAR(hit->point.x, 172, 1);
    EXPECT_NEAR(hit->normal.x, -1, 1e-3);
    // A circle passing beside the row touches the bubble it grazes, not the wall behind.
    auto graze = world.circleCast({0, 35}, 10, {1, 0}, 1000);
    ASSERT_TRUE(graze);
    EXPECT_EQ(graze->node, bubbles[0]);
    // The radii add up to 38, so a path 35 off the centres touches and one 45 off does not. The
    // wall then stops the centre at 500 - 10 = 490.
    auto past = world.circleCast({0, 45}, 10, {1, 0}, 1000);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->node, wall);
    EXPECT_NEAR(past->distance, 490, 1);
    // Starting inside a shape hits it at once.
    auto inside = world.circleCast({100, 0}, 10, {1, 0}, 1000);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->node, bubbles[0]);
    EXPECT_EQ(inside->fraction, 0);
    // Both centres coincide here, so they give no direction, and the normal is expected to face
    // against the cast.
    EXPECT_NEAR(inside->normal.x, -1, 1e-6);
}

TEST_F(PhysicsQueriesTest, OverlapCircleFindsEachTouchedNodeOnceInTheMask) {
    // The two nearest circles end at 128 and 172, each 22 from the query's centre.
    auto both = world.overlapCircle({150, 0}, 25);
    EXPECT_EQ(both.size(), 2u);
    auto hanging = world.overlapCircle({150, 0}, 25, layerBit(PhysicsLayers::kHanging));
    ASSERT_EQ(hanging.size(), 1u);
    EXPECT_EQ(hanging[0], bubbles[1]);
    EXPECT_TRUE(world.overlapCircle({150, 0}, 20).empty());  // the gap between two bubbles
    // Two colliders on one node still report the node once.
    world.addCircleCollider(*bubbles[1], 10, {-30, 0});
    // The added collider covers x from 160 to 180 and the query reaches 175, so both colliders of
    // the node are touched.
    EXPECT_EQ(world.overlapCircle({150, 0}, 25, layerBit(PhysicsLayers::kHanging)).size(), 1u);
}

TEST_F(PhysicsQueriesTest, QueriesIgnoreDisabledCollidersAndFollowRadiusChanges) {
    CircleCollider& first = *world.circleCollider(*bubbles[0]);
    first.setEnabled(false);
    EXPECT_TRUE(world.overlapCircle({100, 0}, 5).empty());
    EXPECT_EQ(world.raycast({0, 0}, {1, 0}, 1000)->node, bubbles[1]);
    EXPECT_EQ(world.circleCast({0, 0}, 5, {1, 0}, 1000)->node, bubbles[1]);
    first.setEnabled(true);
    first.setRadius(10);
    EXPECT_NEAR(world.raycast({0, 0}, {1, 0}, 1000)->distance, 90, 0.01);
    // The query starts at x = 115 and the shrunken circle ends at 110. With radius 40 it reaches
    // 140 and is found again.
    EXPECT_TRUE(world.overlapCircle({120, 0}, 5).empty());
    first.setRadius(40);
    EXPECT_EQ(world.overlapCircle({120, 0}, 5).size(), 1u);
    bubbles[2]->setActive(false);
    EXPECT_EQ(world.raycast({250, 0}, {1, 0}, 1000)->node, wall);
}

}  // namespace
}  // namespace hexpop
