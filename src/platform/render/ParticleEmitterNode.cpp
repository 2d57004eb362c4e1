/*
 * Simulates and draws the particles of one ParticleSettings recipe. update() drives it: it starts
 * a pending automatic play, ages and moves the living, removes the dead, then emits by rate until
 * the cycle's duration is used up. play(), emit() and update() all create particles through
 * spawnOne(), which keeps the maximum. Particles are stored in the emitter's space or in world
 * space by the worldSpace setting, and both update() and draw() read that setting to interpret
 * them.
 */
#include "platform/render/ParticleEmitterNode.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/render/DrawTree.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/SpriteNode.h"

namespace hexpop {
// Until setSeed() is called, the random source runs from the node's id().
ParticleEmitterNode::ParticleEmitterNode(std::string name, ParticleSettings settings)
    : DrawableNode(std::move(name)), settings_(std::move(settings)), random_(id()) {}

bool ParticleEmitterNode::usePreset(const std::string& name) {
    const ParticleSettings* preset = ParticlePresets::find(name);
    if (!preset) {
        log::warning("no particle preset named " + name);
        return false;
    }
    // The recipe is copied, so replacing the preset later leaves this emitter as it is.
    settings_ = *preset;
    return true;
}

void ParticleEmitterNode::play() {
    // An explicit play() uses up the pending automatic one; otherwise the next update would start
    // the cycle again with a second burst.
    autoPlayPending_ = false;
    emitting_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    emit(settings_.burst);
}

void ParticleEmitterNode::stop() {
    autoPlayPending_ = false;
    emitting_ = false;
}

void ParticleEmitterNode::clear() {
    stop();
    particles_.clear();
}

void ParticleEmitterNode::emit(int count) {
    for (int i = 0; i < count; ++i)
        spawnOne();
}

void ParticleEmitterNode::spawnOne() {
    // At the maximum a new particle is dropped; the living ones are not replaced.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    // The order of the random draws below is part of what a seed replays: moving or adding one
    // changes the effect an existing seed gives.
    const ParticleSettings& s = settings_;
    Particle p;
    float angle = (s.direction + random_.range(-s.spread * 0.5f, s.spread * 0.5f)) * kDegToRad;
    Vec2 dir{std::cos(angle), std::sin(angle)};
    float spawnAngle = random_.range(0.f, 360.f) * kDegToRad;
    // sqrt keeps the spawn points uniform over the disc rather than bunched at its centre.
    float spawnDistance = s.spawnRadius * std::sqrt(random_.value());
    p.position = Vec2{std::cos(spawnAngle), std::sin(spawnAngle)} * spawnDistance;
    p.velocity = dir * random_.range(s.speed.min, s.speed.max);
    p.lifetime = random_.range(s.lifetime.min, s.lifetime.max);
    p.size = random_.range(s.startSize.min, s.startSize.max);
    p.rotation = 0;
    p.spin = random_.range(s.spin.min, s.spin.max);
    // Converted once, at birth, so later moves of the emitter do not carry the particle along.
    if (s.worldSpace) {
        Affine world = worldTransform(*this);
        p.position = world.apply(p.position);
        p.velocity = world.applyVector(p.velocity);
    }
    particles_.push_back(p);
}

void ParticleEmitterNode::update(float dt) {
    if (autoPlayPending_ && settings_.playOnEnable) play();
    // Cleared even when playOnEnable is off, so switching that on later has no effect until the
    // node is enabled again.
    autoPlayPending_ = false;

    // Age and move the living first, so a particle born this frame starts where it was placed.
    Vec2 gravity = settings_.gravity;
    if (!settings_.worldSpace) {
        // Gravity pulls in world space; turn it into the emitter's space.
        Affine world = worldTransform(*this);
        float det = world.a * world.d - world.b * world.c;
        // The inverse of the transform's linear part. An emitter scaled flat has none, and gravity
        // is then used unturned.
        if (std::fabs(det) > 1e-12f)
            gravity = {(world.d * gravity.x - world.c * gravity.y) / det,
                       (-world.b * gravity.x + world.a * gravity.y) / det};
    }
    // Held at zero so that a long frame cannot reverse the motion: drag 4 with dt 0.5 would give
    // -1.
    float keep = std::max(0.f, 1 - settings_.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    // Only the part of the frame inside the cycle emits: duration 1, cycle time 0.9 and dt 0.25
    // give 0.1 seconds.
    float emitTime = std::min(dt, std::max(0.f, settings_.duration - cycleTime_));
    // Fractions carry over between frames: a rate of 30 at 60 frames a second adds 0.5, one
    // particle every second frame.
    emitCarry_ += settings_.rate * emitTime;
    while (emitCarry_ >= 1) {
        emitCarry_ -= 1;
        spawnOne();
    }
    cycleTime_ += dt;
    if (cycleTime_ >= settings_.duration) {
        if (settings_.loop)
            play();
        else
            emitting_ = false;
    }
}

void ParticleEmitterNode::draw(DrawContext& context, const Affine& world, Color tint) const {
    const ParticleSettings& s = settings_;
    // World-space particles already hold world coordinates; applying the node's transform would
    // move them twice.
    Affine space = s.worldSpace ? Affine{} : world;
    const Vec2 scale = space.scale();
    // A disc has a single radius, so uneven scales are averaged: 2 and 1 give 1.5.
    const float discScale = (scale.x + scale.y) * 0.5f;
    for (const Particle& p : particles_) {
        float t = std::clamp(p.lifeFraction(), 0.f, 1.f);
        Color c = lerp(s.startColor, s.endColor, t) * tint;
        if (c.a <= 0) continue;
        float size = p.size * lerp(1.f, s.endSizeFactor, t);
        if (size <= 0) continue;
        if (s.artKey.empty()) {
            context.fillDisc(space.apply(p.position), size * 0.5f * discScale, c);
            continue;
        }
        Affine m = space * Affine::trs(p.position, p.rotation, {1, 1});
        context.drawArt(s.artKey, pivotQuad(m, {size, size}, {0.5f, 0.5f}), c);
    }
}

}  // namespace hexpop
