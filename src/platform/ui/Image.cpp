/*
 * Draws the art when there is a key, otherwise a filled rectangle.
 */
#include "platform/ui/Image.h"

#include "platform/render/SpriteNode.h"

namespace hexpop {

Image::Image(std::string name, std::string artKey, Vec2 size)
    : UiElement(std::move(name), size), artKey_(std::move(artKey)) {
    setRaycastTarget(true);
}

void Image::draw(DrawContext& context, const Affine& world, Color tint) const {
    if (!artKey_.empty()) {
        const Quad quad = pivotQuad(world, size(), pivot());
        // Symmetric art takes its own drawing path and leaves artMemo_ unused.
        if (turnSymmetry_ > 0)
            context.drawSymmetricArt(artKey_, quad, tint, turnSymmetry_);
        else
            context.drawArtWithMemo(artKey_, artMemo_, quad, tint);
        return;
    }
    // Size, pivot and radius are copied at each draw, so fill_ cannot lag behind the element.
    fill_.setSize(size());
    fill_.setPivot(pivot());
    fill_.setCornerRadius(cornerRadius_);
    fill_.draw(context, world, tint);
}

}  // namespace hexpop
