#include "platform/render/DrawTree.h"

#include <algorithm>
#include <vector>

#include "platform/render/DrawableNode.h"

namespace hexpop {
namespace {

bool drawnBefore(const Node* x, const Node* y) {
    return x->drawOrder() < y->drawOrder();
}

// `order` is one buffer for the whole walk: each node sorts its children in a segment at its end and
// gives the segment back when done, so a frame allocates nothing once the buffer has grown.
void drawNode(const Node& node, const Affine& parentWorld, Color parentTint, DrawContext& context,
              std::vector<const Node*>& order) {
    Affine world = parentWorld * localTransform(node);
    Color tint = parentTint * node.color();
    // A fully transparent node hides its whole subtree, so there is nothing to draw below it.
    if (tint.a <= 0) return;
    if (const float reach = node.drawReach(); reach > 0) {
        const Vec2 stretch = world.scale();
        if (!context.mayShow({world.tx, world.ty}, reach * std::max(stretch.x, stretch.y))) return;
    }
    Quad clip;
    bool clipped = false;
    if (const DrawableNode* drawable = node.asDrawable()) {
        drawable->draw(context, world, tint);
        clipped = drawable->childClip(world, clip);
    }

    const std::size_t begin = order.size();
    for (const auto& c : node.children())
        if (c->activeSelf()) order.push_back(c.get());
    const std::size_t end = order.size();
    const auto first = order.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = order.begin() + static_cast<std::ptrdiff_t>(end);
    if (!std::is_sorted(first, last, drawnBefore)) std::stable_sort(first, last, drawnBefore);
    if (clipped) context.pushClip(clip);
    for (std::size_t i = begin; i < end; ++i)
        drawNode(*order[i], world, tint, context, order);
    if (clipped) context.popClip();
    order.resize(begin);
}

}  // namespace

Affine localTransform(const Node& node) {
    Vec3 p = node.localPosition();
    return Affine::trs(p.xy(), node.localRotation(), node.localScale());
}

Affine worldTransform(const Node& node) {
    Affine m = localTransform(node);
    for (const Node* n = node.parent(); n; n = n->parent())
        m = localTransform(*n) * m;
    return m;
}

Color inheritedColor(const Node& node) {
    Color c = node.color();
    for (const Node* n = node.parent(); n; n = n->parent())
        c = c * n->color();
    return c;
}

void drawTree(const Node& root, DrawContext& context) {
    if (!root.isActive()) return;
    const Node* parent = root.parent();
    Affine parentWorld = parent ? worldTransform(*parent) : Affine{};
    Color parentTint = parent ? inheritedColor(*parent) : Color::white();
    // Kept from call to call, so that drawing allocates nothing once it has grown; a drawable that
    // draws another tree from its draw() appends after the segments in use and gives them back.
    thread_local std::vector<const Node*> order;
    drawNode(root, parentWorld, parentTint, context, order);
}

}  // namespace hexpop
