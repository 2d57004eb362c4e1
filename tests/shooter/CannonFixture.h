/*
 * Builds the scene that the cannon tests share and offers helpers to start a level, fire, and look
 * at the queue. The constructor points the shared resource root at a temporary folder and wires
 * the nodes by hand. StartLevel then writes a level file there and runs the flow until the cannon
 * can shoot, so a test calls it before touching the queue. Time passes only through the engine's
 * run calls, which lets a test check the state right after an action and again once the movement
 * is over.
 */
#pragma once
// A headless game scene around the cannon: the real flow controller, board controller and colour
// bubbles, the recording HUD, a sound controller on a fake backend, side walls and a ceiling, and
// levels written in code into a temporary resource folder. The camera stays at the origin, so the
// muzzle is at (0, -440) and the anchor line at y 568.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/Constants.h"
#include "bubbles/BaseBubble.h"
#include "bubbles/BaseCharacter.h"
#include "bubbles/BubbleNormalColor.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "gameplay/ObjectPoolManager.h"
#include "levels/XMLLevel.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/TempFolder.h"
#include "progress/DataController.h"
#include "progress/FakeKeyValueStore.h"
#include "progress/Global.h"
#include "screens/RecordingHud.h"
#include "services/FakeAudioBackend.h"
#include "services/GameSfxController.h"
#include "services/SoundController.h"
#include "shooter/CannonController.h"
#include "shooter/GuideLinerController.h"
#include "shooter/TouchPad.h"

namespace hexpop::testing {

// Takes the row and column first, whereas XMLTile is filled with type and colour first. The casts
// turn the enums into the integers the level file holds.
inline XMLTile Cell(int row, int column, BubbleType type = BubbleType::Color,
                    BubbleColor color = BubbleColor::Red) {
    return {static_cast<int>(type), static_cast<int>(color), row, column};
}

/// Four full rows: two red ones on top, two blue ones under them.
inline std::vector<XMLTile> RedOverBlueRows() {
    std::vector<XMLTile> tiles;
    // Odd rows hold one bubble fewer, so the widths are 11, 10, 11 and 10, which makes 42 tiles.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 11 - (r & 1); ++c)
            tiles.push_back(Cell(r, c, BubbleType::Color, r < 2 ? BubbleColor::Red : BubbleColor::Blue));
    return tiles;
}

class CannonFixture : public ::testing::Test {
protected:
    // The layer number is given its name in the constructor and set on the walls in AddWall, and
    // both have to use the same one.
    static constexpr int kBorderLayer = 11;

    CannonFixture() {
        // Remembered so that the destructor can hand the shared root back to tests that read the
        // real resources.
        previousRoot_ = Resources::shared().root();
        Resources::shared().setRoot(folder_.path());
        std::filesystem::create_directories(folder_ / "Levels");
        // Boosts are global state, and one left by an earlier test would change how this level
        // starts.
        Global::GameBoosts.reset();
        data.Start();
        engine.physics().layers().setName(kBorderLayer, "Border");

        engine.scenes().registerScene("Game", [] { return std::make_unique<Scene>("Game"); });
        engine.scenes().load("Game");
        // A load only becomes current when pending changes are applied. Without this step
        // current() would not return the new scene.
        engine.scenes().applyPending();
        scene = engine.scenes().current();

        pools = scene->createChild<ObjectPoolManager>();
        for (int t = 0; t < kBubbleTypeCount; ++t) {
            const auto type = static_cast<BubbleType>(t);
            const auto name = BubbleTypeName(type);
            // Types without a name have no key to register under and are skipped.
            if (name.empty()) continue;
            // Only the colour type gets its own class. The other types, bombs and iron included,
            // are plain BaseBubble objects here, so the tests see their type but no behaviour of a
            // special class.
            if (type == BubbleType::Color)
                pools->pool().registerTemplate(std::string(name),
                                               [] { return std::make_unique<BubbleNormalColor>(); });
            else
                pools->pool().registerTemplate(std::string(name),
                                               [] { return std::make_unique<BaseBubble>(); });
        }
        pools->pool().registerTemplate("Hamster", [] { return std::make_unique<BaseCharacter>(); });
        camera = scene->createChild<Node>("Main Camera");
        cannon = camera->createChild<CannonController>();
        board = scene->createChild<BubbleController>();
        // The references and measures from here on replace what a scene file would supply.
        board->spawnField = board->createChild<Node>("SpawnField");
        board->anchor = scene->createChild<Node>("Anchor");
        board->borderLeft = AddWall("BorderLeft", -380);
        board->borderRight = AddWall("BorderRight", 380);
        board->borderTop = scene->createChild<Node>("BorderTop");
        board->rowsOnScreen = 12;
        board->cellSize = 60;
        board->cellOffsetY = 7;
        board->topOffset = -208;
        // Comes after the walls, anchor and cell sizes have been filled in, so the board wakes
        // with its complete layout.
        board->Awake();
        pad = scene->createChild<TouchPad>();
        sfx = scene->createChild<GameSfxController>();
        // Added as a finished object because its constructor takes arguments. It works on the
        // fixture's fake backend and store, which must outlive the scene.
        sound = scene->addChild(std::make_unique<SoundController>(&audio, &store));
        flow = scene->createChild<GameController>();
        flow->bubbleController = board;
        flow->gameUI = &hud;
        flow->characterField = camera->createChild<Node>("CharacterField");
    }

