#pragma once
// A tween of one value read and written through functions: a node's position, scale, colour, or any
// float, Vec2, Vec3 or Color a caller can set.
#include <cmath>
#include <functional>
#include <optional>

#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace hexpop {

// Arithmetic the tweened types share, kept here so Color gains no general-purpose operators.
namespace tweenmath {
inline float plus(float a, float b) {
    return a + b;
}
inline Vec2 plus(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 plus(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float minus(float a, float b) {
    return a - b;
}
inline Vec2 minus(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 minus(Vec3 a, Vec3 b) {
    return a - b;
}
inline Color minus(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline float times(float a, float s) {
    return a * s;
}
inline Vec2 times(Vec2 a, float s) {
    return a * s;
}
inline Vec3 times(Vec3 a, float s) {
    return a * s;
}
inline Color times(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
inline float span(float a, float b) {
    return std::fabs(b - a);
}
inline float span(Vec2 a, Vec2 b) {
    return Vec2::distance(a, b);
}
inline float span(Vec3 a, Vec3 b) {
    return Vec3::distance(a, b);
}
inline float span(Color a, Color b) {
    Color d = minus(b, a);
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}
/// Exact ends: a + (b - a) * 1 is not always b in floating point.
template <typename T>
T mix(T a, T b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    return plus(a, times(minus(b, a), t));
}
}  // namespace tweenmath

template <typename T>
class PropertyTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    /// Tweens from the value `get` returns when the tween starts.
    PropertyTween(Getter get, Setter set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}
    /// Tweens from a fixed value.
    PropertyTween(T start, Setter set, T end, float duration)
        : Tween(duration), set_(std::move(set)), fixedStart_(start), end_(end) {}

protected:
    void begin() override {
        from_ = fixedStart_ ? *fixedStart_ : get_();
        to_ = isRelative() ? tweenmath::plus(from_, end_) : end_;
    }

    void apply(float eased, int cycle) override {
        using namespace tweenmath;
        T value = mix(from_, to_, eased);
        // Each cycle of an incremental loop starts one full step further on.
        if (loopType() == LoopType::Incremental)
            value = plus(value, times(minus(to_, from_), static_cast<float>(cycle)));
        set_(value);
    }

    float span() const override { return tweenmath::span(from_, to_); }

private:
    Getter get_;
    Setter set_;
    std::optional<T> fixedStart_;
    T end_;
    T from_{};
    T to_{};
};

}  // namespace hexpop
