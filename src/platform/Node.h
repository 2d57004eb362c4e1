#pragma once
// The scene graph: a transform hierarchy of named nodes. A scene owns its nodes through the tree;
// everything else holds non-owning pointers and checks isActive() for pooled entities.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace hexpop {

class DrawableNode;
class Node;
class UiElement;

/// Told when a node leaves the active hierarchy or is destroyed, so routines and tweens it owns stop.
class NodeObserver {
public:
    virtual ~NodeObserver() = default;
    virtual void onNodeDeactivated(Node& node) = 0;
    virtual void onNodeDestroyed(Node& node) = 0;
};

class Node {
public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// A number no other node of this process has, for handles that must not mistake a new node for an old
    /// one.
    std::uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer != layer_) touchLayer();
        layer_ = layer;
    }

    /// Own flag; a node is active in the scene only when it and all its ancestors are.
    bool activeSelf() const { return activeSelf_; }
    bool isActive() const;
    void setActive(bool active);

    // Transform: position in the parent's space, rotation in degrees counter-clockwise, scale per axis.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        if (p != localPosition_) touchTransform();
        localPosition_ = p;
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        if (degrees != localRotation_) touchTransform();
        localRotation_ = degrees;
    }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s) {
        if (s != localScale_) touchTransform();
        localScale_ = s;
    }
    void setLocalScale(float s) { setLocalScale(Vec2{s, s}); }

    Vec3 position() const { return parent_ ? parent_->localToWorld(localPosition_) : localPosition_; }
    void setPosition(Vec3 world) { setLocalPosition(parent_ ? parent_->worldToLocal(world) : world); }
    float rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }
    void setRotation(float degrees) { setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }
    Vec2 lossyScale() const;

    /// A point in this node's space expressed in world space, and back.
    Vec3 localToWorld(Vec3 local) const;
    Vec3 worldToLocal(Vec3 world) const;

    /// A count that every change of a local transform (to a value that compares unequal), of a
    /// parent or of a layer, on any node, moves on. Work that follows a node's world transform reads it when
    /// it looks, and later asks whether the node has changed since, without computing the transform again.
    static std::uint64_t transformClock() { return transformClock_; }
    /// Whether this node or an ancestor changed its local transform or its parent after the clock
    /// read `clock`.
    bool worldTransformChangedSince(std::uint64_t clock) const {
        for (const Node* n = this; n; n = n->parent_)
            if (n->transformStamp_ > clock) return true;
        return false;
    }
    /// Whether this node (its ancestors not counted) changed its local transform or its parent after
    /// the clock read `clock`.
    bool ownTransformChangedSince(std::uint64_t clock) const { return transformStamp_ > clock; }
    /// Whether a child of this node changed its local transform, its parent or its layer after the
    /// clock read `clock`: one question for all the children, not one for each.
    bool childChangedSince(std::uint64_t clock) const { return childStamp_ > clock; }

    // Drawing: a tint multiplied down the hierarchy, and the order among siblings' subtrees (lower first).
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    int drawOrder() const { return drawOrder_; }
    void setDrawOrder(int order) { drawOrder_ = order; }
    /// A promise that the node and everything below it draw within this distance of its origin,
    /// in its own units, so drawing may pass the subtree by where that circle cannot show; 0 (the
    /// default) promises nothing.
    float drawReach() const { return drawReach_; }
    void setDrawReach(float reach) { drawReach_ = reach; }

    // Hierarchy.
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t index) const { return children_[index].get(); }

    /// Takes ownership of `child` and appends it; returns the raw pointer for convenience.
    template <typename T>
    T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        adopt(std::unique_ptr<Node>(std::move(child)), false);
        return raw;
    }
    template <typename T = Node, typename... Args>
    T* createChild(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// Moves this node under `newParent` (which takes ownership); keeps the world position when asked.
    void setParent(Node* newParent, bool keepWorldPosition = true);
    /// Removes this node from its parent and hands ownership to the caller.
    std::unique_ptr<Node> detach();
    /// Destroys every child.
    void destroyChildren();

    /// This node's place among its parent's children (0 first), and moving it there; the order is
    /// the order of iteration and of drawing among equal draw orders.
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    /// The direct child of that name, or the node at a path such as "Game UI/TopBar/Target".
    Node* findChild(std::string_view name) const;
    Node* find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Node* findDeep(std::string_view name) const;
    /// Full path from the root, names joined by "/".
    std::string path() const;
    Node* root();

    /// Per-frame hook, called by the engine on active nodes. Most nodes have none: this one notes
    /// that the node has nothing to do each frame, and the update walk passes it by from then on
    /// (an override does not call it).
    virtual void update(float /*dt*/) { updates_ = false; }
    /// False while the node's update has nothing to do: found to have none, or told so.
    bool updatesEachFrame() const { return updates_; }
    /// A node whose update has nothing to do for a while says so, and says so again when it has:
    /// the update walk passes it by meanwhile.
    void setUpdatesEachFrame(bool on) {
        if (on && !updates_) ++updateClock_;
        updates_ = on;
    }
    /// A count that moves on whenever a node's update has something to do again.
    static std::uint64_t updateClock() { return updateClock_; }

    /// This node as the renderer draws it and as a canvas lays it out, or null. The walks of every
    /// frame ask every node; a virtual call costs them far less than a dynamic_cast.
    virtual const DrawableNode* asDrawable() const { return nullptr; }
    virtual const UiElement* asUiElement() const { return nullptr; }
    UiElement* asUiElement() { return const_cast<UiElement*>(static_cast<const Node*>(this)->asUiElement()); }

    /// A count that moves on whenever any node is added, removed, destroyed, reordered among its
    /// siblings or switched on or off: while it stands still, a walk of the tree finds what it found.
    static std::uint64_t hierarchyClock() { return hierarchyClock_; }

    static void addObserver(NodeObserver* observer);
    static void removeObserver(NodeObserver* observer);

protected:
    /// Called after the node enters or leaves the active hierarchy.
    virtual void onEnable() {}
    virtual void onDisable() {}

private:
    void adopt(std::unique_ptr<Node> child, bool keepWorldPosition);
    void propagateActive(bool wasActive);
    void touchTransform() {
        transformStamp_ = ++transformClock_;
        if (parent_) parent_->childStamp_ = transformStamp_;
    }
    void touchLayer() {
        ++transformClock_;
        if (parent_) parent_->childStamp_ = transformClock_;
    }
    static void touchHierarchy() { ++hierarchyClock_; }

    inline static std::uint64_t transformClock_ = 0;
    inline static std::uint64_t hierarchyClock_ = 0;
    inline static std::uint64_t updateClock_ = 0;

    // What the walks of every frame read comes first, so that a node costs them one or two cache lines.
    Node* parent_ = nullptr;
    std::uint64_t transformStamp_ = 0;
    std::uint64_t childStamp_ = 0;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    float drawReach_ = 0;
    bool activeSelf_ = true;
    bool updates_ = true;
    int layer_ = 0;
    int drawOrder_ = 0;
    Color color_{};
    std::vector<std::unique_ptr<Node>> children_;
    std::uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
};

}  // namespace hexpop
