/*
 * Returns pooled objects to the scene's pool, on a timer or on request.
 */
#include "gameplay/RecycleToObjectPool.h"

#include "gameplay/ObjectPoolManager.h"
#include "platform/Engine.h"

namespace hexpop {

void RecycleToScenePool(Node* object) {
    if (object && ObjectPoolManager::Instance) ObjectPoolManager::Instance->pool().recycle(object);
}

void RecycleToObjectPool::onEnable() {
    // A timer left from an earlier use would send the re-enabled object back too soon.
    recycle_.stop();
    recycle_ = Engine::current()->scheduler().delay(
        this, time, [this] { RecycleToScenePool(parent()); }, "RecycleToObjectPool");
}

void cell::recycle() {
    RecycleToScenePool(parent());
}

}  // namespace hexpop
