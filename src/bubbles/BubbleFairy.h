#pragma once
// A bubble holding fairies: a ball landing next to it (or a pop beside it) sets them free, and up to
// three fly off, each to a bubble of the board drawn at random, and destroy it as its kind says.
#include <string>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleFairy : public BaseBubble {
public:
    static constexpr int kMaxFairies = 3;

    explicit BubbleFairy(std::string name = "Fairy");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;
    /// Hides the picture, plays the sparks and the fairy clip.
    void OnExplodeEffect() override;

    /// Sends off one fairy per bubble left on the board, three at most.
    void FreeAllFairy();

    std::string fairyTemplate;
};

}  // namespace hexpop
