/*
 * Builds a rectangle as a triangle list in the node's own space, moves each point through the
 * world transform and hands the list over in a single fill. Square corners take two triangles;
 * rounded ones take three strips and four fans.
 */
#include "platform/render/RectNode.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hexpop {
namespace {

constexpr int kArcSegments = 8;

void addTriangle(std::vector<Vec2>& out, const Affine& m, Vec2 a, Vec2 b, Vec2 c) {
    out.push_back(m.apply(a));
    out.push_back(m.apply(b));
    out.push_back(m.apply(c));
}

void addRect(std::vector<Vec2>& out, const Affine& m, Vec2 lo, Vec2 hi) {
    // A strip vanishes when the radius reaches half a side: 100 by 40 with radius 30 is clamped to
    // 20, leaving the side strips no height.
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    addTriangle(out, m, lo, {hi.x, lo.y}, hi);
    addTriangle(out, m, lo, hi, {lo.x, hi.y});
}

}  // namespace

RectNode::RectNode(std::string name, Vec2 size) : DrawableNode(std::move(name)), size_(size) {}

void RectNode::draw(DrawContext& context, const Affine& world, Color tint) const {
    if (size_.x <= 0 || size_.y <= 0) return;
    Vec2 lo{-pivot_.x * size_.x, -pivot_.y * size_.y};
    Vec2 hi = lo + size_;
    float r = std::clamp(cornerRadius_, 0.f, std::min(size_.x, size_.y) * 0.5f);
    // Kept from draw to draw: the panels and bars of every frame allocate nothing.
    thread_local std::vector<Vec2> tris;
    // The list is shared by the thread's RectNodes, so fillTriangles must not keep the span after
    // it returns.
    tris.clear();
    if (r <= 0) {
        addRect(tris, world, lo, hi);
        context.fillTriangles(tris, tint);
        return;
    }
    // A cross of two rectangles plus a quarter disc in each corner.
    addRect(tris, world, {lo.x + r, lo.y}, {hi.x - r, hi.y});
    addRect(tris, world, {lo.x, lo.y + r}, {lo.x + r, hi.y - r});
    addRect(tris, world, {hi.x - r, lo.y + r}, {hi.x, hi.y - r});
    // Counter-clockwise from the upper right, matching the start angles of 0, 90, 180 and 270
    // degrees below.
    const Vec2 centres[4] = {
        {hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}, {lo.x + r, lo.y + r}, {hi.x - r, lo.y + r}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = corner * 90.f * kDegToRad;
        for (int i = 0; i < kArcSegments; ++i) {
            float a0 = start + (i * 90.f / kArcSegments) * kDegToRad;
            float a1 = start + ((i + 1) * 90.f / kArcSegments) * kDegToRad;
            Vec2 c = centres[corner];
            addTriangle(tris, world, c, c + Vec2{std::cos(a0), std::sin(a0)} * r,
                        c + Vec2{std::cos(a1), std::sin(a1)} * r);
        }
    }
    context.fillTriangles(tris, tint);
}

}  // namespace hexpop
