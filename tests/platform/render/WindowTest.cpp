/*
 * Opens a real window on SDL's dummy driver and hands it SDL events built by hand, then checks the
 * input events that come out. Each event passes through translate(), which appends zero or more
 * results, so an empty list means the event was dropped or handled inside the window. Presses, the
 * followed finger and fullscreen are remembered between events, so the order of the calls within a
 * test matters. The last test opens windows of its own to check the process environment
 * afterwards.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace hexpop {
namespace {

class WindowHost : public ::testing::Test {
protected:
    void SetUp() override {
        // No real display in tests: SDL's dummy video driver still makes windows and a software renderer.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // 360 × 640 is half the 720 × 1280 design frame in both directions, so the scale is
        // exactly 0.5 with no bars to allow for in the expected points. Display fitting is off so
        // that this size is kept.
        WindowOptions options;
        options.width = 360;
        options.height = 640;
        options.vsync = false;
        options.fitDisplay = false;
        window_ = Window::open(options);
        ASSERT_NE(window_, nullptr);
    }

    std::vector<InputEvent> feed(const SDL_Event& event) {
        std::vector<InputEvent> out;
        window_->translate(event, out);
        return out;
    }
    // A touch-made mouse event differs from a real one only in `which`, so passing
    // SDL_TOUCH_MOUSEID is enough to imitate it. The zeroed event leaves the other fields at 0.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode sym, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    }

    // The test framework builds a new fixture for each test, so no press, finger or fullscreen
    // state carries over from one to the next.
    std::unique_ptr<Window> window_;
};

void expectDesign(const InputEvent& e, Vec2 design) {
    EXPECT_NEAR(e.design.x, design.x, 1e-3);
    EXPECT_NEAR(e.design.y, design.y, 1e-3);
}

TEST_F(WindowHost, MousePointerArrivesInDesignCoordinates) {
    EXPECT_EQ(window_->pixelWidth(), 360);
    EXPECT_FLOAT_EQ(window_->letterbox().scale(), 0.5f);
    auto down = feed(mouseButton(SDL_MOUSEBUTTONDOWN, 180, 320));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].type, InputType::PointerDown);
    // Design y grows upwards: pixel (180, 320) doubles to (360, 640), and y becomes 1280 - 640 =
    // 640.
    expectDesign(down[0], {360, 640});
    // The event's own button state stays 0, so `pressed` below can only come from the button-down
    // the window saw before.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 0;
    move.motion.y = 0;
    auto moved = feed(move);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(moved[0].pressed) << "a drag";
    expectDesign(moved[0], {0, 1280});  // the window's top-left is the design frame's top-left
    auto up = feed(mouseButton(SDL_MOUSEBUTTONUP, 360, 640));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].type, InputType::PointerUp);
    expectDesign(up[0], {720, 0});
    // Mouse events SDL synthesizes from touches are dropped: the touch itself is reported.
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)).empty());
}

TEST_F(WindowHost, FollowsOnlyTheFirstTouch) {
    auto down = feed(finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].pointer, 1);
    // y is 0.25 from the top, so 1280 * (1 - 0.25) = 960 from the bottom.
    expectDesign(down[0], {360, 960});
    // While finger 11 is down, finger 12 must yield nothing for its whole life, its lift included;
    // otherwise that lift would end the first finger's drag.
    EXPECT_TRUE(feed(finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f)).empty());
    EXPECT_TRUE(feed(finger(SDL_FINGERMOTION, 12, 0.2f, 0.2f)).empty());
    EXPECT_TRUE(feed(finger(SDL_FINGERUP, 12, 0.2f, 0.2f)).empty());
    auto up = feed(finger(SDL_FINGERUP, 11, 0.5f, 0.5f));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].type, InputType::PointerUp);
    // Once lifted, the next finger is followed.
    EXPECT_EQ(feed(finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f)).size(), 1u);
}

TEST_F(WindowHost, KeysAndWindowSignals) {
    auto back = feed(key(SDLK_ESCAPE));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].type, InputType::Back);

    // The starting state is read, not assumed; two toggles, Alt+Enter and then F11, must lead back
    // to it.
    bool before = window_->isFullscreen();
    feed(key(SDLK_RETURN, KMOD_LALT));
    EXPECT_NE(window_->isFullscreen(), before);
    feed(key(SDLK_F11));
    EXPECT_EQ(window_->isFullscreen(), before);
    auto enter = feed(key(SDLK_RETURN));
    ASSERT_EQ(enter.size(), 1u) << "Enter alone fires";
    EXPECT_EQ(enter[0].control, PlayControl::Fire);
    EXPECT_EQ(window_->isFullscreen(), before);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The same event is fed twice, and each time it is reported.
    ASSERT_EQ(feed(focus).size(), 1u);
    EXPECT_EQ(feed(focus)[0].type, InputType::FocusLost);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // at() throws on an empty list, so a dropped quit fails the test instead of reading past the
    // end.
    EXPECT_EQ(feed(quit).at(0).type, InputType::Quit);
}

// The first successful present() starts the game controller subsystem; a present() that returns
// false must not. SDL_WasInit looks at the whole process, so a test that presents a frame and
// leaves the subsystem running would upset the first check.
TEST_F(WindowHost, GamepadsAreLookedForOnceTheFirstPictureIsShown) {
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "not while the first picture is made";
    EXPECT_FALSE(window_->present()) << "no frame drawn yet";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    window_->renderer().beginFrame();
    window_->renderer().endFrame();
    ASSERT_TRUE(window_->present());
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

TEST_F(WindowHost, NavigationKeysAndTheWheel) {
    const std::pair<SDL_Keycode, NavigationKey> keys[] = {{SDLK_PAGEUP, NavigationKey::PageUp},
                                                          {SDLK_PAGEDOWN, NavigationKey::PageDown},
                                                          {SDLK_HOME, NavigationKey::Home},
                                                          {SDLK_END, NavigationKey::End}};
    for (auto [sym, nav] : keys) {
        auto out = feed(key(sym));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, InputType::Key);
        EXPECT_EQ(out[0].key, nav);
    }
    EXPECT_TRUE(feed(key(SDLK_a)).empty());

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only preciseY is set and the whole-number y stays 0, so the result has to come from the
    // precise field.
    wheel.wheel.preciseY = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    auto out = feed(wheel);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputType::Wheel);
    EXPECT_FLOAT_EQ(out[0].wheel, -2) << "a flipped wheel turns the other way";
}

// The window starts its video without the locale's compose table; the player's own setting is
// theirs again once it is open, for the programs the game starts (a browser for a link).
TEST(WindowStartVideo, LeavesThePlayersComposeSettingAsItWas) {
    // This test does without the fixture, so it has to choose the dummy driver itself before
    // opening a window.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowOptions options;
    options.vsync = false;
    options.fitDisplay = false;
    // The cast gives both list entries the type const char*; a bare nullptr would stop the list's
    // type from being deduced.
    for (const char* players : {"/home/player/.XCompose", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(players ? players : "not set");
        if (players)
            setenv("XCOMPOSEFILE", players, 1);
        else
            unsetenv("XCOMPOSEFILE");
        auto window = Window::open(options);
        ASSERT_NE(window, nullptr);
        // Read while the window is still open, since the setting must be back by the time open()
        // returns. A null result means unset, which differs from set but empty.
        const char* now = std::getenv("XCOMPOSEFILE");
        if (players)
            EXPECT_STREQ(now, players);
        else
            EXPECT_EQ(now, nullptr);
    }
    unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace hexpop
