#pragma once
// One level played headless on the virtual clock by the autoplayer, start to end: what `hexpop sim`
// runs, what the demo shows and what the bot's tests and benchmarks measure.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppContext.h"

namespace hexpop {
class GameScene;
class RecordingHud;
class ScriptedContinueOffer;
class Autoplayer;
}  // namespace hexpop

namespace hexpop::app {

struct HeadlessGameOptions {
    int level = 1;
    std::string levelFile;       ///< when set, played instead of the catalogue's file for `level`
    std::string bot = "greedy";  ///< empty: nobody plays
    std::uint64_t seed = 1;
    bool acceptContinue = true;
    bool useBag = false;       ///< the bot may take balls from the bag
    double maxSeconds = 1800;  ///< simulated seconds before the game counts as a timeout
    /// The HUD a player sees instead of the recording stand-in (for pictures; the level's end and
    /// the continue offer then wait for clicks, as in the window).
    bool playerHud = false;
};

struct SimResult {
    int level = 0;
    std::string file;
    std::string result;  ///< "win", "lose" or "timeout"
    int score = 0;
    int stars = 0;
    int shots = 0;
    int ballsLeft = 0;
    int bubblesStart = 0;
    int bubblesLeft = 0;
    int continues = 0;
    int specialsUsed = 0;  ///< special bullets fired
    int targetsTotal = 0;  ///< the level's targets
    int targetsLeft = 0;   ///< targets whose bird has not reached the counter yet
    double simSeconds = 0;
    double wallSeconds = 0;
    /// A hash of everything the game told its HUD, in order: two runs of one game give the same.
    std::string trace;

    std::string toJson() const;
};

class HeadlessGame {
public:
    HeadlessGame(AppContext& app, HeadlessGameOptions options);
    ~HeadlessGame();

    /// Loads the level's scene; false with `error` set when the level cannot be used.
    bool start(std::string& error);
    /// Runs frames until the level has ended or the time is up; `onSecond` sees each simulated second.
    SimResult run(const std::function<void(const HeadlessGame&)>& onSecond = {});

    bool finished() const;
    /// Why the level could not be played, when it could not.
    std::optional<std::string> loadFailure() const;
    GameScene* scene() const;
    const RecordingHud* hud() const { return hud_; }
    SimResult snapshot() const;

private:
    AppContext& app_;
    HeadlessGameOptions options_;
    RecordingHud* hud_ = nullptr;
    ScriptedContinueOffer* offer_ = nullptr;
    std::unique_ptr<Autoplayer> bot_;
    double wallSeconds_ = 0;
    double startTime_ = 0;  ///< the engine's time when the level's scene was loaded
};

}  // namespace hexpop::app
