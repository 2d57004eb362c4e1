#pragma once
// The scene's colour pictures of bubbles, indexed by BubbleColor value (element 0 belongs to None).
// A picture is the key of an SVG art file.
#include <string>
#include <vector>

#include "board/BubbleColor.h"

namespace hexpop {

using SpriteKey = std::string;

class BubbleColorHelper {
public:
    BubbleColorHelper();
    ~BubbleColorHelper();
    BubbleColorHelper(const BubbleColorHelper&) = delete;
    BubbleColorHelper& operator=(const BubbleColorHelper&) = delete;

    /// The helper of the current scene; set on creation.
    static BubbleColorHelper* Instance;

    std::vector<SpriteKey> colorSprites;
    std::vector<SpriteKey> warp_colorSprites;

    /// An index outside the set is a programming error.
    const SpriteKey& GetBubbleColorSprite(BubbleColor color) const;
    const SpriteKey& GetBubbleWarpColorSprite(BubbleColor color) const;
    void SetUpBallSet(std::vector<SpriteKey> sprites) { colorSprites = std::move(sprites); }
};

}  // namespace hexpop
