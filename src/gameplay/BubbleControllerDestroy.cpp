// Destruction operations: the four single destroys, the kind-aware ones bullets use, and the area
// operations with their own reaction per kind (an ice shell cracks, a bomb goes off, a jelly creature
// bursts as a whole). No area operation drops anything itself: burst bubbles check the connections at
// their own cells when they have faded, dropped ones at once.
#include <algorithm>

#include "board/BubbleKinds.h"
#include "board/BubbleLayer.h"
#include "board/ExplosionType.h"
#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "platform/Engine.h"

namespace hexpop {
namespace {

// These kinds are handed to CreatureExplode by the operations that treat creatures specially.
bool IsCreatureKind(BubbleType t) {
    return t == BubbleType::JellyDino || t == BubbleType::JellyDinoSupport || t == BubbleType::Plastic ||
           t == BubbleType::PlasticSupport;
}

bool IsBombKind(BubbleType t) {
    return t == BubbleType::BombH || t == BubbleType::BombH3;
}

/// Kinds an area effect sets off instead of destroying them.
bool IsSelfExplodingKind(BubbleType t) {
    return t == BubbleType::Lightning || t == BubbleType::Plus3 || t == BubbleType::Fire;
}

// A null list means that no kind is excepted.
bool IsExcepted(const std::vector<BubbleType>* exceptTypes, BubbleType t) {
    return exceptTypes && std::find(exceptTypes->begin(), exceptTypes->end(), t) != exceptTypes->end();
}

}  // namespace

// --- one bubble ----------------------------------------------------------------------------------------

void BubbleController::RemoveFromBoard(BaseBubble& bubble) {
    // Clears the matrix cell by the bubble's stored position, so that position must still be valid
    // here. `IsHanging` is deliberately left set: callers clear it after their kill.
    SetColliderEnabled(bubble, false);
    SetPictureLayer(bubble, PictureLayer::Default);
    if (Matrix) Matrix->Remove(bubble.GetMatrixPos());
    ListExtension::Remove(bubblesList, &bubble);
}

void BubbleController::DestroyBubble(BaseBubble* bubble) {
    if (!bubble) return;
    RemoveFromBoard(*bubble);
    bubble->Kill();
    bubble->IsHanging = false;
}

// With `selfKill` false the bubble leaves the board and stops hanging but is not killed, so
// finishing it is up to the caller. The trailing action is unnamed and never runs.
void BubbleController::DestroyBubble(BaseBubble* bubble, bool explodes, bool selfKill, bool dropByChecking,
                                     float effectDelay, float dropForce, Node* dropFromObject, Action) {
    if (!bubble) return;
    RemoveFromBoard(*bubble);
    // The kill runs while the bubble still hangs, which is what lets it score.
    if (selfKill) bubble->Kill(explodes, effectDelay, dropForce, dropFromObject, dropByChecking);
    bubble->IsHanging = false;
}

// Same order of steps as DestroyBubble, differing only in the kill it uses.
void BubbleController::DestroyBubble2(BaseBubble* bubble) {
    if (!bubble) return;
    RemoveFromBoard(*bubble);
    bubble->Kill2();
    bubble->IsHanging = false;
}

void BubbleController::DestroyBubble2WithoutCheckTarget(BaseBubble* bubble) {
    if (!bubble) return;
    RemoveFromBoard(*bubble);
    bubble->KillWithoutCheckTarget();
    bubble->IsHanging = false;
}

// Lets the bubble's kind react first and falls back to a plain destroy. Only `bubble` and
// `explodes` have an effect; the other arguments are ignored, and the fallback uses fixed values,
// such as no delay and a force of 1.
void BubbleController::DestroyBubble3(BaseBubble* bubble, bool explodes, bool, bool, float, float, Node*,
                                      Action) {
    if (!bubble) return;
    const BubbleType kind = bubble->GetDataType();
    // Starts true because ActiveExplode reports nothing. The other helpers return false when the
    // bubble is not of the class its kind suggests, which sends it to the plain destroy at the
    // end.
    bool handled = true;
    if (kind == BubbleType::MagicBrick) {
        handled = ExplodeCloudMagic(*bubble, explodes, false, 0);
    } else if (IsSelfExplodingKind(kind)) {
        ActiveExplode(*bubble);
    } else if (IsBombKind(kind)) {
        // The cell is copied before the blast, so the row check does not depend on the state the
        // bomb is left in.
        const Vec2 cell = bubble->GetMatrixPos();
        handled = BombExplodeAtCell(*bubble, cell);
        // The row check belongs to a real bomb reaction; a bubble that only reports a bomb kind is
        // destroyed without it.
        if (handled) ScheduleRowCheck(static_cast<int>(cell.x));
    } else if (kind == BubbleType::ColorIce) {
        handled = ExplodeIce(*bubble, explodes, false, 0);
    } else if (kind == BubbleType::ColorVine) {
        handled = ExplodeVine(*bubble, explodes, false, 0);
    } else if (IsCreatureKind(kind)) {
        handled = CreatureExplode(*bubble);
    } else {
        handled = false;
    }
    if (!handled) DestroyBubble(bubble, explodes, true, false, 0, 1, nullptr);
}

// An empty cell is ignored, and the last flag has no effect.
void BubbleController::DestroyBubbleAtCell3(int row, int column, bool explode, bool) {
    if (!Matrix) return;
    if (BaseBubble* bubble = Matrix->GetBubble(row, column)) DestroyBubble3(bubble, explode);
}

// Fewer kinds react than in DestroyBubble3: bombs, vines and the self-exploding kinds are
// destroyed plainly without being set off. As there, the unnamed arguments are ignored.
void BubbleController::HammerDestroyBubble(BaseBubble* bubble, bool explodes, bool, bool, float, float, Node*,
                                           Action) {
    if (!bubble) return;
    const BubbleType kind = bubble->GetDataType();
    bool handled = false;
    if (kind == BubbleType::MagicBrick)
        handled = ExplodeCloudMagic(*bubble, explodes, false, 0);
    else if (kind == BubbleType::ColorIce)
        handled = ExplodeIce(*bubble, explodes, false, 0);
    else if (IsCreatureKind(kind))
        handled = CreatureExplode(*bubble);
    if (!handled) DestroyBubble(bubble, explodes, true, false, 0, 1, nullptr);
}

// --- areas ---------------------------------------------------------------------------------------------

void BubbleController::DestroyCluster(const BubbleList& cluster, bool explodes, bool dropByConnectionCheck,
                                      const std::vector<BubbleType>* exceptTypes,
                                      std::string_view explosionType, float dropForce, Node* dropFromObject) {
    // Staggers the members by their place in the list and picks a reaction for each. Creature
    // kinds have no branch here and take the plain destroy, unlike in DestroyClusterHorizontal.
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        BaseBubble* member = cluster[i];
        if (!member) continue;
        const BubbleType kind = member->GetDataType();
        if (IsExcepted(exceptTypes, kind)) continue;
        // Added before the reaction is chosen, so the name is already on the bubble when it
        // explodes or is killed. Excepted members do not get it.
        member->Explosions.emplace_back(explosionType);
        // Skipped members still use up their slot: the member at index 3 waits 0.06 s even if the
        // one at index 1 was null or excepted.
        const float d = clusterExplodeDelay * static_cast<float>(i);
        bool handled = true;
        if (kind == BubbleType::MagicBrick) {
            handled = ExplodeCloudMagic(*member, explodes, dropByConnectionCheck, d);
        } else if (IsSelfExplodingKind(kind)) {
            ActiveExplode(*member);
        } else if (IsBombKind(kind)) {
            // The row is read before the bomb goes off, for use in the check afterwards.
            const int row = static_cast<int>(member->GetMatrixPos().x);
            ActiveExplode(*member);
            ScheduleRowCheck(row);
        } else if (kind == BubbleType::ColorIce) {
            handled = ExplodeIce(*member, explodes, dropByConnectionCheck, d);
        } else if (kind == BubbleType::ColorPlus || kind == BubbleType::ColorMinus) {
            handled = ActionWhenCombo(*member, explodes, dropByConnectionCheck, d);
        } else if (kind == BubbleType::ColorVine) {
            handled = ExplodeVine(*member, explodes, dropByConnectionCheck, d);
        } else {
            handled = false;
        }
        // Only this path uses `dropForce` and `dropFromObject`; the kind reactions above do not
        // receive them.
        if (!handled)
            DestroyBubble(member, explodes, true, dropByConnectionCheck, d, dropForce, dropFromObject);
    }
}

