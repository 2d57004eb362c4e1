/*
 * Feeds SDL events to PlayControls and checks which game inputs come out. Most events are built by
 * hand and need no window or device; the last test sends a virtual gamepad through SDL's real
 * queue instead. Each translate call answers in two ways: whether the event was taken, and which
 * inputs it added to the caller's list. Turning is state kept between calls, so the order of
 * events within a test matters: held arrows, Shift and the stick's lean make one signed amount,
 * positive to the left, reported when it changes.
 */
#include "platform/render/PlayControls.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace hexpop {
namespace {

// The event is zeroed first, so fields a test does not name read as no modifier and no repeat.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event padButton(Uint8 button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = button;
    return e;
}

SDL_Event stick(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// Both answers of one translate call. An event can be taken and still give no input, as a
// repeating key does.
struct Seen {
    bool taken;
    std::vector<InputEvent> events;
};

Seen feed(PlayControls& controls, const SDL_Event& event) {
    Seen seen;
    seen.taken = controls.translate(event, seen.events);
    return seen;
}

// A failed ASSERT here leaves only this helper, not the calling test, but it does keep events[0]
// from being read when the list is empty.
void expectTurn(const Seen& seen, float amount) {
    ASSERT_EQ(seen.events.size(), 1u);
    EXPECT_EQ(seen.events[0].control, PlayControl::Turn);
    EXPECT_FLOAT_EQ(seen.events[0].amount, amount);
}

TEST(PlayControls, ButtonsAndKeysGiveTheirControlOnce) {
    struct Case {
        SDL_Event event;
        InputType type;
        PlayControl control;
    };
    const Case cases[] = {
        {key(SDL_KEYDOWN, SDLK_SPACE), InputType::Control, PlayControl::Fire},
        {key(SDL_KEYDOWN, SDLK_RETURN), InputType::Control, PlayControl::Fire},
        {key(SDL_KEYDOWN, SDLK_KP_ENTER), InputType::Control, PlayControl::Fire},
        {key(SDL_KEYDOWN, SDLK_TAB), InputType::Control, PlayControl::Swap},
        {padButton(SDL_CONTROLLER_BUTTON_A), InputType::Control, PlayControl::Fire},
        {padButton(SDL_CONTROLLER_BUTTON_X), InputType::Control, PlayControl::Swap},
        {padButton(SDL_CONTROLLER_BUTTON_B), InputType::Back, PlayControl::None},
        {padButton(SDL_CONTROLLER_BUTTON_START), InputType::Control, PlayControl::Settings},
    };
    for (const Case& c : cases) {
        // A new object for each case, so that no key or button held in one case affects the next.
        PlayControls controls;
        Seen seen = feed(controls, c.event);
        EXPECT_TRUE(seen.taken);
        ASSERT_EQ(seen.events.size(), 1u);
        EXPECT_EQ(seen.events[0].type, c.type);
        EXPECT_EQ(seen.events[0].control, c.control);
    }
    PlayControls controls;
    // A held key repeating fires nothing more; letting go gives nothing either.
    EXPECT_TRUE(feed(controls, key(SDL_KEYDOWN, SDLK_SPACE, 0, 1)).events.empty());
    EXPECT_TRUE(feed(controls, key(SDL_KEYUP, SDLK_SPACE)).events.empty());
}

TEST(PlayControls, AltEnterAndOtherKeysAreLeftToTheWindow) {
    PlayControls controls;
    // Plain Return fires, so it is the Alt modifier alone that makes the first of these pass
    // through untaken.
    for (const SDL_Event& e : {key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), key(SDL_KEYDOWN, SDLK_ESCAPE),
                               key(SDL_KEYDOWN, SDLK_F11), key(SDL_KEYDOWN, SDLK_a)}) {
        Seen seen = feed(controls, e);
        EXPECT_FALSE(seen.taken) << e.key.keysym.sym;
        EXPECT_TRUE(seen.events.empty());
    }
}

