/*
 * Builds the bubbles, power pieces, bullets and effects that the object pool hands out.
 * RegisterTemplates stores makers in the pool, and these run Create or CreateEffect when called,
 * so the shared particle presets are registered before the first maker is stored. Create asks
 * CreatureTemplates first, then picks the class and art by kind and passes a group of obstacles on
 * to ObstacleFactory. An effect and its presets are tied together only by name: the effect uses
 * its own name, and its child sparks use that name plus a suffix.
 */
#include "bubbles/BubbleFactory.h"

#include <array>
#include <string>

#include "board/ExplosionType.h"
#include "bubbles/BubbleArt.h"
#include "bubbles/BubbleBombH.h"
#include "bubbles/BubbleFire.h"
#include "bubbles/BubbleIceColor.h"
#include "bubbles/BubbleIceMagic.h"
#include "bubbles/BubbleLightning.h"
#include "bubbles/BubbleMagicBrick.h"
#include "bubbles/BubbleMinusColor.h"
#include "bubbles/BubbleMinusColor5.h"
#include "bubbles/BubbleMirror.h"
#include "bubbles/BubblePlus3.h"
#include "bubbles/BubblePlus5Color.h"
#include "bubbles/BubblePlusColor.h"
#include "bubbles/BubbleRainbowFlower.h"
#include "bubbles/BubbleSkull.h"
#include "bubbles/BubbleVineColor.h"
#include "bubbles/BubbleWarp.h"
#include "bubbles/BulletBomb3.h"
#include "bubbles/BulletDynamite.h"
#include "bubbles/BulletEffects.h"
#include "bubbles/BulletHammer.h"
#include "bubbles/BulletRainbow.h"
#include "bubbles/BulletShuriken.h"
#include "bubbles/CreatureTemplates.h"
#include "bubbles/EffectCallback.h"
#include "bubbles/FallingBall.h"
#include "bubbles/LightBullet.h"
#include "bubbles/ObstacleFactory.h"
#include "bubbles/PowerArt.h"
#include "bubbles/PowerEffects.h"
#include "platform/ObjectPool.h"
#include "platform/render/ParticlePresets.h"

