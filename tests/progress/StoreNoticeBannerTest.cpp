// The store's notice reaches the player: a banner that shows each new notice for a while, and a game
// that starts, plays and says so on screen when its data folder cannot be written.
#include "progress/StoreNoticeBanner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/AppContext.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"
#include "platform/TempFolder.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Canvas.h"
#include "progress/Global.h"
#include "screens/hud/GameUI.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

TEST(StoreNoticeBanner, ShowsEachNewNoticeForAWhile) {
    Canvas canvas("UI");
    std::string notice;
    // The banner asks the callback for the current text, and the callback captures notice by
    // reference, so assigning the string is how the test raises a notice.
    StoreNoticeBanner& banner = StoreNoticeBanner::attach(canvas, [&] { return notice; });
    banner.update(0.1f);
    EXPECT_EQ(banner.shown(), "");
    notice = "Your progress cannot be saved";
    banner.update(0.1f);
    EXPECT_EQ(banner.shown(), notice);
    // 70 steps of 0.1 s make 7 s, with the notice still up; 20 more make 9 s, and it is gone. The
    // callback returns the same text throughout, so the banner must remember what it has already
    // shown.
    for (int i = 0; i < 70; ++i)
        banner.update(0.1f);
    EXPECT_EQ(banner.shown(), notice);
    for (int i = 0; i < 20; ++i)
        banner.update(0.1f);
    EXPECT_EQ(banner.shown(), "") << "a notice goes away after a few seconds";
    notice = "The save file was damaged";
    banner.update(0.1f);
    EXPECT_EQ(banner.shown(), notice) << "a new notice shows again";
}

TEST(StoreNoticeBanner, AGameWhoseDataFolderCannotBeWrittenPlaysAndSaysSo) {
    testing::TempFolder folder;
    // A plain file occupies the path, so no folder can be made there, whatever rights the test
    // runs with.
    const fs::path notAFolder = folder / "data";
    std::ofstream(notAFolder) << "a file where the data folder should be";
    std::string error;
    auto app = app::AppContext::create({notAFolder.string(), HEXPOP_SOURCE_ASSETS}, app::AudioMode::Silent,
                                       true, error);
    ASSERT_TRUE(app) << error;
    EXPECT_NE(app->store().notice().find("Your progress cannot be saved"), std::string::npos);

    Global::Level = 1;
    GameUI* hud = nullptr;
    Engine& engine = app->engine();
    // hud stays null until the scene is built and calls makeHud, which is why it is checked only
    // after the scene has run.
    engine.scenes().registerScene(GameScene::kName, [&hud] {
        GameSceneSetup setup;
        setup.makeHud = [&hud](Node& scene) -> GameHud* { return hud = &GameUI::create(scene); };
        return std::make_unique<GameScene>(std::move(setup));
    });
    engine.scenes().load(GameScene::kName);
    // load only asks for the scene; this carries out the switch at once.
    engine.scenes().applyPending();
    engine.runFor(2.0);
    ASSERT_NE(hud, nullptr);
    auto* banner = dynamic_cast<StoreNoticeBanner*>(hud->findDeep("StoreNotice"));
    ASSERT_NE(banner, nullptr);
    // After 2 s of play the notice is still within the time the banner keeps it up.
    EXPECT_EQ(banner->shown(), app->store().notice());
    ASSERT_NE(GameController::instance, nullptr);
    EXPECT_TRUE(GameController::instance->hasGame());

    // The picture is an extra for people to look at; without the variable the test ends with the
    // checks above.
    if (const char* keep = std::getenv("HEXPOP_SHOT_DIR")) {
        HeadlessRenderer target(540, 960);
        target.renderer().setArtFolder(fs::path(HEXPOP_SOURCE_ASSETS) / "art");
        auto* scene = dynamic_cast<GameScene*>(engine.scenes().current());
        hud->refreshLayout();
        Renderer& r = target.renderer();
        r.beginFrame();
        Camera camera;
        camera.setScreenSize(target.width(), target.height());
        // Each view has its own camera position, so the camera is moved before each root is drawn.
        for (const SceneView& view : scene->views()) {
            camera.setPosition(view.cameraPosition);
            r.draw(*view.root, camera);
        }
        r.endFrame();
        target.savePng(fs::path(keep) / "store-notice.png");
    }
    engine.scenes().unload();
}

}  // namespace
}  // namespace hexpop
