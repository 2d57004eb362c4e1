// Killing: by handle, by target, by the target's destruction, and from inside callbacks.
#include <gtest/gtest.h>

#include <memory>

#include "platform/tween/TweenClock.h"

namespace hexpop {
namespace {

// kill() returns how many tweens it stopped, here the move and the fade. The move on b runs on to
// its end, which shows that the target decides and not the kind of tween.
TEST(TweenLifetime, KillByTargetStopsOnlyThatNodesTweens) {
    TweenManager tweens;
    Node a, b;
    int done = 0;
    tweens.move(a, {10, 0}, 1).onComplete([&] { ++done; });
    tweens.fade(a, 0, 1);
    TweenHandle other = tweens.move(b, {10, 0}, 1);
    advance(tweens, 0.5f);
    Vec3 stopped = a.position();
    EXPECT_TRUE(tweens.isTweening(a));
    EXPECT_EQ(tweens.kill(a), 2);
    advance(tweens, 1);
    EXPECT_EQ(a.position(), stopped);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(tweens.isTweening(a));
    EXPECT_EQ(b.position(), (Vec3{10, 0}));
    EXPECT_FALSE(other.isActive());
}

TEST(TweenLifetime, KillByTargetWithCompleteJumpsToTheEnd) {
    TweenManager tweens;
    Node a;
    int done = 0;
    // Killed before any update, while the delay is still pending: completing skips the delay, sets
    // the end value and calls onComplete. The later advance shows that it is not called a second
    // time.
    tweens.scale(a, 3, 1).delay(2).onComplete([&] { ++done; });
    tweens.kill(a, true);
    EXPECT_EQ(a.localScale(), (Vec2{3, 3}));
    EXPECT_EQ(done, 1);
    advance(tweens, 3);
    EXPECT_EQ(done, 1);
}

TEST(TweenLifetime, ATweenDiesSilentlyWithItsTarget) {
    TweenManager tweens;
    Node root;
    Node* doomed = root.createChild<Node>("doomed");
    int done = 0;
    TweenHandle h = tweens.move(*doomed, {10, 0}, 1).onComplete([&] { ++done; });
    // A value tween knows no node by itself. target() ties its life to the node; without it the
    // lambda would go on writing through a dangling pointer once the node is destroyed.
    TweenHandle v = tweens.value(0.f, 1.f, 1, [doomed](float a) { doomed->setAlpha(a); }).target(*doomed);
    advance(tweens, 0.5f);
    root.destroyChildren();
    EXPECT_FALSE(h.isActive());
    EXPECT_FALSE(v.isActive());
    advance(tweens, 1);  // the sanitizer would catch a write to the freed node
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// Switching off the parent is enough to kill the child's tween, and at once, without waiting for
// an update. Switching it on again does not bring the tween back.
TEST(TweenLifetime, LeavingTheActiveHierarchyKillsTheTween) {
    TweenManager tweens;
    Node root;
    Node* pooled = root.createChild<Node>("pooled");
    TweenHandle h = tweens.move(*pooled, {10, 0}, 1);
    advance(tweens, 0.5f);
    root.setActive(false);
    EXPECT_FALSE(h.isActive());
    Vec3 stopped = pooled->position();
    root.setActive(true);
    advance(tweens, 1);
    EXPECT_EQ(pooled->position(), stopped);
}

// A child that loses its target drops out alone, while the sequence keeps its length of 1 s. At
// 0.75 s the other child is at 7.5, where the kill leaves it, and the sequence still ends at 1 s.
TEST(TweenLifetime, ASequenceOutlivesTheTargetOfOneChild) {
    TweenManager tweens;
    auto doomed = std::make_unique<Node>();
    Node kept;
    SequenceHandle seq = tweens.sequence();
    seq.append(tweens.move(*doomed, {10, 0}, 1)).join(tweens.move(kept, {10, 0}, 1).ease(Ease::Linear));
    advance(tweens, 0.5f);
    doomed.reset();
    EXPECT_TRUE(seq.isActive());
    advance(tweens, 0.25f);
    EXPECT_EQ(kept.position(), (Vec3{7.5f, 0}));
    // The count covers the tween on this node and not the sequence that holds it.
    EXPECT_EQ(tweens.kill(kept), 1);  // the child stops; the sequence plays on
    advance(tweens, 0.25f);
    EXPECT_EQ(kept.position(), (Vec3{7.5f, 0}));
    EXPECT_FALSE(seq.isActive());
}

// Setters on a dead handle are ignored but still return it, so chains remain usable. Even
// kill(true) must not jump to the end value after a plain kill, and an empty handle behaves the
// same way.
TEST(TweenLifetime, AKilledHandleDoesNothing) {
    TweenManager tweens;
    Node node;
    int done = 0;
    TweenHandle h = tweens.move(node, {10, 0}, 1);
    h.kill();
    h.ease(Ease::InBack).delay(1).loops(-1).onComplete([&] { ++done; });
    h.kill(true);
    advance(tweens, 2);
    EXPECT_EQ(node.position(), (Vec3{0, 0}));
    EXPECT_EQ(done, 0);
    TweenHandle none;
    none.ease(Ease::Linear).kill(true);
    EXPECT_FALSE(none.isActive());
}

TEST(TweenLifetime, CallbacksMayKillAndStartTweens) {
    TweenManager tweens;
    Node node;
    float v = 0;
    int updates = 0;
    TweenHandle follower;
    // Created before `self`, so each update moves it first; the order of the checks below depends
    // on that.
    TweenHandle victim = tweens.value(0.f, 1.f, 1, [&](float x) { v = x; });
    // First tween: kills itself on its second frame, after killing the victim and starting a follower.
    TweenHandle self;
    self = tweens.scale(node, 2, 1).onUpdate([&] {
        // The first frame only counts. All the killing and starting happens on the second, while
        // the manager is in the middle of its own update.
        if (++updates < 2) return;
        victim.kill();
        follower = tweens.fade(node, 0, kFrame);
        self.kill();
    });
    tweens.update(kFrame);
    float before = v;
    tweens.update(kFrame);
    EXPECT_FALSE(self.isActive());
    EXPECT_FALSE(victim.isActive());
    EXPECT_TRUE(follower.isActive());
    EXPECT_EQ(node.alpha(), 1);  // the follower waits for the next frame
    EXPECT_GT(v, before);        // the victim moved on this frame before the kill (it is created first)
    tweens.update(kFrame);
    EXPECT_EQ(node.alpha(), 0);
    // Having killed itself inside its own callback, the tween is not called again in the third
    // update.
    EXPECT_EQ(updates, 2);
}

TEST(TweenLifetime, OnCompleteMayDestroyTheTargetAndKillByTarget) {
    TweenManager tweens;
    Node root;
    Node* popped = root.createChild<Node>("popped");
    int steps = 0;
    tweens.scale(*popped, 0, 0.25f).onStepComplete([&] { ++steps; }).onComplete([&] {
        // Has to come before destroyChildren(), which frees the node this reference points to. It
        // stops the rotation, which would otherwise run for 1 s, and is called while the scale
        // tween is still in its own callback.
        tweens.kill(*popped);
        root.destroyChildren();
    });
    tweens.localRotate(*popped, 90, 1);
    advance(tweens, 1);
    // The scale ends on the first 0.25 s frame, and the three that follow must not repeat its
    // callbacks.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace hexpop
