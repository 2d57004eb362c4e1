#pragma once
// "Try it": the greedy bot plays the level being edited on five seeds in the background, two games
// at a time in processes of their own, while the editor goes on; poll() each frame collects results.
#include <filesystem>
#include <string>
#include <vector>

#include "levels/XMLLevel.h"

namespace hexpop {

class EditorTrial {
public:
    static constexpr int Seeds = 5;
    static constexpr int AtOnce = 2;

    EditorTrial() = default;
    ~EditorTrial();
    EditorTrial(const EditorTrial&) = delete;
    EditorTrial& operator=(const EditorTrial&) = delete;

    /// Starts (or restarts) a trial of `level`; false with `error` set when it cannot start.
    bool start(const XMLLevel& level, std::string& error);
    /// Collects finished games and starts waiting ones; call once per frame.
    void poll();
    /// Stops the games still running.
    void cancel();

    bool running() const { return started_ && done() < Seeds; }
    bool started() const { return started_; }
    int done() const { return static_cast<int>(results_.size()); }
    int wins() const;
    /// Mean shots of the won games; 0 when none was won.
    double meanShotsOfWins() const;
    /// The shots that cover four seeds in five (a lost game counts as needing more than any won).
    int shotsNeeded() const;
    /// Why a game could not be played, if one could not.
    const std::string& failure() const { return failure_; }

    struct Game {
        int seed = 0;
        bool won = false;
        int shots = 0;
    };
    const std::vector<Game>& results() const { return results_; }

    /// The program that plays the games (this one by default; tests may point elsewhere).
    static void setProgram(std::filesystem::path program);

private:
    struct Running {
        int seed = 0;
        int pid = -1;
        int out = -1;
        std::string text;
    };
    bool launch(int seed);
    void finish(Running& game);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::vector<Running> running_;
    std::vector<Game> results_;
    int nextSeed_ = 1;
    bool started_ = false;
    std::string failure_;
};

/// The fields of one line of `hexpop sim` output that a trial needs; false when it is not one.
bool ReadSimLine(const std::string& line, bool& won, int& shots);

}  // namespace hexpop
