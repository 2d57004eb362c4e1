/*
 * Styles a label in place through its setters, one function per kind of text; nothing is kept
 * between calls.
 */
#include "screens/widgets/WidgetLook.h"

#include "platform/ui/Label.h"

namespace hexpop::look {

void buttonText(Label& label) {
    label.setBold(true);
    label.setColor(Color::white());
    label.setOutline(3, Color::rgb(30, 30, 60, 0.55f));
    label.setShadow({0, -3}, Color{0, 0, 0, 0.3f});
}

void titleText(Label& label) {
    label.setBold(true);
    label.setColor(Color::white());
    label.setOutline(4, Color::rgb(120, 12, 45));
    label.setShadow({0, -4}, Color::rgb(90, 8, 32, 0.6f));
}

// Sets neither outline nor shadow, unlike the two styles above.
void panelText(Label& label) {
    label.setBold(true);
    label.setColor(kPanelText);
}

}  // namespace hexpop::look
