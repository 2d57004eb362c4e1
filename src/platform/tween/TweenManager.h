#pragma once
// Owns and advances every tween. The engine calls update(dt) once per frame after the routines; tweens
// read time only from there. Callbacks may start and kill tweens freely: new tweens first move on the next
// frame, and killed ones are dropped after the frame. A tween dies silently when its target node is
// destroyed or leaves the active hierarchy (a recycled pool entity must not keep moving).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenHandle.h"

namespace hexpop {

class TweenManager : public NodeObserver {
public:
    explicit TweenManager(std::uint64_t seed = 1);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void update(float dt);
    /// The source of shake offsets.
    void seed(std::uint64_t seed) { random_.seed(seed); }

    // Node tweens. Each starts from the node's value when its delay has passed, and targets the node.
    TweenHandle move(Node& node, Vec3 to, float duration);
    TweenHandle localMove(Node& node, Vec3 to, float duration);
    /// Moves to `to` in `jumps` hops rising `power` above the straight line.
    TweenHandle jump(Node& node, Vec3 to, float power, int jumps, float duration);
    /// Moves through `points` along a smooth curve, starting where the node is.
    TweenHandle path(Node& node, std::vector<Vec3> points, float duration);
    TweenHandle scale(Node& node, Vec2 to, float duration);
    TweenHandle scale(Node& node, float to, float duration) { return scale(node, Vec2{to, to}, duration); }
    TweenHandle fade(Node& node, float alpha, float duration);
    TweenHandle color(Node& node, Color to, float duration);
    /// World rotation in degrees, counter-clockwise; no wrapping, so 0 to 720 spins twice.
    TweenHandle rotate(Node& node, float degrees, float duration);
    TweenHandle localRotate(Node& node, float degrees, float duration);
    // Shakes of the local position, local rotation and local scale; each ends where it started.
    TweenHandle shakePosition(Node& node, float duration, ShakeSettings settings);
    TweenHandle shakeRotation(Node& node, float duration, ShakeSettings settings);
    TweenHandle shakeScale(Node& node, float duration, ShakeSettings settings);

    /// Any value through a setter, from a fixed start; give it a target() when the setter touches a node.
    TweenHandle value(float from, float to, float duration, std::function<void(float)> set);
    TweenHandle value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set);
    TweenHandle value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set);
    TweenHandle value(Color from, Color to, float duration, std::function<void(Color)> set);

    /// An empty sequence; fill it through its handle before the next update.
    SequenceHandle sequence();

    /// Kills the tweens that target `node` (inside sequences too); with `complete` they first jump to
    /// their end. Returns how many were killed.
    int kill(Node& node, bool complete = false);
    void killAll();
    bool isTweening(const Node& node) const;
    /// Tweens playing or waiting, sequences counted once.
    std::size_t activeCount() const;

    void onNodeDeactivated(Node& node) override { dropTarget(node); }
    void onNodeDestroyed(Node& node) override { dropTarget(node); }

private:
    friend class TweenHandleBase;
    friend class SequenceHandle;

    struct Slot {
        Tween* tween;
        bool nested;  // owned by a sequence rather than by the manager
    };

    TweenHandle add(std::unique_ptr<Tween> tween, Node* target);
    Tween* find(std::uint64_t id) const;
    void killById(std::uint64_t id, bool complete);
    /// Hands the top-level tween `id` over for placing in the sequence `sequence`; null when it is missing,
    /// already nested, or contains the sequence.
    std::unique_ptr<Tween> take(const Tween& sequence, std::uint64_t id);
    void dropTarget(Node& node);
    void sweep();

    std::vector<std::unique_ptr<Tween>> tweens_;  // top level, in creation order; null once adopted
    std::unordered_map<std::uint64_t, Slot> slots_;
    std::uint64_t nextId_ = 0;
    Random random_;
};

}  // namespace hexpop
