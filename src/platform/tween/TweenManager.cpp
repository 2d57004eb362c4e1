/*
 * Holds the top-level tweens in a vector and finds them by id through a map that also covers
 * tweens nested in sequences. The factory methods wrap a node's getter and setter in a tween and
 * pass it to add(), which assigns the id and the slot. update() advances the tweens, then sweep()
 * frees the finished and killed ones. Until that sweep a killed tween stays in place, so callbacks
 * can kill tweens while the vector is being walked.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/Sequence.h"

namespace hexpop {
namespace {

// Callers must name T, since it cannot be deduced from a lambda passed as std::function.
template <typename T>
std::unique_ptr<Tween> property(std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    return std::make_unique<PropertyTween<T>>(std::move(get), std::move(set), to, duration);
}

// Rotation and scale shake through the Vec3 offsets: rotation in x, scale in x and y.
Vec3 rotationOf(const Node& n) {
    return {n.localRotation(), 0};
}
Vec3 scaleOf(const Node& n) {
    return {n.localScale().x, n.localScale().y};
}

}  // namespace

// As an observer the manager hears when nodes are destroyed or deactivated; the tweens' lambdas
// hold raw node pointers and depend on it.
TweenManager::TweenManager(std::uint64_t seed) : random_(seed) {
    Node::addObserver(this);
}

TweenManager::~TweenManager() {
    Node::removeObserver(this);
}

void TweenManager::update(float dt) {
    // Tweens started by callbacks wait for the next frame.
    std::size_t n = tweens_.size();
    // Walks by index because a callback that adds a tween may reallocate tweens_. With three
    // tweens at the start, one added on the way becomes the fourth and is not reached, as n stays
    // 3.
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (t && !t->isKilled()) t->advance(dt);
    }
    // Entries are erased only after the loop; erasing earlier would shift the indexes it uses.
    sweep();
}

void TweenManager::sweep() {
    auto dead = [this](std::unique_ptr<Tween>& t) {
        // A null entry was adopted by a sequence. Its slot stays, because the tween lives on under
        // the same id inside that sequence.
        if (!t) return true;
        if (!t->isKilled() && !t->isComplete()) return false;
        // visit() covers the tween and those nested in it, so their slots go before the objects
        // are freed and no slot is left with a dangling pointer.
        t->visit([this](Tween& each) { slots_.erase(each.id()); });
        return true;
    };
    // remove_if keeps the survivors in order, so tweens still advance in creation order.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), dead), tweens_.end());
}

TweenHandle TweenManager::add(std::unique_ptr<Tween> tween, Node* target) {
    // Ids start at 1, so the id 0 of a default handle matches no slot.
    tween->setId(++nextId_);
    tween->setTarget(target);
    // The raw pointer must be stored before the next line moves the tween away.
    slots_[nextId_] = {tween.get(), false};
    tweens_.push_back(std::move(tween));
    return {this, nextId_};
}

Tween* TweenManager::find(std::uint64_t id) const {
    auto it = slots_.find(id);
    // A killed tween counts as gone even before it is swept, while a completed one can still be
    // found until then.
    if (it == slots_.end() || it->second.tween->isKilled()) return nullptr;
    return it->second.tween;
}

void TweenManager::killById(std::uint64_t id, bool complete) {
    auto it = slots_.find(id);
    if (it == slots_.end()) return;
    // The pointer is copied out because complete() may run callbacks that add tweens, and a rehash
    // of slots_ would invalidate the iterator.
    Tween* t = it->second.tween;
    // A tween inside a sequence has no end of its own to jump to; it just stops taking part.
    if (complete && !it->second.nested) t->complete();
    t->kill();
}

std::unique_ptr<Tween> TweenManager::take(const Tween& sequence, std::uint64_t id) {
    auto slot = slots_.find(id);
    if (slot == slots_.end() || slot->second.nested || slot->second.tween->isKilled()) return nullptr;
    Tween* child = slot->second.tween;
    bool contains = false;
    // The child itself is visited too, so a sequence can be placed neither in itself nor in one
    // nested inside it; either would make a cycle of ownership.
    child->visit([&](Tween& t) { contains = contains || &t == &sequence; });
    if (contains) return nullptr;
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t.get() == child; });
    if (it == tweens_.end()) return nullptr;
    // The slot's pointer stays valid, since only ownership moves and not the object. The emptied
    // entry is left for sweep(), as update() or kill() may be in the middle of walking the vector.
    slot->second.nested = true;
    return std::move(*it);
}

// Does not call complete(), which could write to a node that is going away. A sequence with
// another target is not killed here, only its tweens that target the node.
void TweenManager::dropTarget(Node& node) {
    for (auto& top : tweens_) {
        if (!top) continue;
        top->visit([&](Tween& t) {
            if (t.target() != &node) return;
            t.setTarget(nullptr);
            t.kill();
        });
    }
}

int TweenManager::kill(Node& node, bool complete) {
    int killed = 0;
    // Completing may start new tweens; those are not this call's business.
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* top = tweens_[i].get();
        if (!top || top->isKilled()) continue;
        // A sequence that targets the node goes as a whole and counts as one, whatever it holds.
        // An untargeted sequence with two tweens on the node adds two instead.
        if (top->target() == &node) {
            if (complete) top->complete();
            top->kill();
            ++killed;
            continue;
        }
        // Nested tweens are stopped without completing, as in killById().
        top->visit([&](Tween& t) {
            if (t.target() != &node || t.isKilled()) return;
            t.kill();
            ++killed;
        });
    }
    return killed;
}

// Entries and slots remain until the next sweep().
void TweenManager::killAll() {
    for (auto& t : tweens_)
        if (t) t->kill();
}

bool TweenManager::isTweening(const Node& node) const {
    bool found = false;
    for (auto& top : tweens_) {
        if (!top || top->isKilled() || top->isComplete()) continue;
        // A nested tween counts for as long as its sequence runs, even when its own part is over
        // or has not begun.
        top->visit([&](Tween& t) { found = found || (t.target() == &node && !t.isKilled()); });
    }
    return found;
}

std::size_t TweenManager::activeCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(),
                         [](const auto& t) { return t && !t->isKilled() && !t->isComplete(); });
}

// The lambdas keep a raw Node*, so the same node must be the tween's target: that is how
// dropTarget() finds the tween and stops it. The other node tweens below follow this pattern.
TweenHandle TweenManager::move(Node& node, Vec3 to, float duration) {
    Node* n = &node;
    return add(
        property<Vec3>([n] { return n->position(); }, [n](Vec3 p) { n->setPosition(p); }, to, duration), n);
}

TweenHandle TweenManager::localMove(Node& node, Vec3 to, float duration) {
    Node* n = &node;
    return add(property<Vec3>([n] { return n->localPosition(); }, [n](Vec3 p) { n->setLocalPosition(p); }, to,
                              duration),
               n);
}

TweenHandle TweenManager::jump(Node& node, Vec3 to, float power, int jumps, float duration) {
    Node* n = &node;
    return add(std::make_unique<JumpTween>([n] { return n->position(); }, [n](Vec3 p) { n->setPosition(p); },
                                           to, power, jumps, duration),
               n);
}

TweenHandle TweenManager::path(Node& node, std::vector<Vec3> points, float duration) {
    Node* n = &node;
    return add(std::make_unique<PathTween>([n] { return n->position(); }, [n](Vec3 p) { n->setPosition(p); },
                                           std::move(points), duration),
               n);
}

TweenHandle TweenManager::scale(Node& node, Vec2 to, float duration) {
    Node* n = &node;
    return add(
        property<Vec2>([n] { return n->localScale(); }, [n](Vec2 s) { n->setLocalScale(s); }, to, duration),
        n);
}

TweenHandle TweenManager::fade(Node& node, float alpha, float duration) {
    Node* n = &node;
    return add(property<float>([n] { return n->alpha(); }, [n](float a) { n->setAlpha(a); }, alpha, duration),
               n);
}

TweenHandle TweenManager::color(Node& node, Color to, float duration) {
    Node* n = &node;
    return add(property<Color>([n] { return n->color(); }, [n](Color c) { n->setColor(c); }, to, duration),
               n);
}

TweenHandle TweenManager::rotate(Node& node, float degrees, float duration) {
    Node* n = &node;
    return add(property<float>([n] { return n->rotation(); }, [n](float r) { n->setRotation(r); }, degrees,
                               duration),
               n);
}

TweenHandle TweenManager::localRotate(Node& node, float degrees, float duration) {
    Node* n = &node;
    return add(property<float>([n] { return n->localRotation(); }, [n](float r) { n->setLocalRotation(r); },
                               degrees, duration),
               n);
}

TweenHandle TweenManager::shakePosition(Node& node, float duration, ShakeSettings settings) {
    Node* n = &node;
    return add(
        std::make_unique<ShakeTween>([n] { return n->localPosition(); },
                                     [n](Vec3 p) { n->setLocalPosition(p); }, duration, settings, random_),
        n);
}

// Only x is written back, so the shake's y and z have no effect on the rotation.
TweenHandle TweenManager::shakeRotation(Node& node, float duration, ShakeSettings settings) {
    Node* n = &node;
    return add(
        std::make_unique<ShakeTween>([n] { return rotationOf(*n); },
                                     [n](Vec3 r) { n->setLocalRotation(r.x); }, duration, settings, random_),
        n);
}

// xy() drops the z part of the shake, as the node's scale has two axes.
TweenHandle TweenManager::shakeScale(Node& node, float duration, ShakeSettings settings) {
    Node* n = &node;
    return add(
        std::make_unique<ShakeTween>([n] { return scaleOf(*n); }, [n](Vec3 s) { n->setLocalScale(s.xy()); },
                                     duration, settings, random_),
        n);
}

// The fixed start replaces a getter. With a null target, neither kill(node) nor dropTarget() finds
// this tween until target() is set on its handle.
TweenHandle TweenManager::value(float from, float to, float duration, std::function<void(float)> set) {
    return add(std::make_unique<PropertyTween<float>>(from, std::move(set), to, duration), nullptr);
}

TweenHandle TweenManager::value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set) {
    return add(std::make_unique<PropertyTween<Vec2>>(from, std::move(set), to, duration), nullptr);
}

TweenHandle TweenManager::value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set) {
    return add(std::make_unique<PropertyTween<Vec3>>(from, std::move(set), to, duration), nullptr);
}

TweenHandle TweenManager::value(Color from, Color to, float duration, std::function<void(Color)> set) {
    return add(std::make_unique<PropertyTween<Color>>(from, std::move(set), to, duration), nullptr);
}

SequenceHandle TweenManager::sequence() {
    TweenHandle h = add(std::make_unique<Sequence>(), nullptr);
    // Wraps the same id again, this time in the handle type that can place children.
    return {this, h.id()};
}

}  // namespace hexpop
