/*
 * Builds a palette entry's nodes in proportion to one size, with the name below the picture. The
 * entry is held by reference, so it must outlive the ball, as the static list from
 * PaletteEntries() does.
 */
#include "editors/EditorBall.h"

namespace hexpop {

EditorBall::EditorBall(const PaletteEntry& entry, float size) : Node("EditorBall"), entry_(entry) {
    selected_ = createChild<SpriteNode>("Selected", "power_ring", Vec2{size * 1.25f, size * 1.25f});
    selected_->setActive(false);
    avatar_ = createChild<BubbleMarks>("Avatar", size * 0.8f);
    avatar_->setLocalPosition({0, size * 0.12f, 0});
    avatar_->setDrawOrder(1);
    avatar_->show(entry, entry.palette, entry.paletteLabel);
    txtName_ = createChild<TextNode>("Name", entry.txtName, size * 0.2f);
    txtName_->setLocalPosition({0, -size * 0.42f, 0});
    txtName_->setDrawOrder(2);
}

}  // namespace hexpop
