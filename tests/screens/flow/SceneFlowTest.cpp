// The way through the scenes, headless: splash, preload, the first screen, the home screen's
// buttons, the quit question, and the skin a level starts with.
#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "app/GameScenes.h"
#include "app/HeadlessGame.h"
#include "board/BubbleColorHelper.h"
#include "board/GeneralController.h"
#include "platform/OpenUrl.h"
#include "platform/TempFolder.h"
#include "progress/Global.h"
#include "progress/PersistedKeys.h"
#include "screens/flow/SceneNames.h"
#include "screens/home/HomeScene.h"
#include "screens/home/HomeUI.h"
#include "screens/home/OutsideLinks.h"
#include "screens/widgets/QuitAppPopup.h"

namespace hexpop {
namespace {

class SceneFlow : public ::testing::Test {
protected:
    // Every test gets its own app with the game's scenes registered, and a URL opener that notes
    // each address instead of opening it.
    void SetUp() override {
        std::string error;
        app = app::AppContext::create({"", HEXPOP_SOURCE_ASSETS}, app::AudioMode::Silent, false, error);
        ASSERT_TRUE(app) << error;
        app::RegisterGameScenes(engine().scenes(), {});
        SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The opener captures this fixture, so it must be removed before the fixture is destroyed.
        SetUrlOpener({});
        // A static flag outlives the test and would otherwise send the next launch to the home
        // screen.
        Global::isActiveHomeScene = false;
        // TearDown also runs when SetUp stopped at a failed assertion, and app may then be null.
        if (app) engine().scenes().unload();
    }
    Engine& engine() { return app->engine(); }
    // Enters the splash scene at once, then gives the game one virtual second to pass through
    // preload to its first screen.
    void launch() {
        engine().scenes().load(SceneNames::Splash);
        engine().scenes().applyPending();
        engine().runFor(1);
    }
    // Needs the home scene to be current, since the result of the cast is used directly.
    HomeUI& home() { return *dynamic_cast<HomeScene*>(engine().scenes().current())->ui(); }

    std::unique_ptr<app::AppContext> app;
    std::vector<std::string> opened;
};

TEST_F(SceneFlow, TheFirstLaunchIsCountedAndOpensTheMapOrTheHomeScreenWhenAsked) {
    launch();
    EXPECT_EQ(engine().scenes().currentName(), SceneNames::Map);
    EXPECT_EQ(app->store().GetInt(PersistedKeys::CountOpenGames), 1);
    EXPECT_FALSE(Global::isLongScreen) << "the 720 x 1280 frame is 0.5625 wide for its height";

    Global::isActiveHomeScene = true;
    // Launches again on the same app and store, so the count of opened games goes on from 1 to 2
    // while the flag changes the first screen.
    launch();
    EXPECT_EQ(engine().scenes().currentName(), SceneNames::Home);
    EXPECT_EQ(app->store().GetInt(PersistedKeys::CountOpenGames), 2);
}

TEST_F(SceneFlow, TheHomeScreenPlaysOnceOpensItsLinksAndAsksBeforeQuitting) {
    Global::isActiveHomeScene = true;
    launch();
    engine().runFor(2);  // the intro motions
    // The play button must have come to rest at its fixed place once the intro is over.
    EXPECT_FLOAT_EQ(home().playBtn->anchoredPosition().y, HomeUI::kPlayPosition.y);
    EXPECT_FALSE(home().btnMapEditor->activeSelf()) << "players do not see the authoring buttons";

    home().OnMoreGamesButton();
    home().OnFollowFBButton();
    EXPECT_EQ(opened, (std::vector<std::string>{OutsideLinks::DeveloperPage, OutsideLinks::SocialPage}));

    InputEvent back;
    back.type = InputType::Back;
    // Back goes in through the scene's input handler, so the path from the key to the quit
    // question is covered too.
    engine().scenes().current()->handleInput(back);
    engine().runFor(0.5);
    ASSERT_TRUE(home().confirmPopup->isOpen());
    // Answering no must close the question without a quit request being left behind.
    home().confirmPopup->btnNo->onPress.invoke();
    engine().runFor(0.5);
    EXPECT_FALSE(home().confirmPopup->isOpen());
    EXPECT_FALSE(engine().scenes().quitRequested());

    // Two presses of play: one switch to the map.
    home().OnTapToStart();
    // The second press comes before any frame has run, while the first switch is still waiting.
    home().OnTapToStart();
    engine().runFor(1);
    EXPECT_EQ(engine().scenes().currentName(), SceneNames::Map);
}

TEST_F(SceneFlow, TheEditorButtonsLoadTheirScenesAndDoNothingInABuildWithout) {
    Global::isActiveHomeScene = true;
    launch();
    home().OnPatternEditorClick();
    // The request is checked but not carried out, so the editor scene itself is not built here.
    EXPECT_TRUE(engine().scenes().hasPending()) << "the pattern editor is asked for";

    // A game without the editors: the home screen stays.
    Engine bare;
    // Home is the one scene this engine knows, so the editor buttons ask for scenes that are not
    // registered.
    bare.scenes().registerScene(SceneNames::Home, [] { return std::make_unique<HomeScene>(); });
    bare.scenes().load(SceneNames::Home);
    bare.scenes().applyPending();
    auto* scene = dynamic_cast<HomeScene*>(bare.scenes().current());
    ASSERT_NE(scene, nullptr);
    scene->ui()->OnMapEditorClick();
    scene->ui()->OnGenLevelEditorClick();
    EXPECT_FALSE(bare.scenes().hasPending());
    // A frame passes so that a wrongly accepted request would show as a change of scene.
    bare.runFrames(1);
    EXPECT_EQ(bare.scenes().currentName(), SceneNames::Home);
}

TEST_F(SceneFlow, ALevelStartsWithTheBallSkinThePlayerChose) {
    ASSERT_NE(GeneralController::Instance, nullptr);
    // Set before the game starts, because the level takes its ball pictures from this list. Blue
    // stands at index 1, so the last check, where Red gives "bubble_blue", shows that a colour
    // picks its picture by position and not by name.
    GeneralController::Instance->spritesBallSet = {"", "bubble_blue", "bubble_red", "bubble_orange",
                                                   "bubble_green", "bubble_cyan", "bubble_purple"};
    app::HeadlessGameOptions options;
    options.bot.clear();
    app::HeadlessGame game(*app, options);
    std::string error;
    ASSERT_TRUE(game.start(error)) << error;
    engine().runFrames(2);
    ASSERT_NE(BubbleColorHelper::Instance, nullptr);
    EXPECT_EQ(BubbleColorHelper::Instance->colorSprites, GeneralController::Instance->spritesBallSet);
    EXPECT_EQ(BubbleColorHelper::Instance->GetBubbleColorSprite(BubbleColor::Red), "bubble_blue");
}

}  // namespace
}  // namespace hexpop
