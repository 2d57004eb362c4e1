// A headless picture of the power bar full with its offer and the bag's menu open, over a level being
// played. Pixels are sampled where the parts must be. Set HEXPOP_SHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "app/AppContext.h"
#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"
#include "platform/TempFolder.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/InputEvent.h"
#include "progress/Global.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/PowerBarHud.h"
#include "screens/hud/UIEnergyBar.h"
#include "screens/widgets/UIButtonSimple.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

/// Level 5 in the game scene with the player's HUD, played until the cannon is armed.
struct PowerBarShot : ::testing::Test {
    void SetUp() override {
        std::string error;
        app = app::AppContext::create({folder.path().string(), HEXPOP_SOURCE_ASSETS}, app::AudioMode::Silent,
                                      false, error);
        ASSERT_TRUE(app) << error;
        Global::Level = 5;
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
        engine.runFor(3.5);
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(GameController::instance && GameController::instance->isGameRunning);
    }
    void TearDown() override {
        if (app) app->engine().scenes().unload();
    }
    /// A tap of the HUD at a design point (from the bottom-left corner).
    void Tap(Vec2 at) {
        for (InputType type : {InputType::PointerDown, InputType::PointerUp}) {
            InputEvent event;
            event.type = type;
            event.pointer = 1;
            event.design = at;
            event.pressed = type == InputType::PointerDown;
            hud->handleInput(event);
        }
    }

    testing::TempFolder folder;
    std::unique_ptr<app::AppContext> app;
    GameUI* hud = nullptr;
};

TEST_F(PowerBarShot, TapsOnTheBagAndItsMenuHandABallToTheCannon) {
    Engine& engine = app->engine();
    PowerBarHud& bar = *hud->powerBarHud;
    Tap(bar.bagButton->position().xy());
    ASSERT_TRUE(hud->powerBar()->menuOpen());
    engine.runFor(0.5);
    Tap(bar.menuButtons[3]->position().xy());  // the hammer
    EXPECT_FALSE(hud->powerBar()->menuOpen());
    engine.runFor(0.7);
    ASSERT_NE(CannonController::Instance->currentBall(), nullptr);
    EXPECT_EQ(CannonController::Instance->currentBall()->GetDataType(), BubbleType::Hammer);
    // The bar itself catches no taps until it is full.
    Tap(bar.powerBallIcon->position().xy());
    EXPECT_EQ(GameController::instance->totalBallSpecial, 1);
}

TEST_F(PowerBarShot, TheFullBarAndTheOpenMenu) {
    Engine& engine = app->engine();

    // A third of the level's bubbles burst, as the board counts them.
    BubbleController* board = BubbleController::Instance;
    for (int i = 0; i < (GameController::instance->totalBallInLevel + 2) / 3; ++i)
        board->incTotalBallDestroyed();
    ASSERT_TRUE(hud->isFullPowerBallOfMonkey());
    hud->powerBar()->clickBagOfMonkey();
    engine.runFor(0.9);
    ASSERT_TRUE(hud->powerBar()->menuOpen());

    HeadlessRenderer target(720, 1280);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(fs::path(HEXPOP_SOURCE_ASSETS) / "art");
    hud->refreshLayout();
    auto* scene = dynamic_cast<GameScene*>(engine.scenes().current());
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

    const char* keep = std::getenv("HEXPOP_SHOT_DIR");
    fs::path file = keep
                        ? fs::path(keep) / "hud-power-bar.png"
                        : fs::temp_directory_path() / ("hexpop-power-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(target.savePng(file));
    if (!keep) fs::remove(file);

    auto at = [&](Vec3 p) { return target.pixel(static_cast<int>(p.x), static_cast<int>(1280 - p.y)); };
    PowerBarHud& bar = *hud->powerBarHud;
    // The gauge is filled, glowing warm, to its far end.
    Color fill = at(bar.powerUpBarMonkey->position() + Vec3{80, 0, 0});
    EXPECT_GT(fill.r, 0.9f);
    EXPECT_GT(fill.g, 0.6f);
    EXPECT_GT(fill.r - fill.b, 0.3f);
    // Every menu button is out at its place and shows its ball.
    for (UIButtonSimple* button : bar.menuButtons) {
        EXPECT_NEAR(button->localPosition().y, 0, 0.5f);
        Color c = at(button->position());
        EXPECT_GT(c.a, 0.9f);
        EXPECT_FALSE(c.g > 0.6f && c.r < 0.6f && c.b < 0.5f) << button->name() << " shows the grass";
    }
    EXPECT_TRUE(bar.powerBallIcon->activeSelf());
}

}  // namespace
}  // namespace hexpop
