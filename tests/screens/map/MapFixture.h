#pragma once
// The level map scene headless: a player record on an in-memory store at a chosen progress, the
// map built and run on the engine's clock, its input fed by design position.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/MemoryStore.h"
#include "progress/DataController.h"
#include "progress/Global.h"
#include "progress/PersistedKeys.h"
#include "screens/flow/SceneNames.h"
#include "screens/map/LevelNode.h"
#include "screens/map/MapScene.h"
#include "screens/map/MapUIManagerUnLimitLevel.h"
#include "screens/map/UI_InfiniteScroll.h"

namespace hexpop::testing {

class MapFixture : public ::testing::Test {
protected:
    /// Opens the map for a player whose highest open level is `levelPass` and current level `current`.
    void open(int levelPass, int current) {
        store.SetInt(PersistedKeys::LevelPass, levelPass);
        store.SetInt(PersistedKeys::CurrentLevel, current);
        data = std::make_unique<DataController>(&store);
        data->Start();
        engine.scenes().registerScene(SceneNames::Map, [] { return std::make_unique<MapScene>(); });
        engine.scenes().registerScene(SceneNames::Game, [] { return std::make_unique<Scene>(SceneNames::Game); });
        engine.scenes().load(SceneNames::Map);
        engine.scenes().applyPending();
        engine.runFrames(2);
    }
    void TearDown() override { Global::isUnlockLevel = false; }

    MapScene& scene() { return *dynamic_cast<MapScene*>(engine.scenes().current()); }
    MapUIManagerUnLimitLevel& ui() { return *scene().ui(); }
    UI_InfiniteScroll& scroller() { return *ui().scroller; }

    /// The node showing `level`, when one of the pieces shows it.
    LevelNode* nodeOf(int level) {
        for (IndexNode* piece : scroller().items)
            for (const auto& child : piece->children())
                if (auto* node = dynamic_cast<LevelNode*>(child.get());
                    node && node->isActive() && node->Level == level)
                    return node;
        return nullptr;
    }
    /// Where a node is on the screen, in design units.
    Vec2 screenOf(const Node& node) { return ui().camera().worldToDesign(node.position().xy()); }

    Engine engine;
    MemoryStore store;
    std::unique_ptr<DataController> data;
};

}  // namespace hexpop::testing
