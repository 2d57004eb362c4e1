#pragma once
// The win screen: the level's title, the stars won popping in one after another, the score (with a
// "BEST!" mark on a new best) and the map, replay and next-level buttons.
#include <functional>
#include <optional>
#include <vector>

#include "screens/widgets/SimplePopup.h"
#include "screens/widgets/UIRate.h"

namespace hexpop {

class VictoryPopup : public SimplePopup {
public:
    explicit VictoryPopup(std::string name = "VictoryPopup");

    Image* bestScoreMark;
    UIRate* rate;
    Label* txtScore;
    Label* txtLevel;
    Image* imgButton;  ///< the next button's face
    UIButtonSimple* btnNext;
    UIButtonSimple* btnReplay;
    UIButtonSimple* btnMap;

    // The game flow's operations the buttons run; the HUD wires them.
    std::function<void()> nextLevel;
    std::function<void()> replay;
    std::function<void()> backToHome;

    void SetUp(int rating, int score, bool isHighestScore, std::vector<std::optional<UiClip>> sounds);
    /// Back to the map.
    void OnQuit();
    void OnShareButton() {}
};

}  // namespace hexpop
