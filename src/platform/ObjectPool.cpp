/*
 * Lends out entities and keeps three records in step: the entry in members_, the template's idle
 * list and its spawned count. The spawn() overloads all go through take(), which picks an idle
 * node or creates one, checks its type, moves it and then activates it. recycle() goes the other
 * way, and onNodeDestroyed() corrects the records when the tree deletes an entity.
 */
#include "platform/ObjectPool.h"

#include <algorithm>

#include "platform/Log.h"

namespace hexpop {

ObjectPool::ObjectPool(std::string name) : storage_(std::make_unique<Node>(std::move(name))) {
    storage_->setActive(false);
    Node::addObserver(this);
}

ObjectPool::~ObjectPool() {
    // Idle entities die with the storage; spawned ones belong to their scene and stay.
    Node::removeObserver(this);
    // The pool no longer observes at this point, so these deletions do not call back into its
    // records.
    storage_.reset();
}

void ObjectPool::registerTemplate(std::string name, Factory factory) {
    // A name registered again gets the new factory but keeps its idle nodes and count. Map entries
    // do not move, so the Template pointers in members_ stay valid.
    Template& t = templates_[name];
    t.name = std::move(name);
    t.factory = std::move(factory);
}

bool ObjectPool::hasTemplate(std::string_view name) const {
    return find(name) != nullptr;
}

Node* ObjectPool::spawn(std::string_view name, Node* parent) {
    return take(name, parent, nullptr, nullptr);
}

Node* ObjectPool::spawn(std::string_view name, Vec3 worldPos, Node* parent) {
    return take(name, parent, &worldPos, nullptr);
}

Node* ObjectPool::take(std::string_view name, Node* parent, const Vec3* worldPos, Check check) {
    Template* t = find(name);
    if (!t) {
        log::error("pool: no template '" + std::string(name) + "'");
        return nullptr;
    }
    if (!parent) {
        log::error("pool: '" + std::string(name) + "' spawned without a parent");
        return nullptr;
    }
    Node* node = t->idle.empty() ? create(*t) : t->idle.back();
    if (!node) return nullptr;
    // Tested before any record changes, so a node of the wrong type simply stays idle.
    if (check && !check(*node)) {
        log::error("pool: template '" + t->name + "' makes another type than asked for");
        return nullptr;
    }
    // The node is last in the list in both cases, since create() also appends what it makes.
    t->idle.pop_back();
    members_[node].idle = false;
    ++t->spawned;
    // Its own flag is still off, so the move runs no hooks.
    node->setParent(parent, false);
    if (worldPos) {
        node->setPosition(*worldPos);
    } else {
        node->setLocalPosition({});
    }
    // Last, so onEnable sees the entity in place.
    node->setActive(true);
    return node;
}

bool ObjectPool::recycle(Node* node) {
    auto it = node ? members_.find(node) : members_.end();
    if (it == members_.end()) {
        log::warning("pool: cannot recycle '" + (node ? node->path() : std::string("null")) +
                     "', not from this pool");
        return false;
    }
    // Recycling twice succeeds without listing the node twice, which would let two spawns share
    // it.
    if (it->second.idle) return true;
    if (!node->parent()) {
        log::warning("pool: cannot recycle '" + node->name() + "', it was detached from the scene");
        return false;
    }
    Template& t = *it->second.from;
    // Switched off first, so onDisable() and the observers still find it at its place in the
    // scene.
    node->setActive(false);
    node->setParent(storage_.get(), false);
    it->second.idle = true;
    --t.spawned;
    t.idle.push_back(node);
    return true;
}

void ObjectPool::warmUp(std::string_view name, int count) {
    Template* t = find(name);
    if (!t) {
        log::error("pool: no template '" + std::string(name) + "' to warm up");
        return;
    }
    // With 3 idle and a count of 5, two are made. A negative count is raised to 0, as the cast
    // would turn it into a huge number.
    while (t->idle.size() < static_cast<std::size_t>(std::max(count, 0)))
        if (!create(*t)) return;
}

std::size_t ObjectPool::availableCount(std::string_view name) const {
    const Template* t = find(name);
    return t ? t->idle.size() : 0;
}

std::size_t ObjectPool::spawnedCount(std::string_view name) const {
    const Template* t = find(name);
    return t ? t->spawned : 0;
}

Node* ObjectPool::create(Template& t) {
    std::unique_ptr<Node> made = t.factory ? t.factory() : nullptr;
    if (!made) {
        log::error("pool: template '" + t.name + "' made nothing");
        return nullptr;
    }
    // Parked with its own flag off, so the setActive(true) in take() is a real change and runs
    // onEnable().
    made->setActive(false);
    Node* node = storage_->addChild(std::move(made));
    members_[node] = {&t, true};
    t.idle.push_back(node);
    return node;
}

ObjectPool::Template* ObjectPool::find(std::string_view name) {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

const ObjectPool::Template* ObjectPool::find(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

void ObjectPool::onNodeDestroyed(Node& node) {
    auto it = members_.find(&node);
    if (it == members_.end()) return;
    Template& t = *it->second.from;
    if (it->second.idle) {
        std::erase(t.idle, &node);
    } else {
        --t.spawned;
    }
    members_.erase(it);
}

}  // namespace hexpop