TEST(PlayControls, ArrowsTurnWhileHeldAndShiftMakesTheStepsFine) {
    PlayControls controls;
    expectTurn(feed(controls, key(SDL_KEYDOWN, SDLK_LEFT)), 1);
    EXPECT_TRUE(feed(controls, key(SDL_KEYDOWN, SDLK_LEFT, 0, 1)).events.empty()) << "no change, no event";
    expectTurn(feed(controls, key(SDL_KEYDOWN, SDLK_LSHIFT)), PlayControls::kFineShare);
    // Shift is still held here, which is why the right arrow on the next line starts at the fine
    // share and reaches the full -1 only when Shift is let go.
    expectTurn(feed(controls, key(SDL_KEYUP, SDLK_LEFT)), 0);
    expectTurn(feed(controls, key(SDL_KEYDOWN, SDLK_RIGHT)), -PlayControls::kFineShare);
    expectTurn(feed(controls, key(SDL_KEYUP, SDLK_LSHIFT)), -1);
    // Both arrows held cancel out.
    expectTurn(feed(controls, key(SDL_KEYDOWN, SDLK_LEFT)), 0);
}

TEST(PlayControls, TheStickTurnsAsFarAsItLeansBeyondItsDeadZone) {
    PlayControls controls;
    EXPECT_TRUE(feed(controls, stick(SDL_CONTROLLER_AXIS_LEFTX, 3000)).events.empty())
        << "inside the dead zone";
    // The axis reaches one step further to the left (-32768) than to the right (32767), yet both
    // ends must give exactly a full turn. The sign flips because SDL counts left as negative.
    expectTurn(feed(controls, stick(SDL_CONTROLLER_AXIS_LEFTX, -32768)), 1);
    expectTurn(feed(controls, stick(SDL_CONTROLLER_AXIS_LEFTX, 32767)), -1);
    Seen half = feed(controls, stick(SDL_CONTROLLER_AXIS_LEFTX, 19660));  // 0.6 of full lean
    ASSERT_EQ(half.events.size(), 1u);
    // The lean is measured from the edge of the dead zone, not from the centre: with a zone of
    // 0.2, a lean of 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5.
    EXPECT_NEAR(half.events[0].amount, -0.5f, 1e-3);
    EXPECT_TRUE(feed(controls, stick(SDL_CONTROLLER_AXIS_LEFTY, 32767)).events.empty())
        << "up and down aim nothing";
    expectTurn(feed(controls, stick(SDL_CONTROLLER_AXIS_LEFTX, 0)), 0);
}

// A virtual gamepad plugged in and pulled out while the game runs, through SDL's own events.
TEST(PlayControls, GamepadsArriveAndLeaveWhilePlaying) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    PlayControls controls;
    auto pump = [&] {
        std::vector<InputEvent> out;
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PollEvent(&e))
            controls.translate(e, out);
        return out;
    };
    // Clears what starting the subsystem queued, before the virtual pad is attached.
    pump();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump();
    ASSERT_EQ(controls.gamepadCount(), 1);

    // SDL finds a joystick by instance id only while it is open. The test never opens it, so a
    // result here also shows that the controls did so on the arrival event.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // A virtual axis value takes effect only at the next joystick update, so without this call the
    // lean could be missed.
    SDL_JoystickUpdate();
    std::vector<InputEvent> leaning = pump();
    ASSERT_FALSE(leaning.empty());
    EXPECT_FLOAT_EQ(leaning.back().amount, -1);

    // Pulled out while leaning: the cannon stops turning.
    SDL_JoystickDetachVirtual(index);
    // No axis event brings the stick back to the centre here, so the removal itself has to produce
    // the turn of 0.
    std::vector<InputEvent> gone = pump();
    EXPECT_EQ(controls.gamepadCount(), 0);
    ASSERT_FALSE(gone.empty());
    EXPECT_EQ(gone.back().control, PlayControl::Turn);
    EXPECT_FLOAT_EQ(gone.back().amount, 0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace hexpop
