/*
 * Builds the creature bubbles by kind and registers the pooled effects and flying figures that go
 * with them. Create picks the class and its art: most kinds go through Make, while the two with
 * large bodies go through MakeCreature, which hangs both body pictures on the avatar. A kind
 * without a case gives null, so a caller has to check for it. Register hands the pool factories
 * rather than finished objects.
 */
#include "bubbles/CreatureTemplates.h"

#include "bubbles/BubbleArt.h"
#include "bubbles/BubbleFairy.h"
#include "bubbles/BubbleJailDino.h"
#include "bubbles/BubbleJellyDino.h"
#include "bubbles/BubbleJellySupport.h"
#include "bubbles/BubblePlastic.h"
#include "bubbles/BubblePlasticSupport.h"
#include "bubbles/BubbleTarget.h"
#include "bubbles/BubbleTarget2.h"
#include "bubbles/BubbleTargetColor.h"
#include "bubbles/CreatureArt.h"
#include "bubbles/CreatureCells.h"
#include "bubbles/EffectCallback.h"
#include "bubbles/FairyFly.h"
#include "bubbles/TargetBird.h"
#include "platform/ObjectPool.h"
#include "platform/render/ParticlePresets.h"

namespace hexpop::CreatureTemplates {
namespace {

// The bodies span their cells (7 cells: three across, three rows high; 3 cells: two across, two rows
// high; rows 53 apart), with a 6-unit rim around the outer cells.
constexpr Vec2 kSevenCellBody{192, 178};
// With cells 60 wide, two across give 2 * 60 + 12 = 132 and two rows give 53 + 60 + 12 = 125. The
// larger body follows the same sum: 3 * 60 + 12 = 192 and 2 * 53 + 60 + 12 = 178.
constexpr Vec2 kThreeCellBody{132, 125};
// Outlasts the particles of Burst: 0.1 s of emission and at most 0.7 s of life end by 0.8 s.
constexpr float kEffectSeconds = 1.0f;

// T is needed only for construction; the result is handed on as the base type. A bubble without an
// avatar is returned without the art key.
template <typename T>
std::unique_ptr<BaseBubble> Make(const std::string& artKey) {
    auto bubble = std::make_unique<T>();
    if (bubble->Avatar) bubble->Avatar->setArtKey(artKey);
    return bubble;
}

/// A creature whose picture draws nothing itself and holds both bodies, drawn over the bubbles around.
template <typename T>
std::unique_ptr<T> MakeCreature(const char* sevenArt, const char* threeArt) {
    // The concrete type is returned so that Create can still fill fields of T, as it does with the
    // sprites of Plastic. T must have made its avatar in its constructor, since the bodies become
    // the avatar's children without a check.
    auto creature = std::make_unique<T>();
    creature->setDrawOrder(1);
    creature->bb7 = creature->Avatar->template createChild<SpriteNode>("Body7", sevenArt, kSevenCellBody);
    creature->bb3 = creature->Avatar->template createChild<SpriteNode>("Body3", threeArt, kThreeCellBody);
    // Both bodies exist from the start, and the 3-cell one is left showing until the form is
    // settled.
    creature->bb7->setActive(false);
    return creature;
}

// Gravity is passed as a positive downward pull and negated here: 900 becomes {0, -900}, and 0
// lets the pieces drift. The end colour is the start colour at alpha 0, so pieces fade without
// changing hue.
ParticleSettings Burst(int count, FloatRange speed, FloatRange size, Color start, float gravity) {
    ParticleSettings s;
    s.duration = 0.1f;
    s.burst = count;
    s.speed = speed;
    s.startSize = size;
    s.endSizeFactor = 0.3f;
    s.lifetime = {0.4f, 0.7f};
    s.drag = 1.5f;
    s.gravity = {0, -gravity};
    s.spin = {-360, 360};
    s.startColor = start;
    s.endColor = start.withAlpha(0);
    return s;
}

void RegisterEffect(ObjectPool& pool, const std::string& name, const ParticleSettings& settings) {
    // A preset already known by this name is kept, so registering again does not overwrite it.
    if (!ParticlePresets::find(name)) ParticlePresets::add(name, settings);
    // The factory captures name by value because it can run after this call has returned, when the
    // reference may no longer be valid.
    pool.registerTemplate(name,
                          [name] { return std::make_unique<EffectCallback>(name, name, kEffectSeconds); });
}

}  // namespace

std::unique_ptr<BaseBubble> Create(BubbleType type) {
    switch (type) {
        case BubbleType::Target:
            return Make<BubbleTarget>(CreatureArt::Target);
        case BubbleType::Target2:
            return Make<BubbleTarget2>(CreatureArt::Target2);
        case BubbleType::ColorTarget:
            return Make<BubbleTargetColor>(BubbleArt::ColorSprite(BubbleColor::Red));
        case BubbleType::JailDino:
            return Make<BubbleJailDino>(CreatureArt::JailDino);
        case BubbleType::JellyDino:
            return MakeCreature<BubbleJellyDino>(CreatureArt::Jelly7, CreatureArt::Jelly3);
        case BubbleType::JellyDinoSupport:
            return Make<BubbleJellySupport>(CreatureArt::JellyCell);
        case BubbleType::Plastic: {
            auto plastic = MakeCreature<BubblePlastic>(CreatureArt::Plastic7[0], CreatureArt::Plastic3[0]);
            // Entry 0 is the same intact picture the body was just created with, so list and body
            // agree before the first hit.
            plastic->hitBigSprites = {std::begin(CreatureArt::Plastic7), std::end(CreatureArt::Plastic7)};
            plastic->hitTriangleSprites = {std::begin(CreatureArt::Plastic3),
                                           std::end(CreatureArt::Plastic3)};
            return plastic;
        }
        case BubbleType::PlasticSupport:
            return Make<BubblePlasticSupport>(CreatureArt::PlasticCell);
        case BubbleType::Fairy:
            return Make<BubbleFairy>(CreatureArt::Fairy);
        default:
            return nullptr;
    }
}

void Register(ObjectPool& pool) {
    pool.registerTemplate(TargetBird::kTemplate, [] { return std::make_unique<TargetBird>(); });
    pool.registerTemplate(FairyFly::kTemplate, [] { return std::make_unique<FairyFly>(); });
    // A jelly cell bursts in soft green blobs; a plastic hit knocks off white chips that fall.
    RegisterEffect(pool, CreatureCells::kCellBurst,
                   Burst(12, {120, 300}, {10, 18}, Color::rgb(150, 240, 160, 0.9f), 0));
    RegisterEffect(pool, "PlasticPieceExp", Burst(8, {150, 350}, {6, 12}, Color::rgb(240, 244, 250), 900));
}

}  // namespace hexpop::CreatureTemplates
