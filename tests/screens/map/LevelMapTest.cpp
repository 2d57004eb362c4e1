/*
 * Checks the map's level numbering as plain arithmetic, then drives the built map through
 * MapFixture, whose open call writes the player's progress to the store before the scene is
 * created. Clicks and drags go in at design positions worked out from the nodes, keys and wheel
 * turns go straight to the scene, and the results are read back from the nodes, the popups, the
 * store and Global. Popups and drags need engine time to settle, so the clock is run before their
 * outcome is judged. Pieces are recycled as the map scrolls, so a node is looked up again by its
 * level after each move.
 */
#include <gtest/gtest.h>

#include "screens/map/LevelInfo.h"
#include "screens/map/MapFixture.h"
#include "screens/widgets/QuitAppPopup.h"

namespace hexpop::testing {
namespace {

TEST(LevelMapNumbering, PiecesHoldThirteenThirteenTwelveTwelveLevels) {
    // The pattern repeats every four pieces, 13 + 13 + 12 + 12 = 50 levels. Piece 41 is ten whole
    // rounds and one piece more, 10 * 50 + 13 = 513. A piece below the first, such as -3, has no
    // levels under it.
    const std::pair<int, int> below[] = {{-3, 0}, {0, 0},  {1, 13}, {2, 26},
                                         {3, 38}, {4, 50}, {5, 63}, {41, 513}};
    for (auto [piece, levels] : below)
        EXPECT_EQ(UI_InfiniteScroll::LevelsBelow(piece), levels) << "piece " << piece;
    struct Case {
        int level, piece, place;
    };
    // The pairs sit on both sides of each piece's edge. For 1234, 24 rounds take 1200 levels and
    // 96 pieces; the 34th level of the next round is past 13 + 13 = 26, so it is place 8 of piece
    // 98.
    for (Case c :
         {Case{1, 0, 1}, Case{13, 0, 13}, Case{14, 1, 1}, Case{26, 1, 13}, Case{27, 2, 1}, Case{38, 2, 12},
          Case{39, 3, 1}, Case{50, 3, 12}, Case{51, 4, 1}, Case{100, 7, 12}, Case{1234, 98, 8}}) {
        auto [piece, place] = UI_InfiniteScroll::PieceOf(c.level);
        EXPECT_EQ(piece, c.piece) << "level " << c.level;
        EXPECT_EQ(place, c.place) << "level " << c.level;
    }
    // The first five levels share one resting position, and the map starts to move up only from
    // level 6.
    EXPECT_FLOAT_EQ(UI_InfiniteScroll::EndPosY(1), -500);
    EXPECT_FLOAT_EQ(UI_InfiniteScroll::EndPosY(5), -500);
    EXPECT_FLOAT_EQ(UI_InfiniteScroll::EndPosY(6), 1972 - 1972);
    EXPECT_FLOAT_EQ(UI_InfiniteScroll::EndPosY(20), 2172);
    // Numbers are padded to two digits and grow freely beyond that.
    EXPECT_EQ(LevelNode::LevelText(7), "07");
    EXPECT_EQ(LevelNode::LevelText(99), "99");
    EXPECT_EQ(LevelNode::LevelText(100), "100");
}

TEST_F(MapFixture, ANewPlayerSeesLevelOneOpenWithTheAvatarAndTheRestLocked) {
    open(1, 1);
    EXPECT_EQ(scroller().indexMap, 0);
    EXPECT_FLOAT_EQ(scroller().endPosY, -500);
    // Elsewhere the scroll is the negative of endPosY, which would be 500 here; the lower stop
    // wins and holds it at 100.
    EXPECT_FLOAT_EQ(ui().scrollView->scroll(), 100) << "held 100 units below the bottom of level 1";
    LevelNode* one = nodeOf(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->txtLevel->text(), "01");
    EXPECT_EQ(one->Avatar->artKey(), one->sprtPassed);
    EXPECT_FALSE(one->rateStar->activeSelf());
    EXPECT_EQ(scroller().characterLevel->parent(), one);
    EXPECT_TRUE(scroller().characterLevel->isActive());
    LevelNode* two = nodeOf(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Avatar->artKey(), two->sprtGray);
    // A closed level is locked by having no press handler, so a tap on it has nothing to run.
    EXPECT_TRUE(two->buttonLevel->onPress.empty());
    // Level 13 ends the first piece and 14 begins the second.
    ASSERT_NE(nodeOf(13), nullptr);
    ASSERT_NE(nodeOf(14), nullptr);
    EXPECT_EQ(nodeOf(13)->parent(), scroller().items[0]);
    EXPECT_EQ(nodeOf(14)->parent(), scroller().items[1]);
    EXPECT_EQ(store.GetInt(PersistedKeys::CurrentScene), 1);
    // On screen, level 1 is near the bottom.
    Vec2 at = screenOf(*one);
    EXPECT_GT(at.y, 60);
    EXPECT_LT(at.y, 500);
}

TEST_F(MapFixture, NodesShowTheirStarsAndOnlyOpenLevelsOpenTheInfo) {
    // The ratings go into the store before open, so that they are there when the nodes are built.
    store.SetInt(PersistedKeys::RateLevel(3), 2);
    store.SetInt(PersistedKeys::RateLevel(4), 0);
    open(6, 5);
    LevelNode* three = nodeOf(3);
    ASSERT_NE(three, nullptr);
    ASSERT_TRUE(three->rateStar->activeSelf());
    EXPECT_TRUE(three->rateStar->child(0)->activeSelf());
    EXPECT_TRUE(three->rateStar->child(1)->activeSelf());
    EXPECT_FALSE(three->rateStar->child(2)->activeSelf());
    EXPECT_FALSE(nodeOf(4)->rateStar->activeSelf()) << "a level lost once shows no stars";
    // Level 6 ("levelpass") can be chosen but looks grey; level 7 is closed.
    EXPECT_EQ(nodeOf(6)->Avatar->artKey(), nodeOf(6)->sprtGray);
    // The look and the lock are separate: grey art alone does not mean that a level is closed.
    EXPECT_FALSE(nodeOf(6)->buttonLevel->onPress.empty());
    EXPECT_EQ(nodeOf(5)->Avatar->artKey(), nodeOf(5)->sprtPassed);

    ui().input().click(screenOf(*nodeOf(7)));
    // Long enough for a popup to open, so the next check cannot pass just because it looked too
    // early.
    engine.runFor(0.5);
    EXPECT_FALSE(ui().lvInfoPopup->isOpen());

    ui().input().click(screenOf(*nodeOf(3)));
    engine.runFor(0.5);
    ASSERT_TRUE(ui().lvInfoPopup->isOpen());
    EXPECT_EQ(Global::Level, 3);
    EXPECT_EQ(ui().lvInfoPopup->txtLevel->text(), "Level 3");
    EXPECT_TRUE(ui().lvInfoPopup->tutorial->activeSelf());
    // A second node while the info is up does nothing.
    ui().input().click(screenOf(*nodeOf(1)));
    // Level 1 is open too, so a press that got through would have changed Global::Level to 1.
    EXPECT_EQ(Global::Level, 3);
}

TEST_F(MapFixture, PlayStartsTheChosenLevelBehindTheSwitchOverlayOnce) {
    open(2, 2);
    int created = 0;
    // Registered after open, which registers a plain Game scene of its own under the same name;
    // this one has to come last for the count to work.
    engine.scenes().registerScene(SceneNames::Game, [&created] {
        ++created;
        return std::make_unique<Scene>(SceneNames::Game);
    });
    ui().input().click(screenOf(*nodeOf(2)));
    engine.runFor(0.6);
    ASSERT_TRUE(ui().lvInfoPopup->isOpen());
    // Measured once while the popup is up, so both clicks land on the same point whatever the
    // first one sets going.
    const Vec2 play = screenOf(*ui().lvInfoPopup->PlayButton);
    ui().input().click(play);
    ui().input().click(play);
    engine.runFor(1);
    EXPECT_EQ(engine.scenes().currentName(), SceneNames::Game);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Global::Level, 2);
}

TEST_F(MapFixture, EveryLevelOpensWhenTheSwitchUnlocksThem) {
    // Set before open because the nodes get their handlers while the map is built. The flag is
    // global, and the fixture's TearDown puts it back.
    Global::isUnlockLevel = true;
    open(1, 1);
    ui().OnLevelSelect(11, -1);
    EXPECT_EQ(Global::Level, 11);
    EXPECT_FALSE(ui().lvInfoPopup->tutorial->activeSelf());
    EXPECT_TRUE(ui().lvInfoPopup->arrGO[0]->activeSelf());
    // Level 9 has a handler although the highest open level in the store is 1.
    EXPECT_FALSE(nodeOf(9)->buttonLevel->onPress.empty());
}

TEST_F(MapFixture, OpensScrolledToTheCurrentLevelFarUpTheMap) {
    for (int current : {20, 1234}) {
        SCOPED_TRACE(current);
        open(current, current);
        auto [piece, place] = UI_InfiniteScroll::PieceOf(current);
        // Level 20 lies in piece 1, which holds 14 to 26, and level 1234 in piece 98.
        EXPECT_EQ(scroller().indexMap, piece);
        EXPECT_FLOAT_EQ(ui().scrollView->scroll(), -UI_InfiniteScroll::EndPosY(current));
        LevelNode* node = nodeOf(current);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->txtLevel->text(), std::to_string(current));
        EXPECT_EQ(scroller().characterLevel->parent(), node);
        EXPECT_LT(Vec2::distance(screenOf(*scroller().characterLevel), screenOf(*node)), 1)
            << "the avatar stands on it";
        Vec2 at = screenOf(*node);
        EXPECT_GT(at.y, 100);
        EXPECT_LT(at.y, 1180);
        // Every piece is labelled for its place: the node above is the next level, on any piece.
        EXPECT_NE(nodeOf(current + 1), nullptr);
        // The scene goes before the data it was opened with, and the next turn's open makes both
        // afresh.
        engine.scenes().unload();
        data.reset();
    }
}

