#pragma once
// A small particle system: bursts and continuous emission, driven by update(dt) on the game clock.
// Each emitter draws from its own seedable random source, so effects never disturb the game's draws
// and a seed replays an effect exactly.
#include <vector>

#include "platform/Random.h"
#include "platform/render/DrawableNode.h"
#include "platform/render/ParticleSettings.h"

namespace hexpop {

struct Particle {
    Vec2 position;  ///< in the emitter's space, or world space for a world-space effect
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0;  ///< start size
    float rotation = 0;
    float spin = 0;

    float lifeFraction() const { return lifetime > 0 ? age / lifetime : 1; }
};

class ParticleEmitterNode : public DrawableNode {
public:
    explicit ParticleEmitterNode(std::string name = "Particles", ParticleSettings settings = {});

    const ParticleSettings& settings() const { return settings_; }
    void setSettings(ParticleSettings settings) { settings_ = std::move(settings); }
    /// Takes the settings of a registered preset; false (settings kept) when there is none of that name.
    bool usePreset(const std::string& name);
    void setSeed(std::uint64_t seed) { random_.seed(seed); }

    /// Starts a cycle now: the burst, then continuous emission for the duration.
    void play();
    /// Stops emitting; living particles finish their lives.
    void stop();
    /// Stops emitting and removes every particle.
    void clear();
    /// Emits `count` particles at once, playing or not.
    void emit(int count);

    bool isEmitting() const { return emitting_; }
    /// Emitting, or particles still alive: the effect can be recycled once this turns false.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void update(float dt) override;
    void draw(DrawContext& context, const Affine& world, Color tint) const override;

protected:
    void onEnable() override { autoPlayPending_ = true; }

private:
    void spawnOne();

    ParticleSettings settings_;
    Random random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool autoPlayPending_ = true;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
};

}  // namespace hexpop
