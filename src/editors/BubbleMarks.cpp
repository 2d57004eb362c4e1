/*
 * Draws one bubble from four child nodes that are made once and then switched on and off, so
 * repainting creates no nodes. Both show methods start from hide(), so a part that the new bubble
 * does not use cannot linger from the previous one. They also work out their sizes afresh as
 * fractions of size_, the one measure the parts share.
 */
#include "editors/BubbleMarks.h"

#include "editors/EditorArt.h"

namespace hexpop {

BubbleMarks::BubbleMarks(std::string name, float size) : Node(std::move(name)), size_(size) {
    ring_ = createChild<SpriteNode>("Ring", "bubble_cyan", Vec2{size, size});
    ring_->setAlpha(0.3f);
    image_ = createChild<SpriteNode>("Image", "", Vec2{size, size});
    // Draw orders 1 to 3 stack the picture, its decoration and the label, so the text stays
    // readable on top.
    image_->setDrawOrder(1);
    decoration_ = createChild<SpriteNode>("Decoration", "", Vec2{size, size});
    decoration_->setDrawOrder(2);
    label_ = createChild<TextNode>("Label", "", size * 0.36f);
    label_->setDrawOrder(3);
    label_->setOutline(2, Color::black());
    hide();
}

void BubbleMarks::resize(float size) {
    size_ = size;
    for (SpriteNode* sprite : {ring_, image_, decoration_})
        sprite->setSize({size, size});
    label_->setFontSize(size * 0.36f);
}

void BubbleMarks::hide() {
    ring_->setActive(false);
    image_->setActive(false);
    decoration_->setActive(false);
    label_->setActive(false);
}

void BubbleMarks::show(const PaletteEntry& entry, EditorDecoration decoration, const std::string& label) {
    hide();
    image_->setArtKey(EditorArt::Picture(entry.ID, entry.Color));
    image_->setSize({size_, size_});
    image_->setActive(true);
    // A kind drawn as a plain bubble is told apart by its name.
    std::string text = label;
    // Colour entries never get this fallback name, since their colour already identifies them.
    if (text.empty() && !EditorArt::HasOwnPicture(entry.ID) && entry.Color == BubbleColor::None)
        text = std::string(BubbleTypeName(entry.ID)).substr(0, 5);
    if (decoration == EditorDecoration::Bubble) {
        ring_->setActive(true);
        // The picture shrinks to four fifths so that the ring shows around it.
        image_->setSize({size_ * 0.8f, size_ * 0.8f});
    } else if (decoration == EditorDecoration::Plus || decoration == EditorDecoration::Minus) {
        decoration_->setArtKey(EditorArt::Decoration(decoration, entry.Color));
        decoration_->setSize({size_ * 0.5f, size_ * 0.5f});
        // The badge sits off centre: at size 100 it is 50 wide and centred on (28, -28).
        decoration_->setLocalPosition({size_ * 0.28f, -size_ * 0.28f, 0});
        decoration_->setActive(true);
    } else if (std::string key = EditorArt::Decoration(decoration, entry.Color); !key.empty()) {
        decoration_->setArtKey(key);
        decoration_->setSize({size_, size_});
        // An earlier badge may have moved this node, so a full-size decoration has to centre it
        // again.
        decoration_->setLocalPosition({0, 0, 0});
        decoration_->setActive(true);
    }
    if (!text.empty()) {
        label_->setText(text);
        // Long or two-line text gets the smaller font: at size 100, "+5" is drawn at 40 and
        // "Jelly" at 24.
        label_->setFontSize(text.find('\n') != std::string::npos || text.size() > 3 ? size_ * 0.24f
                                                                                    : size_ * 0.4f);
        label_->setActive(true);
    }
}

void BubbleMarks::showUnknown() {
    hide();
    image_->setArtKey("bubble_cyan");
    image_->setSize({size_, size_});
    image_->setActive(true);
    image_->setAlpha(0.5f);
    label_->setText("?");
    label_->setFontSize(size_ * 0.5f);
    label_->setActive(true);
}

}  // namespace hexpop
