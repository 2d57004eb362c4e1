#pragma once
// The board controller of the game scene: lays a level out as bubble entities, spawns every bubble
// (board and cannon), pops clusters and drops what lost its anchor, scrolls the camera over tall
// boards and carries out every destruction of bubbles. Its running-effect count `_counter` is what
// tells the cannon, the countdowns and the end of the level that the board has settled.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardHost.h"
#include "board/BubbleColor.h"
#include "board/BubbleMatrix.h"
#include "board/BubbleMatrixGeometry.h"
#include "board/BubbleType.h"
#include "board/ListExtension.h"
#include "board/NullConnectBall.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/tween/TweenHandle.h"

namespace hexpop {

class BaseBubble;
class ObjectPool;
struct XMLLevel;

class BubbleController : public Node, public BoardHost {
public:
    using Action = std::function<void()>;

    explicit BubbleController(std::string name = "BubbleController");
    ~BubbleController() override;

    /// The scene's board controller; set on creation, cleared when that controller goes.
    static inline BubbleController* Instance = nullptr;

    // Scene settings.
    int initRows = 0;
    int rowsOnScreen = 12;
    int columns = 11;
    float cellSize = 60;
    float cellOffsetY = 7;
    float topOffset = 0;
    float leftOffset = 0;
    float rightOffset = 0;
    Node* anchor = nullptr;      ///< the anchor line marker
    Node* spawnField = nullptr;  ///< the board container: every hanging bubble is its child
    Node* borderLeft = nullptr;
    Node* borderRight = nullptr;
    Node* borderTop = nullptr;                         ///< the ceiling line
    std::string explosionEffect = "SparkExplosion2D";  ///< the won level's fireworks template
    LayerMask layerMask = 0;                           ///< what the cannon's reachability march tests against
    /// The scene's pool; null falls back to ObjectPoolManager::Instance's.
    ObjectPool* pool = nullptr;

    // Run-time state.
    float topBorder = 0;
    std::unique_ptr<BubbleMatrix> Matrix;
    float SpawnFieldTopPosY = 0;
    int totalBallDestroyed = 0;
    int totalBallDestroyedPerShot = 0;
    int totalBallDestroyedPerShotForCheckPowerFillSound = 0;
    int _counter = 0;
    int _counterFlyingBird = 0;
    bool isActiveCombo = false;
    int comboScore = 0;
    float radiusBall = 0;
    int numBubbleFalling = 0;
    BubbleList listBubblesEffSpring;
    std::vector<BubbleColor> listColorsOnStage;
    /// What bursting one bubble does to the power bar; the power bar installs its own variant.
    Action actIncTotalBallDestroyed;
    BubbleList bubblesList;
    const float clusterExplodeDelay = 0.02f;
    const float dropByConnectionDelay = 0.3f;
    const float defaultEffectDuration = 0.5f;
    float cameraDistance = 0;
    bool isMoving = false;
    BubbleList listWarpBalls;
    BubbleList listCloudBalls;
    BubbleList listMineBalls;
    LayerMask layerDefault = 0;
    BubbleList listBubbleLevel1;
    std::vector<NullConnectBall> list;
    std::vector<NullConnectBall> listCanShot;
    Vec3 pos;

    /// Finds the scene nodes not wired yet (by their scene names), places the side walls and picks the
    /// power bar's counting; once, after the scene is built.
    void Awake();
    /// Once before the first frame.
    void Start();

    // BoardHost: how the matrix reaches the board.
    void MoveUp() override { MoveUp(nullptr); }
    const BubbleMatrixGeometry& Geometry() const override { return geometry_; }
    int PlayerLevel() const override;
    float AnchorLineWorldY() const override { return getWorldTopBorderY(); }
    bool HasAnyColorBubble() const override { return HasColorBubble(); }
    Random& Rng() override;

    // Set-up and spawning.
    void SetUpLevel(const XMLLevel& levelData);
    /// A fresh entity of `type` from the pool, on the cannon's storage point or in the board
    /// container; null when the pool has no such template.
    BaseBubble* SpawnBubbleOfType(BubbleType type, bool isOnCannonBase);
    /// x = row, y = column.
    void ArrangeBubbleCell(BaseBubble* bubble, float x, float y, bool init);
    void HangBubble(BaseBubble* bubble, Vec2 matrixPos, bool isInit);
    void CollectBubble(BaseBubble* bubble);
    BubbleColor GetColorOnStage();
    bool HasColorBubble() const;
    bool HasColor(BubbleColor color) const;
    BubbleColor GetNearestColorCluster();
    BubbleColor GetAnotherNearestColorCluster();
    BubbleColor GetNearestColorSingle();
    /// Each warp still on the board takes a new colour of the level, fading.
    void changeColorAllWarpBalls();
    bool checkNoMoreBubbleOnStage() const;
    void resetLayerOrderSortAllBubble();
    float getTopBorderY() const;
    float getWorldTopBorderY() const;
    std::string getStringTrackRowAnalyze() const { return {}; }

    // The cannon's reachable colours.
    bool checkColorCanShoot(const BaseBubble* current);
    /// A reachable colour, preferring one other than `current`'s; None when nothing is reachable.
    BubbleColor getColorCanShoot(const BaseBubble* current);
    /// Whether a straight march from the muzzle reaches the free cell.
    bool checkCanMoveToCanonBall(const NullConnectBall& target);

    // Power bar and praise.
    /// One bubble burst: what `actIncTotalBallDestroyed` does.
    void incTotalBallDestroyed();
    /// The counting with the power bar's character: the counts, the bar and its full-bar offer.
    void incTotalBallDestroyedWithMonkey();
    /// The counts alone.
    void incTotalBallDestroyedCounts();
    /// Praise of the last shot by how many bubbles it burst.
    void checkEffectWithTotalBallDestroyedPerShot();

