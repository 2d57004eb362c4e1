#pragma once
// The named-animation player that stands in for skeletal animation: a clip switches the picture of a
// sprite to an art key for a while, with a gentle squash-and-stretch bob. One track: playing a clip
// replaces the current one and its queue; queued clips follow a clip that ends.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/render/SpriteNode.h"
#include "platform/tween/TweenHandle.h"

namespace hexpop {

struct AnimationClip {
    std::string artKey;
    float duration = 1;      ///< seconds of one cycle
    float bob = 0.03f;       ///< squash-and-stretch amount of the bob; 0 holds the picture still
    float bobPeriod = 0.8f;  ///< seconds of one bob up and down
};

class SkeletonAnimController : public Node {
public:
    explicit SkeletonAnimController(std::string name = "AnimController");

    /// The sprite driven in the scene, and the one drawn by the UI; `isGraphic` picks between them.
    SpriteNode* animator = nullptr;
    SpriteNode* animatorGraphic = nullptr;
    bool isGraphic = false;

    void AddClip(const std::string& name, AnimationClip clip);
    /// Every clip whose name starts with `prefix` and has no clip of its own plays `clip`.
    void AddClipPrefix(const std::string& prefix, AnimationClip clip);
    bool HasClip(const std::string& name) const { return FindClip(name) != nullptr; }

    /// Plays `anim` at once (after `delay` seconds), replacing the current clip and the queue.
    /// `onEnd` runs when the clip ends: a clip that does not loop ends after its duration, any clip
    /// ends when another replaces it. An unknown clip is logged and plays nothing.
    void PlayAnim(const std::string& anim, bool loop, bool mixPrevious = false, float delay = 0,
                  std::function<void()> onEnd = nullptr);
    /// Plays `anim` after the current clip ends.
    void AddAnimToQueue(const std::string& anim, bool loop, float delay);

    /// The clip playing or waiting out its delay; empty when none.
    const std::string& currentAnim() const;
    bool isLooping() const { return current_ && current_->loop; }

    void update(float dt) override;

private:
    struct Entry {
        std::string name;
        bool loop = false;
        float delay = 0;
        std::function<void()> onEnd;
        float time = 0;
        bool started = false;
    };

    const AnimationClip* FindClip(const std::string& name) const;
    SpriteNode* Skeleton() const { return isGraphic ? animatorGraphic : animator; }
    void Begin(Entry& entry);
    /// Ends the current clip (its onEnd runs) and takes the next queued one, if any.
    void EndCurrent();
    void StopBob();

    std::map<std::string, AnimationClip, std::less<>> clips_;
    std::vector<std::pair<std::string, AnimationClip>> prefixClips_;
    std::optional<Entry> current_;
    std::deque<Entry> queue_;
    TweenHandle bob_;
    Vec2 restScale_{1, 1};
};

}  // namespace hexpop
