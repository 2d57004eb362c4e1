#pragma once
// A filled rectangle in the node's colour, optionally with rounded corners: panels, bars, darkening.
#include "platform/render/DrawableNode.h"

namespace hexpop {

class RectNode : public DrawableNode {
public:
    explicit RectNode(std::string name = "Rect", Vec2 size = {100, 100});

    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    /// (0, 0) puts the bottom-left corner on the node's position, (0.5, 0.5) the centre.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    /// In the node's units; clamped to half the shorter side.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { cornerRadius_ = radius; }

    void draw(DrawContext& context, const Affine& world, Color tint) const override;

private:
    Vec2 size_;
    Vec2 pivot_{0.5f, 0.5f};
    float cornerRadius_ = 0;
};

}  // namespace hexpop
