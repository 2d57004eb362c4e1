#pragma once
// The bubble scene with the game's clip catalogue and a sound controller that records what plays, and
// shots aimed straight up under a board cell.
#include <algorithm>
#include <memory>
#include <string>

#include "bubbles/BubbleSceneFixture.h"
#include "platform/MemoryStore.h"
#include "services/FakeAudioBackend.h"
#include "services/GameSfxController.h"
#include "services/SoundController.h"

namespace hexpop::testing {

class PowerBubbleFixture : public BubbleSceneFixture {
protected:
    PowerBubbleFixture() : sound(std::make_unique<SoundController>(&audio, &store)) {
        sfx = scene->createChild<GameSfxController>();
    }

    /// A ball fired straight up from below the board, `dx` units right of the cell's centre.
    BaseBubble* ShootUnder(BubbleColor color, int row, int column, float dx = 0) {
        const Vec3 cell = CellWorld(row, column);
        return Fire(color, {cell.x + dx, CellWorld(8, 0).y, 0});
    }
    /// How often a clip has started.
    long Played(const std::string& clip) const {
        const auto clips = audio.clips();
        return std::count(clips.begin(), clips.end(), clip);
    }
    /// Whether a live bubble hangs in the cell.
    bool Hangs(int row, int column) const {
        BaseBubble* b = At(row, column);
        return b && b->IsHanging && !b->isKilled;
    }
    /// Steps frame by frame until the board's effect count is back to 0.
    bool RunUntilSettled(double seconds) {
        return engine.runUntil([this] { return board->_counter == 0; }, seconds);
    }

    FakeAudioBackend audio;
    MemoryStore store;
    std::unique_ptr<SoundController> sound;
    GameSfxController* sfx = nullptr;
};

}  // namespace hexpop::testing
