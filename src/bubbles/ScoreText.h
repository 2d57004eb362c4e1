#pragma once
// The holder of one score pop-up label.
#include <string>

#include "platform/Node.h"
#include "platform/render/TextNode.h"

namespace hexpop {

class ScoreText : public Node {
public:
    explicit ScoreText(std::string name = "ScoreText");

    TextNode* TxtScore = nullptr;
};

}  // namespace hexpop