TEST_F(MapFixture, ScrollingUpRecyclesThePiecesForEverAndDownStopsBelowLevelOne) {
    open(1, 1);
    // Climb 200 pieces with the page key's steps, checking the labels at every stop.
    for (int step = 0; step < 40; ++step) {
        // Scroll falls as the map climbs. A piece is 1972 high, so 9860 is five pieces and 40
        // steps make 200.
        scroller().scrollToInSteps(ui().scrollView->scroll() - 9860);
        for (IndexNode* piece : scroller().items) {
            const int first = UI_InfiniteScroll::LevelsBelow(piece->index) + 1;
            auto* node = dynamic_cast<LevelNode*>(piece->child(0));
            // A piece with a negative index lies below level 1 and has no first level to compare.
            if (piece->index >= 0) {
                EXPECT_EQ(node->Level, first);
            }
        }
    }
    const float y = ui().scrollView->scroll();
    // From 100, forty steps of 9860 lead to -394300.
    EXPECT_LT(y, -390000);
    int shown = 0;
    for (IndexNode* piece : scroller().items) {
        float centre = screenOf(*piece).y;
        // Half a piece is 986, so a piece touches the 1280-high screen while its centre is less
        // than that beyond either edge.
        if (centre > -986 && centre < 1280 + 986) ++shown;
        EXPECT_GE(piece->index, 0);
    }
    EXPECT_GE(shown, 1);
    EXPECT_FALSE(scroller().characterLevel->activeSelf()) << "the avatar stays with level 1";

    scroller().scrollToInSteps(5000);
    // 5000 is far past the bottom, so the scroll stops at the limit.
    EXPECT_FLOAT_EQ(ui().scrollView->scroll(), UI_InfiniteScroll::kLowestScroll);
    ASSERT_NE(nodeOf(1), nullptr);
    EXPECT_TRUE(scroller().characterLevel->activeSelf());
}

