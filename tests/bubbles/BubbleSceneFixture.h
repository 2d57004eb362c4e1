#pragma once
// A headless game scene for the bubble kinds: the engine with a current scene (so nodes update), the
// pool filled by BubbleFactory, the real board controller, cannon, flow controller and recording HUD,
// side walls, the ceiling and the ground as physics colliders, and a level file played from its start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleFactory.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "gameplay/ObjectPoolManager.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/TempFolder.h"
#include "platform/Units.h"
#include "progress/Global.h"
#include "screens/RecordingHud.h"
#include "shooter/CannonController.h"

namespace hexpop::testing {

struct LevelTile {
    int row;
    int column;
    BubbleType type = BubbleType::Color;
    BubbleColor color = BubbleColor::Red;
};

class BubbleSceneFixture : public ::testing::Test {
protected:
    static constexpr int kLevel = 7;

    BubbleSceneFixture() {
        previousRoot_ = Resources::shared().root();
        Resources::shared().setRoot(folder_.path());
        std::filesystem::create_directories(folder_ / "Levels");
        Random::game().seed(11);
        Global::GameBoosts.reset();
        engine.scenes().registerScene("Game", [] { return std::make_unique<Scene>("Game"); });
        engine.scenes().load("Game");
        engine.scenes().applyPending();
        scene = engine.scenes().current();

        pools = scene->createChild<ObjectPoolManager>();
        BubbleFactory::RegisterTemplates(pools->pool());
        camera = scene->createChild<Node>("Main Camera");
        cannon = camera->createChild<CannonController>();
        board = scene->createChild<BubbleController>();
        spawnField = board->createChild<Node>("SpawnField");
        scene->createChild<Node>("Anchor");
        PhysicsWorld& world = engine.physics();
        for (const char* name : {"BorderLeft", "BorderRight"}) {
            Node* wall = scene->createChild<Node>(name);
            wall->setTag("Border");
            world.addEdgeCollider(*wall, {0, -4000}, {0, 4000}).setFriction(0);
        }
        Node* ceiling = scene->createChild<Node>("BorderTop");
        ceiling->setTag("BorderTop");
        world.addEdgeCollider(*ceiling, {-400, 0}, {400, 0}).setFriction(0);
        ground = scene->createChild<Node>("GroundBottom");
        ground->setPosition({0, -640, 0});
        world.addBoxCollider(*ground, {2000, 20});
        board->Awake();
        hud = scene->createChild<RecordingHud>();
        flow = scene->createChild<GameController>();
        flow->gameUI = hud;
    }

    ~BubbleSceneFixture() override { Resources::shared().setRoot(previousRoot_); }

    /// Writes the level and plays it until the board is up and play is on.
    void Play(const std::vector<LevelTile>& tiles, int balls = 30, int rows = 6) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Level>\n  <Rows>" +
                          std::to_string(rows) +
                          "</Rows>\n  <Columns>11</Columns>\n"
                          "  <TotalBalls>" +
                          std::to_string(balls) + "</TotalBalls>\n  <Tiles>\n";
        for (const LevelTile& t : tiles)
            xml += "    <Tile><ID>" + std::to_string(static_cast<int>(t.type)) + "</ID><Color>" +
                   std::to_string(static_cast<int>(t.color)) + "</Color><X>" + std::to_string(t.row) +
                   "</X><Y>" + std::to_string(t.column) + "</Y></Tile>\n";
        xml += "  </Tiles>\n</Level>\n";
        folder_.write("Levels/Level" + std::to_string(kLevel) + ".xml", xml);
        Global::Level = kLevel;
        flow->Start();
        ASSERT_TRUE(engine.runUntil([this] { return flow->isGameRunning; }, 2.0));
    }

    BaseBubble* At(int row, int column) const { return board->Matrix->GetBubble(row, column); }
    template <typename T>
    T* KindAt(int row, int column) const {
        return dynamic_cast<T*>(At(row, column));
    }
    /// World centre of a cell of the board.
    Vec3 CellWorld(int row, int column) const {
        Vec2 cell{static_cast<float>(row), static_cast<float>(column)};
        return spawnField->localToWorld(
            BubbleMatrixControllerHelper::PositionForCell(cell, board->Geometry()));
    }
    /// A colour ball as the cannon holds it, put at a world point.
    BaseBubble* Ball(BubbleColor color, Vec3 at) {
        BaseBubble* ball = board->SpawnBubbleOfType(BubbleType::Color, true);
        ball->SetColor(color);
        ball->setPosition(at);
        return ball;
    }
    /// Fires a ball from `at` along `direction` (degrees from +x) at the cannon's speed.
    BaseBubble* Fire(BubbleColor color, Vec3 at, float direction = 90) {
        BaseBubble* ball = Ball(color, at);
        ball->Collider->setRadius(BaseBubble::kFlyingRadius);
        const float speed = cannon->shootingForce;
        ball->Move(Vec2{std::cos(direction * kDegToRad), std::sin(direction * kDegToRad)} * speed);
        return ball;
    }
    /// Kills as the board's plain destroy does.
    void Destroy(BaseBubble* bubble, bool explodes = true) {
        board->DestroyBubble(bubble, explodes, true, false, 0, 1, nullptr);
    }
    hexpop::Game& game() { return flow->Game(); }

    Engine engine;
    Scene* scene = nullptr;
    ObjectPoolManager* pools = nullptr;
    Node* camera = nullptr;
    CannonController* cannon = nullptr;
    BubbleController* board = nullptr;
    Node* spawnField = nullptr;
    Node* ground = nullptr;
    RecordingHud* hud = nullptr;
    GameController* flow = nullptr;

private:
    TempFolder folder_;
    std::filesystem::path previousRoot_;
};

}  // namespace hexpop::testing
