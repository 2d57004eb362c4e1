/*
 * Provides plain float vectors and colours with componentwise arithmetic, plus rounding,
 * interpolation and angle factors. Everything is defined in the header and passed by value. The
 * lerp overloads for vectors rest on the operators defined here, and the one for colours applies
 * the float version to each channel.
 */
#pragma once
// Small value types shared by every subsystem: 2D/3D vectors and RGBA colours.
#include <cmath>

namespace hexpop {

// Equality compares the floats exactly, so results that differ only by rounding are unequal; use
// distance with a tolerance for those.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing lengths as long as the other side is
    // squared too.
    float lengthSquared() const { return x * x + y * y; }
    // A vector of almost no length gives the zero vector instead of a division by zero, so the
    // result does not always have length 1. For example, (3, 4) has length 5 and gives (0.6, 0.8).
    Vec2 normalized() const { float l = length(); return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{}; }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // The constructor is implicit, so a Vec2 can be passed where a Vec3 is expected. The way back
    // has to be spelled out with xy(), because it drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point is a 3D point at z = 0
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
};

// Channels run from 0 to 1, and a default colour is opaque white. Nothing clamps them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent white rather than transparent black: fading from here to white changes only
    // alpha, without passing through grey.
    static constexpr Color clear() { return {1, 1, 1, 0}; }
    // Only r, g and b are on the 0 to 255 scale; alpha is already 0 to 1. So rgb(255, 51, 0) gives
    // (1, 0.2, 0, 1).
    static constexpr Color rgb(int r, int g, int b, float a = 1) {
        return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, a};
    }
};

/// The nearest whole number, halves away from zero, as std::lround but inline: drawing rounds
/// several coordinates of every picture every frame. For values well inside the int range.
inline int roundToInt(float v) { return static_cast<int>(v + (v >= 0 ? 0.5f : -0.5f)); }

// t is not clamped, so values outside 0 to 1 go past the ends: from 0 to 10, t = 0.5 gives 5 and t
// = 1.5 gives 15.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// Alpha is blended like the other channels, and colour is not premultiplied by it.
inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Multiply degrees by this to get the radians that std::sin and std::cos expect: 180 becomes about
// 3.14159.
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

}  // namespace hexpop
