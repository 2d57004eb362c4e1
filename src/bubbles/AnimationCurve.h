#pragma once
// An authored curve: a few (time, value) keys joined by straight lines, held flat before the first key
// and after the last.
#include <initializer_list>
#include <vector>

namespace hexpop {

struct CurveKey {
    float time;
    float value;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in increasing time.
    AnimationCurve(std::initializer_list<CurveKey> keys) : keys_(keys) {}

    float Evaluate(float time) const {
        if (keys_.empty()) return 0;
        if (time <= keys_.front().time) return keys_.front().value;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const CurveKey& a = keys_[i - 1];
            const CurveKey& b = keys_[i];
            if (time <= b.time) {
                float span = b.time - a.time;
                return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
            }
        }
        return keys_.back().value;
    }

    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

}  // namespace hexpop
