#include "platform/render/DrawTree.h"

#include <algorithm>
#include <vector>

#include "platform/render/DrawableNode.h"

namespace hexpop {
namespace {

void drawNode(const Node& node, const Affine& parentWorld, Color parentTint, DrawContext& context) {
    Affine world = parentWorld * localTransform(node);
    Color tint = parentTint * node.color();
    // A fully transparent node hides its whole subtree, so there is nothing to draw below it.
    if (tint.a <= 0) return;
    Quad clip;
    bool clipped = false;
    if (auto* drawable = dynamic_cast<const DrawableNode*>(&node)) {
        drawable->draw(context, world, tint);
        clipped = drawable->childClip(world, clip);
    }

    std::vector<const Node*> order;
    order.reserve(node.childCount());
    for (const auto& c : node.children())
        if (c->activeSelf()) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const Node* x, const Node* y) { return x->drawOrder() < y->drawOrder(); });
    if (clipped) context.pushClip(clip);
    for (const Node* c : order)
        drawNode(*c, world, tint, context);
    if (clipped) context.popClip();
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
    drawNode(root, parentWorld, parentTint, context);
}

}  // namespace hexpop
