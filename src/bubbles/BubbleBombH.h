#pragma once
// A bomb bubble (spawned as BombH and, with a wider blast, BombH3): set off by a ball landing next to
// it or by an area effect, it marks the cells of its blast, shakes, and clears every bubble within
// `range` cells.
#include <string>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleBombH : public BaseBubble {
public:
    /// The pooled hexagon marker shown on the cells a blast covers, and its animation.
    static constexpr const char* kCellTemplate = "BlastHexagon";
    static constexpr const char* kMarkerAnimation = "fadeOutHexagon";

    explicit BubbleBombH(std::string name = "BombH");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// A touching shot ball goes and the bomb goes off.
    void OnHit(BaseBubble* hitTarget) override;
    /// The sparks and the fireball, and the blast's clip by its size.
    void OnExplodeEffect() override;
    using BaseBubble::activeExplode;
    /// Only while hanging: goes off at its own cell.
    void activeExplode(bool act = false) override;
    /// Only while hanging: goes off with its blast centred on `matrixPos`.
    void activeExplode(Vec2 matrixPos, bool act);

    std::string cellTemplate = kCellTemplate;
    int range = 1;  ///< the blast radius in cells

private:
    /// Arms the blast at `cell`: the fireball joins the explosions, the cells are marked, the board
    /// counts the effect and the picture shakes.
    void Arm(Vec2 cell, std::function<void()> then);
    /// The markers on the cells within range of `cell`.
    void MarkBlast(Vec2 cell);
    /// The end of a set-off bomb: it bursts and its blast clears the cells around `cell`.
    void GoOff(Vec2 cell);
    /// The board's effect count goes down, the cannon may re-arm, and the picture stops.
    void Release();
};

}  // namespace hexpop
