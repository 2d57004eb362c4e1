/*
 * Sets up what the power bubbles' effects are drawn with: particle settings stored by name in
 * ParticlePresets, and factories that an ObjectPool keeps by template name. The two halves meet in
 * the blade, whose emitter asks for its flames by the same key that RegisterPresets stores them
 * under. The template names come from the bubble classes, so a renamed constant stays in step
 * here.
 */
#include "bubbles/PowerEffects.h"

#include <memory>
#include <string>

#include "board/ExplosionType.h"
#include "bubbles/BubbleBombH.h"
#include "bubbles/BubbleFire.h"
#include "bubbles/BubbleLightning.h"
#include "bubbles/HexagonMarker.h"
#include "bubbles/LightningEffect.h"
#include "bubbles/PowerArt.h"
#include "platform/ObjectPool.h"
#include "platform/render/ParticleEmitterNode.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/SpriteNode.h"

namespace hexpop::PowerEffects {
namespace {

constexpr const char* kFlames = "FireBlade/flames";

const Color kFlameYellow = Color::rgb(255, 226, 120);
const Color kFlameRed = Color::rgb(230, 60, 20);

/// The blade: its first child spins (the fire turns it), flames trail behind it as it climbs.
std::unique_ptr<Node> MakeBlade() {
    auto blade = std::make_unique<Node>(BubbleFire::kBladeTemplate);
    blade->setDrawOrder(20);
    // Has to be created before the emitter: the fire turns the first child, and with the order
    // swapped it would spin the flames.
    blade->createChild<SpriteNode>("Blade", PowerArt::FireBlade, Vec2{64, 64});
    auto* flames = blade->createChild<ParticleEmitterNode>("Flames");
    flames->setDrawOrder(-1);
    flames->usePreset(kFlames);
    return blade;
}

}  // namespace

void RegisterPresets() {
    // The bomb's fireball: a hot flash, then embers thrown wide that cool to red.
    ParticleSettings flash;
    // A single particle of 150 to 170 that swells to 1.4 times its size, 238 at most, while it
    // fades out.
    flash.duration = 0.1f;
    flash.burst = 1;
    flash.startSize = {150, 170};
    flash.endSizeFactor = 1.4f;
    flash.lifetime = {0.25f, 0.3f};
    flash.startColor = kFlameYellow.withAlpha(0.9f);
    flash.endColor = kFlameRed.withAlpha(0);
    ParticlePresets::add(std::string(ExplosionType::Bomb), flash);

    ParticleSettings embers;
    embers.duration = 0.1f;
    embers.burst = 28;
    embers.speed = {250, 620};
    embers.startSize = {10, 22};
    // Embers shrink to a fifth as they cool, so one of 10 ends at 2 and one of 22 at 4.4.
    embers.endSizeFactor = 0.2f;
    embers.lifetime = {0.4f, 0.7f};
    embers.drag = 2;
    embers.startColor = kFlameYellow;
    embers.endColor = kFlameRed.withAlpha(0);
    ParticlePresets::add(std::string(ExplosionType::Bomb) + "/sparks", embers);

    ParticleSettings flames;
    flames.loop = true;
    // Flames stay where they were emitted instead of moving along with the blade, which is what
    // leaves a trail behind it.
    flames.worldSpace = true;
    flames.rate = 70;
    flames.speed = {20, 60};
    flames.direction = 270;
    flames.spread = 60;
    flames.spawnRadius = 14;
    flames.startSize = {16, 26};
    flames.endSizeFactor = 0.1f;
    flames.lifetime = {0.25f, 0.45f};
    flames.startColor = kFlameYellow;
    flames.endColor = kFlameRed.withAlpha(0);
    ParticlePresets::add(kFlames, flames);
}

void RegisterTemplates(ObjectPool& pool) {
    pool.registerTemplate(BubbleLightning::kEffectTemplate,
                          [] { return std::make_unique<LightningEffect>(); });
    pool.registerTemplate(BubbleBombH::kCellTemplate, [] { return std::make_unique<HexagonMarker>(); });
    pool.registerTemplate(BubbleFire::kBladeTemplate, [] { return MakeBlade(); });
}

}  // namespace hexpop::PowerEffects
