/*
 * Keeps the board's count of flying birds in step with this node: onDisable subtracts only what
 * onEnable added, as remembered in counted_.
 */
#include "bubbles/IncFlyingBird.h"

#include "gameplay/BubbleController.h"

namespace hexpop {

void IncFlyingBird::onEnable() {
    if (counted_ || !BubbleController::Instance) return;
    ++BubbleController::Instance->_counterFlyingBird;
    counted_ = true;
}

void IncFlyingBird::onDisable() {
    if (!counted_) return;
    counted_ = false;
    if (BubbleController::Instance) --BubbleController::Instance->_counterFlyingBird;
}

}  // namespace hexpop
