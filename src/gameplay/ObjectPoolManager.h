#pragma once
// The scene's entity pools: owns the ObjectPool every bubble, effect and falling ball comes from, and
// fills it when the scene starts from the scene-set list of templates and sizes.
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/ObjectPool.h"

namespace hexpop {

/// One pool to prepare: `size` instances of the template `prefab`. `parent` is where the scene wants
/// them; idle entities always wait in the pool's own storage, so it only documents the scene.
struct PoolAndInstantiate {
    int size = 0;
    std::string prefab;
    Node* parent = nullptr;
};

class ObjectPoolManager : public Node {
public:
    /// The scene's pool manager; set on creation, cleared when that manager goes.
    static inline ObjectPoolManager* Instance = nullptr;

    explicit ObjectPoolManager(std::string name = "ObjectPoolManager");
    ~ObjectPoolManager() override;

    std::vector<PoolAndInstantiate> lstPool;

    /// Creates every pool of `lstPool` with its instances; templates must be registered first.
    void Start();

    ObjectPool& pool() { return pool_; }

private:
    ObjectPool pool_{"ObjectPool"};
};

}  // namespace hexpop
