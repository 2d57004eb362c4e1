#pragma once
// One palette entry: the kind's picture with its palette decoration, its name, and a highlight while
// it is the brush.
#include "editors/BubbleMarks.h"

namespace hexpop {

class EditorBall : public Node {
public:
    EditorBall(const PaletteEntry& entry, float size);

    const PaletteEntry& entry() const { return entry_; }
    BubbleType ID() const { return entry_.ID; }
    BubbleColor Color() const { return entry_.Color; }
    void setSelected(bool selected) { selected_->setActive(selected); }
    bool isSelected() const { return selected_->activeSelf(); }
    TextNode& txtName() { return *txtName_; }

private:
    const PaletteEntry& entry_;
    SpriteNode* selected_;
    BubbleMarks* avatar_;
    TextNode* txtName_;
};

}  // namespace hexpop
