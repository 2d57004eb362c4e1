// A headless picture of the real HUD over a level being played: the background behind the board,
// the top bar's counters with their numbers, the rating bar with a lit star. Pixels are sampled
// where each part must be, not compared with a stored image. Set HEXPOP_SHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "app/AppContext.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"
#include "platform/TempFolder.h"
#include "platform/render/HeadlessRenderer.h"
#include "progress/Global.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/RatingBar.h"
#include "screens/popups/SaveMeUI.h"
#include "screens/popups/VictoryPopup.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

struct HudOverLevel {
    explicit HudOverLevel(int level, std::string assets = HEXPOP_SOURCE_ASSETS) {
        std::string error;
        app = app::AppContext::create({folder.path().string(), std::move(assets)}, app::AudioMode::Silent, false,
                                      error);
        if (!app) return;
        app->ads();
        Global::Level = level;
        Engine& engine = app->engine();
        engine.scenes().registerScene(GameScene::kName, [this] {
            GameSceneSetup setup;
            setup.makeHud = [this](Node& scene) -> GameHud* {
                hud = &GameUI::create(scene);
                return hud;
            };
            return std::make_unique<GameScene>(std::move(setup));
        });
        engine.scenes().load(GameScene::kName);
        engine.scenes().applyPending();
    }
    ~HudOverLevel() {
        if (app) app->engine().scenes().unload();
    }

    /// The background, the scene's views, as the scene will draw them once it draws the background first.
    void draw(HeadlessRenderer& target) {
        auto* scene = dynamic_cast<GameScene*>(app->engine().scenes().current());
        Renderer& r = target.renderer();
        r.beginFrame();
        Camera camera;
        camera.setScreenSize(target.width(), target.height());
        r.draw(*hud->backgroundLayer(), camera);
        for (const SceneView& view : scene->views()) {
            camera.setPosition(view.cameraPosition);
            r.draw(*view.root, camera);
        }
        r.endFrame();
    }

    testing::TempFolder folder;
    std::unique_ptr<app::AppContext> app;
    GameUI* hud = nullptr;
};

