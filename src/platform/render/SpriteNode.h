#pragma once
// An image from assets/art/, drawn at a size in design units around a pivot.
#include <string>

#include "platform/render/DrawableNode.h"

namespace hexpop {

class SpriteNode : public DrawableNode {
public:
    explicit SpriteNode(std::string name = "Sprite", std::string artKey = "", Vec2 size = {100, 100});

    /// The SVG file name under assets/art/ without its extension; empty draws nothing.
    const std::string& artKey() const { return artKey_; }
    void setArtKey(std::string key) {
        artKey_ = std::move(key);
        artMemo_ = {};
    }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    /// The point of the image that sits on the node's position: (0, 0) bottom-left, (1, 1) top-right.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }

    void draw(DrawContext& context, const Affine& world, Color tint) const override;

private:
    std::string artKey_;
    mutable ArtMemo artMemo_;
    Vec2 size_;
    Vec2 pivot_{0.5f, 0.5f};
    bool flipX_ = false;
    bool flipY_ = false;
};

/// The quad of an image of `size` around `pivot` (0..1) under a transform; flips mirror it in place.
Quad pivotQuad(const Affine& world, Vec2 size, Vec2 pivot, bool flipX = false, bool flipY = false);

}  // namespace hexpop
