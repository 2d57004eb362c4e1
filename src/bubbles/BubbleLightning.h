#pragma once
// A lightning bubble: set off by a ball landing next to it or by an area effect, it shakes for half a
// second and then clears its whole row with a bolt across the board.
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleLightning : public BaseBubble {
public:
    /// The pooled bolt drawn across the board at the row's height.
    static constexpr const char* kEffectTemplate = "LightningEffect";

    explicit BubbleLightning(std::string name = "Lightning");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// A touching shot ball goes; the lightning shakes and strikes.
    void OnHit(BaseBubble* hitTarget) override;
    /// The sparks, then the bolt across the row and its clip.
    void OnExplodeEffect() override;
    /// Only while hanging: shakes, then strikes its row.
    void activeExplode(bool act = false) override;

private:
    /// The shake before a strike, 10 times there and back in 0.5 s.
    void Shake(std::function<void()> then);
    /// Clears the row and releases the board 0.5 s later.
    void StrikeRow(int row);
};

}  // namespace hexpop
