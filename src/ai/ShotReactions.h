#pragma once
// What the board's own kinds do to a ball that comes to rest beside them, played on the
// autoplayer's board copy: iron and black holes swallow it, lightning and bombs go off (and set off
// the power bubbles their blast reaches), a tree takes its cell, and the targets, jellies, fire,
// plus-three bubbles, balloons and rainbow flowers beside it react to its landing or its pop.
#include "ai/BoardSnapshot.h"

namespace hexpop::ShotReactions {

/// A ball of `color` comes to rest in `cell` of `board`: the board it leaves and what happened.
BoardSnapshot Land(const BoardSnapshot& board, GridCell cell, BubbleColor color, ShotOutcome& out);

}  // namespace hexpop::ShotReactions
