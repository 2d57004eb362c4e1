/*
 * Runs DataController against a fake store and fake sound switches to check what loading repairs,
 * what saving makes durable and how the global Instance follows a controller's lifetime. Start
 * reads the store, raises levelpass where needed and passes the sound settings on; saving goes the
 * other way and ends in a flush.
 */
#include "progress/DataController.h"

#include <gtest/gtest.h>

#include <optional>

#include "progress/FakeKeyValueStore.h"
#include "progress/PersistedKeys.h"

namespace hexpop {
namespace {

using testing::FakeKeyValueStore;

// Records each call as text, adding " click" when the click flag is set, so one comparison covers
// order, state and flag.
struct FakeSound : SoundSwitches {
    bool sound = true, music = true;
    std::vector<std::string> calls;
    void SetSound(bool on, bool click) override {
        sound = on;
        calls.push_back(std::string("sound ") + (on ? "on" : "off") + (click ? " click" : ""));
    }
    void SetMusic(bool on, bool click) override {
        music = on;
        calls.push_back(std::string("music ") + (on ? "on" : "off") + (click ? " click" : ""));
    }
    bool IsSoundOn() const override { return sound; }
    bool IsMusicOn() const override { return music; }
};

TEST(DataController, LoadKeepsLevelPassAtLeastCurrentLevel) {
    struct Case {
        const char* name;
        std::optional<int> levelPass, currentLevel;
        int expectedLevelPass, expectedCurrent;
        bool writesLevelPass;
    };
    // The level pass is raised to the current level, never lowered: 5 and 7 give 7, while 9 and 7
    // stay as they are and cause no flush.
    const Case cases[] = {
        {"first run", std::nullopt, std::nullopt, 1, 1, true},
        {"current above pass", 5, 7, 7, 7, true},
        {"pass above current", 9, 7, 9, 7, false},
    };
    for (const Case& c : cases) {
        FakeKeyValueStore store;
        if (c.levelPass) store.SetInt("levelpass", *c.levelPass);
        if (c.currentLevel) store.SetInt("currentlevel", *c.currentLevel);
        store.Flush();
        // Flushing the setup values makes them durable; the count then restarts so that only
        // Start's own flushes are measured.
        store.flushes = 0;
        DataController data(&store);
        data.Start();
        EXPECT_EQ(data.Player.CurrentLevel, c.expectedCurrent) << c.name;
        EXPECT_EQ(store.durableInt("levelpass"), c.expectedLevelPass) << c.name;
        EXPECT_EQ(store.flushes, c.writesLevelPass ? 1 : 0) << c.name;
        // Compared as optionals: on a first run the current level is 1 in memory, but nothing is
        // stored for it.
        EXPECT_EQ(store.durableInt("currentlevel"), c.currentLevel) << c.name;
    }
}

TEST(DataController, LoadZeroesBulletsAndHandsOverTheSoundSwitchesWithoutClicks) {
    FakeKeyValueStore store;
    store.SetInt("SoundOn", 0);
    store.SetInt("MusicOn", 7);  // only 1 means on
    FakeSound sound;
    DataController data(&store, &sound);
    // A list of the wrong length with a nonzero entry, to show that loading replaces it with 46
    // zeros.
    data.Player.SpecialBullets = {3};
    data.Start();
    EXPECT_EQ(data.Player.SpecialBullets, std::vector<int>(46, 0));
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"sound off", "music off"}));

    // With neither switch stored, both default to on.
    FakeKeyValueStore fresh;
    FakeSound defaults;
    DataController firstRun(&fresh, &defaults);
    firstRun.Start();
    EXPECT_EQ(defaults.calls, (std::vector<std::string>{"sound on", "music on"}));
}

TEST(DataController, SaveWritesTheSwitchesAndFlushes) {
    FakeKeyValueStore store;
    FakeSound sound;
    sound.music = false;
    DataController data(&store, &sound);
    data.Save();
    EXPECT_EQ(store.durableInt("SoundOn"), 1);
    EXPECT_EQ(store.durableInt("MusicOn"), 0);

    DataController silent(&store);  // no sound controller yet: nothing to write, still durable
    // Set but not flushed here, so only SaveLocal can make it durable.
    store.SetInt("currentlevel", 4);
    silent.SaveLocal();
    EXPECT_EQ(store.durableInt("currentlevel"), 4);
}

TEST(DataController, TheNewestControllerIsTheInstanceUntilItGoes) {
    FakeKeyValueStore store;
    {
        // The inner scope ends the controller's life, after which Instance must be null and not
        // point at a destroyed object.
        DataController data(&store);
        EXPECT_EQ(DataController::Instance, &data);
    }
    EXPECT_EQ(DataController::Instance, nullptr);
}

}  // namespace
}  // namespace hexpop
