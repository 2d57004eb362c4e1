/*
 * Draws a polyline as a solid band of triangles, or as a row of image tiles when an art key is
 * set. Both ways lay out their corners from points in the node's space and the world transform.
 * Tiles are placed by distance: length() gives the extent, and sample() turns each tile's centre
 * into a point and a direction.
 */
#include "platform/render/LineNode.h"

#include <cmath>

namespace hexpop {
namespace {

// Bounds the work of a degenerate line (huge length, tiny tiles).
constexpr int kMaxTiles = 4096;

}  // namespace

LineNode::LineNode(std::string name) : DrawableNode(std::move(name)) {}

void LineNode::setPoint(std::size_t index, Vec2 point) {
    if (index >= points_.size()) points_.resize(index + 1);
    points_[index] = point;
}

float LineNode::length() const {
    float total = 0;
    for (std::size_t i = 1; i < points_.size(); ++i)
        total += Vec2::distance(points_[i - 1], points_[i]);
    return total;
}

// Uses up `distance` segment by segment until it falls inside one. With points (0,0), (10,0),
// (10,5), distance 12 leaves 2 for the second segment: point (10,2), direction (0,1).
void LineNode::sample(float distance, Vec2& point, Vec2& direction) const {
    point = points_.empty() ? Vec2{} : points_.front();
    direction = {1, 0};
    for (std::size_t i = 1; i < points_.size(); ++i) {
        Vec2 seg = points_[i] - points_[i - 1];
        float len = seg.length();
        // A repeated point gives a segment of no length, which cannot be divided into a direction.
        if (len <= 0) continue;
        direction = seg / len;
        if (distance <= len || i + 1 == points_.size()) {
            point = points_[i - 1] + direction * std::fmin(distance, len);
            return;
        }
        distance -= len;
    }
}

void LineNode::draw(DrawContext& context, const Affine& world, Color tint) const {
    if (points_.size() < 2 || width_ <= 0) return;
    if (textureKey_.empty())
        drawSolid(context, world, tint);
    else
        drawTiles(context, world, tint);
}

void LineNode::drawTiles(DrawContext& context, const Affine& world, Color tint) const {
    float tile = effectiveTileLength();
    float total = length();
    if (tile <= 0 || total <= 0) return;
    // Tile n spans [(n - offset), (n + 1 - offset)] tiles along the line; draw those whose centre is on it.
    float shift = textureOffset_ - std::floor(textureOffset_);
    float half = width_ * 0.5f;
    for (int n = 0; n < kMaxTiles; ++n) {
        // With tiles of 20 and a shift of 0.25 the centres fall at 5, 25, 45; with 0.75 the first
        // is at -5 and is skipped.
        float centre = (n + 0.5f - shift) * tile;
        if (centre < 0) continue;
        if (centre > total) break;
        Vec2 p, u;
        sample(centre, p, u);
        if (uprightTiles_) {
            const Vec2 at = world.apply(p), stretch = world.scale();
            // Only the world's scale reaches the half size, not its rotation, so the quad's sides
            // stay parallel to the axes.
            const Vec2 h{tile * 0.5f * stretch.x, half * stretch.y};
            context.drawArtWithMemo(textureKey_, textureMemo_,
                                    Quad{{at + Vec2{-h.x, h.y}, at + h, at + Vec2{h.x, -h.y}, at - h}}, tint);
            continue;
        }
        Vec2 along = u * (tile * 0.5f), across = Vec2{-u.y, u.x} * half;
        Quad q{{world.apply(p - along + across), world.apply(p + along + across),
                world.apply(p + along - across), world.apply(p - along - across)}};
        context.drawArtWithMemo(textureKey_, textureMemo_, q, tint);
    }
}

void LineNode::drawSolid(DrawContext& context, const Affine& world, Color tint) const {
    std::vector<Vec2> tris;
    float half = width_ * 0.5f;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        Vec2 a = points_[i - 1], b = points_[i];
        Vec2 u = (b - a).normalized();
        if (u == Vec2{}) continue;
        Vec2 n = Vec2{-u.y, u.x} * half;
        Vec2 c0 = world.apply(a + n), c1 = world.apply(b + n), c2 = world.apply(b - n),
             c3 = world.apply(a - n);
        // Two triangles sharing the diagonal c0 to c2 make up the segment's rectangle.
        tris.insert(tris.end(), {c0, c1, c2, c0, c2, c3});
    }
    context.fillTriangles(tris, tint);
}

}  // namespace hexpop
