// Board set-up and spawning: the level document becomes bubble entities in the board container.
#include <algorithm>
#include <string>

#include "board/BubbleKinds.h"
#include "board/BubbleLayer.h"
#include "board/BubbleMatrixControllerHelper.h"
#include "board/Constants.h"
#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "gameplay/ObjectPoolManager.h"
#include "levels/XMLLevel.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "platform/Units.h"
#include "progress/Global.h"
#include "screens/GameHud.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

constexpr float kTopBarHeight = 72;  // the HUD's top bar, in the HUD's own units

// Null when there is no game controller, or when it has no HUD attached.
GameHud* Hud() {
    return GameController::instance ? GameController::instance->gameUI : nullptr;
}

// These kinds hold themselves up. SetUpLevel marks them as anchors, and on a board with an empty
// row 0 it strips the anchor mark from the other kinds.
bool IsFreeAnchorKind(BubbleType t) {
    return t == BubbleType::Glass || t == BubbleType::Balloon;
}

// Keeps one entry per colour, so GetColorOnStage weighs the colours equally: ten red tiles and one
// blue still make two entries.
void AddColorOnce(std::vector<BubbleColor>& colors, BubbleColor color) {
    if (std::find(colors.begin(), colors.end(), color) == colors.end()) colors.push_back(color);
}

/// A node that is the named scene node: the controller's own child first, then anywhere in the scene.
Node* FindSceneNode(Node& self, std::string_view name) {
    if (Node* own = self.findDeep(name)) return own;
    return self.root()->findDeep(name);
}

}  // namespace

// The newest controller takes over the shared Instance.
BubbleController::BubbleController(std::string name) : Node(std::move(name)) {
    Instance = this;
    radiusBall = 18.0f / units::kDesignWidth;
}

// Instance is cleared only while it still points here, so destroying an old controller after a new
// one was built does not unregister the new one.
BubbleController::~BubbleController() {
    if (Instance == this) Instance = nullptr;
}

// Only scene references that are still null are looked up, so nodes assigned beforehand are kept.
// A node that cannot be found stays null, which is why the code below tests each one.
void BubbleController::Awake() {
    if (!spawnField) spawnField = FindSceneNode(*this, "SpawnField");
    if (!anchor) anchor = FindSceneNode(*this, "Anchor");
    if (!borderLeft) borderLeft = FindSceneNode(*this, "BorderLeft");
    if (!borderRight) borderRight = FindSceneNode(*this, "BorderRight");
    if (!borderTop) borderTop = FindSceneNode(*this, "BorderTop");
    // Default half-width of the playing field, in cells. SetUpLevel widens it to 6 cells for
    // boards of 12 columns.
    if (borderLeft) borderLeft->setLocalPosition({cellSize * -5.6f, 0, 0});
    if (borderRight) borderRight->setLocalPosition({cellSize * 5.6f, 0, 0});
    const PhysicsLayers& layers = Engine::current()->physics().layers();
    layerDefault = layers.mask({"Default"});
    // A mask of zero counts as not set, and the ray then looks for hanging bubbles only.
    if (layerMask == 0) layerMask = layerBit(static_cast<int>(BubbleLayer::Hanging));
    // The choice is made once here; changing the flag later has no effect on this controller.
    if (Global::turnOnAnimMonkeyPowerBall)
        actIncTotalBallDestroyed = [this] { incTotalBallDestroyedWithMonkey(); };
    else
        actIncTotalBallDestroyed = [this] { incTotalBallDestroyedCounts(); };
}

void BubbleController::Start() {
    log::info("num column " + std::to_string(columns));
}

int BubbleController::PlayerLevel() const {
    return Global::Level;
}

Random& BubbleController::Rng() {
    return Random::game();
}

// A pool assigned to the controller comes before the shared one. The result is null when neither
// exists, and SpawnBubbleOfType then returns null too.
ObjectPool* BubbleController::Pool() const {
    if (pool) return pool;
    return ObjectPoolManager::Instance ? &ObjectPoolManager::Instance->pool() : nullptr;
}

