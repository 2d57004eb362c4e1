#pragma once
// The level-info popup of the map: the level's title and best stars, a hint for the first ten
// levels or the goal for the others, and the play button that starts the level.
#include <vector>

#include "screens/widgets/SimplePopup.h"
#include "screens/widgets/UIRate.h"

namespace hexpop {

class LevelInfo : public SimplePopup {
public:
    explicit LevelInfo(std::string name = "LevelInfo");

    Label* txtLevel;
    UIRate* rate;
    UIButtonSimple* PlayButton;
    std::vector<Node*> arrGO;  ///< shown for levels above 10
    Node* tutorial;            ///< shown for levels 1 to 10

    /// From now on `level` is the level to play, whether or not the player presses play.
    void SetUp(int level, int rating);
    /// Starts the game scene through the scene switcher.
    void OnPlay();
};

}  // namespace hexpop
