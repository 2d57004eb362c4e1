// A new player's way through the game in the real window under Xvfb, driven by pointer and key
// events from xdotool: launch, the map, level 1's node, its play button, a won level (the bot plays
// it through the window's own input), the next level, back to the map, and out through the back
// key; then a second launch on the same data folder shows level 1's stars and level 2 open.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/TempFolder.h"

namespace hexpop {
namespace {

using namespace std::chrono_literals;

bool have(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

class Display {
public:
    Display() {
        name_ = ":" + std::to_string(500 + getpid() % 400);
        pid_ = fork();
        if (pid_ == 0) {
            execlp("Xvfb", "Xvfb", name_.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        std::string lock = "/tmp/.X" + name_.substr(1) + "-lock";
        for (int i = 0; i < 100 && access(lock.c_str(), F_OK) != 0; ++i)
            std::this_thread::sleep_for(50ms);
    }
    ~Display() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// The game in its window; positions are in the window's points.
class Game {
public:
    Game(const Display& display, const std::string& arguments) : display_(display.name()) {
        pid_ = fork();
        if (pid_ == 0) {
            setenv("DISPLAY", display_.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            std::string command = std::string(HEXPOP_BINARY) + " " + arguments + " 2>/dev/null";
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        window_ = xdo("search --sync --onlyvisible --name HexPop | head -1");
        // The window opens fitted to the display; taps are placed in the size it took.
        std::string geometry = xdo("getwindowgeometry --shell " + window_);
        auto field = [&](const std::string& name, int fallback) {
            auto at = geometry.find(name + "=");
            return at == std::string::npos ? fallback : std::atoi(geometry.c_str() + at + name.size() + 1);
        };
        width_ = field("WIDTH", width_);
        height_ = field("HEIGHT", height_);
    }
    ~Game() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool hasWindow() const { return !window_.empty(); }

    std::string xdo(const std::string& what) const {
        std::string command = "DISPLAY=" + display_ + " timeout 20 xdotool " + what;
        std::string out;
        if (FILE* p = popen(command.c_str(), "r")) {
            char buffer[128];
            while (fgets(buffer, sizeof buffer, p))
                out += buffer;
            pclose(p);
        }
        while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
            out.pop_back();
        return out;
    }
    /// A press and release at a design point (720 × 1280, y up).
    void tap(float x, float y) const {
        const int wx = static_cast<int>(x * width_ / 720), wy = static_cast<int>((1280 - y) * height_ / 1280);
        xdo("mousemove --window " + window_ + " " + std::to_string(wx) + " " + std::to_string(wy));
        std::this_thread::sleep_for(150ms);
        xdo("mousedown 1");
        std::this_thread::sleep_for(80ms);
        xdo("mouseup 1");
    }
    void key(const std::string& name) const { xdo("key --window " + window_ + " " + name); }

    /// The exit code once the game has ended by itself within `seconds`.
    std::optional<int> waitForExit(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
            }
            std::this_thread::sleep_for(100ms);
        }
        return std::nullopt;
    }

private:
    std::string display_;
    pid_t pid_ = -1;
    bool exited_ = false;
    std::string window_;
    int width_ = 450, height_ = 800;
};

// What the game has committed to its store: read through a connection of our own.
std::optional<int> storedInt(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &s, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int(s, 0);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return value;
}

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(SDL_Surface* image, float designX, float designY) {
    const int x = static_cast<int>(designX * static_cast<float>(image->w) / 720);
    const int y = static_cast<int>((1280 - designY) * static_cast<float>(image->h) / 1280);
    const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// Where the map's first nodes stand with the map at its lowest (design units), and the popups'
// buttons.
constexpr float kNode1X = 360, kNode1Y = 76;
constexpr float kNode2X = 441, kNode2Y = 228;
constexpr float kPlayX = 360, kPlayY = 390;
constexpr float kNextX = 490, kNextY = 420;
constexpr float kYesX = 483, kYesY = 390;

TEST(EndToEnd, ANewPlayerPlaysLevelOneGoesOnComesBackAndQuitsAndTheMapRemembers) {
    if (!have("Xvfb") || !have("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    Display display;
    testing::TempFolder folder;
    const auto data = folder / "data";
    const auto store = data / "progress.sqlite3";
    {
        Game game(display, "--data-dir " + data.string() + " --autoplay greedy");
        ASSERT_TRUE(game.hasWindow()) << "no window appeared";
        // The preload counts the launch; the map follows (slower in a sanitizer build).
        for (int i = 0; i < 200 && !storedInt(store, "count_open_games"); ++i)
            std::this_thread::sleep_for(50ms);
        EXPECT_EQ(storedInt(store, "count_open_games"), 1);
        std::this_thread::sleep_for(2000ms);
        game.tap(kNode1X, kNode1Y);
        std::this_thread::sleep_for(1500ms);
        game.tap(kPlayX, kPlayY);
        // The bot wins level 1 through the window's input; the win is saved when the end screen shows.
        bool won = false;
        for (int i = 0; i < 2400 && !won; ++i) {
            std::this_thread::sleep_for(100ms);
            won = storedInt(store, "ratelevel1").value_or(-1) >= 1;
        }
        ASSERT_TRUE(won) << "level 1 was not won within four minutes";
        EXPECT_EQ(storedInt(store, "levelpass"), 2);
        // The balls left fly off as fireworks (up to about 6 s) before the victory screen shows; a
        // second tap, should the first come early, lands harmlessly on the next level's board.
        std::this_thread::sleep_for(7500ms);
        game.tap(kNextX, kNextY);
        std::this_thread::sleep_for(1000ms);
        game.tap(kNextX, kNextY);
        std::this_thread::sleep_for(2500ms);  // level 2 opens
        game.key("Escape");                   // "QUIT GAME?"
        std::this_thread::sleep_for(800ms);
        game.tap(kYesX, kYesY);  // back to the map
        std::this_thread::sleep_for(1500ms);
        game.key("Escape");  // the quit question
        std::this_thread::sleep_for(800ms);
        game.tap(kYesX, kYesY);
        EXPECT_EQ(game.waitForExit(10), std::optional<int>(0)) << "the game did not quit cleanly";
    }
    EXPECT_EQ(storedInt(store, "currentlevel"), 2);
    EXPECT_EQ(storedInt(store, "data_collect_ev_total_playing_times2"), 1) << "level 2 was started";
    EXPECT_EQ(storedInt(store, "CurrentScene"), 1) << "the map was the last scene";

    const auto picture = folder / "map.png";
    Game again(display, "--data-dir " + data.string() + " --quit-after 2.5 --capture " + picture.string());
    ASSERT_TRUE(again.hasWindow());
    ASSERT_EQ(again.waitForExit(15), std::optional<int>(0));
    EXPECT_EQ(storedInt(store, "count_open_games"), 2);
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr) << "no picture of the map";
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Level 1's first star (gold) above its node, and level 2 open (orange, not grey).
    Rgb star = pixelAt(image, kNode1X - 46, kNode1Y + 70);
    EXPECT_TRUE(star.r > 200 && star.g > 140 && star.b < 110) << star.r << "," << star.g << "," << star.b;
    Rgb two = pixelAt(image, kNode2X + 25, kNode2Y - 28);
    EXPECT_TRUE(two.r > 200 && two.b < 120 && two.r - two.b > 100) << two.r << "," << two.g << "," << two.b;
    SDL_FreeSurface(image);
}

}  // namespace
}  // namespace hexpop
