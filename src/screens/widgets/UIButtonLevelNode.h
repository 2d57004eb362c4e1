#pragma once
// The level map's node button: a game button whose drag scrolls the map it sits on.
#include "screens/widgets/UIButtonSimple.h"

namespace hexpop {

class UIButtonLevelNode : public UIButtonSimple {
public:
    explicit UIButtonLevelNode(std::string name = "ButtonLevel", Vec2 size = {120, 120});
};

}  // namespace hexpop
