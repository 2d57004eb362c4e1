/*
 * Checks that scene switches are requested first and carried out later. A call to load only
 * records the request, and applyPending then destroys the old scene before it creates and builds
 * the next. The scenes here write each stage to a shared log, so the exact order can be compared.
 */
#include "platform/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"

namespace hexpop {
namespace {

using Log = std::vector<std::string>;

struct LoggedScene : Scene {
    LoggedScene(std::string name, Log& log) : Scene(std::move(name)), log(log) {
        // Uses this->name() because the parameter of the same name has already been moved from.
        log.push_back(this->name() + " created");
    }
    ~LoggedScene() override { log.push_back(name() + " destroyed"); }
    void build() override { log.push_back(name() + " built"); }
    Log& log;
};

struct SceneManagerTest : ::testing::Test {
    // Declared before the manager, so it still exists when the manager's destruction makes the
    // last scene write its line.
    Log log;
    SceneManager scenes;
    SceneManagerTest() {
        for (const char* name : {"Map", "Game"})
            scenes.registerScene(name, [this, name] { return std::make_unique<LoggedScene>(name, log); });
    }
};

TEST_F(SceneManagerTest, ALoadWaitsForTheEndOfFrameAndDestroysTheOldTreeBeforeTheNewOne) {
    EXPECT_TRUE(scenes.load("Map"));
    EXPECT_EQ(scenes.current(), nullptr);
    scenes.applyPending();
    EXPECT_EQ(scenes.currentName(), "Map");
    EXPECT_TRUE(scenes.load("Game"));
    // Asked while a switch is pending (a second quick press): ignored, so one scene loads.
    EXPECT_FALSE(scenes.load("Map"));
    EXPECT_EQ(scenes.currentName(), "Map");
    scenes.applyPending();
    // The second call finds nothing pending; the log below would show a repeated build.
    scenes.applyPending();
    EXPECT_EQ(scenes.currentName(), "Game");
    EXPECT_EQ(log, (Log{"Map created", "Map built", "Map destroyed", "Game created", "Game built"}));
    EXPECT_TRUE(scenes.load("Map"));
    // Unloading takes effect at once, without waiting for applyPending.
    scenes.unload();
    EXPECT_EQ(scenes.current(), nullptr);
    EXPECT_EQ(scenes.currentName(), "");
}

TEST_F(SceneManagerTest, AnUnknownSceneIsLoggedAndLeavesTheCurrentOne) {
    LogCapture logs;
    scenes.load("Map");
    scenes.applyPending();
    EXPECT_FALSE(scenes.load("Shop"));
    // A refused name must not leave a request behind, or the next frame's end would drop the
    // current scene.
    EXPECT_FALSE(scenes.hasPending());
    EXPECT_TRUE(logs.contains("Shop"));
    EXPECT_EQ(scenes.currentName(), "Map");
}

}  // namespace
}  // namespace hexpop
