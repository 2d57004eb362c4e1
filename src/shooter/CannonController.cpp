/*
 * Builds the cannon's nodes, keeps the guide lines in step with the aim and the loaded ball, and
 * runs the first level's highlight. SetUpGame must come before SetUpStats, because
 * ResetGuideLiners does nothing until isPlayingGame is set. From then on update holds the loaded
 * ball on the muzzle and turns the visible lines with Angle. The board, the flow and the HUD are
 * looked up at each use and may be null. HideOnWin ends the play by hiding the lines and the
 * queued balls.
 */
#include "shooter/CannonController.h"

#include <algorithm>
#include <memory>

#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/Game.h"
#include "gameplay/GameController.h"
#include "gameplay/ObjectPoolManager.h"
#include "platform/Log.h"
#include "platform/render/RectNode.h"
#include "platform/render/SpriteNode.h"
#include "screens/GameHud.h"
#include "shooter/CannonLinks.h"
#include "shooter/GuideLinerController.h"

namespace hexpop {
namespace {

// Layout in the camera's space (the camera node sits at the centre of the 720 x 1280 view): the
// muzzle 200 units above the bottom edge, centred; the character with its hand and the storage bag
// to the right of it.
constexpr Vec3 kCannonInCamera{0, -640 + 200, 0};
constexpr Vec3 kStorageLocal{230, -40, 0};
constexpr Vec3 kHandLocal{120, -10, 0};
constexpr int kFrontSortingOrder = 3;
constexpr int kBoardSortingOrder = 2;
constexpr int kHighlightSortingOrder = 8;
constexpr int kCoverSortingOrder = 5;

Node* MakeAnchor(Node& parent, const char* name, Vec3 local) {
    Node* node = parent.createChild<Node>(name);
    node->setLocalPosition(local);
    return node;
}

// Board bubbles are siblings of the tutorial cover, so the bubble itself takes the order too.
void SetSortingOrder(BaseBubble& bubble, int order) {
    bubble.setDrawOrder(order);
    if (bubble.Avatar) bubble.Avatar->setDrawOrder(order);
}

// The board's own pool is preferred to the manager's; null when neither exists.
ObjectPool* ScenePool() {
    BubbleController* board = cannon::Board();
    if (board && board->pool) return board->pool;
    return ObjectPoolManager::Instance ? &ObjectPoolManager::Instance->pool() : nullptr;
}

}  // namespace

CannonController::CannonController() : AnimatedEntity("Cannon") {
    Instance = this;
    setLocalPosition(kCannonInCamera);

    // The barrel turns about its bottom centre, which sits on the muzzle.
    auto barrel = std::make_unique<SpriteNode>("Avatar", "cannon_barrel", Vec2{64, 160});
    barrel->setPivot({0.5f, 0});
    // Added before the other nodes, so the barrel becomes the first child, which aiming at a point
    // relies on.
    Avatar = addChild(std::move(barrel));
    createChild<SpriteNode>("Base", "cannon_base", Vec2{200, 140});

    BulletBase = MakeAnchor(*this, "BulletBase", {});
    Storage = MakeAnchor(*this, "Storage", kStorageLocal);
    posSecondStoreBall = MakeAnchor(*this, "posSecondStoreBall", kHandLocal);
    auto cover = std::make_unique<RectNode>("coverBGForTut", Vec2{900, 1500});
    cover->setColor(Color::black().withAlpha(0.6f));
    // 440 up cancels the cannon's own -440, so the cover is centred on the camera, and 900 x 1500
    // reaches past the 720 x 1280 view on every side.
    cover->setLocalPosition({0, 640 - 200, 0});
    coverBGForTut = addChild(std::move(cover));
    coverBGForTut->setActive(false);
    canvasScore = MakeAnchor(*this, "canvasScore", {});
    frontStore = MakeAnchor(*this, "frontStore", kStorageLocal);
    Awake();

    // These defaults make the hooks callable from the start, since calling an empty std::function
    // throws. SetUpStats replaces actionPowerBall on any level and the other three on level 1.
    showHighLightBalls = [] { log::info("highlight ball not init"); };
    actionShowCover = [] {};
    actionResetHighLightBalls = [] {};
    actionPowerBall = [] {};
}

CannonController::~CannonController() {
    // An older cannon that goes later must not clear its successor's registration.
    if (Instance == this) Instance = nullptr;
}

void CannonController::SetUpGame(Game* newGame) {
    isSwitching = false;
    canShoot = true;
    isPlayingGame = true;
    game = newGame;
    // shotIndex itself is not reset here, so the value compared with it is brought level instead.
    checkShotIndex = shotIndex;
    // A null game keeps the earlier queue length.
    if (game) numStoreBalls = game->StoreBallCount;
}

GuideLinerController* CannonController::SpawnGuideLiner() {
    ObjectPool* pool = ScenePool();
    // Without a pool the line is a plain child of the cannon. With one, the template is registered
    // under PoolKey on first use, before the spawn that asks for it.
    if (!pool) return createChild<GuideLinerController>();
    if (!pool->hasTemplate(GuideLinerController::PoolKey))
        pool->registerTemplate(GuideLinerController::PoolKey,
                               [] { return std::make_unique<GuideLinerController>(); });
    return pool->spawn<GuideLinerController>(GuideLinerController::PoolKey, this);
}

void CannonController::SetUpStats() {
    // line refers to the slot in guideLiners, so a spawned line is stored there and a later call
    // reuses it.
    for (GuideLinerController*& line : guideLiners) {
        if (!line) line = SpawnGuideLiner();
        if (line) line->muzzle = BulletBase;
    }
    // Only the main line is placed here; ResetGuideLiners sets up the side lines when the loaded
    // ball needs them.
    if (guideLiners[0]) {
        guideLiners[0]->setPosition(BulletBase->position());
        guideLiners[0]->SetUp(guideStartPosOffset);
    }
    ResetGuideLiners();
    if (GameHud* hud = cannon::Hud()) hud->enablePowrerBar(true);
    GameController* flow = cannon::Flow();
    if (flow && flow->Level == 1) InstallFirstLevelHooks();
    // The hook captures nothing and looks the HUD up when it runs, so a missing HUD is skipped.
    actionPowerBall = [] {
        if (GameHud* hud = cannon::Hud()) {
            hud->showHandPowerBall(true);
            hud->showHandEffectClickBagOfMonkey(false);
        }
    };
}

// The balls are hidden but stay in storeBalls, which removeAllBallFromStoreCannon empties.
// Clearing isPlayingGame also turns later ResetGuideLiners calls into no-ops.
void CannonController::HideOnWin() {
    isPlayingGame = false;
    coverBGForTut->setActive(false);
    if (GameHud* hud = cannon::Hud()) hud->enablePowrerBar(false);
    for (BaseBubble* ball : storeBalls)
        if (ball) ball->setActive(false);
    setActiveGuilines(false);
}

void CannonController::removeAllBallFromStoreCannon() {
    setActiveGuilines(false);
    BubbleController* board = cannon::Board();
    for (BaseBubble* ball : storeBalls)
        if (ball && board) board->DestroyBubble2(ball);
    // With the pointers dropped, currentBall() returns null instead of a ball the board has
    // destroyed.
    storeBalls.clear();
}

void CannonController::setStoreToFront() {
    canvasScore->setDrawOrder(kFrontSortingOrder);
    frontStore->setDrawOrder(kFrontSortingOrder);
}

BaseBubble* CannonController::currentBall() const {
    return storeBalls.empty() ? nullptr : storeBalls[currentBallIndex];
}

BubbleColor CannonController::getCurrentBubbleColor() const {
    BaseBubble* ball = currentBall();
    return ball && ball->GetDataType() == BubbleType::Color ? ball->GetColor() : BubbleColor::None;
}

// --- Guide lines ------------------------------------------------------------------------------------

void CannonController::ResetGuideLiners() {
    BaseBubble* ball = currentBall();
    // Without a loaded ball or a play in progress the lines keep their last state.
    if (!ball || !isPlayingGame) return;
    guideLineAngles[0] = 0;
    if (GuideLinerController* line = guideLiners[0]) {
        // A guide direction is Angle plus 90: a cannon aiming straight up has Angle 0 and its line
        // gets 90.
        line->UpdateDirectionGuide(Angle + 90);
        line->SetMaterial(ball->GetDataType(), ball->GetColor());
    }
    if (ball->Quantity() > 1 && ball->AngleGap != 0) {
        const int count = std::min<int>(ball->Quantity(), static_cast<int>(guideLiners.size()));
        for (int i = 1; i < count; ++i) {
            GuideLinerController* line = guideLiners[static_cast<std::size_t>(i)];
            if (!line) continue;
            line->SetUp(guideStartPosOffset);
            line->SetMaterial(ball->GetDataType(), ball->GetColor());
            line->setPosition(BulletBase->position());
            line->setActive(true);
        }
        // AngleGap decides only whether side lines show; their spread is 25 degrees. At Angle 10
        // they get 10 + 25 + 90 = 125 and 10 - 25 + 90 = 75, either side of the main line's 100.
        guideLineAngles[1] = guideLineAngles[0] + 25;
        guideLineAngles[2] = guideLineAngles[0] - 25;
        for (std::size_t i = 1; i < guideLiners.size(); ++i)
            if (guideLiners[i]) guideLiners[i]->UpdateDirectionGuide(Angle + guideLineAngles[i] + 90);
        return;
    }
    // A single shot hides the side lines that an earlier multiple shot left showing.
    for (std::size_t i = 1; i < guideLiners.size(); ++i)
        if (guideLiners[i]) guideLiners[i]->setActive(false);
}

void CannonController::setActiveGuilines(bool flag) {
    for (GuideLinerController* line : guideLiners)
        if (line) line->setActive(flag);
}

void CannonController::setActiveMainGuiline() {
    if (guideLiners[0]) guideLiners[0]->setActive(true);
}

// Moves and turns hidden lines as well, so they are right when shown again, whereas update only
// turns the active ones.
void CannonController::updateGuideLinePos() {
    for (std::size_t i = 0; i < guideLiners.size(); ++i) {
        GuideLinerController* line = guideLiners[i];
        if (!line) continue;
        line->setPosition(BulletBase->position());
        line->UpdateDirectionGuide(Angle + guideLineAngles[i] + 90);
    }
}

void CannonController::updateGuideLineAndStoreBallPos() {
    updateGuideLinePos();
    if (BaseBubble* ball = currentBall()) {
        Vec3 p = ball->position();
        // Only the height follows the muzzle; x and z stay as they were.
        p.y = BulletBase->position().y;
        ball->setPosition(p);
    }
}

void CannonController::update(float) {
    BaseBubble* ball = currentBall();
    // Unless isBallTweening is set, each update puts the loaded ball back on the muzzle, even when
    // no game is running.
    if (ball && !isBallTweening) ball->setPosition(BulletBase->position());
    // During a switch the lines keep their last direction.
    if (isSwitching || !cannon::IsGameRunning()) return;
    for (std::size_t i = 0; i < guideLiners.size(); ++i) {
        GuideLinerController* line = guideLiners[i];
        if (line && line->isActive()) line->UpdateDirectionGuide(Angle + guideLineAngles[i] + 90);
    }
}

// --- The first level's highlight ----------------------------------------------------------------------

void CannonController::ResetBoardSortingOrders() {
    if (BubbleController* board = cannon::Board())
        for (BaseBubble* bubble : board->bubblesList)
            if (bubble) SetSortingOrder(*bubble, kBoardSortingOrder);
}

void CannonController::LiftBubble(BaseBubble& bubble, bool lifted) {
    SetSortingOrder(bubble, lifted ? kHighlightSortingOrder : kBoardSortingOrder);
}

void CannonController::ShowTutorialCover() {
    // The cover lies among the board's bubbles, between the board (2) and the lifted ones (8), over
    // the whole view; the cannon and its balls are drawn after the board and stay above it.
    BubbleController* board = cannon::Board();
    // The move happens once, as later calls find the parent already right. Without a board the
    // cover stays under the cannon.
    if (board && board->spawnField && coverBGForTut->parent() != board->spawnField) {
        coverBGForTut->setParent(board->spawnField, true);
        coverBGForTut->setDrawOrder(kCoverSortingOrder);
    }
    // Under spawnField the cover no longer moves with the cannon and its camera, so it is centred
    // again each time it is shown.
    if (GameController* flow = cannon::Flow(); flow && flow->CameraGame)
        coverBGForTut->setPosition(flow->CameraGame->position());
    coverBGForTut->setActive(true);
}

void CannonController::HighlightBalls(bool logStoreBalls) {
    // Bubbles lifted for an earlier ball go down first, or their colour would still stand out
    // beside the new one.
    ResetBoardSortingOrders();
    ShowTutorialCover();
    const BubbleColor color = getCurrentBubbleColor();
    // Target bubbles are lifted whatever the loaded colour is.
    if (BubbleController* board = cannon::Board())
        for (BaseBubble* bubble : board->bubblesList)
            if (bubble && (bubble->GetColor() == color || bubble->GetDataType() == BubbleType::Target))
                SetSortingOrder(*bubble, kHighlightSortingOrder);
    // Storage can have children that are not balls; the cast gives null for them and they are
    // skipped.
    for (const auto& child : Storage->children()) {
        auto* ball = dynamic_cast<BaseBubble*>(child.get());
        if (!ball) continue;
        if (logStoreBalls) log::info("ball in storage " + ball->name());
        SetSortingOrder(*ball, kHighlightSortingOrder);
    }
}

void CannonController::InstallFirstLevelHooks() {
    showHighLightBalls = [this] { HighlightBalls(true); };
    actionResetHighLightBalls = [this] { HighlightBalls(false); };
    // actionShowCover takes the cover away and puts the board's bubbles back to order 2, undoing
    // what HighlightBalls did to them.
    actionShowCover = [this] {
        coverBGForTut->setActive(false);
        ResetBoardSortingOrders();
    };
}

}  // namespace hexpop
