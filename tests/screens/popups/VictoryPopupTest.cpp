// The win screen's set-up and buttons, and the ball-skin chooser's stepping.
#include "screens/popups/VictoryPopup.h"

#include <gtest/gtest.h>

#include "board/BubbleColorHelper.h"
#include "platform/MemoryStore.h"
#include "platform/ui/UiTestScene.h"
#include "progress/Global.h"
#include "progress/PersistedKeys.h"
#include "screens/popups/ShopUI.h"
#include "screens/widgets/UiSoundRecorder.h"

namespace hexpop {
namespace {

TEST(VictoryPopup, SetsUpStarsScoreBestAndTitle) {
    UiTestScene ui;
    UiSoundRecorder sound;
    auto* popup = ui.canvas->createChild<VictoryPopup>();
    ui.canvas->refreshLayout();
    Global::Level = 12;
    struct Case {
        int rating, score;
        bool best;
        const char* text;
    };
    // Scores are grouped in threes with dots. One popup serves all the cases, so each set-up must
    // also clear the stars and the best mark left by the one before.
    for (Case c : {Case{2, 1234567, true, "1.234.567"}, Case{3, 999, false, "999"}, Case{0, 0, false, "0"}}) {
        popup->SetUp(c.rating, c.score, c.best,
                     {UiClip::SfxRatingStars, UiClip::SfxRatingStars, UiClip::SfxRatingStars});
        popup->ShowUp();
        // Gives the stars time to appear before they are read.
        ui.run(1.5);
        EXPECT_EQ(popup->txtScore->text(), c.text);
        EXPECT_EQ(popup->bestScoreMark->activeSelf(), c.best);
        EXPECT_EQ(popup->txtLevel->text(), "Level 12");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(popup->rate->fillAvatars[i]->activeSelf(), i < c.rating) << "star " << i;
        popup->Hide();
        ui.run(0.4);
    }
    // The three cases light 2 + 3 + 0 = 5 stars.
    EXPECT_GE(sound.count(UiClip::SfxRatingStars), 5) << "each lit star plays its sound";
}

TEST(VictoryPopup, ButtonsRunTheFlow) {
    UiTestScene ui;
    UiSoundRecorder sound;
    auto* popup = ui.canvas->createChild<VictoryPopup>();
    std::vector<std::string> calls;
    popup->nextLevel = [&] { calls.push_back("next"); };
    popup->replay = [&] { calls.push_back("replay"); };
    popup->backToHome = [&] { calls.push_back("home"); };
    ui.canvas->refreshLayout();
    popup->SetUp(3, 100, false, {});
    popup->ShowUp();
    ui.run(0.4);
    // Clicked in turn with no time run between them, so the recorded calls must come in this same
    // order.
    for (UIButtonSimple* b : {popup->btnNext, popup->btnReplay, popup->btnMap})
        ui.input.click(b->position().xy());
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "replay", "home"}));
    // Just one of the three buttons uses the back sound.
    EXPECT_EQ(sound.count(UiClip::SfxBackButton), 1);
}

TEST(ShopUI, StepsThroughTheSetsAndStoresTheChoice) {
    UiTestScene ui;
    MemoryStore store;
    // Has to exist before the shop is used, because the chosen set is handed on to it.
    BubbleColorHelper colours;
    auto* shop = ui.canvas->createChild<ShopUI>(&store);
    ui.frames(1);
    shop->ShowUp();
    ASSERT_EQ(shop->listSprites.size(), 3u);
    EXPECT_FALSE(shop->arrowPrev->activeSelf());
    // Three sets leave room for two steps, 0 to 1 to 2. The other two clicks must do nothing;
    // wrapping round would end on 1.
    for (int i = 0; i < 4; ++i)
        shop->clickNext();
    EXPECT_EQ(shop->indexBallSet, 2);
    EXPECT_FALSE(shop->arrowNext->activeSelf());
    EXPECT_TRUE(shop->arrowPrev->activeSelf());
    EXPECT_EQ(store.GetInt(PersistedKeys::IndexBallSet), 2);
    EXPECT_EQ(shop->ballSet[0]->artKey(), "magic_brick_red");
    // The choice reaches the colours at once, without the shop being closed.
    EXPECT_EQ(colours.colorSprites, shop->listSprites[2].sprite);

    // A second shop on the same store stands in for a later visit and must start from the saved
    // set.
    auto* again = ui.canvas->createChild<ShopUI>(&store, "Again");
    EXPECT_EQ(again->indexBallSet, 2) << "read when created";
}

}  // namespace
}  // namespace hexpop
