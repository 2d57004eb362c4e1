#include "bubbles/BaseBubble.h"

#include <cstdio>

#include "board/Constants.h"
#include "board/ExplosionType.h"
#include "bubbles/BubbleArt.h"
#include "bubbles/BubbleScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "progress/PlayerSettings.h"

namespace hexpop {
namespace {

std::string FloatText(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

// The spring's displacement over normalised time: out to the full push, a smaller rebound, rest.
AnimationCurve DefaultSpringCurve() {
    return {{0, 0}, {0.12f, 1}, {0.3f, 0.15f}, {0.45f, 0.45f}, {0.65f, 0}, {0.8f, 0.12f}, {1, 0}};
}

// The push's strength over (distance in world units + 0.1) / 0.6: full next to the landing, none
// beyond about six cells.
AnimationCurve DefaultAmplitudeCurve() {
    return {{0, 0.45f}, {0.35f, 0.45f}, {0.7f, 0.2f}, {1.1f, 0}};
}

constexpr float kDrawReach = 320;

}  // namespace

BaseBubble::BaseBubble(std::string name)
    : AnimatedEntity(std::move(name)),
      curveSpring(DefaultSpringCurve()),
      curveAmplitude(DefaultAmplitudeCurve()) {
    setTag(std::string(Constants::Tag::Bubble));
    // Its picture, overlays and badges, a creature of up to seven cells and the sparks of its pop
    // (at most 420 units a second for 0.6 s) stay this close to its centre: a bubble further
    // outside the view (the rows above it) is not walked when drawing.
    setDrawReach(kDrawReach);
    Avatar = createChild<SpriteNode>("Avatar", "", Vec2{60, 60});
    if (PhysicsWorld* world = BubbleScene::Physics()) {
        Collider = &world->addCircleCollider(*this, kRestRadius);
        Collider->setReportOnly(true);
    }
    Awake();
}

bool BaseBubble::Equals(const BaseBubble* other) const {
    return other && data.MatrixPosition.x == other->data.MatrixPosition.x &&
           data.MatrixPosition.y == other->data.MatrixPosition.y;
}

void BaseBubble::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    if (Collider) Collider->setEnabled(true);
    data = std::move(newData);
    willGiveScore = true;
    WillResetCombo = false;
    colorHidden = false;
    static std::uint32_t lives = 0;
    lifeId = ++lives;
    if (Avatar) {
        Avatar->setActive(true);
        Avatar->setColor(Color::white());
        Avatar->setLocalScale(InitAvatarScale);
    }
    Explosions.clear();
    if (!willReplaceExplosion) Explosions.emplace_back(ExplosionType::Normal);
    isKilled = false;
}

void BaseBubble::OnHit(BaseBubble*) {}

void BaseBubble::OnShotEffect() {
    if (!onShotEffects) return;
    onShotEffects->setActive(true);
    onShotEffects->play();
}

void BaseBubble::SetType(BubbleType type) {
    data.Type = type;
}

void BaseBubble::SetColor(BubbleColor color) {
    data.Color = color;
    if (Avatar) Avatar->setArtKey(BubbleArt::ColorSprite(color));
    RefreshColorSymbol();
}

void BaseBubble::RefreshColorSymbol() {
    if (!Avatar) return;
    bool show = PlayerSettings::current().colorBlind && data.Color != BubbleColor::None && !colorHidden;
    auto* symbol = static_cast<SpriteNode*>(Avatar->findChild("Symbol"));
    if (!symbol) {
        if (!show) return;
        symbol = Avatar->createChild<SpriteNode>("Symbol", "", Avatar->size());
        symbol->setDrawOrder(10);
    }
    symbol->setArtKey("symbol_" + BubbleArt::ColorName(data.Color));
    symbol->setActive(show);
}

void BaseBubble::activeExplode(bool) {}

void BaseBubble::SetUpPos(Vec2 location) {
    if (txtPos) {
        bool unplaced = (location - kUnplacedCell).lengthSquared() < 1e-10f;
        txtPos->setText(unplaced ? "" : FloatText(location.x) + "," + FloatText(location.y));
    }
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

void BaseBubble::update(float) {
    // Once per frame, after the frame's physics steps: a ball moves at most 54 units in one frame,
    // less than the 64-unit margin ahead, so every bubble it can reach next is already switched on.
    FixedUpdate();
    // A bubble standing still has nothing to do each frame until it is shot.
    if (!IsMoving) setUpdatesEachFrame(false);
}

}  // namespace hexpop