// The node is searched by name on each call, first among the root's direct children and then
// through the whole tree. The result may be null. The const_cast only serves to climb to the root.
Node* BubbleController::camera() const {
    Node* top = const_cast<BubbleController*>(this)->root();
    if (Node* cam = top->findChild("Main Camera")) return cam;
    return top->findDeep("Main Camera");
}

// A bubble without a collider is left as it is.
void BubbleController::SetColliderEnabled(BaseBubble& bubble, bool enabled) {
    if (Collider* c = Engine::current()->physics().collider(bubble)) c->setEnabled(enabled);
}

// Sets the layer of the picture child only; the bubble's own layer is set separately. A negative
// result for the layer name becomes layer 0.
void BubbleController::SetPictureLayer(BaseBubble& bubble, std::string_view layerName) {
    if (Node* avatar = bubble.findChild("Avatar"))
        avatar->setLayer(std::max(0, Engine::current()->physics().layers().layerOf(layerName)));
}

// Builds the board in a fixed order: matrix and geometry, then the tiles, then a second pass over
// the placed bubbles, and last the height of the container. GameController must have filled its
// level record first, because spawning a target reports to it.
void BubbleController::SetUpLevel(const XMLLevel& levelData) {
    totalBallDestroyed = 0;
    initRows = levelData.Rows;
    columns = levelData.Columns;
    // The matrix must exist before the tile loop, since HangBubble returns without doing anything
    // when there is none.
    Matrix = std::make_unique<BubbleMatrix>(levelData.Rows, levelData.Columns, *this);
    bubblesList.clear();

    // The anchor line sits just under the HUD's top bar. Headless, the HUD's root is the design
    // frame and the safe area the whole screen, so the bar keeps its 72 units.
    Global::heightTopBarInGame = kTopBarHeight / units::kDesignHeight * units::kDesignHeight;
    if (anchor) {
        const float top = units::kDesignHeight;
        const Node* cam = camera();
        const Vec3 camPos = cam ? cam->position() : Vec3{};
        // Starts from the screen's lower left corner as seen by the camera and goes up to the
        // underside of the top bar. For a camera at the origin, y is half the design height less
        // the bar.
        anchor->setPosition({camPos.x - units::kDesignWidth * 0.5f,
                             camPos.y - units::kDesignHeight * 0.5f + top - Global::heightTopBarInGame, 0});
    }

    if (columns == 12) {
        if (borderLeft) borderLeft->setLocalPosition({cellSize * -6, 0, 0});
        if (borderRight) borderRight->setLocalPosition({cellSize * 6, 0, 0});
    }

    geometry_ = BubbleMatrixGeometry{};
    geometry_.topBorder = topBorder;
    geometry_.depth = 0;
    geometry_.Rows = initRows;
    geometry_.Columns = columns;
    geometry_.CellSize = cellSize;
    // Reads the anchor's local height, so the anchor must already have been moved to its place
    // above.
    geometry_.AnchorPoint = getTopBorderY();
    geometry_.RowsOnScreen = rowsOnScreen;
    geometry_.CellOffsetY = cellOffsetY;
    topBorder = Constants::ScreenResolution.y * 0.5f - topOffset;

    // These lists hold plain pointers to bubbles of the previous level and must be emptied before
    // new ones are added.
    listWarpBalls.clear();
    listCloudBalls.clear();
    listMineBalls.clear();
    listColorsOnStage.clear();

    for (const XMLTile& tile : levelData.Tiles) {
        BaseBubble* bubble = SpawnBubbleOfType(static_cast<BubbleType>(tile.ID), false);
        // A tile whose kind the pool cannot supply leaves its cell empty, and the rest of the
        // level still loads.
        if (!bubble) continue;
        // The kind is read once, so the tests below go by the kind in the level document even
        // after SetType has changed the bubble. A ColorPlus5 tile, for example, is coloured as a
        // tile colour kind and ends up as a ColorPlus.
        const BubbleType kind = bubble->GetDataType();
        const auto tileColor = static_cast<BubbleColor>(tile.Color);
        if (BubbleKinds::IsTileColorKind(kind)) {
            bubble->SetColor(tileColor);
            AddColorOnce(listColorsOnStage, tileColor);
            if (kind == BubbleType::ColorPlus5) bubble->SetType(BubbleType::ColorPlus);
            if (kind == BubbleType::ColorMinus5) bubble->SetType(BubbleType::ColorMinus);
        }
        // The change to a plain colour bubble comes after the spawn, because SpawnBubbleOfType
        // decides from the original type whether to add to the target count.
        if (kind == BubbleType::ColorTarget) {
            bubble->SetColor(tileColor);
            bubble->SetType(BubbleType::Color);
            AddColorOnce(listColorsOnStage, tileColor);
        }
        if (kind == BubbleType::Warp) {
            WarpSetRandomColor(*bubble);
            listWarpBalls.push_back(bubble);
        }
        if (kind == BubbleType::Cloud) listCloudBalls.push_back(bubble);
        if (kind == BubbleType::Mine) listMineBalls.push_back(bubble);
        if (BubbleKinds::IsCreatureIconKind(kind)) {
            if (GameHud* hud = Hud()) hud->setIconDino(true);
        }
        // The tile's X is the row and its Y the column, which is how HangBubble reads the pair.
        ArrangeBubbleCell(bubble, static_cast<float>(tile.X), static_cast<float>(tile.Y), true);
    }

    // A copy of the list as it stands at the start, used by resetLayerOrderSortAllBubble on level
    // 1.
    listBubbleLevel1.clear();
    if (Global::Level == 1) listBubbleLevel1 = bubblesList;

    // This pass waits until the tile loop has finished, so that the matrix is complete when
    // GatherCellSupport runs. JailDino turns into Brick only here, after the first pass has tested
    // it by its original kind.
    for (BaseBubble* bubble : bubblesList) {
        const BubbleType kind = bubble->GetDataType();
        if (IsFreeAnchorKind(kind)) bubble->IsAnchor = true;
        if (kind == BubbleType::JailDino) bubble->SetType(BubbleType::Brick);
        if (kind == BubbleType::JellyDino || kind == BubbleType::Plastic) GatherCellSupport(*bubble);
    }

    if (GameController::instance)
        GameController::instance->totalBallInLevel = static_cast<int>(bubblesList.size());

    changeColorAllWarpBalls();

    // A board with nothing in row 0 hangs only from its glass and balloon bubbles.
    const bool floating = Matrix->IsRowEmpty(0);
    if (floating) {
        // Moves the anchor row one up, so row 0 becomes the first row below it. The scrolling code
        // counts rows as r - AnchorRow and thus sees one row more.
        Matrix->AnchorRow -= 1;
        for (BaseBubble* bubble : bubblesList)
            if (!IsFreeAnchorKind(bubble->GetDataType())) bubble->IsAnchor = false;
    }

    // Short levels hang row 0 from the anchor line; tall ones put their lowest row on the lowest
    // visible row position and leave the upper rows above the screen.
    const float p = geometry_.RowPitch();
    const int farthest = Matrix->FarthestRow;
    // The height of the container, counted in row pitches. With rowsOnScreen 10, an 8-row level
    // whose lowest bubble is in row 7 gives 10 - 8 = 2. A 20-row level with its lowest bubble in
    // row 16 and AnchorRow 0 gives 17 - 20 = -3.
    const int k =
        farthest + 1 < rowsOnScreen ? rowsOnScreen - initRows : farthest + 1 - initRows + Matrix->AnchorRow;
    if (spawnField) {
        spawnField->setLocalPosition({columns == 12 ? 30.0f : 0.0f, p * static_cast<float>(k), 0});
        // Row 0's place comes from the geometry, whatever the order of the tiles or whether row 0
        // holds any bubble.
        const float rowZeroY = BubbleMatrixControllerHelper::PositionForCell({0, 0}, geometry_).y;
        // GameController starts the opening camera move from this height.
        SpawnFieldTopPosY = p * static_cast<float>(k) + rowZeroY;
        if (borderTop) {
            // The ceiling lies half a cell above the centre of row 0, and one whole cell higher on
            // a board with an empty row 0.
            const Vec3 ceiling{0, SpawnFieldTopPosY + cellSize * 0.5f + (floating ? cellSize : 0), 0};
            // The ceiling value is in the space the ceiling hangs in now; it keeps its place in the
            // world as it moves into the container, behind every bubble.
            if (borderTop->parent() == spawnField) {
                std::unique_ptr<Node> self = borderTop->detach();
                spawnField->addChild(std::move(self));
                borderTop->setLocalPosition(ceiling);
            } else {
                borderTop->setLocalPosition(ceiling);
                borderTop->setParent(spawnField, true);
            }
        }
    }

    // Nothing can be hit until GameController calls enableBallCollidersInCamera at the end of the
    // opening camera move.
    disableBallColliders();
    list.clear();
    listCanShot.clear();
    // Must follow the tile loop, because the star thresholds are worked out from the number of
    // bubbles in bubblesList.
    if (GameController::instance) GameController::instance->setRatingScore();

    log::info("num ball in map " + std::to_string(bubblesList.size()));
    log::info("num row bubble " + std::to_string(initRows));
}