TEST_F(MapFixture, ADragThatStartsOnANodeScrollsTheMapAndOpensNothing) {
    open(20, 20);
    const float before = ui().scrollView->scroll();
    const Vec2 from = screenOf(*nodeOf(20));
    // Design y grows upward, so taking 400 away moves the finger down.
    ui().input().drag(from, from - Vec2{0, 400}, 10);
    engine.runFor(0.6);
    EXPECT_LT(ui().scrollView->scroll(), before - 350)
        << "the finger pulled the map down: higher levels come in";
    EXPECT_FALSE(ui().lvInfoPopup->isOpen());
    // The wheel and the page keys move it too; Home goes to the bottom, End back to the level.
    InputEvent wheel;
    wheel.type = InputType::Wheel;
    wheel.wheel = -2;
    const float held = ui().scrollView->scroll();
    scene().handleInput(wheel);
    // One wheel unit is worth 160, and a negative turn moves towards the lower levels.
    EXPECT_FLOAT_EQ(ui().scrollView->scroll(), held + 320);
    InputEvent key;
    key.type = InputType::Key;
    key.key = NavigationKey::Home;
    scene().handleInput(key);
    EXPECT_FLOAT_EQ(ui().scrollView->scroll(), UI_InfiniteScroll::kLowestScroll);
    EXPECT_NE(nodeOf(1), nullptr);
    key.key = NavigationKey::End;
    scene().handleInput(key);
    EXPECT_FLOAT_EQ(ui().scrollView->scroll(), -UI_InfiniteScroll::EndPosY(20));
    EXPECT_NE(nodeOf(20), nullptr);
}

