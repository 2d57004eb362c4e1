#pragma once
// Counts a bird in flight on the board controller's `_counterFlyingBird` while its object is in the
// scene: the cloud countdown waits for the board's effects but not for birds on their way to the HUD.
#include "platform/Node.h"

namespace hexpop {

class IncFlyingBird : public Node {
public:
    IncFlyingBird() : Node("IncFlyingBird") {}

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool counted_ = false;  ///< a pooled bird is switched off once before it first flies
};

}  // namespace hexpop