    ~CannonFixture() override {
        // The nodes point at audio, store and hud. Those members are declared after engine and so
        // are destroyed before it, which means the scene has to go now, while they still exist.
        engine.scenes().unload();
        Resources::shared().setRoot(previousRoot_);
    }

    // Makes a side wall the way the board expects it: tagged and layered as a border, with a
    // collider tall enough for the whole field.
    Node* AddWall(const char* name, float x) {
        Node* wall = scene->createChild<Node>(name);
        wall->setTag(std::string(Constants::Tag::Border));
        wall->setLayer(kBorderLayer);
        wall->setLocalPosition({x, 0});
        engine.physics().addBoxCollider(*wall, {40, 4000});
        return wall;
    }

    /// Writes the level, starts it and plays until shooting is unlocked and the first ball is armed.
    void StartLevel(int balls, std::vector<XMLTile> tiles, int level = 7, int rows = 4) {
        XMLLevel document;
        document.Rows = rows;
        document.Columns = 11;
        document.TotalBalls = balls;
        document.RatingScores = std::vector<int>{1, 2, 3};
        document.Tiles = std::move(tiles);
        ASSERT_TRUE(document.Save(folder_ / ("Levels/Level" + std::to_string(level) + ".xml")));
        // The flow finds its level through this global, so the file must be saved and the number
        // set before Start runs.
        Global::Level = level;
        flow->Start();
        engine.runFor(2.0);
    }

    hexpop::Game& game() { return flow->Game(); }
    // Null when the flow has no character or one of another class, so tests check it before use.
    BaseCharacter* character() const { return dynamic_cast<BaseCharacter*>(flow->Character); }
    BaseBubble* Loaded() const { return cannon->currentBall(); }
    // All three must hold: no swap is running, the queue has been filled, and the cannon accepts a
    // shot.
    bool Armed() const { return !cannon->isSwitching && cannon->isPrepareBallDone && cannon->canShoot; }
    /// A design-space point of the screen straight above the muzzle.
    static Vec2 AboveMuzzle() { return {360, 900}; }
    int Played(const std::string& clip) const {
        auto clips = audio.clips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    /// Fires at a design point through the pad, as a tap does.
    void Tap(Vec2 design) {
        // Press, release, click, in the order a real tap sends them. A test that wants to aim
        // without firing leaves out the click.
        pad->OnPointerDown(design);
        pad->OnPointerUp(design);
        pad->OnPointerClick(design);
    }

    // Declared first and therefore destroyed last, after the fakes and the data controller below.
    Engine engine;
    FakeKeyValueStore store;
    // Takes the address of store, so it has to be declared after it.
    DataController data{&store};
    FakeAudioBackend audio;
    RecordingHud hud;
    Scene* scene = nullptr;
    ObjectPoolManager* pools = nullptr;
    Node* camera = nullptr;
    CannonController* cannon = nullptr;
    BubbleController* board = nullptr;
    TouchPad* pad = nullptr;
    GameSfxController* sfx = nullptr;
    SoundController* sound = nullptr;
    GameController* flow = nullptr;

private:
    // Holds the level files for one test and is removed with the fixture.
    TempFolder folder_;
    std::filesystem::path previousRoot_;
};

}  // namespace hexpop::testing
