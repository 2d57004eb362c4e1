/*
 * Checks the physics world by building small scenes, advancing them in fixed steps and comparing
 * the nodes' positions and the callbacks they heard with hand-worked numbers. A collider on a node
 * without a rigidbody is static, and a node with one is moved by the world. ListeningNode records
 * the contact and trigger callbacks it gets, so tests can count them and inspect normals and
 * partners. Nodes moved by hand reach the world at the next step() or syncTransforms(), which is
 * why many tests call one of these before a query.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsTestNodes.h"

namespace hexpop {
namespace {

using test::ListeningNode;

class PhysicsWorldTest : public ::testing::Test {
protected:
    // There is no gravity unless a test sets it, so a ball keeps its velocity and its position is
    // simply speed times time.
    PhysicsWorld world{{0, 0}};
    Node scene{"scene"};

    // The scene owns the returned node, so the pointer is good only while the node stays in the
    // tree.
    ListeningNode* ball(Vec2 at, float radius = 18) {
        auto* n = scene.createChild<ListeningNode>("Ball");
        n->setPosition(at);
        world.addRigidbody(*n).setFreezeRotation(true);
        world.addCircleCollider(*n, radius);
        return n;
    }
    // No rigidbody is added, which makes the body static. The tag also serves as the node's name,
    // so the child has to be created before the string is moved into setTag().
    ListeningNode* staticCircle(Vec2 at, float radius, std::string tag = "Bubble") {
        auto* n = scene.createChild<ListeningNode>(tag);
        n->setTag(std::move(tag));
        n->setPosition(at);
        world.addCircleCollider(*n, radius);
        return n;
    }
    // The box is 20 high and centred on y, so its top is at y + 10 and a ball of radius 18 rests
    // with its centre at y + 28.
    ListeningNode* ground(float y) {
        auto* n = scene.createChild<ListeningNode>("Ground");
        n->setPosition({0, y});
        world.addBoxCollider(*n, {2000, 20});
        return n;
    }
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest whole step, so a quotient a hair below 25 still gives
        // 25 steps instead of 24. A step is 0.02 seconds, which is why a speed of 1000 moves a
        // body 20 units in one step.
        for (int i = 0; i < static_cast<int>(seconds / PhysicsWorld::kFixedStep + 0.5f); ++i)
            world.step();
    }
};

TEST_F(PhysicsWorldTest, FallingBodyLandsOnStaticBodyAndBothHearTheContact) {
    world.setGravity(PhysicsWorld::kDefaultGravity);
    ListeningNode* floor = ground(0);
    ListeningNode* b = ball({0, 300});
    run(2);
    EXPECT_NEAR(b->position().y, 10 + 18, 1.5);
    EXPECT_NEAR(world.rigidbody(*b)->velocity().length(), 0, 1);
    // Exactly one begin is expected: a ball that settles on the floor must not keep starting new
    // touches.
    ASSERT_EQ(b->count("begin"), 1);
    EXPECT_EQ(b->heard[0].other, floor);
    EXPECT_EQ(b->heard[0].other->name(), "Ground");
    // The normal points from the other body towards the one being told.
    EXPECT_NEAR(b->heard[0].contact.normal.y, 1, 1e-3);
    ASSERT_EQ(floor->count("begin"), 1);
    EXPECT_EQ(floor->heard[0].other, b);
    EXPECT_NEAR(floor->heard[0].contact.normal.y, -1, 1e-3);
    EXPECT_NEAR(b->heard[0].contact.point.y, 10, 1.5);
}

TEST_F(PhysicsWorldTest, ContactNormalPointsFromTheWallTowardsTheBall) {
    struct Case {
        Vec2 velocity;
        Vec2 wallFrom, wallTo;
        Vec2 expectedNormal;
    };
    // The ball heads for a wall 200 units away along each tested axis, and the normal must point
    // back against its velocity.
    for (Case c : {Case{{1000, 0}, {200, -300}, {200, 300}, {-1, 0}},
                   Case{{-1000, 0}, {-200, -300}, {-200, 300}, {1, 0}},
                   Case{{0, 1000}, {-300, 200}, {300, 200}, {0, -1}}}) {
        PhysicsWorld w{{0, 0}};
        Node root;
        w.addEdgeCollider(*root.createChild<Node>("Wall"), c.wallFrom, c.wallTo);
        auto* b = root.createChild<ListeningNode>("Ball");
        w.addRigidbody(*b).setVelocity(c.velocity);
        w.addCircleCollider(*b, 18);
        // The centre touches after 200 - 18 = 182 units, about nine steps at 20 units each, so 20
        // steps are enough.
        for (int i = 0; i < 20; ++i)
            w.step();
        ASSERT_GE(b->count("begin"), 1);
        EXPECT_NEAR(b->heard[0].contact.normal.x, c.expectedNormal.x, 1e-3);
        EXPECT_NEAR(b->heard[0].contact.normal.y, c.expectedNormal.y, 1e-3);
    }
}

TEST_F(PhysicsWorldTest, LayerMatrixDecidesWhetherBodiesTouch) {
    constexpr int kBorder = 11;
    world.layers().setName(kBorder, "Border");
    world.setGravity(PhysicsWorld::kDefaultGravity);
    ListeningNode* floor = ground(0);
    floor->setLayer(kBorder);
    ListeningNode* through = ball({-300, 200});
    through->setLayer(PhysicsLayers::kCannonBase);
    ListeningNode* lands = ball({300, 200});
    lands->setLayer(PhysicsLayers::kHanging);
    world.layers().setLayerCollision(PhysicsLayers::kCannonBase, kBorder, false);
    run(1);
    // The floor spans only -10 to 10, so a ball below -100 has gone right through it.
    EXPECT_LT(through->position().y, -100);
    EXPECT_EQ(through->count("begin"), 0);
    EXPECT_NEAR(lands->position().y, 28, 1.5);
    EXPECT_EQ(lands->count("begin"), 1);
    // Turning the pair back on lets them touch again.
    world.layers().setLayerCollision(PhysicsLayers::kCannonBase, kBorder, true);
    // The ball is far below the floor and falling fast by now, so both its position and its
    // velocity have to be reset before it can land.
    through->setPosition({-300, 200});
    world.rigidbody(*through)->setVelocity({});
    run(1);
    EXPECT_NEAR(through->position().y, 28, 1.5);
}

TEST_F(PhysicsWorldTest, ChangingANodesLayerRefiltersItsContacts) {
    world.setGravity(PhysicsWorld::kDefaultGravity);
    ground(0);
    // The disabled pair does not affect the ball yet, because it is still on the default layer and
    // comes to rest on the floor first.
    world.layers().setLayerCollision(PhysicsLayers::kDefault, PhysicsLayers::kCannonBase, false);
    ListeningNode* b = ball({0, 100});
    run(0.5f);
    EXPECT_NEAR(b->position().y, 28, 1.5);
    // The layer change alone has to end the resting touch. Nothing else wakes the ball or moves it
    // off the floor.
    b->setLayer(PhysicsLayers::kCannonBase);
    run(0.5f);
    EXPECT_LT(b->position().y, 0);
    EXPECT_EQ(b->count("end"), 1);
}

// A shot ball stops at the first board bubble it touches: no bounce, no tunnelling, whatever the speed.
TEST_F(PhysicsWorldTest, ReportOnlyCirclesStopAFastBallAtTheFirstTouchWithoutResponse) {
    struct Case {
        float speed;
        float lateral;  // distance of the path from the bubbles' centres
    };
    // The radii add up to 28 + 18 = 46, so every lateral offset in the table is a touch, down to
    // the barest graze at 45.8. The last case is four times as fast, to catch a ball that skips
    // over a bubble between steps.
    for (Case c : {Case{units::worldToDesign(2.5f), 0}, Case{units::worldToDesign(2.5f), 30},
                   Case{units::worldToDesign(2.5f), 45}, Case{units::worldToDesign(2.5f), 45.8f},
                   Case{units::worldToDesign(10.f), 20}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " lateral " << c.lateral);
        PhysicsWorld w{{0, 0}};
        Node root;
        std::vector<ListeningNode*> bubbles;
        for (int i = 0; i < 3; ++i) {
            auto* n = root.createChild<ListeningNode>("Bubble");
            n->setTag("Bubble");
            // The ball always flies up the line x = 0 and the column of bubbles is shifted
            // sideways instead.
            n->setPosition({c.lateral, 400.f + 60.f * static_cast<float>(i)});
            w.addCircleCollider(*n, 28).setReportOnly(true);
            bubbles.push_back(n);
        }
        auto* b = root.createChild<ListeningNode>("Ball");
        Rigidbody& body = w.addRigidbody(*b);
        body.setBullet(true);
        body.setFreezeRotation(true);
        w.addCircleCollider(*b, 18);
        // The speed is passed as an impulse and compared as a velocity further down, which holds
        // for a body of mass 1.
        body.addImpulse({0, c.speed});
        Vec2 velocityAtTouch;
        b->onBegin = [&](const Contact& contact) {
            // Once the rigidbody is gone, later begins from the same step must change nothing, so
            // the first touch decides where the ball stays.
            if (!w.rigidbody(*b) || !contact.other->compareTag("Bubble")) return;
            // The velocity has to be read before removeRigidbody(), and it must still be the full
            // flight speed because a report-only circle gives no push.
            velocityAtTouch = w.rigidbody(*b)->velocity();
            // touchPosition is where the ball's centre was at the moment of touching. Without this
            // line the ball would stay wherever the step had carried it.
            b->setPosition(contact.touchPosition);
            w.removeRigidbody(*b);
        };
        for (int i = 0; i < 50; ++i)
            w.step();
        ASSERT_GE(b->count("begin"), 1);
        EXPECT_EQ(b->heard[0].other, bubbles[0]);
        EXPECT_NEAR(velocityAtTouch.x, 0, 1e-3);
        EXPECT_NEAR(velocityAtTouch.y, c.speed, 1e-2);
        EXPECT_NEAR(Vec2::distance(b->position().xy(), bubbles[0]->position().xy()), 18 + 28, 2);
        // Being below the bubble shows that the ball stopped on the near side. The distance check
        // alone would also accept the far side.
        EXPECT_LT(b->position().y, bubbles[0]->position().y);
        Vec2 expectedNormal = (b->position().xy() - bubbles[0]->position().xy()).normalized();
        EXPECT_NEAR(b->heard[0].contact.normal.x, expectedNormal.x, 1e-3);
        EXPECT_NEAR(b->heard[0].contact.normal.y, expectedNormal.y, 1e-3);
        // The ball was stopped at the first bubble, so the ones 60 and 120 units behind it must
        // hear nothing.
        EXPECT_EQ(bubbles[1]->count("begin"), 0);
        EXPECT_EQ(bubbles[2]->count("begin"), 0);
    }
}

TEST_F(PhysicsWorldTest, ABodyMovesAndTouchesFromTheStepAfterItGetsARigidbodyUntilItLosesIt) {
    // A board bubble made a falling one: static for a while, then moving (and sweeping into a
    // report-only circle), then static again.
    ListeningNode* n = staticCircle({0, 0}, 18);
    ListeningNode* target = staticCircle({200, 0}, 28);
    world.collider(*target)->setReportOnly(true);
    run(0.2f);
    world.addRigidbody(*n).setVelocity({1000, 0});
    world.step();
    // One step at 1000 units a second is 20 units, so the body already moves in the first step
    // after it gets its rigidbody.
    EXPECT_NEAR(n->position().x, 20, 1e-3);
    // Ten more steps carry the body to 220. It starts touching at 200 - 46 = 154 and passes on
    // into the circle, since nothing pushes it back.
    run(0.2f);
    EXPECT_EQ(n->count("begin"), 1);
    world.removeRigidbody(*n);
    const float stoppedAt = n->position().x;
    run(0.1f);
    // Exact equality is intended: without a rigidbody the node must not be written at all.
    EXPECT_EQ(n->position().x, stoppedAt);
}

TEST_F(PhysicsWorldTest, ReportOnlyCircleLetsABallThatIgnoresItFlyOnUnchanged) {
    ListeningNode* bubble = staticCircle({0, 200}, 28);
    world.collider(*bubble)->setReportOnly(true);
    ListeningNode* b = ball({0, 0});
    world.rigidbody(*b)->setVelocity({0, 1600});
    // In 0.5 seconds the ball flies 800 units, touching from y = 154 to y = 246, so both the begin
    // and the end fall within this run.
    run(0.5f);
    EXPECT_EQ(b->count("begin"), 1);
    EXPECT_EQ(b->count("end"), 1);
    EXPECT_NEAR(world.rigidbody(*b)->velocity().y, 1600, 1e-2);
    EXPECT_NEAR(b->position().y, 800, 1);
    // A ball that passes a design unit wide of a circle does not touch it.
    ListeningNode* wide = ball({18 + 28 + 1, 0});
    world.rigidbody(*wide)->setVelocity({0, 1600});
    run(0.5f);
    EXPECT_EQ(wide->count("begin"), 0);
}

TEST_F(PhysicsWorldTest, ReportOnlyTouchesFollowTheBodysPathAroundABounceWithinOneStep) {
    // The ball bounces off the wall halfway through the step. The straight line from where it starts to
    // where it ends would brush the small circle; its real path, out to the wall and back, does not.
    auto* wall = scene.createChild<Node>("Wall");
    // Friction would take some of the upward speed at the bounce and spoil the expected end height
    // of 90.5.
    world.addEdgeCollider(*wall, {100, -500}, {100, 500}).setFriction(0);
    // The touch distance is 5 + 18 = 23. The straight line from start to end passes 16.75 from
    // this circle, while the real path never comes nearer than about 44.
    ListeningNode* bubble = staticCircle({20, 45.25f}, 5);
    world.collider(*bubble)->setReportOnly(true);
    // The wall stops the centre at 100 - 18 = 82, which is 45.25 away. A step covers 90.5 on each
    // axis, so the bounce falls exactly halfway and brings x back to 36.75.
    ListeningNode* b = ball({36.75f, 0});
    world.collider(*b)->setRestitution(1);
    world.rigidbody(*b)->setVelocity({4525, 4525});
    world.step();
    EXPECT_EQ(b->count("begin"), 1);  // the wall
    EXPECT_EQ(bubble->count("begin"), 0);
    EXPECT_NEAR(b->position().x, 36.75f, 1);
    EXPECT_NEAR(b->position().y, 90.5f, 1);
    EXPECT_NEAR(world.rigidbody(*b)->velocity().x, -4525, 1);
}

TEST_F(PhysicsWorldTest, TriggerReportsEnterAndExitOnceAndNeverPushes) {
    auto* zone = scene.createChild<ListeningNode>("Zone");
    zone->setPosition({0, 300});
    // The zone covers y from 250 to 350, so the ball is inside while its centre is between 232 and
    // 368. It ends the run at 750, well past the exit.
    world.addBoxCollider(*zone, {400, 100}).setTrigger(true);
    ListeningNode* b = ball({0, 0});
    world.rigidbody(*b)->setVelocity({0, 500});
    run(1.5f);
    EXPECT_EQ(b->count("enter"), 1);
    EXPECT_EQ(b->count("exit"), 1);
    EXPECT_EQ(b->count("begin"), 0);
    EXPECT_EQ(zone->count("enter"), 1);
    EXPECT_EQ(zone->heard[0].other, b);
    EXPECT_NEAR(world.rigidbody(*b)->velocity().y, 500, 1e-2);
}

TEST_F(PhysicsWorldTest, DisabledColliderTouchesNothingUntilEnabledAgain) {
    ListeningNode* bubble = staticCircle({0, 200}, 28);
    Collider* collider = world.collider(*bubble);
    collider->setEnabled(false);
    ListeningNode* b = ball({0, 0});
    world.rigidbody(*b)->setVelocity({0, 1000});
    // The ball travels 500 units, straight across the place where the disabled circle stands.
    run(0.5f);
    EXPECT_EQ(b->count("begin"), 0);
    EXPECT_GT(b->position().y, 400);
    // Enabled again while the ball flies back: it hits.
    collider->setEnabled(true);
    world.rigidbody(*b)->setVelocity({0, -1000});
    run(0.5f);
    EXPECT_EQ(b->count("begin"), 1);
    EXPECT_EQ(bubble->count("begin"), 1);
}

TEST_F(PhysicsWorldTest, DisablingAColliderMidTouchEndsTheTouchForTheOtherSideOnly) {
    ListeningNode* bubble = staticCircle({0, 40}, 28);
    world.collider(*bubble)->setReportOnly(true);
    ListeningNode* b = ball({0, 0});
    // The centres are 40 apart and the radii add up to 46, so the two touch from the very first
    // step.
    world.step();
    ASSERT_EQ(b->count("begin"), 1);
    world.collider(*bubble)->setEnabled(false);
    // The end is reported by the step after the collider is switched off. The node whose collider
    // was disabled is not told.
    world.step();
    EXPECT_EQ(b->count("end"), 1);
    EXPECT_EQ(bubble->count("end"), 0);
}

TEST_F(PhysicsWorldTest, RadiusChangeTakesEffectWithoutRestartingTheTouch) {
    // The centres stay 50 apart throughout, so only the radii decide: 18 + 10 = 28 is too short to
    // touch and 18 + 40 = 58 is enough.
    ListeningNode* bubble = staticCircle({0, 50}, 10);
    world.collider(*bubble)->setReportOnly(true);
    ListeningNode* b = ball({0, 0});
    world.step();
    EXPECT_EQ(b->count("begin"), 0);
    world.circleCollider(*bubble)->setRadius(40);
    world.step();
    EXPECT_EQ(b->count("begin"), 1);
    // The sum grows to 68 and the touch goes on, so neither a second begin nor an end may be
    // heard.
    world.circleCollider(*b)->setRadius(28);  // a colour ball grows when it reaches the board
    world.step();
    EXPECT_EQ(b->count("begin"), 1);
    EXPECT_EQ(b->count("end"), 0);
    // Now the radii add up to only 10, which ends the touch.
    world.circleCollider(*bubble)->setRadius(5);
    world.circleCollider(*b)->setRadius(5);
    world.step();
    EXPECT_EQ(b->count("end"), 1);
}

TEST_F(PhysicsWorldTest, DeactivatedNodesBodySleepsAndWakesWithTheNode) {
    ListeningNode* b = ball({0, 0});
    world.rigidbody(*b)->setVelocity({100, 0});
    b->setActive(false);
    run(1);
    EXPECT_NEAR(b->position().x, 0, 1e-3);
    EXPECT_TRUE(world.overlapCircle({0, 0}, 5).empty());
    // The velocity set before the node was switched off is kept, so one second after waking the
    // ball is at 100.
    b->setActive(true);
    run(1);
    EXPECT_NEAR(b->position().x, 100, 0.5);
    // A parent going inactive takes its children's bodies with it.
    scene.setActive(false);
    // This query directly follows the deactivation, with no sync in between, and must already miss
    // the body.
    EXPECT_TRUE(world.overlapCircle(b->position().xy(), 5).empty());
    scene.setActive(true);
    world.syncTransforms();
    EXPECT_EQ(world.overlapCircle(b->position().xy(), 5).size(), 1u);
}

TEST_F(PhysicsWorldTest, BodiesFollowNodesMovedByGameCodeAndDynamicBodiesMoveTheirNodes) {
    ListeningNode* b = ball({0, 0});
    Rigidbody& body = *world.rigidbody(*b);
    body.setVelocity({100, 0});
    world.step();
    EXPECT_NEAR(b->position().x, 2, 1e-3);
    b->setPosition({500, 500});  // a teleport keeps the velocity
    world.step();
    EXPECT_NEAR(b->position().x, 502, 1e-3);
    EXPECT_NEAR(b->position().y, 500, 1e-3);
    // A static collider under a moving parent goes where its node goes.
    auto* board = scene.createChild<Node>("Board");
    auto* bubble = board->createChild<ListeningNode>("Bubble");
    world.addCircleCollider(*bubble, 28);
    // Only the parent moves. The bubble's own local position stays the same, so the world has to
    // notice the change through its ancestor.
    board->setPosition({0, -300});
    world.syncTransforms();
    EXPECT_EQ(world.overlapCircle({0, -300}, 1).size(), 1u);
    EXPECT_TRUE(world.overlapCircle({0, 0}, 1).empty());
    // So does one whose grandparent turns, whose parent changes, or whose parent leaves the tree.
    scene.setLocalRotation(90);
    world.syncTransforms();
    // A quarter turn counterclockwise takes (0, -300) to (300, 0).
    EXPECT_EQ(world.overlapCircle({300, 0}, 1).size(), 1u);
    scene.setLocalRotation(0);
    auto* shelf = scene.createChild<Node>("Shelf");
    shelf->setPosition({200, 200});
    bubble->setParent(shelf);
    // Clearing the local position puts the bubble exactly on the shelf, whatever offset the change
    // of parent left it with.
    bubble->setLocalPosition({});
    world.syncTransforms();
    EXPECT_EQ(world.overlapCircle({200, 200}, 1).size(), 1u);
    // The returned owner has to be kept, since letting it go would destroy the shelf and the
    // bubble under it. The collider stays in the world although its node has left the scene.
    std::unique_ptr<Node> away = shelf->detach();
    away->setLocalPosition({-400, 0, 0});
    world.syncTransforms();
    EXPECT_EQ(world.overlapCircle({-400, 0}, 1).size(), 1u);
    EXPECT_TRUE(world.overlapCircle({200, 200}, 1).empty());
}

// Siblings follow their parent together and the bodies under a parent that stayed put stay, whether
// the siblings' bodies were made one after another or by turns with the others'.
TEST_F(PhysicsWorldTest, BodiesUnderOneParentFollowItTogether) {
    for (const bool byTurns : {false, true}) {
        SCOPED_TRACE(byTurns ? "made by turns" : "made one after another");
        // The bubbles of the first round stay in the scene, so the second round is built far away
        // from them, where its counts cannot include them.
        const float x = byTurns ? 2000.f : -2000.f;
        auto* left = scene.createChild<Node>("Left");
        auto* right = scene.createChild<Node>("Right");
        auto add = [&](Node& parent, int i, float y) {
            auto* b = parent.createChild<ListeningNode>("Bubble");
            b->setLocalPosition({x + 100.f * static_cast<float>(i), y, 0});
            world.addCircleCollider(*b, 10);
        };
        for (int i = 0; i < 3; ++i) {
            add(*left, i, 0);
            // The order in which colliders are added is what differs between the rounds: left and
            // right alternate here, while the other round finishes all of the left ones first.
            if (byTurns) add(*right, i, 1000);
        }
        if (!byTurns)
            for (int i = 0; i < 3; ++i)
                add(*right, i, 1000);
        world.syncTransforms();
        auto at = [&](int i, float y) {
            return world.overlapCircle({x + 100.f * static_cast<float>(i), y}, 1).size();
        };
        left->setPosition({0, -1000});
        world.syncTransforms();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(at(i, -1000), 1u) << i;
            EXPECT_EQ(at(i, 0), 0u) << i;
            EXPECT_EQ(at(i, 1000), 1u) << i << " under the parent that stayed";
        }
        // The right bubbles sit at a local height of 1000, so they are expected at 1500, while the
        // left ones must stay at -1000.
        right->setPosition({0, 500});
        world.syncTransforms();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(at(i, 1500), 1u) << i;
            EXPECT_EQ(at(i, -1000), 1u) << i << " under the parent that stayed";
        }
    }
}

// A board at rest is passed by: what its bubbles' parent says about them must not hide a bubble that
// moved, changed layer or was carried along by an ancestor, however long it stood still before.
TEST_F(PhysicsWorldTest, BodiesAtRestStillFollowEveryChangeUnderTheirParent) {
    constexpr int kBorder = 11;
    world.layers().setName(kBorder, "Border");
    for (const bool twoParents : {false, true}) {
        SCOPED_TRACE(twoParents ? "two boards made by turns" : "one board");
        const float y = twoParents ? 3000.f : -3000.f;
        auto* holder = scene.createChild<Node>("Holder");
        Node* boards[2] = {holder->createChild<Node>("Board"), nullptr};
        // With a single board both entries point to the same node, so the i % 2 below works in
        // either case. With two, the even bubbles go to the first board and the odd ones to the
        // second.
        boards[1] = twoParents ? holder->createChild<Node>("Board") : boards[0];
        std::vector<Node*> bubbles;
        for (int i = 0; i < 6; ++i) {
            auto* b = boards[i % 2]->createChild<Node>("Bubble");
            b->setLocalPosition({100.f * static_cast<float>(i), y, 0});
            world.addCircleCollider(*b, 10);
            bubbles.push_back(b);
        }
        auto count = [&](float x, float at, LayerMask mask = kAllLayers) {
            return world.overlapCircle({x, at}, 1, mask).size();
        };
        // Several steps without any change bring the boards to rest before a single bubble is
        // moved.
        for (int i = 0; i < 5; ++i)
            world.step();
        bubbles[3]->setLocalPosition({300, y + 50, 0});
        world.step();
        EXPECT_EQ(count(300, y + 50), 1u) << "the bubble that moved";
        EXPECT_EQ(count(300, y), 0u);
        EXPECT_EQ(count(200, y), 1u) << "a bubble that stayed";
        for (int i = 0; i < 5; ++i)
            world.step();
        // Only the layer changes here, not the position, so a check that looked at transforms
        // alone would miss it.
        bubbles[4]->setLayer(kBorder);
        world.step();
        EXPECT_EQ(count(400, y, layerBit(kBorder)), 1u) << "the bubble that changed layer";
        EXPECT_EQ(count(200, y, layerBit(kBorder)), 0u);
        // Neither the boards nor the bubbles change their own local positions. Each bubble must
        // rise by 100, which puts the one moved earlier at y + 150.
        holder->setLocalPosition({0, 100, 0});
        world.step();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(count(100.f * static_cast<float>(i), (i == 3 ? y + 50 : y) + 100), 1u)
                << i << " carried by the boards' holder";
    }
}

TEST_F(PhysicsWorldTest, RotationIsWrittenUnlessFrozen) {
    for (bool frozen : {false, true}) {
        ListeningNode* b = ball({frozen ? 500.f : -500.f, 0});
        Rigidbody& body = *world.rigidbody(*b);
        // This overrides the frozen rotation that ball() sets. Angular velocity is in degrees per
        // second, so the free body turns by 90 in one second.
        body.setFreezeRotation(frozen);
        body.setAngularVelocity(90);
        run(1);
        EXPECT_NEAR(b->rotation(), frozen ? 0 : 90, 0.5) << "frozen " << frozen;
    }
}

TEST_F(PhysicsWorldTest, ImpulseChangesVelocityByImpulseOverMass) {
    for (float mass : {1.f, 2.f, 0.5f}) {
        // Using the mass for the position keeps the three balls apart, at x = 1000, 2000 and 500.
        ListeningNode* b = ball({mass * 1000, 0});
        Rigidbody& body = *world.rigidbody(*b);
        body.setMass(mass);
        world.circleCollider(*b)->setRadius(30);  // the shape does not change the mass
        body.addImpulse({100, -50});
        // No step runs before this, so the impulse has to change the velocity at once. With mass 2
        // the result is (50, -25).
        EXPECT_NEAR(body.velocity().x, 100 / mass, 1e-3);
        EXPECT_NEAR(body.velocity().y, -50 / mass, 1e-3);
    }
}

TEST_F(PhysicsWorldTest, GravityScaleAndKinematicBodies) {
    world.setGravity({0, -1000});
    ListeningNode* floating = ball({0, 0});
    world.rigidbody(*floating)->setGravityScale(0);
    auto* lift = scene.createChild<ListeningNode>("Lift");
    // A kinematic body moves by its velocity alone: it rises 50 units in a second despite the
    // strong gravity.
    world.addRigidbody(*lift, BodyType::Kinematic).setVelocity({0, 50});
    world.addBoxCollider(*lift, {100, 10});
    // The node is moved after its body and collider were made, and the first step has to pick up
    // the new place. It also keeps the lift clear of the floating ball.
    lift->setPosition({300, 0});
    run(1);
    EXPECT_NEAR(floating->position().y, 0, 1e-3);
    EXPECT_NEAR(lift->position().y, 50, 0.1);
    EXPECT_EQ(world.rigidbody(*lift)->type(), BodyType::Kinematic);
}

TEST_F(PhysicsWorldTest, DestroyingNodesFromAContactListenerIsSafe) {
    // The ball touches two bubbles in the same step; its listener destroys both bubbles, itself, and
    // spawns a new collider. Nobody may be told about a destroyed node afterwards.
    ListeningNode* left = staticCircle({-30, 40}, 28);
    ListeningNode* right = staticCircle({30, 40}, 28);
    std::vector<ListeningNode*> bubbles{left, right};
    for (auto* n : bubbles)
        world.collider(*n)->setReportOnly(true);
    ListeningNode* b = ball({0, -100});
    // The ball moves 40 units a step, from -100 to -60 to -20, and the third step meets both
    // circles at the same height, about 5, because they lie symmetrically to its path.
    world.rigidbody(*b)->setVelocity({0, 2000});
    int told = 0;
    b->onBegin = [&](const Contact& c) {
        ++told;
        // Adding a body while contacts are being reported must work too, as game code may spawn
        // nodes from a listener.
        auto* spawned = scene.createChild<ListeningNode>("Spawned");
        world.addRigidbody(*spawned);
        world.addCircleCollider(*spawned, 10);
        for (auto* n : bubbles)
            n->detach();  // destroyed with the returned owner
        bubbles.clear();
        // The pointer is only compared and not followed, because the node it names has just been
        // destroyed.
        EXPECT_NE(c.other, nullptr);
        // This must come last: it destroys the ball together with the function that is running, so
        // nothing captured may be used afterwards.
        b->detach();
    };
    for (int i = 0; i < 10; ++i)
        world.step();
    // The touch with the second bubble is dropped, since both the ball and that bubble are gone by
    // then.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(world.bodyCount(), 1u);  // only the spawned node remains
}

TEST_F(PhysicsWorldTest, ExplicitListenerReplacesTheNode) {
    ListeningNode* bubble = staticCircle({0, 40}, 28);
    ListeningNode* b = ball({0, 0});
    ListeningNode other("listener");
    // The ball's contacts go to a node outside the scene, and the null listener silences the
    // bubble. The contact still names the bubble itself as the other side.
    world.setContactListener(*b, &other);
    world.setContactListener(*bubble, nullptr);
    world.step();
    EXPECT_EQ(b->count("begin"), 0);
    EXPECT_EQ(bubble->count("begin"), 0);
    ASSERT_EQ(other.count("begin"), 1);
    EXPECT_EQ(other.heard[0].other, bubble);
}

TEST_F(PhysicsWorldTest, TheRevisionMovesWithEveryChangeAQueryCouldSeeAndOnlyThen) {
    ListeningNode* bubble = staticCircle({0, 40}, 28);
    ListeningNode* moving = ball({200, 0});
    auto* board = scene.createChild<Node>("Board");
    ListeningNode* held = staticCircle({-200, 0}, 28);
    held->setParent(board, true);
    // Syncing and stepping once lets the new bodies settle, so their creation is not counted in
    // the first comparison.
    world.syncTransforms();
    world.step();
    // A resting world: the ball has no speed and nothing is moved by hand.
    std::uint64_t before = world.revision();
    world.syncTransforms();
    world.step();
    EXPECT_EQ(world.revision(), before) << "nothing changed";
    // Setting an equal position must not count as a change, or callers that compare revisions
    // would repeat work for nothing.
    bubble->setPosition({0, 40});
    world.syncTransforms();
    EXPECT_EQ(world.revision(), before) << "moved to where it already was";

    // The entries run in order on the same world and build on each other: "switched on" undoes
    // "switched off", and the removed body has to come last because an earlier entry moves its
    // parent.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"moved by hand",
         [&] {
             bubble->setPosition({5, 40});
         }},
        {"its parent moved",
         [&] {
             board->setPosition({0, -10});
         }},
        {"moved by a step",
         [&] {
             // Setting a velocity moves nothing by itself. The revision changes because the step
             // that follows carries the ball along.
             world.rigidbody(*moving)->setVelocity({0, 100});
         }},
        {"switched off", [&] { bubble->setActive(false); }},
        {"switched on", [&] { bubble->setActive(true); }},
        {"another layer", [&] { bubble->setLayer(PhysicsLayers::kHanging); }},
        {"reshaped", [&] { world.circleCollider(*bubble)->setRadius(20); }},
        {"collider off", [&] { world.circleCollider(*bubble)->setEnabled(false); }},
        {"collider on", [&] { world.circleCollider(*bubble)->setEnabled(true); }},
        {"a new body",
         [&] {
             staticCircle({100, 100}, 10);
         }},
        {"a body removed", [&] { world.remove(*held); }},
    };
    for (const auto& [what, change] : changes) {
        before = world.revision();
        change();
        world.syncTransforms();
        world.step();
        EXPECT_NE(world.revision(), before) << what;
        // The ball has to be stopped after each entry, otherwise its own motion would raise the
        // revision and hide an entry that had no effect.
        world.rigidbody(*moving)->setVelocity({0, 0});
        world.step();
    }
    PhysicsWorld later;
    // Revisions increase across worlds, so a value remembered from one world cannot be mistaken
    // for the state of a newer one.
    EXPECT_GT(later.revision(), world.revision()) << "a later world never repeats a revision";
}

TEST(PhysicsWorld, SameSceneSameSteps) {
    auto simulate = [] {
        // World and nodes are built anew in each call, so the second run starts from the same
        // state as the first.
        PhysicsWorld w;
        Node root;
        auto* floor = root.createChild<Node>("Ground");
        w.addEdgeCollider(*floor, {-500, 0}, {500, 0});
        std::vector<Node*> balls;
        for (int i = 0; i < 6; ++i) {
            auto* n = root.createChild<Node>("Ball");
            // Neighbours are 13 apart sideways but 36 wide, so the falling balls can strike each
            // other as well as the ground, which makes the outcome sensitive to the order of
            // solving.
            n->setPosition({static_cast<float>(i) * 13.f, 100.f + 40.f * static_cast<float>(i)});
            w.addRigidbody(*n).addImpulse({static_cast<float>(i) * 7.f - 20.f, 0});
            w.addCircleCollider(*n, 18).setRestitution(0.5f);
            balls.push_back(n);
        }
        for (int i = 0; i < 200; ++i)
            w.step();
        std::vector<float> state;
        for (Node* n : balls)
            state.insert(state.end(), {n->position().x, n->position().y, n->rotation()});
        return state;
    };
    // The floats are compared exactly, without a tolerance: even a rounding difference between the
    // two runs fails the test.
    EXPECT_EQ(simulate(), simulate());
}

TEST(PhysicsWorld, NodesMayOutliveTheirWorld) {
    // The nodes are declared outside the inner block so that they are still alive when the world
    // is destroyed.
    Node root;
    Node* n = root.createChild<Node>("Ball");
    {
        PhysicsWorld w;
        EXPECT_EQ(PhysicsWorld::instance(), &w);
        w.addRigidbody(*n);
        w.addCircleCollider(*n, 18);
        w.step();
    }
    EXPECT_EQ(PhysicsWorld::instance(), nullptr);
    // Switching off and destroying the node must no longer reach for its body, which went away
    // with the world.
    n->setActive(false);
    root.destroyChildren();
}

}  // namespace
}  // namespace hexpop
