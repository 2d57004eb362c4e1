// The first two levels' lessons on the real HUD over the real board, driven by the player's taps.
#include <gtest/gtest.h>

#include <tuple>

#include "app/AppContext.h"
#include "app/HeadlessGame.h"
#include "app/SceneDrawing.h"
#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameScene.h"
#include "platform/TempFolder.h"
#include "platform/render/HeadlessRenderer.h"
#include "progress/Global.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/PowerBarHud.h"
#include "screens/tutorials/Tutorial.h"
#include "screens/tutorials/TutorialPopup.h"
#include "screens/tutorials/Tuttorial2.h"
#include "screens/tutorials/Tuttorial3.h"
#include "screens/tutorials/Tuttorial4.h"
#include "screens/tutorials/Tuttorial5.h"
#include "shooter/CannonController.h"
#include "shooter/TouchPad.h"

namespace hexpop {
namespace {

// Runs one level headless with the player's HUD on it. If the app can't be created, app stays null
// and the constructor returns early, so a test must assert play.app before it uses engine() or
// hud. The folder is declared before the app because members are destroyed in reverse order: the
// app goes first, while its folder object still exists.
struct LevelOnHud {
    explicit LevelOnHud(int level) {
        std::string error;
        app = app::AppContext::create({folder.path().string(), HEXPOP_SOURCE_ASSETS}, app::AudioMode::Silent,
                                      false, error);
        if (!app) return;
        // The level is set before the scene is loaded, so code that reads it while the scene
        // starts up already finds the requested number.
        Global::Level = level;
        Engine& engine = app->engine();
        engine.scenes().registerScene(GameScene::kName, [this] {
            GameSceneSetup setup;
            // The scene asks for its HUD through this callback, which also keeps a plain pointer
            // for the tests. hud is null until the callback has run.
            setup.makeHud = [this](Node& scene) -> GameHud* { return hud = &GameUI::create(scene); };
            return std::make_unique<GameScene>(std::move(setup));
        });
        engine.scenes().load(GameScene::kName);
        // The pending switch is applied at once, so the scene is current when the constructor
        // returns, with no frame run yet.
        engine.scenes().applyPending();
    }
    // The body of a destructor runs before the members go, so the scene is unloaded while the app
    // is still whole. The check covers a failed creation.
    ~LevelOnHud() {
        if (app) app->engine().scenes().unload();
    }
    // Sends a press and a release of the same pointer at one point straight to the current scene.
    // No frame runs in between, so a test sees just what the input handlers did.
    void tap(Vec2 design) {
        for (InputType type : {InputType::PointerDown, InputType::PointerUp}) {
            InputEvent event;
            event.type = type;
            event.pointer = 1;
            event.design = design;
            event.pressed = type == InputType::PointerDown;
            app->engine().scenes().current()->handleInput(event);
        }
    }
    Engine& engine() { return app->engine(); }

