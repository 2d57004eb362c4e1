#include "platform/ui/Image.h"

#include "platform/render/SpriteNode.h"

namespace hexpop {

Image::Image(std::string name, std::string artKey, Vec2 size)
    : UiElement(std::move(name), size), artKey_(std::move(artKey)) {
    setRaycastTarget(true);
}

void Image::draw(DrawContext& context, const Affine& world, Color tint) const {
    if (!artKey_.empty()) {
        context.drawArt(artKey_, pivotQuad(world, size(), pivot()), tint);
        return;
    }
    fill_.setSize(size());
    fill_.setPivot(pivot());
    fill_.setCornerRadius(cornerRadius_);
    fill_.draw(context, world, tint);
}

}  // namespace hexpop
