/*
 * Plays one level without a window: start() seeds the game, loads the scene and hooks in the bot,
 * run() steps the engine until the game ends or the time limit passes, and snapshot() gathers the
 * outcome from the board, the flow and the recording HUD. It reads the game through global
 * instances and sets Global::Level, so one game at a time can run. start() has to succeed before
 * run().
 */
#include "app/HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "ai/Autoplayer.h"
#include "ai/GreedyBot.h"
#include "ai/RandomBot.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"
#include "levels/LevelCatalogue.h"
#include "platform/Random.h"
#include "progress/Global.h"
#include "screens/ContinueOffer.h"
#include "screens/RecordingHud.h"
#include "screens/hud/GameUI.h"
#include "shooter/CannonController.h"

namespace hexpop::app {
namespace {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// FNV-1a over the calls, each ended by a newline.
std::string traceHash(const std::vector<std::string>& calls) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::string& call : calls) {
        for (unsigned char c : call)
            hash = (hash ^ c) * 1099511628211ull;
        // The newline keeps call borders in the hash: "ab","c" and "a","bc" feed different bytes.
        hash = (hash ^ '\n') * 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::unique_ptr<Strategy> makeStrategy(const std::string& bot, std::uint64_t seed) {
    if (bot == "random") return std::make_unique<RandomBot>(seed);
    return std::make_unique<GreedyBot>(seed);
}

}  // namespace

std::string SimResult::toJson() const {
    std::ostringstream out;
    out.precision(3);
    out << std::fixed;
    out << "{\"level\": " << level << ", \"file\": " << jsonString(file)
        << ", \"result\": " << jsonString(result) << ", \"score\": " << score << ", \"stars\": " << stars
        << ", \"shots\": " << shots << ", \"balls_left\": " << ballsLeft
        << ", \"bubbles_start\": " << bubblesStart << ", \"bubbles_left\": " << bubblesLeft
        << ", \"continues\": " << continues << ", \"specials_used\": " << specialsUsed
        << ", \"targets_total\": " << targetsTotal << ", \"targets_left\": " << targetsLeft
        << ", \"sim_seconds\": " << simSeconds << ", \"wall_seconds\": " << wallSeconds
        << ", \"trace\": " << jsonString(trace) << "}";
    return out.str();
}

HeadlessGame::HeadlessGame(AppContext& app, HeadlessGameOptions options)
    : app_(app), options_(std::move(options)) {}

HeadlessGame::~HeadlessGame() {
    // The hook holds a pointer to this object while the engine lives on in the context, so it is
    // removed before the object goes.
    app_.engine().setInputHook({});
    app_.engine().scenes().unload();
}

bool HeadlessGame::start(std::string& error) {
    Random::game().seed(options_.seed);
    Global::Level = options_.level;
    Engine& engine = app_.engine();
    auto answer = options_.acceptContinue ? ScriptedContinueOffer::Answer::Accept
                                          : ScriptedContinueOffer::Answer::Decline;
    engine.scenes().registerScene(GameScene::kName, [this, answer] {
        GameSceneSetup setup;
        setup.levelFilePath = options_.levelFile;
        // With the player's HUD, hud_ and offer_ are not set here. finished() then reacts only to
        // a load failure, so run() goes on to its time limit, and the result has no trace.
        if (options_.playerHud) {
            setup.makeHud = [](Node& scene) -> GameHud* { return &GameUI::create(scene); };
            return std::make_unique<GameScene>(std::move(setup));
        }
        setup.makeHud = [this, answer](Node& scene) -> GameHud* {
            hud_ = scene.createChild<RecordingHud>();
            offer_ = scene.createChild<ScriptedContinueOffer>(answer);
            hud_->continueOffer = offer_;
            return hud_;
        };
        return std::make_unique<GameScene>(std::move(setup));
    });
    engine.scenes().load(GameScene::kName);
    engine.scenes().applyPending();
    startTime_ = engine.time();
    if (!options_.bot.empty()) {
        bot_ = std::make_unique<Autoplayer>(makeStrategy(options_.bot, options_.seed));
        bot_->useBag = options_.useBag;
    }
    engine.setInputHook([this] {
        // run() looks for the end only every 60 frames; this test keeps the bot from shooting on
        // in the rest of the batch.
        if (bot_ && !finished()) bot_->update();
    });
    // The level file is read in the level start's first frame.
    engine.runFrames(1);
    // The level is read and its board set up within that frame; either may refuse it.
    if (std::optional<std::string> failure = loadFailure()) {
        error = *failure;
        return false;
    }
    return true;
}

std::optional<std::string> HeadlessGame::loadFailure() const {
    if (GameController* flow = GameController::instance; flow && flow->levelLoadFailure)
        return flow->levelLoadFailure;
    if (hud_ && hud_->loadFailure) return hud_->loadFailure;
    return std::nullopt;
}

// A refused level counts as finished too, which stops both run() and the bot.
bool HeadlessGame::finished() const {
    return (hud_ && !hud_->endStates.empty()) || loadFailure();
}

GameScene* HeadlessGame::scene() const {
    return dynamic_cast<GameScene*>(app_.engine().scenes().current());
}

// Can be taken in mid-game, as the demo does. Parts that do not exist at that moment leave their
// fields at the defaults.
SimResult HeadlessGame::snapshot() const {
    SimResult r;
    r.level = options_.level;
    r.file = options_.levelFile.empty() ? LevelCatalogue::KeyForLevel(options_.level) + ".xml"
                                        : options_.levelFile;
    r.simSeconds = app_.engine().time() - startTime_;
    r.wallSeconds = wallSeconds_;
    GameController* flow = GameController::instance;
    if (flow && flow->hasGame()) {
        const Game& game = flow->Game();
        r.score = game.Score;
        r.stars = game.Rate;
        r.ballsLeft = game.CurrentBallCount;
        r.bubblesStart = flow->totalBallInLevel;
        r.specialsUsed = flow->numBallSpecUsed;
        r.targetsTotal = game.TargetBallTotalCount;
        r.targetsLeft = std::max(game.TargetBallCount, 0);
    }
    if (BubbleController* board = BubbleController::Instance)
        r.bubblesLeft = static_cast<int>(board->bubblesList.size());
    if (CannonController* cannon = CannonController::Instance) r.shots = cannon->shotIndex;
    // A declined offer was opened as well but gave no continue, so it is not counted.
    if (offer_ && options_.acceptContinue) r.continues = offer_->timesOpened();
    if (hud_) r.trace = traceHash(hud_->calls());
    // Stands unless an end state was recorded, so a game still under way reads "timeout" as well.
    r.result = "timeout";
    if (hud_ && !hud_->endStates.empty()) {
        // The HUD's recorded end replaces the live score and stars read above; for a win the balls
        // left come from numBallRemain instead of the game's current count.
        const RecordingHud::EndState& end = hud_->endStates.back();
        r.result = end.state == GameState::Win ? "win" : "lose";
        r.score = end.score;
        r.stars = end.rating;
        if (end.state == GameState::Win && flow) r.ballsLeft = flow->numBallRemain;
    }
    return r;
}

SimResult HeadlessGame::run(const std::function<void(const HeadlessGame&)>& onSecond) {
    auto begin = std::chrono::steady_clock::now();
    Engine& engine = app_.engine();
    const double limit = startTime_ + options_.maxSeconds;
    // Both conditions are tested between batches, so a game that ends in frame 61 of the run is
    // stepped to frame 120, and the limit can be passed by almost a whole batch.
    while (!finished() && engine.time() < limit) {
        engine.runFrames(60);
        if (onSecond) onSecond(*this);
    }
    // Covers the loop and its callbacks but not start(); a snapshot taken inside a callback does
    // not have this time yet.
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return snapshot();
}

}  // namespace hexpop::app
