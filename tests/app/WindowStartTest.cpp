#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/TempFolder.h"

namespace hexpop {
namespace {

// A private X server for the test; skipped where Xvfb is not installed.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
        display_ = ":" + std::to_string(90 + getpid() % 400);
        pid_ = fork();
        if (pid_ == 0) {
            execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        std::string lock = "/tmp/.X" + display_.substr(1) + "-lock";
        for (int i = 0; i < 100 && access(lock.c_str(), F_OK) != 0; ++i)
            usleep(50000);
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ok() const { return pid_ > 0; }
    const std::string& name() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Plays level 1 in a window for `seconds` and returns the picture it ended on (RGBA32), or null.
SDL_Surface* playLevelOne(const VirtualDisplay& display, const testing::TempFolder& folder,
                          const char* seconds) {
    std::string frame = (folder / "frame.png").string();
    // The system's display and bus libraries keep allocations to the end of the process; the leak
    // checker would count them against the game, whose own code the other tests check.
    std::string command = "DISPLAY=" + display.name() +
                          " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + HEXPOP_BINARY +
                          " --level 1 --quit-after " + seconds + " --capture " + frame + " --data-dir " +
                          (folder / "data").string() + " 2>/dev/null";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status;
    SDL_Surface* loaded = IMG_Load(frame.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return image;
}

int brightness(const SDL_Surface* image, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    return p[0] + p[1] + p[2];
}

TEST(WindowStart, OpensDrawsTheLevelAndQuitsCleanly) {
    VirtualDisplay display;
    if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
    testing::TempFolder folder;
    SDL_Surface* image = playLevelOne(display, folder, "3");
    ASSERT_NE(image, nullptr) << "no frame was captured";
    int lit = 0, samples = 0;
    for (int y = 0; y < image->h; y += 16)
        for (int x = 0; x < image->w; x += 16, ++samples)
            if (brightness(image, x, y) > 120) ++lit;
    SDL_FreeSurface(image);
    // The board's bubbles, the cannon and the character light up a good part of the frame.
    EXPECT_GT(lit, samples / 20) << lit << " of " << samples << " samples lit";
}

// A level asked for on the command line is the first picture, with its HUD: no splash or loading
// bar comes before it. The run that quits at once ends on its first picture.
TEST(WindowStart, ALevelAskedForIsTheFirstPicture) {
    VirtualDisplay display;
    if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
    testing::TempFolder folder;
    SDL_Surface* image = playLevelOne(display, folder, "0.01");
    ASSERT_NE(image, nullptr) << "no frame was captured";
    // The HUD's top bar is dark where the splash and the loading screen show the sky.
    int dark = 0, samples = 0;
    for (int x = image->w / 10; x < image->w * 3 / 4; x += 4, ++samples)
        if (brightness(image, x, image->h * 3 / 100) < 400) ++dark;
    SDL_FreeSurface(image);
    EXPECT_GT(dark, samples / 2) << dark << " of " << samples << " samples of the top bar dark";
}

TEST(WindowStart, AFrameThatCannotBeSavedIsAFailure) {
    VirtualDisplay display;
    if (!display.ok()) GTEST_SKIP() << "Xvfb is not installed";
    testing::TempFolder folder;
    for (const std::string& target : {folder.path().string(), std::string("/dev/full")}) {
        std::string command = "DISPLAY=" + display.name() +
                              " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + HEXPOP_BINARY +
                              " --level 1 --quit-after 0.5 --capture " + target + " --data-dir " +
                              (folder / "data").string() + " >/dev/null 2>&1";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << target;
        EXPECT_EQ(WEXITSTATUS(status), 1) << target;
    }
}

}  // namespace
}  // namespace hexpop
