#pragma once
// One cell of the editor's grid: the tile it holds (ID -1 when empty) and its picture.
#include "editors/BubbleMarks.h"
#include "levels/XMLTile.h"

namespace hexpop {

class EditorTile : public Node {
public:
    explicit EditorTile(float size);

    XMLTile Data{-1, 0, 0, 0};
    bool isTouch = false;  ///< touched by the stroke since the pointer last entered it

    /// Paints the cell with `entry`; null clears it. An entry of the cell's own kind and colour
    /// changes nothing. The cell shows exactly the entry's marks.
    void SetTileValue(const PaletteEntry* entry);
    /// Holds `tile` as it stands: with its palette entry's picture, or marked unknown when none fits,
    /// so that saving writes it back unchanged.
    void SetTile(const XMLTile& tile);
    bool isEmpty() const { return Data.ID < 0; }
    void setProblem(bool problem);
    bool hasProblem() const { return problem_->activeSelf(); }
    BubbleMarks& marks() { return *marks_; }

private:
    SpriteNode* slot_;
    SpriteNode* problem_;
    BubbleMarks* marks_;
};

}  // namespace hexpop
