// Board scrolling: the camera (with the cannon on it) rises over a tall board as its bottom rows
// empty and sinks after a shot that hangs below the visible rows; only bubbles in view can be hit.
#include <algorithm>

#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Engine.h"
#include "platform/tween/Ease.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

constexpr float kCameraSpeed = 300;  // units per second

// May be null, so callers in this file test the result each time, also inside callbacks that run
// after the camera has moved.
CannonController* Cannon() {
    return CannonController::Instance;
}

}  // namespace

// Stores the height of the bubble container relative to the camera. GameController calls this when
// the opening camera move has ended, and CameraTargetY measures its targets from the stored value,
// so taking it mid-move would shift later scrolls.
void BubbleController::SetCameraDistance() {
    const Node* cam = camera();
    const float fieldY = spawnField ? spawnField->localPosition().y : 0;
    cameraDistance = fieldY - (cam ? cam->localPosition().y : 0);
}

// Turns a row number into a camera height, one row pitch lower per row. With initRows 9 and
// AnchorRow 0, B = 8 gives cameraDistance itself and B = 11 gives three pitches below it.
float BubbleController::CameraTargetY(int B) const {
    const int A = Matrix ? Matrix->AnchorRow : 0;
    return cameraDistance - geometry_.RowPitch() * static_cast<float>(B + A - initRows + 1);
}

// Without a camera the callback runs before this returns, so callers must set their "moving" flags
// first, or they would overwrite what the callback cleared.
void BubbleController::MoveCamera(float targetY, Action onArrived) {
    Node* cam = camera();
    if (!cam) {
        if (onArrived) onArrived();
        return;
    }
    TweenManager& tweens = Engine::current()->tweens();
    // A scroll still under way is dropped first, so that two tweens do not pull the camera to
    // different heights.
    tweens.kill(*cam);
    const Vec3 from = cam->localPosition();
    cameraMove_ = tweens.localMove(*cam, {from.x, targetY, from.z}, kCameraSpeed)
                      .speedBased()
                      .ease(Ease::OutQuad)
                      .onComplete(std::move(onArrived));
}

// Returns the first empty row past the visible ones, or -1. With rowsOnScreen 10, FarthestRow 14
// and AnchorRow 0 the search starts at row 10; with AnchorRow -1 it starts at row 9.
int BubbleController::FirstEmptyRowBelowView() const {
    if (!Matrix) return -1;
    const int A = Matrix->AnchorRow;
    const int V = std::min(rowsOnScreen, Matrix->FarthestRow + 1);
    for (int r = 0; r < geometry_.Rows; ++r) {
        if (r - A <= V - 1) continue;
        if (!Matrix->IsRowEmpty(r)) continue;
        return r;
    }
    return -1;
}

void BubbleController::CheckToMoveDownAllRow() {
    if (FirstEmptyRowBelowView() < 0) return;
    isMoving = true;
    if (CannonController* cannon = Cannon()) cannon->waitCamMoving = true;
    // The target row is at least rowsOnScreen - 1, so a board that has become shorter than the
    // screen stops pulling the camera up.
    MoveCamera(CameraTargetY(std::max(rowsOnScreen - 1, Matrix->FarthestRow)), [this] {
        isMoving = false;
        if (CannonController* cannon = Cannon()) {
            cannon->waitCamMoving = false;
            cannon->OnMovingDone();
        }
    });
}

void BubbleController::CheckToMoveDown(int rowIndex) {
    if (!GameController::instance || !GameController::instance->isGameRunning || !Matrix) return;
    const int A = Matrix->AnchorRow;
    const int V = std::min(rowsOnScreen, Matrix->FarthestRow + 1);
    // A row that is still in view or still holds a bubble needs no scroll, but the cannon is told
    // the move is done all the same.
    if (rowIndex - A <= V - 1 || !Matrix->IsRowEmpty(rowIndex)) {
        isMoving = false;
        if (CannonController* cannon = Cannon()) cannon->OnMovingDone();
        return;
    }
    isMoving = true;
    if (CannonController* cannon = Cannon()) cannon->waitCamMoving = true;
    MoveCamera(CameraTargetY(std::max(rowsOnScreen - 1, Matrix->FarthestRow)), [this] {
        isMoving = false;
        if (CannonController* cannon = Cannon()) {
            cannon->waitCamMoving = false;
            cannon->OnMovingDone();
            cannon->updateGuideLineAndStoreBallPos();
        }
    });
}

// The caller's callback runs last, after the flags are cleared and the cannon has been told.
void BubbleController::MoveUp(Action onMoveFinished) {
    if (CannonController* cannon = Cannon()) cannon->waitCamMoving = true;
    const int F = Matrix ? Matrix->FarthestRow : 0;
    const int B = F + 1 > rowsOnScreen ? F : rowsOnScreen;
    MoveCamera(CameraTargetY(B), [this, onMoveFinished = std::move(onMoveFinished)] {
        isMoving = false;
        if (CannonController* cannon = Cannon()) {
            cannon->OnMovingDone();
            cannon->waitCamMoving = false;
        }
        if (onMoveFinished) onMoveFinished();
    });
}

// Compares world heights, because the bubbles and the anchor line need not share a parent.
// Inactive bubbles keep whatever state their collider has.
void BubbleController::enableBallCollidersInCamera() {
    const float line = getWorldTopBorderY();
    for (BaseBubble* bubble : bubblesList)
        if (bubble->isActive()) SetColliderEnabled(*bubble, bubble->position().y < line);
}

void BubbleController::disableBallColliders() {
    for (BaseBubble* bubble : bubblesList)
        SetColliderEnabled(*bubble, false);
}

void BubbleController::DarkenBackground() {
    if (GameController::instance) GameController::instance->ChangeBgBrightness(true);
    // The scene may be left before the delay ends, so the callback looks the controller up again
    // instead of keeping a pointer.
    Engine::current()->scheduler().delay(
        this, defaultEffectDuration,
        [] {
            if (GameController::instance) GameController::instance->ChangeBgBrightness(false);
        },
        "DarkenBackground");
}

}  // namespace hexpop
