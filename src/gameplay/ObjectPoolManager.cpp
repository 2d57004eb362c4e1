/*
 * Keeps one pool manager reachable through a static pointer and fills its pools from the listed
 * templates at start.
 */
#include "gameplay/ObjectPoolManager.h"

#include "platform/Log.h"

namespace hexpop {

ObjectPoolManager::ObjectPoolManager(std::string name) : Node(std::move(name)) {
    Instance = this;
}

ObjectPoolManager::~ObjectPoolManager() {
    // A newer manager may hold the pointer by now, and it must stay.
    if (Instance == this) Instance = nullptr;
}

void ObjectPoolManager::Start() {
    for (const PoolAndInstantiate& entry : lstPool) {
        if (!pool_.hasTemplate(entry.prefab)) {
            log::warning("no template " + entry.prefab);
            continue;
        }
        pool_.warmUp(entry.prefab, entry.size);
    }
}

}  // namespace hexpop
