#pragma once
// Pool helpers that sit on a pooled object as a child: one returns the object `time` seconds after it
// is switched on; the `cell` marker (a bomb's blast cell) returns it when told.
#include "platform/Node.h"
#include "platform/Scheduler.h"

namespace hexpop {

class RecycleToObjectPool : public Node {
public:
    explicit RecycleToObjectPool(float seconds = 2) : Node("RecycleToObjectPool"), time(seconds) {}

    float time;

protected:
    void onEnable() override;

private:
    RoutineHandle recycle_;
};

class cell : public Node {
public:
    cell() : Node("cell") {}
    /// Returns the marked object to the scene's pool.
    void recycle();
};

/// Returns `object` to the scene's pool; nothing without one.
void RecycleToScenePool(Node* object);

}  // namespace hexpop