// Takes a bubble from the pool and resets it for the board or the cannon. The bubble is not in the
// matrix or in bubblesList yet; a board bubble gets there through ArrangeBubbleCell or HangBubble.
// The result is null without a pool or when the pool has nothing to give.
BaseBubble* BubbleController::SpawnBubbleOfType(BubbleType type, bool isOnCannonBase) {
    ObjectPool* objects = Pool();
    if (!objects) return nullptr;
    Node* parent = spawnField;
    if (isOnCannonBase) parent = CannonController::Instance ? CannonController::Instance->Storage : nullptr;
    auto* bubble = objects->spawn<BaseBubble>(BubbleTypeName(type), parent);
    if (!bubble) return nullptr;

    if (isOnCannonBase) {
        bubble->setLayer(static_cast<int>(BubbleLayer::CannonBase));
    } else {
        bubble->setLayer(static_cast<int>(BubbleLayer::Hanging));
        // Targets are counted as they spawn on the board, so a bubble made for the cannon does not
        // raise the count.
        if (BubbleKinds::IsTargetKind(type) && GameController::instance)
            GameController::instance->UpdateTargetBall(1);
    }
    bubble->IsHanging = !isOnCannonBase;
    bubble->IsMoving = false;
    SetPictureLayer(*bubble, isOnCannonBase ? PictureLayer::Default : PictureLayer::HangingChild);
    bubble->setLocalRotation(0);

    // The blank data goes in first, so that the type and the cell set after it are the values that
    // remain.
    bubble->SetUpData(BaseBubbleData{}, false);
    bubble->SetType(type);
    bubble->SetUpPos(kUnplacedCell);
    bubble->Radius = geometry_.CellSize;
    return bubble;
}

