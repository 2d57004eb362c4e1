#pragma once
// A mirror: the first colour ball that touches it repaints the mirror and its neighbourhood (through
// touching mirrors) in the ball's colour. It has no colour of its own and gives no score.
#include <vector>

#include "bubbles/BubbleNormalColor.h"

namespace hexpop {

class BubbleMirror : public BubbleNormalColor {
public:
    explicit BubbleMirror(std::string name = "Mirror");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* target) override;

    /// Appends this mirror's cell and the cells around it to repaint for the ball `bb`, once per mirror.
    void getColorBallsNeighborForReplace(std::vector<Vec2>& listPos, const BaseBubble* bb);
    static bool checkPosInListPos(Vec2 pos, const std::vector<Vec2>& listPos);

    bool isExploded = false;
};

}  // namespace hexpop
