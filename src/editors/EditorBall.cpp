#include "editors/EditorBall.h"

namespace hexpop {

EditorBall::EditorBall(const EditorBallSpec& spec, float size) : Node("EditorBall"), spec_(spec) {
    selected_ = createChild<SpriteNode>("Selected", "power_ring", Vec2{size * 1.25f, size * 1.25f});
    selected_->setActive(false);
    avatar_ = createChild<BubbleMarks>("Avatar", size * 0.8f);
    avatar_->setLocalPosition({0, size * 0.12f, 0});
    avatar_->setDrawOrder(1);
    avatar_->show(spec, spec.palette, spec.paletteLabel);
    txtName_ = createChild<TextNode>("Name", spec.txtName, size * 0.2f);
    txtName_->setLocalPosition({0, -size * 0.42f, 0});
    txtName_->setDrawOrder(2);
}

}  // namespace hexpop
