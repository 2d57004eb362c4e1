/*
 * A node whose constructor makes its label child and keeps a pointer to it.
 */
#include "bubbles/ScoreText.h"

namespace hexpop {

ScoreText::ScoreText(std::string name) : Node(std::move(name)) {
    TxtScore = createChild<TextNode>("TxtScore", "", 36);
}

}  // namespace hexpop
