/*
 * Slides a column of widgets out of the field and back. Start stores each widget's resting height
 * and tucks it in at 0, so the widgets must be placed before the first frame or toggle. Toggle
 * decides by the panel's active flag: Show springs the widgets to the stored heights, Hide returns
 * them to 0 and closes the panel at the end.
 */
#include "screens/widgets/ToggleField.h"

namespace hexpop {

ToggleField::ToggleField(std::string name, Vec2 size) : UiElement(std::move(name), size) {
    setRaycastTarget(true);
}

void ToggleField::ensureStarted() {
    if (started_) return;
    started_ = true;
    Start();
}

void ToggleField::update(float) {
    ensureStarted();
}

void ToggleField::Start() {
    widgetPositions.clear();
    for (UiElement* w : widgets) {
        Vec3 p = w->localPosition();
        widgetPositions.push_back(p.y);
        w->setLocalPosition({p.x, 0, p.z});
        w->setAlpha(0);
    }
    if (content) content->setActive(false);
}

void ToggleField::OnClick() {
    Toggle();
    OnToggle.invoke();
}

void ToggleField::Toggle() {
    // A click may come before the first update, when the resting heights are not yet recorded.
    ensureStarted();
    if (!CanToggle || !content) return;
    // The panel stays active until a hide ends, so a click during one restarts the hide.
    if (!content->activeSelf()) {
        content->setActive(true);
        Show();
    } else {
        Hide();
    }
}

void ToggleField::stopMotions() {
    for (auto& m : motions_)
        m.kill();
    motions_.clear();
}

void ToggleField::Show() {
    if (isTweening) return;
    stopMotions();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const float delay = 0.01f * static_cast<float>(i);
        motions_.push_back(fadeTo(*this, *widgets[i], 1, {0.02f, delay}));
        motions_.push_back(
            moveLocalYTo(*this, *widgets[i], widgetPositions[i], {0.2f, delay, Ease::OutBack}));
    }
}

void ToggleField::Hide() {
    stopMotions();
    // With no widgets there is no motion whose end could close the panel.
    if (widgets.empty()) {
        if (content) content->setActive(false);
        return;
    }
    isTweening = true;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const float index = static_cast<float>(i);
        motions_.push_back(fadeTo(*this, *widgets[i], 0, {0.2f, 0.1f * index}));
        UiDone arrived;
        // The last widget has the longest move delay, so its arrival closes the panel: with three,
        // after 0.02 + 0.2 = 0.22 s.
        if (i + 1 == widgets.size())
            arrived = [this] {
                isTweening = false;
                if (content) content->setActive(false);
            };
        motions_.push_back(moveLocalYTo(*this, *widgets[i], 0, {0.2f, 0.01f * index, Ease::InBack}, arrived));
    }
}

}  // namespace hexpop