TEST_F(MapFixture, TheBackKeyClosesWhatIsOpenThenAsksAndYesQuitsWithTheDataSaved) {
    open(3, 3);
    ui().OnLevelSelect(2, -1);
    engine.runFor(0.5);
    ASSERT_TRUE(ui().lvInfoPopup->isOpen());
    InputEvent back;
    back.type = InputType::Back;
    scene().handleInput(back);
    engine.runFor(0.5);
    EXPECT_FALSE(ui().lvInfoPopup->isOpen());
    scene().handleInput(back);
    engine.runFor(0.5);
    ASSERT_TRUE(ui().confirmPopup->isOpen());
    EXPECT_FALSE(engine.scenes().quitRequested());
    // Counted before the press, so that only a flush made by quitting satisfies the check below.
    const int flushes = store.flushCount();
    ui().confirmPopup->btnYes->onPress.invoke();
    EXPECT_TRUE(engine.scenes().quitRequested());
    EXPECT_GT(store.flushCount(), flushes);
    EXPECT_EQ(store.unflushedWrites(), 0);
}

TEST_F(MapFixture, TheSecondLaunchAsksForARatingOnceBeforeTheQuitQuestion) {
    store.SetInt(PersistedKeys::CountOpenGames, 2);
    open(3, 3);
    InputEvent back;
    back.type = InputType::Back;
    scene().handleInput(back);
    engine.runFor(0.5);
    // Checked for null first, since the next line reads through the pointer.
    ASSERT_NE(ui().rateGamePopup, nullptr);
    EXPECT_TRUE(ui().rateGamePopup->isOpen());
    EXPECT_FALSE(ui().confirmPopup->isOpen());
    // Showing the prompt moves the count from 2 to 3, and the later back key goes on to the quit
    // question.
    EXPECT_EQ(store.GetInt(PersistedKeys::CountOpenGames), 3);
    scene().handleInput(back);  // closes the prompt
    engine.runFor(0.5);
    scene().handleInput(back);
    engine.runFor(0.5);
    EXPECT_FALSE(ui().rateGamePopup->isOpen());
    EXPECT_TRUE(ui().confirmPopup->isOpen()) << "asked once, then the quit question";
}

}  // namespace
}  // namespace hexpop::testing
