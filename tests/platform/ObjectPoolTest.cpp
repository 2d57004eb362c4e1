/*
 * Follows pooled entities from registration through spawn, recycle and reuse. A factory that
 * counts its calls shows whether a spawn made a new entity or took an idle one, and the pool's own
 * counts are checked beside it. Idle entities wait, inactive, under the pool's storage node.
 * Entities may also leave for good when their scene destroys them, and the counts must follow.
 */
#include "platform/ObjectPool.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "platform/Engine.h"

namespace hexpop {
namespace {

struct Ball : Node {
    Ball() : Node("Ball") {}
    int enabled = 0;
    Vec3 positionWhenEnabled;

protected:
    void onEnable() override {
        ++enabled;
        // Captures the position at the moment of enabling, which shows whether the pool places an
        // entity before it activates it.
        positionWhenEnabled = position();
    }
};

struct ObjectPoolTest : ::testing::Test {
    // Declared before the scene, so the pool outlives spawned entities that are destroyed with the
    // scene tree.
    ObjectPool pool;
    Node scene{"scene"};
    Node* board = scene.createChild<Node>("board");
    int made = 0;
    ObjectPoolTest() {
        // The offset tells world from local coordinates: a ball spawned at world x 10 needs local
        // x -90 here.
        board->setLocalPosition({100, 0, 0});
        pool.registerTemplate("Ball", [this] {
            ++made;
            return std::make_unique<Ball>();
        });
    }
};

TEST_F(ObjectPoolTest, ARecycledEntityIsReusedActiveInItsNewPlace) {
    Ball* ball = pool.spawn<Ball>("Ball", Vec3{10, 20, 0}, board);
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->isActive());
    EXPECT_EQ(ball->parent(), board);
    EXPECT_EQ(ball->position(), (Vec3{10, 20, 0}));
    EXPECT_EQ(ball->positionWhenEnabled, (Vec3{10, 20, 0}));
    EXPECT_EQ(pool.spawnedCount("Ball"), 1u);

    EXPECT_TRUE(pool.recycle(ball));
    EXPECT_FALSE(ball->isActive());
    EXPECT_EQ(ball->parent(), &pool.storage());
    EXPECT_EQ(pool.availableCount("Ball"), 1u);
    EXPECT_EQ(pool.spawnedCount("Ball"), 0u);
    EXPECT_TRUE(pool.recycle(ball));  // already home
    EXPECT_EQ(pool.availableCount("Ball"), 1u);

    EXPECT_EQ(pool.spawn("Ball", &scene), ball);
    EXPECT_EQ(ball->localPosition(), (Vec3{}));
    // Once for each spawn; recycling and the repeated recycle do not enable it.
    EXPECT_EQ(ball->enabled, 2);
    EXPECT_EQ(made, 1);
}

TEST_F(ObjectPoolTest, WarmingUpMakesIdleEntitiesSoSpawningMakesNone) {
    pool.warmUp("Ball", 3);
    // Warming up fills to a total and does not add to it: with three idle, asking for two makes
    // none.
    pool.warmUp("Ball", 2);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.availableCount("Ball"), 3u);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(pool.spawn("Ball", board), nullptr);
    EXPECT_EQ(made, 3);
    pool.spawn("Ball", board);
    EXPECT_EQ(made, 4);
    EXPECT_EQ(pool.spawnedCount("Ball"), 4u);
}

TEST_F(ObjectPoolTest, BadRequestsGiveNothingAndAreLogged) {
    struct Other : Node {};
    LogCapture logs;
    EXPECT_EQ(pool.spawn("Star", board), nullptr);
    EXPECT_TRUE(logs.contains("Star"));
    EXPECT_EQ(pool.spawn("Ball", nullptr), nullptr);
    EXPECT_EQ(pool.spawn<Other>("Ball", board), nullptr);
    // The ball fetched for the wrong type request went back to the pool, so it is idle and not
    // counted as spawned.
    EXPECT_EQ(pool.availableCount("Ball"), 1u);
    EXPECT_EQ(pool.spawnedCount("Ball"), 0u);
    Node* stranger = board->createChild<Node>("stranger");
    EXPECT_FALSE(pool.recycle(stranger));
    EXPECT_TRUE(stranger->isActive());
    // One line for each refusal: unknown name, null parent, wrong type and a node the pool does
    // not know.
    EXPECT_EQ(logs.lines.size(), 4u);
}

Routine spin(int& ticks) {
    for (;;) {
        ++ticks;
        co_await nextFrame();
    }
}

TEST_F(ObjectPoolTest, RecyclingStopsTheEntitysRoutinesAndASceneMayDestroyItsEntities) {
    Engine engine;
    int ticks = 0;
    Node* ball = pool.spawn("Ball", board);
    RoutineHandle h = engine.scheduler().start(ball, spin(ticks));
    pool.recycle(ball);
    EXPECT_FALSE(h.running());

    pool.spawn("Ball", board);
    pool.spawn("Ball", board);
    board->destroyChildren();
    EXPECT_EQ(pool.spawnedCount("Ball"), 0u);
    EXPECT_EQ(pool.availableCount("Ball"), 0u);
    EXPECT_NE(pool.spawn("Ball", board), nullptr);
    // The first ball was recycled and reused, the second made beside it; both died with the
    // board's children, so the last spawn makes the third.
    EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace hexpop