// Connection checking is always passed as false here. The order in which the matrix returns the
// neighbours sets their delays.
void BubbleController::DestroyNeighbors(Vec2 cell, int range, bool explode,
                                        const std::vector<BubbleType>* exceptTypes,
                                        std::string_view explosionType, float dropForce,
                                        Node* dropFromObject) {
    if (!Matrix) return;
    DestroyCluster(Matrix->GetNeighbors(cell, range), explode, false, exceptTypes, explosionType, dropForce,
                   dropFromObject);
}

// Clears one row with no exceptions. Ice, vines, bricks and the plus and minus kinds get no
// reaction of their own here and are destroyed plainly.
void BubbleController::DestroyClusterHorizontal(int row) {
    if (!Matrix) return;
    // The row is held in a local list, so taking bubbles off the board during the loop does not
    // shift the indexes the delays are built from.
    const BubbleList members = Matrix->GetBubbleRow(row);
    for (std::size_t i = 0; i < members.size(); ++i) {
        BaseBubble* member = members[i];
        if (!member) continue;
        const BubbleType kind = member->GetDataType();
        member->Explosions.emplace_back(ExplosionType::Normal);
        const float d = clusterExplodeDelay * static_cast<float>(i);
        bool handled = true;
        if (IsSelfExplodingKind(kind)) {
            ActiveExplode(*member);
        } else if (IsBombKind(kind)) {
            const int row = static_cast<int>(member->GetMatrixPos().x);
            ActiveExplode(*member);
            ScheduleRowCheck(row);
        } else if (IsCreatureKind(kind)) {
            handled = CreatureExplode(*member);
        } else {
            handled = false;
        }
        if (!handled) DestroyBubble(member, true, true, false, d, 1, nullptr);
    }
    // Runs well after the stagger: in a row of 11 the last plain destroy is delayed by 0.2 s.
    // Bombs in the row have also asked for their own, earlier row check.
    ScheduleMoveDownAllRow(1.0f);
}

