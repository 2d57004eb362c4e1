#pragma once
// Undo and redo for the editors: whole snapshots of the board and its fields, taken before each change.
#include <array>
#include <vector>

#include "levels/XMLTile.h"

namespace hexpop {

struct EditorSnapshot {
    int rows = 0;
    int columns = 0;
    bool isHexGrid = true;
    int totalBalls = 0;
    std::array<int, 3> ratingScores{};
    std::vector<XMLTile> tiles;
    bool operator==(const EditorSnapshot&) const = default;
};

class EditorHistory {
public:
    static constexpr std::size_t Limit = 200;

    /// Remembers the state before a change; a new change forgets what was undone.
    void record(EditorSnapshot before);
    /// The state to go back to, given the present one (kept for redo); nothing when there is none.
    bool undo(EditorSnapshot& present);
    bool redo(EditorSnapshot& present);
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void clear();

private:
    std::vector<EditorSnapshot> undo_;
    std::vector<EditorSnapshot> redo_;
};

}  // namespace hexpop