// The position is local to the container, so the bubble must already be a child of spawnField, as
// board spawns are.
void BubbleController::ArrangeBubbleCell(BaseBubble* bubble, float x, float y, bool init) {
    if (!bubble) return;
    const Vec2 cell{x, y};
    bubble->setLocalPosition(BubbleMatrixControllerHelper::PositionForCell(cell, geometry_));
    HangBubble(bubble, cell, init);
}

// Puts the bubble into the matrix first and changes its state only when that succeeds. Here the x
// of matrixPos is the row and the y the column, and fractions are cut off.
void BubbleController::HangBubble(BaseBubble* bubble, Vec2 matrixPos, bool isInit) {
    if (!bubble || !Matrix) return;
    const int row = static_cast<int>(matrixPos.x), column = static_cast<int>(matrixPos.y);
    if (!Matrix->Insert(bubble, row, column, true, isInit)) {
        // A ball that comes to rest past the board's last row has no cell to hang in: it bursts.
        log::warning("no cell at " + BubbleMatrix::GetPositionKey(row, column) + "; the bubble bursts");
        DestroyBubble(bubble, true, true, false, 0, 1, nullptr);
        return;
    }
    bubble->IsHanging = true;
    bubble->setLayer(static_cast<int>(BubbleLayer::Hanging));
    SetPictureLayer(*bubble, PictureLayer::HangingChild);
    // A bubble can be hung again while it is still listed; a second entry would count it twice in
    // the bubble total.
    if (!ListExtension::Contains(bubblesList, bubble)) bubblesList.push_back(bubble);
}