// Here only ice and creatures react; bombs and self-exploding kinds are destroyed without going
// off. No row check is scheduled, so scrolling is left to the caller.
void BubbleController::HammerDestroyCluster(const BubbleList& cluster, bool explodes,
                                            bool dropByConnectionCheck,
                                            const std::vector<BubbleType>* exceptTypes,
                                            std::string_view explosionType, float dropForce,
                                            Node* dropFromObject) {
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        BaseBubble* member = cluster[i];
        if (!member) continue;
        const BubbleType kind = member->GetDataType();
        if (IsExcepted(exceptTypes, kind)) continue;
        member->Explosions.emplace_back(explosionType);
        const float d = clusterExplodeDelay * static_cast<float>(i);
        if (kind == BubbleType::ColorIce) {
            // Only a real ice-colour bubble cracks; anything else reporting the kind is left alone.
            ExplodeIce(*member, explodes, dropByConnectionCheck, d);
            continue;
        }
        // If the creature call returns false, the member falls through to the plain destroy
        // instead of being skipped.
        if (IsCreatureKind(kind) && CreatureExplode(*member)) continue;
        DestroyBubble(member, explodes, true, dropByConnectionCheck, d, dropForce, dropFromObject);
    }
}

void BubbleController::HammerDestroyNeighbors(Vec2 cell, int range, bool explode,
                                              const std::vector<BubbleType>* exceptTypes,
                                              std::string_view explosionType, float dropForce,
                                              Node* dropFromObject) {
    if (!Matrix) return;
    HammerDestroyCluster(Matrix->GetNeighbors(cell, range), explode, false, exceptTypes, explosionType,
                         dropForce, dropFromObject);
}

