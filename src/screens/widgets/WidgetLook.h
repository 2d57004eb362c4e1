#pragma once
// The game's house look for widget texts: white bold lettering with a dark rim on buttons and
// ribbons, deep purple on the cream popup panel.
#include "platform/Math.h"

namespace hexpop {

class Label;

namespace look {

constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f, 0.85f};
constexpr Color kPanelText = Color::rgb(90, 52, 140);
constexpr Color kCover{0.05f, 0.03f, 0.12f, 1};

void buttonText(Label& label);
void titleText(Label& label);
void panelText(Label& label);

}  // namespace look
}  // namespace hexpop