// The bubble keeps its place in the world while its parent changes.
void BubbleController::CollectBubble(BaseBubble* bubble) {
    if (bubble && spawnField) bubble->setParent(spawnField, true);
}

BubbleColor BubbleController::GetColorOnStage() {
    // A level without tile colours falls back to any random bubble colour.
    if (listColorsOnStage.empty()) return RandomBubbleColor(Random::game());
    const int index = Random::game().range(0, static_cast<int>(listColorsOnStage.size()));
    return listColorsOnStage[static_cast<std::size_t>(index)];
}

// Only kinds that pass the board colour test count, so a board of nothing but other kinds gives
// false, as an empty one does.
bool BubbleController::HasColorBubble() const {
    return std::any_of(bubblesList.begin(), bubblesList.end(), [](const BaseBubble* b) {
        return BubbleKinds::IsBoardColorTestKind(b->GetDataType());
    });
}

// The kind is tested before the colour, so a colour stored on some other kind of bubble gives no
// match.
bool BubbleController::HasColor(BubbleColor color) const {
    return std::any_of(bubblesList.begin(), bubblesList.end(), [color](const BaseBubble* b) {
        return BubbleKinds::IsBoardColorTestKind(b->GetDataType()) && b->GetColor() == color;
    });
}

// None stands for "no answer" when there is no matrix, here and in the two lookups below.
BubbleColor BubbleController::GetNearestColorCluster() {
    return Matrix ? Matrix->GetNearestColorCluster(BubbleColor::None) : BubbleColor::None;
}

BubbleColor BubbleController::GetAnotherNearestColorCluster() {
    return Matrix ? Matrix->GetAnotherNearestColorCluster() : BubbleColor::None;
}

BubbleColor BubbleController::GetNearestColorSingle() {
    return Matrix ? Matrix->GetNearestColorSingle(BubbleColor::None) : BubbleColor::None;
}

bool BubbleController::checkNoMoreBubbleOnStage() const {
    log::info("num bubble " + std::to_string(bubblesList.size()));
    return bubblesList.empty();
}

// Works on the list saved at set-up, not on bubblesList, so bubbles added during play keep their
// draw order. GameController calls it when the stage is set up and again when the level ends.
void BubbleController::resetLayerOrderSortAllBubble() {
    if (Global::Level != 1) return;
    for (BaseBubble* bubble : listBubbleLevel1) {
        Node* avatar = bubble->findChild("Avatar");
        if (!avatar) continue;
        // A target's picture is drawn by the creature animation one level deeper.
        if (bubble->GetDataType() == BubbleType::Target && avatar->childCount() > 0)
            avatar = avatar->child(0);
        avatar->setDrawOrder(2);
    }
}

// The height in the anchor's own parent space, as the geometry needs it. Use getWorldTopBorderY to
// compare with the world position of a bubble.
float BubbleController::getTopBorderY() const {
    return anchor ? anchor->localPosition().y : 0;
}

float BubbleController::getWorldTopBorderY() const {
    return anchor ? anchor->position().y : 0;
}

}  // namespace hexpop
