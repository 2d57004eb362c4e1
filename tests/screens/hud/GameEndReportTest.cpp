// The window's HUD and the headless HUD report the end of the same game with the same analytics.
#include <gtest/gtest.h>

#include <functional>

#include "app/AppContext.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"
#include "platform/OpenUrl.h"
#include "platform/TempFolder.h"
#include "progress/Analytics.h"
#include "progress/Global.h"
#include "screens/RecordingHud.h"
#include "screens/hud/GameUI.h"
#include "screens/popups/RateGamePopup.h"

namespace hexpop {
namespace {

// Flattens each analytics call to one line of text. User properties keep their value, but events
// keep just their parameter names, so two runs compare equal when they send the same fields in the
// same order, even if the values differ.
class NamesAnalytics : public Analytics {
public:
    void SetUserProperty(const std::string& name, const std::string& value) override {
        seen.push_back(name + "=" + value);
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override {
        // The play time parameter is left out altogether, so its presence makes no difference to
        // the comparison.
        std::string line = name;
        for (const AnalyticsParam& p : params)
            if (p.name != "data_collect_ev_level_time_to_play") line += " " + p.name;
        seen.push_back(line);
    }
    std::vector<std::string> seen;
};

/// Level 1 played in the game scene on `makeHud`; the end screens are shown; what analytics saw.
std::vector<std::string> EndScreensReport(const std::function<GameHud*(Node&)>& makeHud) {
    // Each call has its own folder and app, so the second report does not start from what the
    // first one saved.
    testing::TempFolder folder;
    std::string error;
    auto app = app::AppContext::create({folder.path().string(), HEXPOP_SOURCE_ASSETS}, app::AudioMode::Silent,
                                       false, error);
    EXPECT_TRUE(app) << error;
    // A fatal assertion cannot be used in a function that returns a value, so a failed start is
    // noted and an empty report returned.
    if (!app) return {};
    NamesAnalytics analytics;
    Analytics::Install(&analytics);
    Global::Level = 1;
    Engine& engine = app->engine();
    GameHud* hud = nullptr;
    engine.scenes().registerScene(GameScene::kName, [&] {
        GameSceneSetup setup;
        setup.makeHud = [&](Node& scene) { return hud = makeHud(scene); };
        return std::make_unique<GameScene>(std::move(setup));
    });
    engine.scenes().load(GameScene::kName);
    engine.scenes().applyPending();
    engine.runFor(2.0);
    // Drops what starting the level reported; what remains comes from the two end screens and the
    // unload.
    analytics.seen.clear();
    hud->ShowGameEndState(GameState::Lose, 0, 0, false);
    hud->ShowGameEndState(GameState::Win, 2, 4321, true);
    engine.scenes().unload();
    // The installed pointer refers to a local object, so it is taken back before the function
    // returns, and after the unload, which may still report.
    Analytics::Install(nullptr);
    return analytics.seen;
}

TEST(GameEndReport, TheWindowHudAndTheHeadlessHudSendTheSameEvents) {
    auto window = EndScreensReport([](Node& scene) -> GameHud* { return &GameUI::create(scene); });
    auto headless =
        EndScreensReport([](Node& scene) -> GameHud* { return scene.createChild<RecordingHud>(); });
    ASSERT_EQ(window.size(), 2u);
    // rfind from position 0 is a "starts with" test; the space after the name means that at least
    // one parameter follows.
    EXPECT_EQ(window[0].rfind("data_collect_ev ", 0), 0u) << "the loss screen sends the level's record";
    EXPECT_EQ(window[1], "current_level_score=4321");
    // Comparing whole lists covers the order of the calls as well as their content.
    EXPECT_EQ(window, headless);
}

TEST(GameEndReport, WinningLevelTenOffersTheRatingPromptAMomentLater) {
    testing::TempFolder folder;
    std::string error;
    auto app = app::AppContext::create({folder.path().string(), HEXPOP_SOURCE_ASSETS}, app::AudioMode::Silent,
                                       false, error);
    ASSERT_TRUE(app) << error;
    std::vector<std::string> opened;
    // The lambda refers to the local list, so the opener is cleared again before the test ends.
    SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Engine& engine = app->engine();
    GameUI* hud = nullptr;
    engine.scenes().registerScene(GameScene::kName, [&] {
        GameSceneSetup setup;
        setup.makeHud = [&](Node& scene) -> GameHud* { return hud = &GameUI::create(scene); };
        return std::make_unique<GameScene>(std::move(setup));
    });
    // Level 40 goes first as the counterexample: the same win there must not bring up the prompt.
    // The scene is registered once, and each load builds a new HUD and points hud at it.
    for (int level : {40, 10}) {
        Global::Level = level;
        engine.scenes().load(GameScene::kName);
        engine.runFor(2.0);
        hud->ShowGameEndState(GameState::Win, 3, 9000, true);
        // The prompt is still closed 0.6 s after the win and open at 0.9 s, so its delay lies
        // between the two.
        engine.runFor(0.6);
        EXPECT_FALSE(hud->ratePopup->isOpen()) << level;
        engine.runFor(0.3);
        EXPECT_EQ(hud->ratePopup->isOpen(), level == 10) << level;
    }
    EXPECT_EQ(app->store().GetInt("IsDoneRating"), 1);
    EXPECT_FALSE(hud->ratePopup->txtTitle->text().empty());
    hud->ratePopup->btnRate->onPress.invoke();
    // Pressing the rate button changes the stored state from 1 to 5 and opens exactly one address.
    EXPECT_EQ(app->store().GetInt("IsDoneRating"), 5);
    EXPECT_EQ(opened.size(), 1u);
    SetUrlOpener(nullptr);
    engine.scenes().unload();
}

}  // namespace
}  // namespace hexpop