TEST(GameUIShot, TheHudOverARunningLevel) {
    HudOverLevel play(5);  // past the lessons of levels 1 and 2
    ASSERT_TRUE(play.app);
    ASSERT_NE(play.hud, nullptr);
    Engine& engine = play.app->engine();
    engine.runFor(2.0);  // the camera has come down to the board
    ASSERT_NE(GameController::instance, nullptr);
    ASSERT_TRUE(GameController::instance->hasGame());
    // A score past the first star, shown as a player would see it.
    GameController::instance->UpdateScore({0, 300, 0}, 4000, 0);
    engine.runFor(1.0);
    ASSERT_GE(play.hud->activeRatingStar(), 1);

    HeadlessRenderer target(540, 960);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(fs::path(HEXPOP_SOURCE_ASSETS) / "art");
    play.hud->refreshLayout();
    play.draw(target);

    const char* keep = std::getenv("HEXPOP_SHOT_DIR");
    fs::path file = keep ? fs::path(keep) / "hud.png"
                         : fs::temp_directory_path() / ("hexpop-hud-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(target.savePng(file));
    if (!keep) fs::remove(file);

    auto at = [&](Vec3 design) {
        return target.pixel(static_cast<int>(design.x * 0.75f), static_cast<int>((1280 - design.y) * 0.75f));
    };
    auto brightness = [](Color c) { return c.r + c.g + c.b; };
    // The counters' numbers are white lettering on their frames.
    for (Label* text : {play.hud->txtTotalBallCount, play.hud->txtTotalTargetCount, play.hud->txtScore}) {
        bool white = false;
        Vec3 centre = text->position();
        for (int dx = -30; dx <= 30 && !white; dx += 2)
            for (int dy = -10; dy <= 10 && !white; dy += 2)
                white = brightness(at(centre + Vec3{float(dx), float(dy), 0})) > 2.8f;
        EXPECT_TRUE(white) << text->parent()->name() << " shows " << text->text();
    }
    EXPECT_NE(play.hud->txtTotalBallCount->text(), "0");
    EXPECT_EQ(play.hud->txtScore->text(), "4.000");
    // The first star is lit gold, the last still grey.
    Color lit = at(play.hud->ratingBar->ratingStars[0]->position());
    EXPECT_GT(lit.r, 0.8f);
    EXPECT_LT(lit.b, 0.5f);
    EXPECT_FALSE(play.hud->ratingBar->isLit(2));
    Color grey = at(play.hud->ratingBar->ratingStars[2]->position());
    EXPECT_FALSE(grey.r > 0.8f && grey.b < 0.5f) << "the third star is not gold";
    // The background picture fills the screen behind the board: the sky is blue, not the clear colour.
    Color sky = at({40, 900, 0});
    EXPECT_GT(sky.b, 0.5f);
}

TEST(GameUIShot, TheContinueOfferAndTheWinScreen) {
    HudOverLevel play(1);
    ASSERT_TRUE(play.app);
    Engine& engine = play.app->engine();
    engine.runFor(2.0);
    HeadlessRenderer target(540, 960);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(fs::path(HEXPOP_SOURCE_ASSETS) / "art");
    const char* keep = std::getenv("HEXPOP_SHOT_DIR");
    auto shoot = [&](const char* name) {
        play.hud->refreshLayout();
        play.draw(target);
        if (keep) target.savePng(fs::path(keep) / name);
    };
    auto at = [&](Vec3 design) {
        return target.pixel(static_cast<int>(design.x * 0.75f), static_cast<int>((1280 - design.y) * 0.75f));
    };

    play.hud->ShowSaveMe(
        10, [] {}, [] {});
    engine.runFor(2.0);
    shoot("hud-saveme.png");
    EXPECT_EQ(play.hud->saveMePopup->clock->txtTimer->text(), "8");
    Color watch = at(play.hud->saveMePopup->btnYes->position() + Vec3{60, 20, 0});
    EXPECT_GT(watch.g, watch.r) << "the watch button is green";

    play.hud->saveMePopup->OnSave();
    engine.runFor(1.0);
    shoot("hud-video.png");
    Color cover = at({40, 1100, 0});
    EXPECT_LT(cover.r + cover.g + cover.b, 0.9f) << "the video covers the screen";

    engine.runFor(5.0);
    play.hud->ShowGameEndState(GameState::Win, 2, 12345, true);
    engine.runFor(2.0);
    shoot("hud-win.png");
    Color star = at(play.hud->victoryPopup->rate->fillAvatars[0]->position());
    EXPECT_GT(star.r, 0.8f);
    EXPECT_LT(star.b, 0.5f);
}

// A level that cannot be played says why in its popup, and the message stays inside the frame.
TEST(GameUIShot, ALevelThatCannotBePlayedSaysWhyInsideThePopup) {
    // Every level number folds onto the shipped files, so only a game without level files has a level
    // it cannot play.
    testing::TempFolder noLevels;
    HudOverLevel play(404, noLevels.path().string());
    ASSERT_TRUE(play.app);
    Engine& engine = play.app->engine();
    engine.runFor(0.6);
    ASSERT_NE(GameController::instance, nullptr);
    ASSERT_TRUE(GameController::instance->levelLoadFailure.has_value());
    Label* message = play.hud->loadFailedPopup->txtContent;
    EXPECT_NE(message->text().find("Level 404 could not be loaded"), std::string::npos) << message->text();

    HeadlessRenderer target(540, 960);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(fs::path(HEXPOP_SOURCE_ASSETS) / "art");
    play.hud->refreshLayout();
    play.draw(target);
    if (const char* keep = std::getenv("HEXPOP_SHOT_DIR")) target.savePng(fs::path(keep) / "load-failed.png");

    const Vec2 size = target.renderer().measureText(message->text(), message->style());
    EXPECT_LE(size.x, message->style().wrapWidth + 1) << message->text();
    EXPECT_GT(size.y, message->style().fontSize * 1.5f) << "the message takes more than one line";
}

}  // namespace
}  // namespace hexpop
