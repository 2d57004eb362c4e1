/*
 * Shapes linear progress into one of several curves. easeAt settles both ends itself, then picks a
 * formula for the values strictly between them. Quad, cubic, back and elastic are written as their
 * in form; the out form is that curve mirrored, 1 - in(1 - t), and inOut joins the two at the
 * midpoint. Bounce goes the other way: its out form is the one written down.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace hexpop {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness that meet at 1: the first gets there at t = 1 / 2.75, the
// second dips to 0.75 midway and is back at 1 by 2 / 2.75.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float inElastic(float t) {
    constexpr float c = 2 * kPi / 3;
    return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}

float outElastic(float t) {
    return 1 - inElastic(1 - t);
}

float inOut(float t, float (*in)(float)) {
    // The halves meet because in(1) is 1: t = 0.5 gives 1 - 1 / 2 = 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float inBack(float t) {
    // Negative until t reaches kBack / (kBack + 1), about 0.63.
    return t * t * ((kBack + 1) * t - kBack);
}
float inBounce(float t) {
    return 1 - outBounce(1 - t);
}

// The in-out overshoot is stronger than the plain one, as each half covers only half the range.
float inBackStrong(float t) {
    return t * t * ((kBackInOut + 1) * t - kBackInOut);
}

}  // namespace

float easeAt(Ease ease, float t) {
    // The formulas alone can miss the ends: inElastic(0) comes to about -0.0005, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return inOut(t, inSine);
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return 1 - inQuad(1 - t);
        case Ease::InOutQuad:
            return inOut(t, inQuad);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return 1 - inCubic(1 - t);
        case Ease::InOutCubic:
            return inOut(t, inCubic);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return 1 - inBack(1 - t);
        case Ease::InOutBack:
            return inOut(t, inBackStrong);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOut(t, inBounce);
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return outElastic(t);
        case Ease::InOutElastic:
            return inOut(t, inElastic);
    }
    return t;
}

}  // namespace hexpop