    testing::TempFolder folder;
    std::unique_ptr<app::AppContext> app;
    GameUI* hud = nullptr;
};

TEST(Tutorial, LevelOneLightsTheLowestMatchingBubbleAndATapOnItsRingFires) {
    LevelOnHud play(1);
    ASSERT_TRUE(play.app);
    play.engine().runFor(2.5);
    ASSERT_NE(play.hud->tutorial4, nullptr);
    Tuttorial4& lesson = *play.hud->tutorial4;
    ASSERT_TRUE(lesson.activeSelf());
    BaseBubble* marked = lesson.markedBubble();
    ASSERT_NE(marked, nullptr);
    CannonController& cannon = *CannonController::Instance;
    EXPECT_EQ(marked->GetColor(), cannon.currentBall()->GetColor());
    // Design y points up, so no bubble of the marked colour may have a smaller y. Equal heights
    // pass, which allows several matches in the lowest row.
    for (BaseBubble* b : BubbleController::Instance->bubblesList)
        if (b->GetColor() == marked->GetColor()) {
            EXPECT_GE(b->position().y, marked->position().y);
        }
    EXPECT_FALSE(TouchPad::Instance->activeSelf()) << "the pad is off while the lesson points";

    // The cover lies among the bubbles: the lit one above it, the rest below.
    Node* cover = cannon.coverBGForTut;
    ASSERT_TRUE(cover->activeSelf());
    EXPECT_EQ(cover->parent(), marked->parent());
    EXPECT_GT(marked->drawOrder(), cover->drawOrder());
    for (BaseBubble* b : BubbleController::Instance->bubblesList)
        if (b != marked) {
            EXPECT_LT(b->drawOrder(), cover->drawOrder());
        }

    play.engine().runFor(1.0);
    // The cover darkens the sky; the lit bubble stays bright.
    HeadlessRenderer target(450, 800);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(std::filesystem::path(HEXPOP_SOURCE_ASSETS) / "art");
    // Both pictures go to the same target, so pixels of the first must be copied out before the
    // second draw replaces them.
    auto draw = [&] {
        app::drawSceneViews(target.renderer(), *play.app->engine().scenes().current(), 450, 800);
    };
    draw();
    const Color sky = target.pixel(30, 400);
    // The 720 by 1280 design screen shrinks by 0.625 to 450 by 800, and pixel rows count from the
    // top. A bubble at design (360, 960) becomes (225, 600) and is read at column 225, row 200.
    const Vec2 lit = play.hud->tutorial4->toScreen(marked->position()) * (450.0f / 720.0f);
    const Color bubble = target.pixel(static_cast<int>(lit.x), 800 - static_cast<int>(lit.y));
    // A second picture without the cover gives the colours to compare with. The cover goes back on
    // afterwards because the end of the test expects it to be active.
    cover->setActive(false);
    draw();
    const Color bareSky = target.pixel(30, 400);
    const Color bareBubble = target.pixel(static_cast<int>(lit.x), 800 - static_cast<int>(lit.y));
    cover->setActive(true);
    // The sums of the channels are compared: a bare sky adding up to 2.0 must come out below 1.2
    // under the cover.
    EXPECT_LT(sky.r + sky.g + sky.b, 0.6f * (bareSky.r + bareSky.g + bareSky.b));
    EXPECT_NEAR(bubble.b, bareBubble.b, 0.05f) << "the lit bubble is drawn above the cover";
    std::optional<Vec2> ring = Tutorial::TapPoint();
    ASSERT_TRUE(ring);
    // The count is taken just before the tap and checked with no frame in between, so the shot
    // must be fired by the tap's own handling.
    const int shots = cannon.shotIndex;
    play.tap(*ring);
    EXPECT_EQ(cannon.shotIndex, shots + 1);
    EXPECT_FALSE(lesson.activeSelf());
    EXPECT_TRUE(TouchPad::Instance->activeSelf());
    EXPECT_TRUE(cover->activeSelf()) << "the next ball's matches stay lit until the player's shot";
}

TEST(Tutorial, LevelTwoPointsAtTheBagAndOpensItByItselfAfterFiveSeconds) {
    LevelOnHud play(2);
    ASSERT_TRUE(play.app);
    play.engine().runFor(2.5);
    ASSERT_NE(play.hud->tutorial5, nullptr);
    Tuttorial5& lesson = *play.hud->tutorial5;
    ASSERT_TRUE(lesson.activeSelf());
    EXPECT_FALSE(play.hud->powerBarHud->bagButton->isInteractable());
    // No tap is sent here. The lesson is already up at 2.5 s, so a five-second wait is over by 7.5
    // s, one second before the checks at 8.5 s.
    play.engine().runFor(6.0);
    EXPECT_FALSE(lesson.activeSelf());
    EXPECT_TRUE(play.hud->powerBarHud->bagButton->isInteractable());
    EXPECT_TRUE(TouchPad::Instance->activeSelf());
}

// At 3 s, later than the moment when the first two levels already have their lessons, both
// pointers are still null. That makes level three a clear stage for the tests below, which call up
// a lesson by hand.
TEST(Tutorial, LevelThreeTeachesNothing) {
    LevelOnHud play(3);
    ASSERT_TRUE(play.app);
    play.engine().runFor(3.0);
    EXPECT_EQ(play.hud->tutorial4, nullptr);
    EXPECT_EQ(play.hud->tutorial5, nullptr);
}

TEST(Tutorial, TheBotFinishesBothLessonsThroughTheScreen) {
    // A fresh folder and app for every level keep the progress of the first run out of the second.
    for (int level : {1, 2}) {
        testing::TempFolder folder;
        std::string error;
        auto app = app::AppContext::create({folder.path().string(), HEXPOP_SOURCE_ASSETS},
                                           app::AudioMode::Silent, false, error);
        ASSERT_TRUE(app) << error;
        app::HeadlessGameOptions options;
        options.level = level;
        options.playerHud = true;
        options.maxSeconds = 12;
        app::HeadlessGame play(*app, options);
        ASSERT_TRUE(play.start(error)) << error;
        app->engine().runFor(12.0);
        EXPECT_FALSE(Tutorial::Showing()) << "level " << level;
        // A lesson's tap on level one fires a single shot, so a count of two shows that play went
        // on after it.
        EXPECT_GE(CannonController::Instance->shotIndex, 2) << "level " << level << ": the bot plays on";
    }
}

TEST(Tutorial, TheTargetsLessonLightsEveryTargetAndPointsAtTheFirstTwoForFourSeconds) {
    LevelOnHud play(3);
    ASSERT_TRUE(play.app);
    play.engine().runFor(2.5);
    // The shipped levels use other target kinds; two bubbles far apart on the board become targets.
    std::vector<BaseBubble*>& board = BubbleController::Instance->bubblesList;
    // With ten bubbles or more, index 2 and the third from the end are different: at ten they are
    // 2 and 7.
    ASSERT_GE(board.size(), 10u);
    // This is a copy in board order. The lesson's list is compared with it element by element, so
    // the order of the targets counts too.
    const std::vector<BaseBubble*> targets{board[2], board[board.size() - 3]};
    for (BaseBubble* b : targets)
        b->data.Type = BubbleType::Target;
    // The bubble types are changed before this call, because listTarget is checked straight after
    // it, with no frame run.
    play.hud->ShowTutPopup2();
    Tuttorial2& lesson = *play.hud->tutorial2;
    EXPECT_EQ(lesson.listTarget, targets);
    for (BaseBubble* b : targets)
        EXPECT_EQ(b->drawOrder(), 8);
    // One world unit is 640 design units; hands stand from the screen's middle.
    auto handAt = [&](BaseBubble* b, Vec2 offset) {
        // An offset of (0.15, -0.05) becomes (96, -32) design units, and (0.15, -0.1) becomes (96,
        // -64). Taking away (360, 640) then turns a position measured from the corner into one
        // measured from the middle.
        return lesson.toScreen(b->position()) + offset * 640.0f - Vec2{360, 640};
    };
    for (auto [hand, target, offset] : {std::tuple{lesson.hand1, targets[0], Vec2{0.15f, -0.05f}},
                                        std::tuple{lesson.hand2, targets[1], Vec2{0.15f, -0.1f}}}) {
        const Vec2 want = handAt(target, offset);
        EXPECT_NEAR(hand->anchoredPosition().x, want.x, 1.0f);
        EXPECT_NEAR(hand->anchoredPosition().y, want.y, 1.0f);
    }
    play.engine().runFor(0.2);
    EXPECT_NEAR(lesson.alpha(), 1, 1e-3);
    // This check falls at 4.2 s, when the lesson is still fading and its targets must stay raised.
    // The next one, at 4.85 s, finds it switched off and the draw orders put back.
    play.engine().runFor(4.0);
    EXPECT_TRUE(lesson.activeSelf()) << "fading out";
    EXPECT_EQ(targets[0]->drawOrder(), 8);
    play.engine().runFor(0.65);
    EXPECT_FALSE(lesson.activeSelf());
    for (BaseBubble* b : targets)
        EXPECT_LT(b->drawOrder(), 8) << "back among the board's bubbles";
}

TEST(Tutorial, TheNoteBeforeTheFirstLessonStartsItOnOK) {
    LevelOnHud play(3);
    ASSERT_TRUE(play.app);
    play.engine().runFor(2.5);
    play.hud->ShowTutPopup3();
    play.engine().runFor(0.4);
    EXPECT_EQ(play.hud->tutorial4, nullptr);
    // The first lesson doesn't exist before this tap. It is checked with no frame in between,
    // while the note is still on its way out.
    play.tap(play.hud->tutorial3->btnOK->position().xy());
    ASSERT_NE(play.hud->tutorial4, nullptr);
    EXPECT_TRUE(play.hud->tutorial4->activeSelf());
    EXPECT_TRUE(play.hud->tutorial3->isHiding());
}

TEST(Tutorial, TheLightningDialogLoadsTheLightningBallIntoTheCannon) {
    LevelOnHud play(3);
    ASSERT_TRUE(play.app);
    play.engine().runFor(2.5);
    CannonController& cannon = *CannonController::Instance;
    // If the cannon already held a lightning ball, the last check would pass without the dialog
    // doing anything.
    ASSERT_NE(cannon.currentBall()->GetDataType(), BubbleType::LightBullet);
    play.hud->ShowLightBulletTutorial();
    play.engine().runFor(0.4);
    // The reference is read again after the dialog has closed, so closing must switch the dialog
    // off and not destroy it.
    TutorialPopup& dialog = *play.hud->lightBulletTutorial;
    play.tap(dialog.btnOK->position().xy());
    play.engine().runFor(1.0);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(cannon.currentBall()->GetDataType(), BubbleType::LightBullet);
}

}  // namespace
}  // namespace hexpop