namespace hexpop::BubbleFactory {
namespace {

constexpr Vec2 kCell{60, 60};
constexpr Vec2 kBadge{28, 28};
// Handed to every EffectCallback made here. The longest burst registered in this namespace emits
// for 0.1 s and its particles live at most 0.6 s, so it fits inside this time.
constexpr float kEffectLife = 1.0f;
constexpr int kBigBombRange = 2;  ///< the BombH3 template's blast radius

// Drives the presets, the pool templates and the name check in CreateEffect, so a name added here
// gets all three. The entries are views and do not own their text, which must outlive the array.
constexpr std::array<std::string_view, 8> kExplosionNames = {
    ExplosionType::Normal, ExplosionType::Flower,     ExplosionType::Bomb,  ExplosionType::Rainbow,
    ExplosionType::Brick,  ExplosionType::MagicBrick, ExplosionType::Blank, ExplosionType::Ice};

/// The name of the preset of an effect's child system.
std::string SparksPreset(std::string_view effect) {
    // Registration and lookup both build the key here, so the two cannot drift apart. The Ice
    // effect's sparks, for example, are stored under its own name followed by "/sparks".
    return std::string(effect) + "/sparks";
}

// One short burst whose particles shrink to a fifth of their size. Lifetimes spread from 60% of
// `life` up to all of it, so a `life` of 0.55 gives particles lasting 0.33 to 0.55 s.
ParticleSettings Burst(int count, FloatRange speed, FloatRange size, float life, Color start, Color end) {
    ParticleSettings s;
    s.duration = 0.1f;
    s.burst = count;
    s.speed = speed;
    s.startSize = size;
    s.endSizeFactor = 0.2f;
    s.lifetime = {life * 0.6f, life};
    s.drag = 1.5f;
    s.startColor = start;
    s.endColor = end;
    return s;
}

/// An overlay picture drawn over the bubble, as a child after the picture.
SpriteNode* Overlay(BaseBubble& bubble, const char* name, const char* artKey) {
    return bubble.createChild<SpriteNode>(name, artKey, kCell);
}

// Sparks that belong to the bubble and wait to be played. The preset's settings are copied,
// playOnEnable is cleared in the copy and the copy is set on this emitter alone; without that step
// the sparks could go off as soon as the bubble is shown.
ParticleEmitterNode* PopEffect(BaseBubble& bubble, const char* name, std::string_view preset) {
    auto* effect = bubble.createChild<ParticleEmitterNode>(name);
    effect->usePreset(SparksPreset(preset));
    ParticleSettings settings = effect->settings();
    settings.playOnEnable = false;
    effect->setSettings(std::move(settings));
    return effect;
}

// Relies on T's default constructor for the entity's name and default fields. A kind that needs
// another name or a changed field has to be built by hand in Create, as BombH3 is.
template <typename T>
std::unique_ptr<BaseBubble> Make(const std::string& artKey) {
    auto bubble = std::make_unique<T>();
    if (bubble->Avatar) bubble->Avatar->setArtKey(artKey);
    return bubble;
}

// The badge hangs under the Avatar, not under the bubble as an Overlay does, so it moves, scales
// and hides together with the colour picture.
template <typename T>
std::unique_ptr<BaseBubble> WithBadge(const char* badgeArt) {
    auto bubble = Make<T>(BubbleArt::ColorSprite(BubbleColor::Cyan));
    bubble->Avatar->template createChild<SpriteNode>("Badge", badgeArt, kBadge);
    return bubble;
}

/// A special bullet with its picture and its flight trail.
template <typename T>
std::unique_ptr<BaseBubble> Bullet(const std::string& artKey, Color trail) {
    auto bullet = Make<T>(artKey);
    BulletEffects::AddFlightTrail(*bullet, trail);
    return bullet;
}

}  // namespace

// A non-null answer from CreatureTemplates wins, and the switch is then not reached. Create
// receives no colour, so every coloured kind built here starts with the Cyan picture, whatever
// colour its level data names.
std::unique_ptr<BaseBubble> Create(BubbleType type) {
    if (auto creature = CreatureTemplates::Create(type)) return creature;
    const std::string colour = BubbleArt::ColorSprite(BubbleColor::Cyan);
    switch (type) {
        case BubbleType::Color:
            return Make<BubbleNormalColor>(colour);
        case BubbleType::ColorIce: {
            // Built by hand because the shell and its sparks must also be stored in fields of the
            // concrete class, which Make would hide behind a BaseBubble pointer.
            auto bubble = std::make_unique<BubbleIceColor>();
            bubble->Avatar->setArtKey(colour);
            bubble->ice = Overlay(*bubble, "Ice", BubbleArt::IceShell);
            bubble->iceEffects = PopEffect(*bubble, "IceEffects", ExplosionType::Ice);
            return bubble;
        }
        case BubbleType::ColorVine: {
            auto bubble = std::make_unique<BubbleVineColor>();
            bubble->Avatar->setArtKey(colour);
            bubble->vine = Overlay(*bubble, "Vine", BubbleArt::Vine);
            bubble->vineEffects = PopEffect(*bubble, "VineEffects", ExplosionType::Flower);
            return bubble;
        }
        case BubbleType::ColorPlus:
            return WithBadge<BubblePlusColor>(BubbleArt::BadgePlus);
        case BubbleType::ColorMinus:
            return WithBadge<BubbleMinusColor>(BubbleArt::BadgeMinus);
        case BubbleType::ColorPlus5:
            return WithBadge<BubblePlus5Color>(BubbleArt::BadgePlus5);
        case BubbleType::ColorMinus5:
            return WithBadge<BubbleMinusColor5>(BubbleArt::BadgeMinus5);
        case BubbleType::Warp:
            return Make<BubbleWarp>(BubbleArt::WarpSprite(BubbleColor::Cyan));
        case BubbleType::MagicBrick:
            return Make<BubbleMagicBrick>(BubbleArt::MagicBrick);
        case BubbleType::Mirror:
            return Make<BubbleMirror>(BubbleArt::Mirror);

        // These kinds share one maker elsewhere. A new obstacle kind needs a case here as well, or
        // it falls through to the null at the end.
        case BubbleType::Ice:
        case BubbleType::Brick:
        case BubbleType::Glass:
        case BubbleType::Iron:
        case BubbleType::BlackHole:
        case BubbleType::Balloon:
        case BubbleType::Bubble:
        case BubbleType::Tree:
        case BubbleType::Cloud:
        case BubbleType::Mine:
            return ObstacleFactory::Create(type);

        case BubbleType::Fire:
            return Make<BubbleFire>(PowerArt::Fire);
        case BubbleType::Lightning:
            return Make<BubbleLightning>(PowerArt::Lightning);
        case BubbleType::BombH:
            return Make<BubbleBombH>(PowerArt::Bomb);
        // Same class as BombH. Only the name, the picture and the range differ: the class default
        // of 1 cell becomes 2.
        case BubbleType::BombH3: {
            auto bomb = std::make_unique<BubbleBombH>("BombH3");
            bomb->Avatar->setArtKey(PowerArt::BigBomb);
            bomb->range = kBigBombRange;
            return bomb;
        }
        case BubbleType::Plus3:
            return Make<BubblePlus3>(PowerArt::Plus3);
        case BubbleType::RainbowFlower:
            return Make<BubbleRainbowFlower>(PowerArt::RainbowFlower);
        case BubbleType::Skull:
            return Make<BubbleSkull>(PowerArt::Skull);
        case BubbleType::IceMagic:
            return Make<BubbleIceMagic>(PowerArt::IceMagic);

        case BubbleType::Bomb:
            return Bullet<BulletBomb>("bullet_bomb", Color::rgb(255, 150, 40));
        case BubbleType::Bomb3:
            return Bullet<BulletBomb3>("bullet_bomb3", Color::rgb(255, 150, 40));
        case BubbleType::Dynamite:
            return Bullet<BulletDynamite>("bullet_dynamite", Color::rgb(255, 90, 40));
        case BubbleType::Hammer:
            return Bullet<BulletHammer>("bullet_hammer", Color::rgb(255, 214, 80));
        case BubbleType::Rainbow:
            return Bullet<BulletRainbow>("bullet_rainbow", Color::rgb(255, 255, 255));
        case BubbleType::Shuriken:
            return Bullet<BulletShuriken>("bullet_shuriken", Color::rgb(170, 240, 255));
        case BubbleType::LightBullet:
            return Bullet<LightBullet>("bullet_lightning", Color::rgb(120, 170, 255));

        // Made by CreatureTemplates above.
        case BubbleType::Target:
        case BubbleType::Target2:
        case BubbleType::ColorTarget:
        case BubbleType::JailDino:
        case BubbleType::JellyDino:
        case BubbleType::JellyDinoSupport:
        case BubbleType::Plastic:
        case BubbleType::PlasticSupport:
        case BubbleType::Fairy:
            return nullptr;

        case BubbleType::BulletStart:
        case BubbleType::Magic:
            return nullptr;
    }
    // The switch has no default, so a value without a case of its own ends here and yields null.
    return nullptr;
}

// Accepts the splash and the names in kExplosionNames. An unknown name returns null before
// anything is registered or built.
std::unique_ptr<Node> CreateEffect(const std::string& name) {
    bool known = name == FallingBall::kSplashTemplate;
    for (std::string_view n : kExplosionNames)
        known = known || n == name;
    if (!known) return nullptr;
    // Makes this function usable without a prior RegisterTemplates. On later calls the guard
    // inside returns at once, so the cost per effect is one lookup.
    RegisterParticlePresets();
    auto effect = std::make_unique<EffectCallback>(name, name, kEffectLife);
    effect->createChild<ParticleEmitterNode>("Sparks")->usePreset(SparksPreset(name));
    return effect;
}

// The Normal preset stands for the whole set: once it is found, nothing more is added. All presets
// must therefore be added in this one pass, and registering Normal from elsewhere beforehand would
// leave the others out.
void RegisterParticlePresets() {
    if (ParticlePresets::find(std::string(ExplosionType::Normal))) return;
    const Color white = Color::white();
    const Color clear = Color::clear();
    for (std::string_view name : kExplosionNames) {
        // A soft flash under a ring of sparks; the colour bubbles tint the sparks.
        ParticlePresets::add(std::string(name),
                             Burst(1, {0, 0}, {50, 60}, 0.25f, white.withAlpha(0.8f), clear));
        // 14 sparks, each starting at a size of 8 to 16 and shrinking to between 1.6 and 3.2 by
        // its end.
        ParticlePresets::add(SparksPreset(name), Burst(14, {180, 420}, {8, 16}, 0.55f, white, clear));
    }
    PowerEffects::RegisterPresets();
    ParticlePresets::add(FallingBall::kSplashTemplate, Burst(1, {0, 0}, {40, 50}, 0.3f, white, clear));
    // Splash drops are thrown around direction 90 and pulled back by gravity. Even the fastest, at
    // 320, loses its rise after 320 / 900, about 0.36 s, which is also the shortest lifetime (60%
    // of 0.6), so drops get to turn over before they vanish.
    ParticlePresets::add(SparksPreset(FallingBall::kSplashTemplate), [] {
        ParticleSettings s = Burst(10, {150, 320}, {8, 14}, 0.6f, Color::white(), Color::clear());
        s.direction = 90;
        s.spread = 140;
        s.gravity = {0, -900};
        return s;
    }());
}

void RegisterTemplates(ObjectPool& pool) {
    RegisterParticlePresets();
    // Walks the enum by number, so BubbleType values must run from 0 to kBubbleTypeCount - 1
    // without gaps.
    for (int value = 0; value < kBubbleTypeCount; ++value) {
        const auto type = static_cast<BubbleType>(value);
        // Create returns null for these two, so a template for them would have nothing to give.
        if (type == BubbleType::BulletStart || type == BubbleType::Magic) continue;
        // The maker runs after the loop has moved on, so it holds its own copy of `type`. Its
        // return type is spelled out because Create returns a BaseBubble pointer and the pool's
        // other makers deal in Node.
        pool.registerTemplate(std::string(BubbleTypeName(type)),
                              [type]() -> std::unique_ptr<Node> { return Create(type); });
    }
    CreatureTemplates::Register(pool);
    pool.registerTemplate(FallingBall::kTemplate, [] { return std::make_unique<FallingBall>(); });
    // Each maker keeps an owned string, since the view `name` is gone once its turn of the loop
    // ends.
    for (std::string_view name : kExplosionNames)
        pool.registerTemplate(std::string(name), [n = std::string(name)] { return CreateEffect(n); });
    pool.registerTemplate(FallingBall::kSplashTemplate,
                          [] { return CreateEffect(FallingBall::kSplashTemplate); });
    BulletEffects::RegisterTemplates(pool);
    PowerEffects::RegisterTemplates(pool);
    ObstacleFactory::RegisterEffects(pool);
}

}  // namespace hexpop::BubbleFactory
