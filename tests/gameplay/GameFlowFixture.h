#pragma once
// A headless game scene for the flow's rules: the real flow controller, the recording HUD, a player
// record on a fake store and level files in a temporary resource folder. The board and the cannon
// are absent unless a test adds them, so only the flow's own rules run.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "gameplay/GameController.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/TempFolder.h"
#include "progress/Analytics.h"
#include "progress/DataController.h"
#include "progress/FakeKeyValueStore.h"
#include "progress/Global.h"
#include "screens/RecordingHud.h"

namespace hexpop {

inline void PrintTo(const AnalyticsParam& param, std::ostream* out) {
    *out << param.name << "=";
    std::visit([out](const auto& value) { *out << value; }, param.value);
}

}  // namespace hexpop

namespace hexpop::testing {

class RecordingAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;
    };
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.push_back(name + "=" + value);
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override {
        events.push_back({name, params});
    }

    std::vector<Event> named(const std::string& name) const {
        std::vector<Event> found;
        for (const Event& e : events)
            if (e.name == name) found.push_back(e);
        return found;
    }
    /// The outcome of each level record sent, in order.
    std::vector<bool> levelRecords() const {
        std::vector<bool> outcomes;
        for (const Event& e : named("data_collect_ev"))
            for (const AnalyticsParam& p : e.params)
                if (p.name == "data_collect_ev_is_win")
                    outcomes.push_back(std::get<std::int64_t>(p.value) == 1);
        return outcomes;
    }

    std::vector<std::string> properties;
    std::vector<Event> events;
};

/// A level document: `balls` shots and `tiles` colour bubbles in row 0; thresholds only when asked.
inline std::string LevelXml(int balls, int tiles, bool withRatingScores = true) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Level>\n  <Rows>4</Rows>\n"
        "  <Columns>11</Columns>\n  <TotalBalls>" +
        std::to_string(balls) + "</TotalBalls>\n";
    if (withRatingScores)
        xml +=
            "  <RatingScores><RatingScores>1</RatingScores><RatingScores>2</RatingScores>"
            "<RatingScores>3</RatingScores></RatingScores>\n";
    xml += "  <Tiles>\n";
    for (int i = 0; i < tiles; ++i)
        xml += "    <Tile><ID>13</ID><Color>1</Color><X>0</X><Y>" + std::to_string(i) + "</Y></Tile>\n";
    return xml + "  </Tiles>\n</Level>\n";
}

class GameFlowTest : public ::testing::Test {
protected:
    GameFlowTest() {
        previousRoot_ = Resources::shared().root();
        Resources::shared().setRoot(levels_.path());
        std::filesystem::create_directories(levels_ / "Levels");
        Analytics::Install(&analytics);
        Global::GameBoosts.reset();
        GameController::isAvailablePowerBall = false;
        data.Start();
        engine.scenes().registerScene("Game", [this] {
            ++gameScenesLoaded;
            return std::make_unique<Scene>("Game");
        });
        engine.scenes().registerScene("MapLevelUnLimit", [this] {
            ++mapScenesLoaded;
            return std::make_unique<Scene>("MapLevelUnLimit");
        });
    }
    ~GameFlowTest() override {
        flow.reset();
        Analytics::Install(nullptr);
        Resources::shared().setRoot(previousRoot_);
        Global::GameBoosts.reset();
    }

    void writeLevel(int number, const std::string& xml) {
        levels_.write("Levels/Level" + std::to_string(number) + ".xml", xml);
    }

    /// Starts level `level` and plays until the camera has arrived (play is on).
    void startLevel(int level) {
        Global::Level = level;
        flow = std::make_unique<GameController>();
        flow->gameUI = &hud;
        flow->Start();
        engine.runFor(0.2);
    }

    /// Starts level `level` with `balls` shots and thresholds for a board of `bubbles` bubbles.
    void playLevel(int level, int balls, int bubbles) {
        writeLevel(level, LevelXml(balls, 3));
        startLevel(level);
        ASSERT_TRUE(flow->hasGame());
        flow->totalBallInLevel = bubbles;
        flow->setRatingScore(bubbles);
    }

    hexpop::Game& game() { return flow->Game(); }

    Engine engine;
    FakeKeyValueStore store;
    DataController data{&store};
    RecordingAnalytics analytics;
    RecordingHud hud;
    std::unique_ptr<GameController> flow;
    int gameScenesLoaded = 0;
    int mapScenesLoaded = 0;

private:
    TempFolder levels_;
    std::filesystem::path previousRoot_;
};

}  // namespace hexpop::testing
