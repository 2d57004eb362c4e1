/*
 * Turns the text's alignment into an anchor point in the element's rectangle and draws the text
 * from there.
 */
#include "platform/ui/Label.h"

namespace hexpop {
namespace {

// Negative picks min, positive max and zero the middle: 0 to 300 gives 150 for side 0.
float along(float min, float max, int side) {
    return side < 0 ? min : side > 0 ? max : (min + max) / 2;
}

}  // namespace

Label::Label(std::string name, std::string text, float fontSize, Vec2 size)
    : UiElement(std::move(name), size), text_("text", std::move(text), fontSize) {}

void Label::draw(DrawContext& context, const Affine& world, Color tint) const {
    if (text_.text().empty()) return;
    const UiRect r = rect();
    const TextStyle& s = text_.style();
    int h = s.horizontal == HorizontalAlign::Left ? -1 : s.horizontal == HorizontalAlign::Right ? 1 : 0;
    int v = s.vertical == VerticalAlign::Bottom ? -1 : s.vertical == VerticalAlign::Top ? 1 : 0;
    // The anchor is local, so world is applied after it.
    Vec2 anchor{along(r.min.x, r.max.x, h), along(r.min.y, r.max.y, v)};
    text_.draw(context, world * Affine::trs(anchor, 0, {1, 1}), tint);
}

}  // namespace hexpop