// Takes no exception list and adds no explosion name to its members. Ice, vines and bricks are
// destroyed plainly.
void BubbleController::DestroyClusterBomb(const BubbleList& cluster) {
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        BaseBubble* member = cluster[i];
        // A reaction earlier in this loop may already have taken a later member off the board; the
        // flag, cleared by every single destroy, stops it being destroyed twice.
        if (!member || !member->IsHanging) continue;
        const BubbleType kind = member->GetDataType();
        const float d = clusterExplodeDelay * static_cast<float>(i);
        // Bombs get no row check of their own here, since the check of all rows below follows
        // anyway.
        if (IsSelfExplodingKind(kind) || IsBombKind(kind)) {
            ActiveExplode(*member);
            continue;
        }
        if (IsCreatureKind(kind) && CreatureExplode(*member)) continue;
        DestroyBubble(member, true, true, false, d, 1, nullptr);
    }
    ScheduleMoveDownAllRow(1.0f);
}

void BubbleController::BulletBombDestroyNeighbors(Vec2 cell, int range) {
    if (Matrix) DestroyClusterBomb(Matrix->GetNeighbors(cell, range));
}

// The action is unnamed and never called, so callers cannot rely on it as a completion signal.
void BubbleController::DestroyNeighborsBomb(Vec2 cell, int range, Action) {
    if (Matrix) DestroyClusterBomb(Matrix->GetNeighbors(cell, range));
}

// Walks the live bubble list while DestroyBubble removes entries from it, so the index advances
// only past bubbles that stay.
void BubbleController::DestroyClusterByColor(BubbleColor color) {
    const float line = getWorldTopBorderY();
    int k = 0;
    std::size_t index = 0;
    while (index < bubblesList.size()) {
        BaseBubble* bubble = bubblesList[index];
        // Bubbles above the top border line are spared, while one exactly on it qualifies. The
        // hanging test leaves out bubbles already off the board.
        const bool qualifies = !(bubble->position().y > line) && bubble->IsHanging &&
                               BubbleKinds::IsColorKind(bubble->GetDataType()) && bubble->GetColor() == color;
        if (!qualifies) {
            ++index;
            continue;
        }
        auto& names = bubble->Explosions;
        // Flower takes the place of one Normal entry, if there is one; other names on the bubble
        // are kept.
        if (auto it = std::find(names.begin(), names.end(), ExplosionType::Normal); it != names.end())
            names.erase(it);
        names.emplace_back(ExplosionType::Flower);
        // The delay counts destroyed bubbles, not list positions: the third match waits 0.04 s
        // however many others lie between.
        DestroyBubble(bubble, true, true, false, clusterExplodeDelay * static_cast<float>(k), 1, nullptr);
        ++k;
        // The destroyed bubble left the list, so the walk stays where it is.
        if (index < bubblesList.size() && bubblesList[index] == bubble) ++index;
    }
    ScheduleMoveDownAllRow(1.0f);
}

// The row is captured by value, so the bubble it came from need not exist when the check fires
// 0.01 s later. The short delay also lets the calling loop finish first.
void BubbleController::ScheduleRowCheck(int row) {
    Engine::current()->scheduler().delay(
        this, 0.01, [this, row] { CheckToMoveDown(row); }, "CheckToMoveDown");
}

// The callback uses the controller itself, which is also passed to the scheduler as the first
// argument.
void BubbleController::ScheduleMoveDownAllRow(float delay) {
    Engine::current()->scheduler().delay(
        this, delay, [this] { CheckToMoveDownAllRow(); }, "CheckToMoveDownAllRow");
}

}  // namespace hexpop
