/*
 * Places an image's rectangle around its pivot, mirrors it on request, and hands the transformed
 * corners to the drawing context with the art key and its memo.
 */
#include "platform/render/SpriteNode.h"

#include <utility>

namespace hexpop {

SpriteNode::SpriteNode(std::string name, std::string artKey, Vec2 size)
    : DrawableNode(std::move(name)), artKey_(std::move(artKey)), size_(size) {}

void SpriteNode::draw(DrawContext& context, const Affine& world, Color tint) const {
    if (artKey_.empty()) return;
    context.drawArtWithMemo(artKey_, artMemo_, pivotQuad(world, size_, pivot_, flipX_, flipY_), tint);
}

Quad pivotQuad(const Affine& world, Vec2 size, Vec2 pivot, bool flipX, bool flipY) {
    // A 100 by 40 image with pivot (0.5, 0) spans -50 to 50 and 0 to 40; flips swap these edges
    // afterwards, so it keeps its place.
    float left = -pivot.x * size.x, right = left + size.x;
    float bottom = -pivot.y * size.y, top = bottom + size.y;
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(top, bottom);
    return {{world.apply({left, top}), world.apply({right, top}), world.apply({right, bottom}),
             world.apply({left, bottom})}};
}

}  // namespace hexpop
