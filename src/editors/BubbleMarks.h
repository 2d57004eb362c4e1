#pragma once
// A bubble as the editors draw it with the game's art: its picture, one decoration and a label. Both
// the palette's entries and the grid's cells are made of it.
#include <string>

#include "editors/EditorPalette.h"
#include "platform/Node.h"
#include "platform/render/SpriteNode.h"
#include "platform/render/TextNode.h"

namespace hexpop {

class BubbleMarks : public Node {
public:
    explicit BubbleMarks(std::string name, float size);

    /// Shows the entry's picture with the given decoration and label text.
    void show(const PaletteEntry& entry, EditorDecoration decoration, const std::string& label);
    /// A kind and colour no palette entry has: a plain bubble marked "?".
    void showUnknown();
    void hide();
    void resize(float size);

    SpriteNode* image() const { return image_; }
    SpriteNode* decoration() const { return decoration_; }
    TextNode* label() const { return label_; }

private:
    SpriteNode* ring_;
    SpriteNode* image_;
    SpriteNode* decoration_;
    TextNode* label_;
    float size_;
};

}  // namespace hexpop
