/*
 * Moves nodes through the tree and works out world transforms by walking parent pointers, keeping
 * activity hooks and change clocks in step. A move goes through detach(), which takes the owning
 * pointer out of the old parent and makes the node a root, then adopt(), which gives it to the new
 * one. Both call propagateActive() once the links are set, so hooks run only when the effective
 * state really flips.
 */
#include "platform/Node.h"

#include <algorithm>

namespace hexpop {
namespace {

std::vector<NodeObserver*>& observers() {
    static std::vector<NodeObserver*> list;
    return list;
}

// Counts from 1, so an id of 0 belongs to no node.
std::uint64_t nextId() {
    static std::uint64_t counter = 0;
    return ++counter;
}

void notifyDeactivated(Node& node) {
    // Copy: an observer may unregister while being told.
    auto list = observers();
    for (NodeObserver* o : list)
        o->onNodeDeactivated(node);
}

}  // namespace

Node::Node(std::string name) : id_(nextId()), name_(std::move(name)) {}

// Children go first, so observers hear of the deepest nodes before their parents. When they hear
// of this one its derived part is already gone: onNodeDestroyed() gets a plain Node without
// children.
Node::~Node() {
    touchHierarchy();
    children_.clear();
    auto list = observers();
    for (NodeObserver* o : list)
        o->onNodeDestroyed(*this);
}

bool Node::isActive() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes, because propagateActive() compares before with after:
    // switching on a node under an inactive parent gives false both times and runs no hook.
    bool wasActive = isActive();
    activeSelf_ = active;
    touchHierarchy();
    propagateActive(wasActive);
}

// Children run their hooks before this node does, both when going on and when going off.
void Node::propagateActive(bool wasActive) {
    bool nowActive = isActive();
    if (wasActive == nowActive) return;
    // Children follow only when their own flag is set; their previous state equals ours.
    for (auto& c : children_)
        if (c->activeSelf_) c->propagateActive(wasActive);
    if (nowActive) {
        onEnable();
    } else {
        onDisable();
        notifyDeactivated(*this);
    }
}

Vec2 Node::lossyScale() const {
    Vec2 s = localScale_;
    for (const Node* n = parent_; n; n = n->parent_)
        s = {s.x * n->localScale_.x, s.y * n->localScale_.y};
    return s;
}

// Each level scales, then turns, then shifts, from this node up to the root. With scale 2, a turn
// of 90 degrees and position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
// The z value is only shifted.
Vec3 Node::localToWorld(Vec3 p) const {
    for (const Node* n = this; n; n = n->parent_) {
        float sx = p.x * n->localScale_.x, sy = p.y * n->localScale_.y;
        float rad = n->localRotation_ * kDegToRad;
        // Most nodes are not turned; there the cosine is 1 and the sine is the angle itself (±0).
        float c = 1, s = rad;
        if (rad != 0) {
            c = std::cos(rad);
            s = std::sin(rad);
        }
        p = {sx * c - sy * s + n->localPosition_.x, sx * s + sy * c + n->localPosition_.y,
             p.z + n->localPosition_.z};
    }
    return p;
}

// Undoes localToWorld() in reverse, so the chain is walked from the root down and each level
// shifts, turns back, then divides by the scale. An axis with scale 0 has no inverse and gives 0.
Vec3 Node::worldToLocal(Vec3 p) const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_)
        chain.push_back(n);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Node* n = *it;
        float dx = p.x - n->localPosition_.x, dy = p.y - n->localPosition_.y;
        float rad = -n->localRotation_ * kDegToRad;
        float c = std::cos(rad), s = std::sin(rad);
        float rx = dx * c - dy * s, ry = dx * s + dy * c;
        float sx = n->localScale_.x == 0 ? 0 : rx / n->localScale_.x;
        float sy = n->localScale_.y == 0 ? 0 : ry / n->localScale_.y;
        p = {sx, sy, p.z - n->localPosition_.z};
    }
    return p;
}

void Node::adopt(std::unique_ptr<Node> child, bool keepWorldPosition) {
    Vec3 world = child->position();
    float worldRotation = child->rotation();
    bool wasActive = child->isActive();
    child->parent_ = this;
    // After parent_ is set, so the stamp also reaches the new parent's childStamp_.
    child->touchTransform();
    touchHierarchy();
    if (keepWorldPosition) {
        child->setPosition(world);
        child->setRotation(worldRotation);
    }
    Node* raw = child.get();
    children_.push_back(std::move(child));
    if (raw->activeSelf_) raw->propagateActive(wasActive);
}

void Node::setParent(Node* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    if (!parent_) return;  // a root is owned by its scene; it cannot be re-parented from here
    std::unique_ptr<Node> self = detach();
    if (newParent) newParent->adopt(std::move(self), keepWorldPosition);
}

std::size_t Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void Node::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const std::size_t from = siblingIndex();
    // This node is itself among the siblings, so the size is at least 1 and the subtraction cannot
    // wrap.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from != to) touchHierarchy();
    auto at = siblings.begin();
    // Only the span between the two places turns by one: moving A to index 2 in A B C D gives B C
    // A D, and the others keep their order.
    if (from < to)
        std::rotate(at + static_cast<std::ptrdiff_t>(from), at + static_cast<std::ptrdiff_t>(from) + 1,
                    at + static_cast<std::ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(at + static_cast<std::ptrdiff_t>(to), at + static_cast<std::ptrdiff_t>(from),
                    at + static_cast<std::ptrdiff_t>(from) + 1);
}

void Node::setAsLastSibling() {
    if (parent_) setSiblingIndex(parent_->children_.size() - 1);
}

std::unique_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    Node* oldParent = parent_;
    auto it = std::find_if(oldParent->children_.begin(), oldParent->children_.end(),
                           [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    oldParent->children_.erase(it);
    // The old parent's transform is folded into the local position and rotation, which become the
    // world values once the node is a root.
    Vec3 world = oldParent->localToWorld(localPosition_);
    float worldRotation = oldParent->rotation() + localRotation_;
    bool wasActive = oldParent->isActive() && activeSelf_;
    parent_ = nullptr;
    localPosition_ = world;
    localRotation_ = worldRotation;
    touchTransform();
    touchHierarchy();
    if (activeSelf_) propagateActive(wasActive);
    return self;
}

void Node::destroyChildren() {
    // The list is emptied before any child dies, so code run by their destruction finds no
    // half-destroyed children here.
    auto doomed = std::move(children_);
    children_.clear();
    touchHierarchy();
    doomed.clear();
}

Node* Node::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    const Node* n = this;
    // Each turn takes one name off the front: "A/B" looks up A, then B below it. A missing name
    // ends the loop with null, and an empty path gives this node.
    while (n && !path.empty()) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        n = n->findChild(head);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

Node* Node::findDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* hit = c->findDeep(name)) return hit;
    }
    return nullptr;
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return n;
}

void Node::addObserver(NodeObserver* observer) {
    observers().push_back(observer);
}

void Node::removeObserver(NodeObserver* observer) {
    auto& list = observers();
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

}  // namespace hexpop
