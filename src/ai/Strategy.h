#pragma once
// What an autoplayer strategy sees of the game (only what the player sees) and what it decides.
#include <functional>
#include <optional>

#include "ai/BoardSnapshot.h"
#include "ai/ShotPredictor.h"
#include "board/BubbleColor.h"
#include "board/BubbleType.h"

namespace hexpop {

struct BotView {
    BoardSnapshot board;
    BubbleType loadedType = BubbleType::Color;
    BubbleColor loaded = BubbleColor::None;
    /// The ball the character holds next; a switch makes it the loaded one.
    bool hasNext = false;
    BubbleType nextType = BubbleType::Color;
    BubbleColor next = BubbleColor::None;
    bool maySwitch = false;    ///< a switch is worth trying (not right after one)
    float rotationLimit = 75;  ///< degrees either side of straight up
    int ballsLeft = 0;
    int targetsLeft = 0;
    /// The angle the cannon really takes when the player aims for `angle`; empty when no point of the
    /// aiming pad gives it.
    std::function<std::optional<float>(float)> reachable;
    /// Where a ball fired at a (reachable) angle comes to rest.
    std::function<ShotPath(float)> predict;
    /// The same over another board, e.g. the one a planned shot leaves; empty when not known.
    std::function<std::function<ShotPath(float)>(const BoardSnapshot&)> predictOver;
};

struct Decision {
    float angle = 0;    ///< the aim, degrees (0 up, positive to the left)
    bool swap = false;  ///< switch balls first, then decide again
    float score = 0;    ///< the strategy's own value of the move
};

class Strategy {
public:
    virtual ~Strategy() = default;
    virtual Decision Decide(const BotView& view) = 0;
    /// A ball to take from the bag before this shot, given the shot it would otherwise make; none by
    /// default.
    virtual std::optional<BubbleType> PickFromBag(const BotView&, const Decision&) { return std::nullopt; }
};

}  // namespace hexpop
