#pragma once
// A polyline of a given width through points in the node's space. With an art key the line is a row
// of that image repeated along its length (a dotted guide line); scrolling the texture offset makes
// the dots travel. Without one it is a solid band in the node's colour.
#include <string>
#include <vector>

#include "platform/render/DrawableNode.h"

namespace hexpop {

class LineNode : public DrawableNode {
public:
    explicit LineNode(std::string name = "Line");

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    void setPointCount(std::size_t count) { points_.resize(count); }
    /// Point `index` (growing the list when needed).
    void setPoint(std::size_t index, Vec2 point);
    Vec2 point(std::size_t index) const { return points_.at(index); }

    float width() const { return width_; }
    void setWidth(float width) { width_ = width; }
    const std::string& textureKey() const { return textureKey_; }
    void setTextureKey(std::string key) {
        textureKey_ = std::move(key);
        textureMemo_ = {};
    }
    /// Length along the line of one repetition of the texture; 0 means as long as the line is wide.
    float tileLength() const { return tileLength_; }
    void setTileLength(float length) { tileLength_ = length; }
    float effectiveTileLength() const { return tileLength_ > 0 ? tileLength_ : width_; }
    /// An image that looks the same whichever way the line runs (a round dot) is drawn upright: its
    /// light stays where the picture has it, and the renderer copies it instead of turning it.
    bool uprightTiles() const { return uprightTiles_; }
    void setUprightTiles(bool upright) { uprightTiles_ = upright; }
    /// In repetitions; only its fractional part shows. Lowering it moves the images towards the end.
    float textureOffset() const { return textureOffset_; }
    void setTextureOffset(float offset) { textureOffset_ = offset; }

    /// Total length of the polyline in the node's units.
    float length() const;
    /// The point at `distance` along the polyline and the direction of the segment it lies on.
    void sample(float distance, Vec2& point, Vec2& direction) const;

    void draw(DrawContext& context, const Affine& world, Color tint) const override;

private:
    void drawTiles(DrawContext& context, const Affine& world, Color tint) const;
    void drawSolid(DrawContext& context, const Affine& world, Color tint) const;

    std::vector<Vec2> points_;
    float width_ = 10;
    std::string textureKey_;
    mutable ArtMemo textureMemo_;
    float tileLength_ = 0;
    float textureOffset_ = 0;
    bool uprightTiles_ = false;
};

}  // namespace hexpop
