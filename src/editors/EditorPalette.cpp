/*
 * Builds the fixed list of paintable entries once, on first use, and finds the entry for a stored
 * kind and colour. The order of the calls in build() is the palette's order. The lookup map holds
 * pointers into that list, so the list must not change after it is built. Tiles whose exact pair
 * has no entry go through a second lookup without colour.
 */
#include "editors/EditorPalette.h"

#include <map>

namespace hexpop {
namespace {

const char* colourName(int colour) {
    // The position in this array is the colour's number, so the order has to match BubbleColor.
    static const char* names[] = {"None", "Red", "Blue", "Orange", "Green", "Cyan", "Purple"};
    return colour >= 0 && colour <= 6 ? names[colour] : "?";
}

void addColours(std::vector<PaletteEntry>& out, BubbleType kind, EditorDecoration palette,
                EditorDecoration cell, const std::string& label = {}) {
    // Colour 0 is None and is left out, so each call adds six entries, which carry the same label
    // on the palette and on the cell.
    for (int c = 1; c <= 6; ++c)
        out.push_back({kind, static_cast<BubbleColor>(c), colourName(c), palette, label, cell, label});
}

void addKind(std::vector<PaletteEntry>& out, BubbleType kind, EditorDecoration palette, EditorDecoration cell,
             const std::string& paletteLabel = {}, const std::string& cellLabel = {}) {
    out.push_back(
        {kind, BubbleColor::None, std::string(BubbleTypeName(kind)), palette, paletteLabel, cell, cellLabel});
}

std::vector<PaletteEntry> build() {
    using D = EditorDecoration;
    using T = BubbleType;
    std::vector<PaletteEntry> out;
    addColours(out, T::Color, D::None, D::None);
    addColours(out, T::ColorIce, D::Ice, D::Ice);
    out.push_back({T::Warp, BubbleColor::Red, colourName(1), D::Symbol, {}, D::Symbol, {}});
    addColours(out, T::ColorTarget, D::Target, D::Target);
    // This relies on the numeric values of BubbleType: renumbering the kinds 0 to 11 changes which
    // twelve entries appear here.
    for (int kind = 0; kind <= 11; ++kind)
        addKind(out, static_cast<T>(kind), D::None, D::None);
    addKind(out, T::Target2, D::Bubble, D::Bubble);
    // From here some kinds have a ring on the palette but none on a painted cell, where the
    // picture stands alone.
    addKind(out, T::Tree, D::Bubble, D::None);
    addKind(out, T::IceMagic, D::Bubble, D::None);
    addKind(out, T::Mirror, D::Bubble, D::None);
    addColours(out, T::ColorPlus, D::Plus, D::Plus);
    addColours(out, T::ColorMinus, D::Minus, D::Minus);
    // Countdown has no sprite, so the text passed here is the only mark that tells these from
    // plain colour bubbles.
    addColours(out, T::ColorPlus5, D::Countdown, D::Countdown, "+5");
    addColours(out, T::ColorMinus5, D::Countdown, D::Countdown, "-5");
    addColours(out, T::ColorVine, D::Vine, D::Vine);
    addKind(out, T::Skull, D::Bubble, D::None);
    addKind(out, T::Fairy, D::Fairy, D::Fairy);
    addKind(out, T::Cloud, D::Countdown, D::Countdown, "3", "3");
    addKind(out, T::Mine, D::Mine, D::Mine);
    addKind(out, T::Balloon, D::Bubble, D::None);
    addKind(out, T::Glass, D::Bubble, D::None);
    addKind(out, T::BlackHole, D::Bubble, D::None);
    addKind(out, T::JailDino, D::Jail, D::Jail);
    addKind(out, T::JellyDino, D::Countdown, D::Countdown, "Jelly", "Jelly");
    addKind(out, T::JellyDinoSupport, D::Countdown, D::Countdown, "Jelly\nSupport", "JSupt");
    addKind(out, T::Plastic, D::Countdown, D::Countdown, "Plastic", "Plassic");
    addKind(out, T::PlasticSupport, D::Countdown, D::Countdown, "Plastic\nSupport", "PlSupt");
    return out;
}

}  // namespace

const std::vector<PaletteEntry>& PaletteEntries() {
    // The static list is built once and lives until the program ends, which lets balls and the map
    // keep references and pointers to its entries.
    static const std::vector<PaletteEntry> entries = build();
    return entries;
}

std::string GetEditorBallKey(BubbleType kind, BubbleColor color) {
    return std::string(BubbleTypeName(kind)) + std::to_string(static_cast<int>(color));
}

const PaletteEntry* PaletteEntryFor(int kind, int color) {
    static const std::map<std::pair<int, int>, const PaletteEntry*> byKey = [] {
        std::map<std::pair<int, int>, const PaletteEntry*> m;
        for (const PaletteEntry& e : PaletteEntries())
            m[{static_cast<int>(e.ID), static_cast<int>(e.Color)}] = &e;
        return m;
    }();
    // The palette has a single warp, the red one, so a warp stored with colour 4 is looked up as
    // colour 1.
    if (kind == static_cast<int>(BubbleType::Warp)) color = static_cast<int>(BubbleColor::Red);
    auto it = byKey.find({kind, color});
    if (it != byKey.end()) return it->second;
    // Kinds without colour ignore the stored one.
    it = byKey.find({kind, 0});
    return it != byKey.end() ? it->second : nullptr;
}

}  // namespace hexpop
