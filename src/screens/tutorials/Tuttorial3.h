#pragma once
// The welcome note before level 1's lesson: its OK closes it and starts the lesson.
#include <functional>

#include "screens/widgets/SimplePopup.h"

namespace hexpop {

class Tuttorial3 : public SimplePopup {
public:
    /// Starts the lesson the note introduces.
    explicit Tuttorial3(std::function<void()> showLesson);

    void clickOK();

private:
    std::function<void()> showLesson_;
};

}  // namespace hexpop
