/*
 * Drives a character's animation controller and watches the picture that results. Starting a clip
 * swaps the avatar's art key, queued clips follow when a non-looping one ends, and a delay
 * postpones the swap. The tests step the engine because clip length, delay and the idle movement
 * all run on its clock.
 */
#include "bubbles/BaseCharacter.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Scene.h"

namespace hexpop {
namespace {

class BaseCharacterTest : public ::testing::Test {
protected:
    BaseCharacterTest() {
        engine.scenes().registerScene("Game", [] { return std::make_unique<Scene>("Game"); });
        engine.scenes().load("Game");
        // Loading takes effect only when pending changes are applied; the character is created
        // afterwards so that it belongs to the new scene, which owns it.
        engine.scenes().applyPending();
        character = engine.scenes().current()->createChild<BaseCharacter>();
    }

    const std::string& Art() const { return character->Avatar->artKey(); }
    SkeletonAnimController& Anim() { return *character->AnimController; }

    Engine engine;
    BaseCharacter* character = nullptr;
};

TEST_F(BaseCharacterTest, EachNamedClipShowsItsPicture) {
    struct Case {
        std::string clip;
        const char* art;
    };
    // Clip names are read from the character where it has fields for them, so only the pictures
    // are fixed here.
    for (const Case& c :
         {Case{"idle", "character_idle"}, Case{"lose", "character_lose"},
          Case{character->WinAnims[0], "character_win"}, Case{character->PlaceAnim, "character_place"},
          Case{character->CarryAnimPrefix + "red", "character_carry"}}) {
        Anim().PlayAnim(c.clip, true);
        EXPECT_EQ(Art(), c.art) << c.clip;
        EXPECT_EQ(Anim().currentAnim(), c.clip);
    }
    // A clip the character does not have changes nothing.
    Anim().PlayAnim("dance", true);
    EXPECT_EQ(Anim().currentAnim(), character->CarryAnimPrefix + "red");
}

TEST_F(BaseCharacterTest, AClipThatDoesNotLoopEndsAndTheQueuedOneFollows) {
    int ended = 0;
    Anim().PlayAnim("idle", true);
    Anim().PlayAnim(character->PlaceAnim, false, false, 0, [&] { ++ended; });
    Anim().AddAnimToQueue("idle", true, 0);
    EXPECT_EQ(Art(), "character_place");
    // The place clip is still running at 0.3 seconds and over by 0.5. Its callback fires once, and
    // the queued idle starts without another call.
    engine.runFor(0.3);
    EXPECT_EQ(ended, 0);
    engine.runFor(0.2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Anim().currentAnim(), "idle");
    EXPECT_EQ(Art(), "character_idle");
    // A looping clip plays on.
    engine.runFor(5);
    EXPECT_EQ(Anim().currentAnim(), "idle");
    EXPECT_EQ(ended, 1);
}

TEST_F(BaseCharacterTest, ADelayedClipWaitsAndAReplacedClipEnds) {
    int ended = 0;
    Anim().PlayAnim("lose", true, false, 0, [&] { ++ended; });
    Anim().PlayAnim("idle", true, false, 0.5f);
    // Replacing a clip ends it at once, even a looping one, but the old picture stays until the
    // 0.5 second delay has passed.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Art(), "character_lose");
    engine.runFor(0.55);
    EXPECT_EQ(Art(), "character_idle");
}

TEST_F(BaseCharacterTest, IdleBobsThePictureAndAStillClipPutsItBack) {
    Anim().PlayAnim("idle", true);
    engine.runFor(0.4);
    EXPECT_NE(character->Avatar->localScale(), (Vec2{1, 1}));
    Anim().PlayAnim(character->PlaceAnim, false);
    // No frame runs between the call and this check: the scale is restored when the clip starts,
    // so a half-finished bob cannot stay on a still picture.
    EXPECT_EQ(character->Avatar->localScale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace hexpop
