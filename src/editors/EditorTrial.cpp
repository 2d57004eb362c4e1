/*
 * Saves the level to a scratch folder and has child processes play it, one seed each, reading
 * their output through pipes. start() writes the file and makes the first poll(); later polls
 * collect finished games and launch waiting seeds until all five have a result. running_ holds the
 * live processes and results_ the finished games, from which the statistics are computed. Reads do
 * not block, so a poll does not wait for a game that is still playing.
 */
#include "editors/EditorTrial.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

extern char** environ;

namespace hexpop {
namespace {

std::filesystem::path& program() {
    // Stays empty until setProgram() is called, and then takes precedence over the path of the
    // running executable.
    static std::filesystem::path path;
    return path;
}

std::filesystem::path selfPath() {
    if (!program().empty()) return program();
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink does not terminate the string, so its length comes from n. A failure gives an empty
    // path, which launch() then fails to start.
    return n > 0 ? std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n)))
                 : std::filesystem::path();
}

// The integer after "key": in a line of JSON, or nothing.
bool findInt(const std::string& line, const std::string& key, int& value) {
    std::size_t at = line.find("\"" + key + "\":");
    if (at == std::string::npos) return false;
    // The 3 skips two quotes and the colon: for "shots" the number is sought 8 characters on, and
    // atoi passes over a leading space.
    value = std::atoi(line.c_str() + at + key.size() + 3);
    return true;
}

}  // namespace

void EditorTrial::setProgram(std::filesystem::path path) {
    program() = std::move(path);
}

bool ReadSimLine(const std::string& line, bool& won, int& shots) {
    std::size_t at = line.find("\"result\": \"");
    if (at == std::string::npos || !findInt(line, "shots", shots)) return false;
    // The text searched for is 11 characters long, so the comparison starts at the first letter of
    // the result's value.
    won = line.compare(at + 11, 3, "win") == 0;
    return true;
}

EditorTrial::~EditorTrial() {
    // The games must be stopped before the folder that holds their level file is removed.
    cancel();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

void EditorTrial::cancel() {
    for (Running& game : running_) {
        // The check matters because kill() with 0 or -1 would signal a whole group of processes.
        if (game.pid > 0) {
            kill(game.pid, SIGTERM);
            // Waiting reaps the child so it leaves no zombie, and it blocks until the child has
            // exited.
            waitpid(game.pid, nullptr, 0);
        }
        if (game.out >= 0) close(game.out);
    }
    running_.clear();
    started_ = false;
}

bool EditorTrial::start(const XMLLevel& level, std::string& error) {
    cancel();
    results_.clear();
    failure_.clear();
    nextSeed_ = 1;
    // The folder is made on the first start and reused by later ones, which overwrite the level
    // file. mkdtemp fills in the X characters in place.
    if (folder_.empty()) {
        std::string name = (std::filesystem::temp_directory_path() / "hexpop-trial-XXXXXX").string();
        if (!mkdtemp(name.data())) {
            error = "no scratch folder for the trial";
            return false;
        }
        folder_ = name;
    }
    file_ = folder_ / "Trial.xml";
    if (!level.Save(file_)) {
        error = "the level could not be written for the trial";
        return false;
    }
    started_ = true;
    poll();
    // Only a trial with no game running is reported as failed here. If just some launches fail,
    // the trial goes on and failure() tells why.
    if (!failure_.empty() && running_.empty()) {
        error = failure_;
        started_ = false;
        return false;
    }
    return true;
}

bool EditorTrial::launch(int seed) {
    int fds[2];
    if (pipe(fds) != 0) {
        failure_ = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    // Only the parent's reading end is non-blocking; without this, poll() would hold up the frame
    // until the bot writes something.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output must be redirected to the pipe before the original descriptors are
    // closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string exe = selfPath().string();
    std::vector<std::string> args = {
        exe, "sim", "--level-file", file_.string(), "--seed", std::to_string(seed), "--continue", "decline"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay unchanged until the spawn.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its writing end, or read() would never report the end of the child's
    // output.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        // posix_spawn returns its error number, so the message uses rc and not errno.
        failure_ = "cannot start the bot: " + std::string(std::strerror(rc));
        return false;
    }
    running_.push_back({seed, pid, fds[0], {}});
    return true;
}

void EditorTrial::finish(Running& game) {
    int status = 0;
    waitpid(game.pid, &status, 0);
    close(game.out);
    Game result;
    result.seed = game.seed;
    // Output that cannot be read still yields a result, counted as lost, so the trial can reach
    // its full count.
    if (!ReadSimLine(game.text, result.won, result.shots)) {
        failure_ = "the bot could not play the level (seed " + std::to_string(game.seed) + ")";
    }
    results_.push_back(result);
}

void EditorTrial::poll() {
    if (!started_) return;
    for (auto it = running_.begin(); it != running_.end();) {
        char buffer[1024];
        ssize_t n;
        while ((n = read(it->out, buffer, sizeof buffer)) > 0)
            it->text.append(buffer, static_cast<std::size_t>(n));
        // Zero means the child closed its output, so the game is over. A negative value, as when
        // the pipe is empty for now, leaves it for the next poll.
        if (n == 0) {
            finish(*it);
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
    while (static_cast<int>(running_.size()) < AtOnce && nextSeed_ <= Seeds) {
        int seed = nextSeed_++;
        // A seed that cannot be launched is recorded as a loss at once and takes no slot, so the
        // loop moves on to the next seed.
        if (!launch(seed)) results_.push_back({seed, false, 0});
    }
    // Two games at a time can finish in either order, so results are put back in seed order.
    std::sort(results_.begin(), results_.end(), [](const Game& a, const Game& b) { return a.seed < b.seed; });
}

int EditorTrial::wins() const {
    return static_cast<int>(
        std::count_if(results_.begin(), results_.end(), [](const Game& g) { return g.won; }));
}

double EditorTrial::meanShotsOfWins() const {
    double sum = 0;
    int won = 0;
    for (const Game& g : results_) {
        if (!g.won) continue;
        sum += g.shots;
        ++won;
    }
    return won ? sum / won : 0;
}

int EditorTrial::shotsNeeded() const {
    std::vector<int> shots;
    for (const Game& g : results_) {
        if (g.won) shots.push_back(g.shots);
    }
    if (shots.empty()) return 0;
    std::sort(shots.begin(), shots.end());
    // Five results give rank 4, so wins of 10, 12, 15 and 20 shots with one loss need 20. The tiny
    // subtraction keeps a rounding error from lifting an exact product to the next rank.
    std::size_t rank = static_cast<std::size_t>(std::max(1.0, std::ceil(0.8 * results_.size() - 1e-9)));
    // With too few wins to reach the rank, the highest winning count is returned.
    return rank <= shots.size() ? shots[rank - 1] : shots.back();
}

}  // namespace hexpop
