#pragma once
// A minimal game scene around the board controller: the engine, the scene pool with the real template
// of every kind (colour bubbles that also record their kills), the camera with the cannon on it, the
// board container, the anchor line, walls and ceiling, laid out as the game scene does; and levels
// built in code.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/BubbleType.h"
#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleArt.h"
#include "bubbles/BubbleFactory.h"
#include "bubbles/BubbleNormalColor.h"
#include "gameplay/BubbleController.h"
#include "gameplay/ObjectPoolManager.h"
#include "levels/XMLLevel.h"
#include "platform/Engine.h"
#include "platform/ObjectPool.h"
#include "progress/Global.h"
#include "shooter/CannonController.h"

namespace hexpop::testing {

/// A colour bubble that remembers how it was killed, so a test can read each kill's flags and delay.
class ProbeBubble : public BubbleNormalColor {
public:
    struct KillCall {
        bool exploded;
        float delay;
        bool dropByChecking;
        double time;
    };

    ProbeBubble() { Avatar->setArtKey(BubbleArt::ColorSprite(BubbleColor::Red)); }

    void Kill(bool exploded, float delay, float dropForce, Node* from, bool byChecking) override {
        if (!isKilled) kills.push_back({exploded, delay, byChecking, Engine::current()->time()});
        BubbleNormalColor::Kill(exploded, delay, dropForce, from, byChecking);
    }
    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override {
        kills.clear();
        BubbleNormalColor::SetUpData(std::move(newData), willReplaceExplosion);
    }

    std::vector<KillCall> kills;
};

inline XMLTile Tile(int row, int column, BubbleType type = BubbleType::Color,
                    BubbleColor color = BubbleColor::Red) {
    return {static_cast<int>(type), static_cast<int>(color), row, column};
}

inline XMLLevel Level(int rows, int columns, std::vector<XMLTile> tiles) {
    XMLLevel level;
    level.Rows = rows;
    level.Columns = columns;
    level.TotalBalls = 30;
    level.Tiles = std::move(tiles);
    return level;
}

/// Every cell of rows [first, last] filled with red colour bubbles.
inline std::vector<XMLTile> FullRows(int first, int last, int columns) {
    std::vector<XMLTile> tiles;
    for (int r = first; r <= last; ++r)
        for (int c = 0; c < columns - (r & 1); ++c)
            tiles.push_back(Tile(r, c));
    return tiles;
}

class BubbleControllerFixture : public ::testing::Test {
protected:
    BubbleControllerFixture() {
        Global::Level = 7;
        BubbleFactory::RegisterTemplates(pools->pool());
        pools->pool().registerTemplate(std::string(BubbleTypeName(BubbleType::Color)),
                                       [] { return std::make_unique<ProbeBubble>(); });
        camera = scene.createChild<Node>("Main Camera");
        cannon = camera->createChild<CannonController>();
        board = scene.createChild<BubbleController>();
        spawnField = board->createChild<Node>("SpawnField");
        anchor = scene.createChild<Node>("Anchor");
        borderLeft = scene.createChild<Node>("BorderLeft");
        borderRight = scene.createChild<Node>("BorderRight");
        borderTop = scene.createChild<Node>("BorderTop");
        board->rowsOnScreen = 12;
        board->cellSize = 60;
        board->cellOffsetY = 7;
        board->topOffset = -208;  // the ceiling value then meets the anchor line at camera 0
        board->Awake();
    }

    using ::testing::Test::SetUp;  // the per-test hook, beside the level set-up below
    void SetUp(const XMLLevel& level) {
        board->SetUpLevel(level);
        board->SetCameraDistance();
    }

    BaseBubble* At(int row, int column) const { return board->Matrix->GetBubble(row, column); }
    ProbeBubble* ProbeAt(int row, int column) const { return dynamic_cast<ProbeBubble*>(At(row, column)); }
    /// A ball as the cannon holds it: not hanging, not in the matrix.
    BaseBubble* Ball(BubbleColor color) {
        BaseBubble* ball = board->SpawnBubbleOfType(BubbleType::Color, true);
        ball->SetColor(color);
        return ball;
    }
    float Pitch() const { return board->Geometry().RowPitch(); }

    Engine engine;
    Node scene{"Game"};
    ObjectPoolManager* pools = scene.createChild<ObjectPoolManager>();
    Node* camera = nullptr;
    CannonController* cannon = nullptr;
    BubbleController* board = nullptr;
    Node* spawnField = nullptr;
    Node* anchor = nullptr;
    Node* borderLeft = nullptr;
    Node* borderRight = nullptr;
    Node* borderTop = nullptr;
};

}  // namespace hexpop::testing
