#include "bubbles/BaseBubble.h"

#include "board/Constants.h"
#include "board/ExplosionType.h"

namespace hexpop {

BaseBubble::BaseBubble(std::string name) : Node(std::move(name)) {
    setTag(std::string(Constants::Tag::Bubble));
}

bool BaseBubble::Equals(const BaseBubble* other) const {
    return other && data.MatrixPosition.x == other->data.MatrixPosition.x &&
           data.MatrixPosition.y == other->data.MatrixPosition.y;
}

void BaseBubble::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    data = std::move(newData);
    willGiveScore = true;
    WillResetCombo = false;
    Explosions.clear();
    if (!willReplaceExplosion) Explosions.emplace_back(ExplosionType::Normal);
    isKilled = false;
}

void BaseBubble::OnHit(BaseBubble*) {}

void BaseBubble::EffectSpring(Vec2) {}

void BaseBubble::OnTargetCollision(BaseBubble*) {}

void BaseBubble::createFallingBall() {}

void BaseBubble::Kill(bool, float, float, Node*, bool byChecking) {
    if (!BeginKill()) return;
    dropByChecking = byChecking;
}

void BaseBubble::Explode() {}

void BaseBubble::OnExplodeEffect() {}

void BaseBubble::RecycleSelf() {
    IsHanging = false;
}

void BaseBubble::OnShotEffect() {}

void BaseBubble::SetType(BubbleType type) {
    data.Type = type;
}

void BaseBubble::SetColor(BubbleColor color) {
    data.Color = color;
}

void BaseBubble::activeExplode(bool) {}

bool BaseBubble::BeginKill() {
    if (isKilled) return false;
    isKilled = true;
    IsMoving = false;
    locationKey_.clear();
    return true;
}

void BaseBubble::SetUpPos(Vec2 location) {
    locationKey_.clear();
    data.MatrixPosition = location;
    bubbleMatrixPos = location;
    if (location.x != kUnplacedCell.x && location.y != kUnplacedCell.y) hangingPos = localPosition();
}

const std::string& BaseBubble::LocationKey() const {
    if (locationKey_.empty()) {
        locationKey_ = std::to_string(static_cast<int>(data.MatrixPosition.x));
        locationKey_ += '-';
        locationKey_ += std::to_string(static_cast<int>(data.MatrixPosition.y));
    }
    return locationKey_;
}

}  // namespace hexpop
