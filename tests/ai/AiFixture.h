#pragma once
// The cannon's headless game scene with a ceiling the ball stops at, and the autoplayer's helpers:
// a strategy that aims where a test says, and running until a shot has been taken and resolved.
#include <functional>
#include <memory>
#include <optional>

#include "ai/Autoplayer.h"
#include "ai/GreedyBot.h"
#include "shooter/CannonFixture.h"

namespace hexpop::testing {

/// Aims at a fixed angle and never switches.
class FixedAim : public Strategy {
public:
    explicit FixedAim(float angle) : angle(angle) {}
    Decision Decide(const BotView&) override { return {angle, false, 0}; }
    float angle;
};

class AiFixture : public CannonFixture {
protected:
    AiFixture() {
        board->borderTop->setTag(std::string(Constants::Tag::BorderTop));
        board->borderTop->setLayer(kBorderLayer);
        board->borderTop->setLocalPosition({0, 568});
        engine.physics().addEdgeCollider(*board->borderTop, {-400, 0}, {400, 0});
    }

    /// Runs the bot until it has taken `shots` more shots and they have been resolved (or a cap).
    void PlayShots(Autoplayer& bot, int shots, int maxFrames = 3000) {
        const int target = bot.stats().shots + shots;
        engine.setInputHook([this, &bot] {
            bot.update();
            if (flying && flying->bubbleMatrixPos != kUnplacedCell && !flying->IsMoving && !rested) {
                rested = flying->bubbleMatrixPos;
                flying = nullptr;
            }
        });
        for (int i = 0; i < maxFrames; ++i) {
            engine.runFrames(1);
            if (bot.stats().shots >= target && bot.waiting()) break;
        }
        engine.setInputHook(nullptr);
    }

    /// The ball a test watches, and the cell it came to rest in (before a pop recycles it).
    BaseBubble* flying = nullptr;
    std::optional<Vec2> rested;

    /// Runs until `done` holds or the cap.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            engine.runFrames(1);
    }
};

}  // namespace hexpop::testing
