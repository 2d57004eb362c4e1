#include "gameplay/GameScene.h"

#include "board/BubbleColorHelper.h"
#include "board/Constants.h"
#include "bubbles/BaseCharacter.h"
#include "bubbles/BubbleFactory.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "gameplay/ObjectPoolManager.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "progress/StoreNoticeBanner.h"
#include "screens/GameHud.h"
#include "screens/flow/UIController.h"
#include "screens/hud/GameUI.h"
#include "shooter/AimControls.h"
#include "shooter/CannonController.h"
#include "shooter/TouchPad.h"

namespace hexpop {
namespace {

// Physics layers of the scene besides the engine's own: the side walls the guide line probes, and the
// ceiling, which it does not.
constexpr int kBorderLayer = 11;
constexpr int kCeilingLayer = 12;

// The side walls and the ceiling reach far beyond any board, so a tall level never flies past them.
constexpr float kWallLow = -4000;
constexpr float kWallHigh = 20000;

// Where the cannon's pivot sits in the camera's space: near the bottom of the portrait view.
constexpr Vec3 kCannonPosition{0, -440, 0};
// The barrel is 160 units long; its tip lies this far from the pivot, in world units.
constexpr float kGuideStart = 0.22f;
// Dropped bubbles land on the ground just above the bottom edge of the view.
constexpr float kGroundY = -600;

void defineLayers(PhysicsLayers& layers) {
    layers.setName(kBorderLayer, "Border");
    layers.setName(kCeilingLayer, "Ceiling");
    // Balls waiting at the cannon and the falling balls must not knock each other about.
    layers.setLayerCollision(PhysicsLayers::kDefault, PhysicsLayers::kCannonBase, false);
    layers.setLayerCollision(PhysicsLayers::kDefault, PhysicsLayers::kHanging, false);
    // The balls of one shot (a triple bomb's three) leave the muzzle together and fly through each other.
    layers.setLayerCollision(PhysicsLayers::kCannonBase, PhysicsLayers::kCannonBase, false);
}

Node* makeWall(Node& parent, const char* name, std::string_view tag, Vec2 from, Vec2 to, int layer) {
    Node* wall = parent.createChild<Node>(name);
    wall->setTag(std::string(tag));
    wall->setLayer(layer);
    EdgeCollider& edge = Engine::current()->physics().addEdgeCollider(*wall, from, to);
    edge.setFriction(0);
    edge.setRestitution(1);
    return wall;
}

}  // namespace

GameScene::GameScene(GameSceneSetup setup) : Scene(kName), setup_(std::move(setup)) {}

GameScene::~GameScene() = default;

void GameScene::build() {
    Engine& engine = *Engine::current();
    colors_ = std::make_unique<BubbleColorHelper>();
    defineLayers(engine.physics().layers());

    world_ = createChild<Node>("World");
    pools_ = world_->createChild<ObjectPoolManager>();
    BubbleFactory::RegisterTemplates(pools_->pool());
    pools_->pool().registerTemplate("Hamster", [] { return std::make_unique<BaseCharacter>(); });

    buildBoard();
    buildCameraRig();
    touchPad_ = createChild<TouchPad>();
    touchPad_->mainCamera = camera_;
    aimControls_ = createChild<AimControls>();
    hud_ = setup_.makeHud ? setup_.makeHud(*this) : nullptr;
    hudRoot_ = dynamic_cast<Node*>(hud_);
    gameUI_ = dynamic_cast<GameUI*>(hud_);
    if (gameUI_) StoreNoticeBanner::attach(*gameUI_);

    flow_ = world_->createChild<GameController>();
    flow_->bubbleController = board_;
    flow_->gameUI = hud_;
    flow_->characterField = camera_->findChild("CharacterField");
    flow_->CameraGame = camera_;
    flow_->levelFilePath = setup_.levelFilePath;

    pools_->Start();
    board_->Awake();
    board_->Start();
    flow_->Start();
}

void GameScene::buildBoard() {
    board_ = world_->createChild<BubbleController>("BubbleController");
    board_->pool = &pools_->pool();
    board_->topOffset = Constants::ScreenResolution.y * 0.5f - 568;
    board_->createChild<Node>("SpawnField");
    makeWall(*board_, "BorderLeft", Constants::Tag::Border, {0, kWallLow}, {0, kWallHigh}, kBorderLayer);
    makeWall(*board_, "BorderRight", Constants::Tag::Border, {0, kWallLow}, {0, kWallHigh}, kBorderLayer);
    makeWall(*board_, "BorderTop", Constants::Tag::BorderTop, {-400, 0}, {400, 0}, kCeilingLayer);
}

void GameScene::buildCameraRig() {
    camera_ = world_->createChild<Node>("Main Camera");
    // The anchor line is the bottom edge of the HUD's top bar, so it travels with the view.
    camera_->createChild<Node>("Anchor");
    cannon_ = camera_->createChild<CannonController>();
    cannon_->setLocalPosition(kCannonPosition);
    // The guide line starts at the barrel's tip, not inside the cannon.
    cannon_->guideStartPosOffset = kGuideStart;
    camera_->createChild<Node>("CharacterField")->setLocalPosition(kCannonPosition + Vec3{150, -40, 0});
    Node* ground = camera_->createChild<Node>("GroundBottom");
    ground->setLocalPosition({0, kGroundY, 0});
    EdgeCollider& edge = Engine::current()->physics().addEdgeCollider(*ground, {-600, 0}, {600, 0});
    edge.setFriction(0.4f);
}

std::vector<SceneView> GameScene::views() const {
    std::vector<SceneView> views;
    if (gameUI_) views.push_back({gameUI_->backgroundLayer()});
    Vec3 cam = camera_ ? camera_->position() : Vec3{};
    views.push_back({world_, cam.xy(), Color::rgb(24, 28, 48)});
    if (hudRoot_) views.push_back({hudRoot_});
    // The scene switcher's overlay, over everything, when the driver gave the scene one.
    if (const Node* overlay = findChild("UIController")) views.push_back({overlay});
    return views;
}

bool GameScene::readyToShow() const {
    if (!flow_) return true;
    if (flow_->levelLoadFailure) return true;
    return flow_->hasGame() && cannon_ && cannon_->currentBall() != nullptr;
}

void GameScene::handleInput(const InputEvent& event) {
    // Nothing is pressed while the screen changes.
    if (UIController::instance && UIController::instance->isSwitching()) return;
    // The HUD's buttons and popups come first; a gesture it does not take goes to the aiming pad.
    if (gameUI_ && gameUI_->handleInput(event)) return;
    if (aimControls_ && aimControls_->HandleInput(event)) return;
    if (switchControl_.HandleInput(event)) return;
    // A lesson that guides the player's hand switches the pad off.
    if (touchPad_ && touchPad_->activeSelf()) touchPad_->HandleInput(event);
}

}  // namespace hexpop
