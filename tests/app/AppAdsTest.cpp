// The run's rewarded videos belong to the application: one front for every scene, asked to load a
// video at each game start.
#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "gameplay/GameScene.h"
#include "platform/TempFolder.h"
#include "progress/Global.h"
#include "screens/RecordingHud.h"
#include "services/HouseVideoService.h"
#include "services/RewardedVideo.h"

namespace hexpop {
namespace {

// The service reference is cast by dynamic_cast, which throws std::bad_cast when the application
// holds another kind of service, so the test fails before it reads a counter.
TEST(AppAds, OneFrontServesEveryGameAndEachGameStartReloads) {
    std::string error;
    auto app = app::AppContext::create({"", HEXPOP_SOURCE_ASSETS}, app::AudioMode::Silent, false, error);
    ASSERT_TRUE(app) << error;
    AdManager& ads = app->ads();
    EXPECT_EQ(&app->ads(), &ads);
    EXPECT_EQ(AdManager::Instance, &ads);
    auto& house = dynamic_cast<HouseVideoService&>(ads.service());

    Global::Level = 1;
    Engine& engine = app->engine();
    // The factory builds a new setup at each call because the scene takes it over by move; a setup
    // shared between the two loads would reach the second game already emptied.
    engine.scenes().registerScene(GameScene::kName, [] {
        GameSceneSetup setup;
        setup.makeHud = [](Node& scene) -> GameHud* { return scene.createChild<RecordingHud>(); };
        return std::make_unique<GameScene>(std::move(setup));
    });
    engine.runFor(1.0);
    // The count is taken after a second of running, so loads made at launch stay out of the sum
    // and exactly one per game start remains.
    const int loadsBefore = house.loads;
    for (int game = 0; game < 2; ++game) {
        engine.scenes().load(GameScene::kName);
        engine.runFor(2.0);
    }
    EXPECT_EQ(house.loads, loadsBefore + 2);
    EXPECT_EQ(AdManager::Instance, &ads) << "no scene made a front of its own";
    engine.scenes().unload();
}

}  // namespace
}  // namespace hexpop
