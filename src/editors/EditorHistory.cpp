/*
 * Moves snapshots between two stacks whose newest states are at the back. A snapshot equal to the
 * newest recorded one adds no step.
 */
#include "editors/EditorHistory.h"

namespace hexpop {

void EditorHistory::record(EditorSnapshot before) {
    if (!undo_.empty() && undo_.back() == before) return;
    undo_.push_back(std::move(before));
    // The 201st snapshot pushes out the oldest.
    if (undo_.size() > Limit) undo_.erase(undo_.begin());
    redo_.clear();
}

bool EditorHistory::undo(EditorSnapshot& present) {
    if (undo_.empty()) return false;
    // The present state must be saved before the next line overwrites it.
    redo_.push_back(present);
    present = std::move(undo_.back());
    undo_.pop_back();
    return true;
}

bool EditorHistory::redo(EditorSnapshot& present) {
    if (redo_.empty()) return false;
    undo_.push_back(present);
    present = std::move(redo_.back());
    redo_.pop_back();
    return true;
}

void EditorHistory::clear() {
    undo_.clear();
    redo_.clear();
}

}  // namespace hexpop
