#pragma once
// Reuses entities by template name. An idle entity is inactive and parked under the pool's own storage
// node; spawning moves it into the scene, recycling moves it back. Nothing is freed while a scene runs.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/Node.h"

namespace hexpop {

class ObjectPool : private NodeObserver {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    explicit ObjectPool(std::string name = "Pool");
    ~ObjectPool() override;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    void registerTemplate(std::string name, Factory factory);
    bool hasTemplate(std::string_view name) const;

    /// An active entity under `parent` at the parent's origin, or nullptr (logged) for an unknown
    /// template, a missing parent or a factory that made nothing.
    Node* spawn(std::string_view name, Node* parent);
    /// The same, placed at a world position.
    Node* spawn(std::string_view name, Vec3 worldPos, Node* parent);
    /// The same, typed; an entity of another type stays in the pool and gives nullptr (logged).
    template <typename T>
    T* spawn(std::string_view name, Node* parent) {
        return dynamic_cast<T*>(take(name, parent, nullptr, &isA<T>));
    }
    template <typename T>
    T* spawn(std::string_view name, Vec3 worldPos, Node* parent) {
        return dynamic_cast<T*>(take(name, parent, &worldPos, &isA<T>));
    }

    /// Deactivates an entity of this pool and parks it; false (logged) for a node the pool did not make.
    bool recycle(Node* node);
    /// Creates entities until `count` of that template are idle.
    void warmUp(std::string_view name, int count);

    std::size_t availableCount(std::string_view name) const;
    std::size_t spawnedCount(std::string_view name) const;
    bool owns(const Node* node) const { return members_.count(node) > 0; }
    Node& storage() { return *storage_; }

private:
    struct Template {
        std::string name;
        Factory factory;
        std::vector<Node*> idle;
        std::size_t spawned = 0;
    };
    struct Member {
        Template* from;
        bool idle;
    };
    using Check = bool (*)(const Node&);

    template <typename T>
    static bool isA(const Node& node) {
        return dynamic_cast<const T*>(&node) != nullptr;
    }

    Node* take(std::string_view name, Node* parent, const Vec3* worldPos, Check check);
    Node* create(Template& t);
    Template* find(std::string_view name);
    const Template* find(std::string_view name) const;

    void onNodeDeactivated(Node&) override {}
    void onNodeDestroyed(Node& node) override;

    std::map<std::string, Template, std::less<>> templates_;
    std::unordered_map<const Node*, Member> members_;
    std::unique_ptr<Node> storage_;
};

}  // namespace hexpop
