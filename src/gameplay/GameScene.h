#pragma once
// The game scene "Game": the board under a moving camera, the cannon and its character at the bottom
// of the view, the aiming pad, the HUD, and the controllers that run one level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "shooter/SwitchControl.h"

namespace hexpop {

class AimControls;
class BubbleColorHelper;
class BubbleController;
class CannonController;
class GameController;
class GameHud;
class GameUI;
class ObjectPoolManager;
class TouchPad;

/// How a driver furnishes the scene: the HUD it shows (the window's real one, or a recording stand-in
/// when headless) and, for a designer's play test, a level file to play instead of the catalogue's.
struct GameSceneSetup {
    /// Creates the HUD under `scene` and returns its interface.
    std::function<GameHud*(Node& scene)> makeHud;
    std::string levelFilePath;
};

class GameScene : public Scene {
public:
    static constexpr const char* kName = "Game";

    explicit GameScene(GameSceneSetup setup);
    ~GameScene() override;

    void build() override;
    std::vector<SceneView> views() const override;
    void handleInput(const InputEvent& event) override;
    /// Ready once the board is laid out and the cannon holds its first ball, or once the level
    /// could not be loaded (the HUD then says so).
    bool readyToShow() const override;

    Node* camera() const { return camera_; }
    GameHud* hud() const { return hud_; }
    GameController* flow() const { return flow_; }
    BubbleController* board() const { return board_; }
    CannonController* cannon() const { return cannon_; }
    TouchPad* touchPad() const { return touchPad_; }

private:
    void buildBoard();
    void buildCameraRig();

    GameSceneSetup setup_;
    std::unique_ptr<BubbleColorHelper> colors_;  ///< the bubble pictures this scene's board wears
    Node* world_ = nullptr;
    Node* camera_ = nullptr;
    Node* hudRoot_ = nullptr;
    GameHud* hud_ = nullptr;
    GameUI* gameUI_ = nullptr;  ///< the window's HUD; null for a stand-in
    ObjectPoolManager* pools_ = nullptr;
    BubbleController* board_ = nullptr;
    CannonController* cannon_ = nullptr;
    GameController* flow_ = nullptr;
    TouchPad* touchPad_ = nullptr;
    AimControls* aimControls_ = nullptr;
    SwitchControl switchControl_;
};

}  // namespace hexpop
