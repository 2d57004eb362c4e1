/*
 * Plays named clips on one sprite by swapping its art key and running a looping scale tween, with
 * update() as the clock. At most one entry is current, either waiting out its delay or playing,
 * and others wait in the queue. PlayAnim ends the current clip and drops the queue; EndCurrent
 * moves on to the queue once a clip that does not loop has run its time. Clips must be registered
 * before they are asked for.
 */
#include "bubbles/SkeletonAnimController.h"

#include "bubbles/BubbleScene.h"
#include "platform/Log.h"
#include "platform/tween/TweenManager.h"

namespace hexpop {

SkeletonAnimController::SkeletonAnimController(std::string name) : Node(std::move(name)) {}

void SkeletonAnimController::AddClip(const std::string& name, AnimationClip clip) {
    clips_[name] = std::move(clip);
}

void SkeletonAnimController::AddClipPrefix(const std::string& prefix, AnimationClip clip) {
    prefixClips_.emplace_back(prefix, std::move(clip));
}

const AnimationClip* SkeletonAnimController::FindClip(const std::string& name) const {
    if (auto it = clips_.find(name); it != clips_.end()) return &it->second;
    // Prefixes are tried in the order they were added and the first match wins, so a longer prefix
    // must be added before a shorter one that it starts with.
    for (const auto& [prefix, clip] : prefixClips_)
        if (name.compare(0, prefix.size(), prefix) == 0) return &clip;
    return nullptr;
}

const std::string& SkeletonAnimController::currentAnim() const {
    static const std::string kNone;
    return current_ ? current_->name : kNone;
}

void SkeletonAnimController::PlayAnim(const std::string& anim, bool loop, bool, float delay,
                                      std::function<void()> onEnd) {
    if (!Skeleton()) return;
    if (!FindClip(anim)) {
        log::warning("animation: no clip '" + anim + "'");
        return;
    }
    queue_.clear();
    if (current_) {
        // Moved out first, because reset() destroys the entry that owns the callback.
        auto ended = std::move(current_->onEnd);
        current_.reset();
        if (ended) ended();
    }
    current_ = Entry{anim, loop, delay, std::move(onEnd)};
    if (delay <= 0) Begin(*current_);
}

void SkeletonAnimController::AddAnimToQueue(const std::string& anim, bool loop, float delay) {
    if (!animator || !FindClip(anim)) return;
    if (!current_) {
        current_ = Entry{anim, loop, delay, nullptr};
        if (delay <= 0) Begin(*current_);
        return;
    }
    // Behind a looping clip the entry gets no turn, since update() ends only clips that do not
    // loop.
    queue_.push_back(Entry{anim, loop, delay, nullptr});
}

void SkeletonAnimController::Begin(Entry& entry) {
    // Set before the sprite check below, so the clip's time runs and its onEnd still comes when
    // there is no sprite.
    entry.started = true;
    entry.time = 0;
    SpriteNode* sprite = Skeleton();
    const AnimationClip* clip = FindClip(entry.name);
    if (!sprite || !clip) return;
    // Must precede the reading of restScale_: a scale caught in mid-bob would otherwise become the
    // new rest scale.
    StopBob();
    sprite->setArtKey(clip->artKey);
    TweenManager* tweens = BubbleScene::Tweens();
    if (clip->bob <= 0 || !tweens || !sprite->isActive()) return;
    restScale_ = sprite->localScale();
    // A bob of 0.03 on a rest scale of 1 peaks at 1.03 wide and 0.97 high.
    Vec2 squash{restScale_.x * (1 + clip->bob), restScale_.y * (1 - clip->bob)};
    bob_ =
        tweens->scale(*sprite, squash, clip->bobPeriod / 2).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
}

void SkeletonAnimController::StopBob() {
    if (!bob_.isActive()) return;
    bob_.kill();
    if (SpriteNode* sprite = Skeleton()) sprite->setLocalScale(restScale_);
}

void SkeletonAnimController::EndCurrent() {
    auto ended = std::move(current_->onEnd);
    current_.reset();
    // The next clip is installed before the callback runs, so a PlayAnim made inside onEnd
    // replaces it and has the last word.
    if (!queue_.empty()) {
        current_ = std::move(queue_.front());
        queue_.pop_front();
        if (current_->delay <= 0) Begin(*current_);
    }
    if (ended) ended();
}

void SkeletonAnimController::update(float dt) {
    if (!current_) return;
    Entry& entry = *current_;
    if (!entry.started) {
        entry.delay -= dt;
        if (entry.delay <= 0) Begin(entry);
        return;
    }
    entry.time += dt;
    const AnimationClip* clip = FindClip(entry.name);
    const float duration = clip ? clip->duration : 0;
    if (entry.time < duration) return;
    if (entry.loop) {
        // Keeps the overshoot: with a duration of 1, a time of 1.02 goes on from 0.02.
        entry.time -= duration;
        return;
    }
    // Destroys or replaces what entry refers to, so entry must not be used after this call.
    EndCurrent();
}

}  // namespace hexpop