    // Shot resolution.
    /// Pops the cluster member by member; the two flags are not used.
    void DestroyCluster2(const BubbleList& cluster, bool explodes, bool dropByConnectionCheck);
    /// Drops everything that the removal at `cell` disconnected.
    void CheckBubbleConnections(Vec2 cell);
    void activeCombo(bool flag);
    void incCombo(Vec3 position);
    void decCountDownCloudBalls();
    void decCountDownMineBalls();
    void LightningDelayDecCounter();
    void DestroyAllTheRest();

    // Scrolling.
    void SetCameraDistance();
    void CheckToMoveDownAllRow();
    void CheckToMoveDown(int rowIndex);
    void MoveUp(Action onMoveFinished);
    void enableBallCollidersInCamera();
    void disableBallColliders();
    void DarkenBackground();
    /// The camera's local y that frames the board's rows down to B.
    float CameraTargetY(int B) const;

    // Destroying one bubble.
    void DestroyBubble(BaseBubble* bubble);
    void DestroyBubble(BaseBubble* bubble, bool explodes, bool selfKill, bool dropByChecking,
                       float effectDelay, float dropForce, Node* dropFromObject, Action act = nullptr);
    void DestroyBubble2(BaseBubble* bubble);
    void DestroyBubble2WithoutCheckTarget(BaseBubble* bubble);
    void DestroyBubble3(BaseBubble* bubble, bool explodes, bool selfKill = true, bool dropByChecking = false,
                        float effectDelay = 0, float dropForce = 1, Node* dropFromObject = nullptr,
                        Action act = nullptr);
    void DestroyBubbleAtCell3(int row, int column, bool explode, bool selfKill);
    void HammerDestroyBubble(BaseBubble* bubble, bool explodes, bool selfKill = true,
                             bool dropByChecking = false, float effectDelay = 0, float dropForce = 1,
                             Node* dropFromObject = nullptr, Action act = nullptr);

    // Area destruction.
    void DestroyCluster(const BubbleList& cluster, bool explodes, bool dropByConnectionCheck,
                        const std::vector<BubbleType>* exceptTypes, std::string_view explosionType,
                        float dropForce, Node* dropFromObject);
    void DestroyNeighbors(Vec2 cell, int range, bool explode, const std::vector<BubbleType>* exceptTypes,
                          std::string_view explosionType, float dropForce, Node* dropFromObject);
    void DestroyClusterHorizontal(int row);
    void HammerDestroyCluster(const BubbleList& cluster, bool explodes, bool dropByConnectionCheck,
                              const std::vector<BubbleType>* exceptTypes, std::string_view explosionType,
                              float dropForce, Node* dropFromObject);
    void HammerDestroyNeighbors(Vec2 cell, int range, bool explode,
                                const std::vector<BubbleType>* exceptTypes, std::string_view explosionType,
                                float dropForce, Node* dropFromObject);
    void DestroyClusterBomb(const BubbleList& cluster);
    void BulletBombDestroyNeighbors(Vec2 cell, int range);
    void DestroyNeighborsBomb(Vec2 cell, int range, Action act = nullptr);
    void DestroyClusterByColor(BubbleColor color);

    /// The scene's "Main Camera" node, found by name under the scene root.
    Node* camera() const;

private:
    ObjectPool* Pool() const;
    /// The removal steps every single destroy shares, before its kill.
    void RemoveFromBoard(BaseBubble& bubble);
    /// Switches a bubble's collider, if it has one.
    static void SetColliderEnabled(BaseBubble& bubble, bool enabled);
    static void SetPictureLayer(BaseBubble& bubble, std::string_view layerName);
    /// The camera move of every scroll; `onArrived` runs when it ends.
    void MoveCamera(float targetY, Action onArrived);
    /// Rows below the visible area that have emptied: the first one, or -1.
    int FirstEmptyRowBelowView() const;
    /// The delayed check of one row, started by bombs.
    void ScheduleRowCheck(int row);
    void ScheduleMoveDownAllRow(float delay);
    /// The candidates of the cannon's colour choice that a march reaches, lowest first.
    void CollectReachable();

    // What the kinds do, reached by their classes; false when the bubble is not of that class.
    static void WarpSetRandomColor(BaseBubble& bubble);
    static void WarpRecolor(BaseBubble& bubble);
    static void GatherCellSupport(BaseBubble& bubble);
    static bool ExplodeIce(BaseBubble& bubble, bool explodes, bool dropByChecking, float delay);
    static bool ExplodeVine(BaseBubble& bubble, bool explodes, bool dropByChecking, float delay);
    static bool ActionWhenCombo(BaseBubble& bubble, bool explodes, bool dropByChecking, float delay);
    static bool ExplodeCloudMagic(BaseBubble& bubble, bool explodes, bool dropByChecking, float delay);
    static bool CreatureExplode(BaseBubble& bubble);
    static bool BombExplodeAtCell(BaseBubble& bubble, Vec2 cell);
    static void ActiveExplode(BaseBubble& bubble);
    /// A neighbour of a popped cluster member of `color`: ice magic, skull and glass react.
    static void NeighbourOfPop(BaseBubble& neighbour, BubbleColor color);
    static void CloudDecCountDown(BaseBubble& bubble);
    static void MineDecCountDown(BaseBubble& bubble);

    Routine ClusterPop(BubbleList cluster);
    Routine CountDownClouds();
    Routine CountDownMines();

    BubbleMatrixGeometry geometry_;
    TweenHandle cameraMove_;
};

}  // namespace hexpop
