/*
 * Keeps a grid cell's stored tile and its picture in step. SetTileValue paints from a palette
 * entry and takes over that entry's values, while SetTile loads a tile and keeps the tile's own
 * numbers. The problem mark is separate and survives repainting.
 */
#include "editors/EditorTile.h"

namespace hexpop {

EditorTile::EditorTile(float size) : Node("Tile") {
    slot_ = createChild<SpriteNode>("Slot", "bubble_cyan", Vec2{size * 0.9f, size * 0.9f});
    slot_->setColor(Color::rgb(40, 40, 60, 0.25f));
    problem_ = createChild<SpriteNode>("Problem", "bubble_red", Vec2{size * 1.15f, size * 1.15f});
    problem_->setColor(Color::rgb(255, 40, 40, 0.8f));
    problem_->setActive(false);
    marks_ = createChild<BubbleMarks>("Marks", size);
    marks_->setDrawOrder(1);
}

void EditorTile::SetTileValue(const PaletteEntry* entry) {
    if (!entry) {
        marks_->hide();
        Data.ID = -1;
        Data.Color = 0;
        return;
    }
    if (Data.ID == static_cast<int>(entry->ID) && Data.Color == static_cast<int>(entry->Color)) return;
    Data.ID = static_cast<int>(entry->ID);
    Data.Color = static_cast<int>(entry->Color);
    marks_->show(*entry, entry->cell, entry->cellLabel);
}

void EditorTile::SetTile(const XMLTile& tile) {
    // Any negative kind counts as empty and is stored as -1 with colour 0.
    if (tile.ID < 0) {
        SetTileValue(nullptr);
        return;
    }
    const PaletteEntry* entry = PaletteEntryFor(tile.ID, tile.Color);
    if (entry) {
        SetTileValue(entry);
    } else {
        marks_->showUnknown();
    }
    // SetTileValue stored the entry's colour, which can differ: a warp of colour 4 is drawn from
    // the red entry, and this puts the 4 back.
    Data.ID = tile.ID;
    Data.Color = tile.Color;
}

void EditorTile::setProblem(bool problem) {
    problem_->setActive(problem);
}

}  // namespace hexpop
