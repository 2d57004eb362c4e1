#pragma once
// Which pictures of the game's art show a bubble kind in the editors: the kind's own picture where the
// art has one, else a plain bubble that the kind's label names.
#include <string>

#include "editors/EditorPalette.h"

namespace hexpop::EditorArt {

/// The art key of the entry's picture.
std::string Picture(BubbleType kind, BubbleColor color);
/// The art key of a decoration (empty for None and for labels, which are text).
std::string Decoration(EditorDecoration decoration, BubbleColor color);
/// Whether the kind has a picture of its own in the shipped art (else its label tells it apart).
bool HasOwnPicture(BubbleType kind);

}  // namespace hexpop::EditorArt
