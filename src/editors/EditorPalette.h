#pragma once
// The palette of the level editors: every bubble kind a level can hold, one entry per colour for the
// colour kinds, each with the decoration that marks it on the palette and on a painted cell.
#include <string>
#include <vector>

#include "board/BubbleColor.h"
#include "board/BubbleType.h"

namespace hexpop {

/// The marks drawn over a bubble's picture in the editors.
enum class EditorDecoration {
    None,
    Ice,     ///< the ice shell
    Symbol,  ///< the warp's symbol
    Target,  ///< the creature inside a colour target
    Bubble,  ///< a bubble ring behind a kind without colour
    Plus,    ///< the plus badge
    Minus,   ///< the minus badge
    Vine,
    Fairy,
    Countdown,  ///< a label: the cloud's countdown, or a name for the kinds drawn only as text
    Mine,
    Jail,
};

struct PaletteEntry {
    BubbleType ID = BubbleType::Color;
    BubbleColor Color = BubbleColor::None;
    std::string txtName;  ///< the colour's name for colour entries, else the kind's
    EditorDecoration palette = EditorDecoration::None;
    std::string paletteLabel;  ///< the label's text when the palette decoration is a label
    EditorDecoration cell = EditorDecoration::None;
    std::string cellLabel;
};

/// The 77 entries in palette order.
const std::vector<PaletteEntry>& PaletteEntries();

/// The kind's name followed by the colour's number: "Color3" for an orange colour bubble.
std::string GetEditorBallKey(BubbleType kind, BubbleColor color);

/// The entry a level tile is painted with: its own, or for a warp of any colour the red warp (a
/// warp draws its colour from the board); null when the tile has none (its cell keeps the tile).
const PaletteEntry* PaletteEntryFor(int kind, int color);

}  // namespace hexpop
