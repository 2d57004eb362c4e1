#pragma once
// How a text is set: size in design units, weight, anchoring and optional outline and drop shadow.
#include "platform/Math.h"

namespace hexpop {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 36;  ///< em size of the font, in the node's units
    bool bold = false;
    HorizontalAlign horizontal = HorizontalAlign::Center;  ///< which side of the text sits on the node
    VerticalAlign vertical = VerticalAlign::Middle;
    float outlineWidth = 0;  ///< in the node's units; 0 draws no outline
    Color outlineColor = Color::black();
    Vec2 shadowOffset{};  ///< (0, 0) draws no shadow
    Color shadowColor = Color{0, 0, 0, 0.5f};
    float wrapWidth = 0;  ///< in the node's units: lines break between words to fit; 0 breaks only at "\n"
};

}  // namespace hexpop
