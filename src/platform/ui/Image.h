#pragma once
// A picture from assets/art/ stretched over the element's rectangle, or, without one, the rectangle
// filled with the element's colour (backdrops, bars, placeholders).
#include "platform/render/RectNode.h"
#include "platform/ui/UiElement.h"

namespace hexpop {

class Image : public UiElement {
public:
    explicit Image(std::string name = "Image", std::string artKey = "", Vec2 size = {100, 100});

    const std::string& artKey() const { return artKey_; }
    void setArtKey(std::string key) {
        artKey_ = std::move(key);
        artMemo_ = {};
    }
    /// Rounds the corners of the plain fill.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { cornerRadius_ = radius; }

    /// The art looks the same turned by this many degrees (a glow of twelve rays: 30); 0, the
    /// default: only by whole turns. It lets the renderer keep a few drawings of a picture that spins.
    void setTurnSymmetry(float degrees) { turnSymmetry_ = degrees; }

    void draw(DrawContext& context, const Affine& world, Color tint) const override;

private:
    std::string artKey_;
    mutable ArtMemo artMemo_;
    float turnSymmetry_ = 0;
    float cornerRadius_ = 0;
    mutable RectNode fill_{"fill"};
};

}  // namespace hexpop
