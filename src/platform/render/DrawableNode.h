#pragma once
// A node the renderer draws. The renderer passes the node's world transform and its tint: the colours
// of the node and all its ancestors multiplied together.
#include "platform/Node.h"
#include "platform/render/DrawContext.h"

namespace hexpop {

class DrawableNode : public Node {
public:
    using Node::Node;
    const DrawableNode* asDrawable() const final { return this; }
    virtual void draw(DrawContext& context, const Affine& world, Color tint) const = 0;
    /// The area the node's children are clipped to, in world units; false lets them draw anywhere.
    virtual bool childClip(const Affine& /*world*/, Quad& /*area*/) const { return false; }
};

}  // namespace hexpop
