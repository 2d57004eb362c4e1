/*
 * Fills the popup's title and message and wires its OK to clickOK, which calls Hide first and then
 * the lesson callback, if one was given.
 */
#include "screens/tutorials/Tuttorial3.h"

#include <utility>

namespace hexpop {

Tuttorial3::Tuttorial3(std::function<void()> showLesson)
    : SimplePopup("Tuttorial3"), showLesson_(std::move(showLesson)) {
    title().setText("How to play");
    txtContent->setText("Shoot bubbles to make groups of three or more of one colour. Free every target!");
    SetOnButtonOK([this] { clickOK(); });
}

void Tuttorial3::clickOK() {
    Hide();
    if (showLesson_) showLesson_();
}

}  // namespace hexpop
