/*
 * Steps particle emitters by hand in fixed frames and checks the particles they hold, when they
 * stop, and how they are drawn. An emitter starts playing on its first update, so seed, settings
 * and transform are put in place before it. The tests of motion and timing read the particles
 * straight from the emitter, while those of space and colour send the nodes through drawTree into
 * a recording DrawContext. Emitters are local to their tests, but presets are registered globally
 * by name.
 */
#include "platform/render/ParticleEmitterNode.h"

#include <gtest/gtest.h>

#include "platform/render/DrawTree.h"
#include "platform/render/ParticlePresets.h"

namespace hexpop {
namespace {

constexpr float kFrame = 1.f / 60;

// Lifetime, speed, size and spin are real ranges and the spread is a full circle, so two seeds
// have plenty to differ in.
ParticleSettings sparks() {
    ParticleSettings s;
    s.burst = 20;
    s.rate = 30;
    s.duration = 1;
    s.lifetime = {0.5f, 1.5f};
    s.speed = {100, 300};
    s.spread = 360;
    s.gravity = {0, -500};
    s.startSize = {10, 30};
    s.spin = {-90, 90};
    return s;
}

// The seed must go in before the first update, which already releases the burst. The particles are
// returned by value because the emitter dies here.
std::vector<Particle> run(std::uint64_t seed, int frames) {
    ParticleEmitterNode emitter("sparks", sparks());
    emitter.setSeed(seed);
    for (int i = 0; i < frames; ++i)
        emitter.update(kFrame);
    return emitter.particles();
}

TEST(ParticleEmitter, ASeedReplaysTheEffectExactly) {
    auto a = run(7, 40), b = run(7, 40), c = run(8, 40);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position) << i;
        EXPECT_EQ(a[i].velocity, b[i].velocity) << i;
        EXPECT_EQ(a[i].lifetime, b[i].lifetime) << i;
        EXPECT_EQ(a[i].size, b[i].size) << i;
    }
    ASSERT_FALSE(c.empty());
    EXPECT_NE(a.front().position, c.front().position);
}

TEST(ParticleEmitter, BurstsThenEmitsAtItsRateForTheDurationThenDies) {
    ParticleSettings s;
    s.burst = 5;
    s.rate = 60;
    s.duration = 0.5f;
    s.lifetime = {1, 1};
    ParticleEmitterNode emitter("e", s);
    emitter.update(kFrame);  // plays on the first update: the burst plus one particle of the stream
    EXPECT_EQ(emitter.particles().size(), 6u);
    // Starts at 1 because the update above was the first of the 30 frames that fill the 0.5 s
    // duration.
    for (int i = 1; i < 30; ++i)
        emitter.update(kFrame);
    // 30 frames at 60 particles a second stream 30 on top of the burst; the slack of one allows
    // for rounding in the summed frame times.
    EXPECT_NEAR(static_cast<int>(emitter.particles().size()), 5 + 30, 1);
    EXPECT_FALSE(emitter.isEmitting());
    EXPECT_TRUE(emitter.isAlive());
    for (int i = 0; i < 60; ++i)
        emitter.update(kFrame);
    EXPECT_TRUE(emitter.particles().empty()) << "every particle lived its one second";
    EXPECT_FALSE(emitter.isAlive());
}

TEST(ParticleEmitter, DirectionFollowsTheEmitterAndGravityPullsDownTheWorld) {
    ParticleSettings s;
    s.burst = 1;
    s.speed = {100, 100};
    s.direction = 0;
    s.spread = 0;
    s.gravity = {0, -100};
    s.lifetime = {2, 2};
    ParticleEmitterNode emitter("e", s);
    emitter.setLocalRotation(90);  // the emitter's +x points up the world, so gravity pulls along its -x
    // A zero step releases the burst without moving it, so the 60 frames below are its whole
    // flight.
    emitter.update(0);
    for (int i = 0; i < 60; ++i)
        emitter.update(kFrame);
    const Particle& p = emitter.particles().at(0);
    // Thrown up at 100 units/s against 100 units/s²: at rest after one second, about 50 units up.
    EXPECT_NEAR(p.velocity.x, 0, 1e-2);
    // Short of the exact 50 because each step changes the velocity before it moves the particle:
    // 100 - 100 * (1 + 2 + ... + 60) / 3600 = 49.17.
    EXPECT_NEAR(p.position.x, 49.17f, 0.05f);
    EXPECT_NEAR(p.position.y, 0, 1e-3);
}

struct CentreRecorder : DrawContext {
    std::vector<Vec2> centres;
    std::vector<Color> colors;
    void drawArt(const std::string&, const Quad& q, Color tint) override {
        // The midpoint of two opposite corners is the centre however the quad is turned.
        centres.push_back((q.corners[0] + q.corners[2]) * 0.5f);
        colors.push_back(tint);
    }
    void fillTriangles(std::span<const Vec2>, Color color) override { colors.push_back(color); }
    void drawText(const std::string&, const TextStyle&, const Affine&, Color) override {}
};

TEST(ParticleEmitter, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSettings s;
    s.burst = 1;
    s.artKey = "spark";
    s.lifetime = {5, 5};
    for (bool worldSpace : {false, true}) {
        s.worldSpace = worldSpace;
        ParticleEmitterNode emitter("e", s);
        emitter.setLocalPosition({100, 0, 0});
        emitter.update(kFrame);
        // The particle was born at x = 100. Moving the emitter afterwards carries it along to 500
        // in local space and leaves it at 100 in world space.
        emitter.setLocalPosition({500, 0, 0});
        emitter.update(kFrame);
        CentreRecorder r;
        drawTree(emitter, r);
        ASSERT_EQ(r.centres.size(), 1u);
        EXPECT_NEAR(r.centres[0].x, worldSpace ? 100 : 500, 1e-3) << worldSpace;
    }
}

TEST(ParticleEmitter, PresetsByNameAndReplayWhenReenabled) {
    ParticlePresets::add("SparkExplosion2D", sparks());
    ParticleEmitterNode emitter;
    EXPECT_TRUE(emitter.usePreset("SparkExplosion2D"));
    EXPECT_EQ(emitter.settings().burst, 20);
    EXPECT_FALSE(emitter.usePreset("NoSuchEffect"));
    EXPECT_EQ(emitter.settings().burst, 20) << "a missing preset keeps the settings";
    emitter.update(kFrame);
    emitter.clear();
    EXPECT_FALSE(emitter.isAlive());
    // A pooled effect is recycled (deactivated) and spawned again (activated): it plays again.
    emitter.setActive(false);
    emitter.setActive(true);
    emitter.update(kFrame);
    EXPECT_TRUE(emitter.isEmitting());
    // One frame streams only 30 / 60 = 0.5 of a particle, so just the burst of 20 is certain.
    EXPECT_GE(emitter.particles().size(), 20u);
    // The registry outlives this test, so its preset is removed for the others.
    ParticlePresets::clear();
}

TEST(ParticleEmitter, ColourOverLifeIsTintedByTheHierarchy) {
    ParticleSettings s;
    s.burst = 1;
    s.lifetime = {1, 1};
    s.startColor = {1, 1, 1, 1};
    s.endColor = {1, 0, 0, 0};
    s.artKey = "spark";
    Node root;
    root.setColor({0.5f, 1, 1, 1});
    auto* emitter = root.createChild<ParticleEmitterNode>("e", s);
    emitter->update(0);
    for (int i = 0; i < 30; ++i)
        emitter->update(kFrame);  // half its life
    CentreRecorder context;
    drawTree(root, context);
    ASSERT_EQ(context.colors.size(), 1u);
    // Half way from white to clear red is {1, 0.5, 0.5, 0.5}; the root's tint then halves the red
    // alone.
    EXPECT_NEAR(context.colors[0].r, 0.5f, 1e-3);
    EXPECT_NEAR(context.colors[0].g, 0.5f, 1e-3);
    EXPECT_NEAR(context.colors[0].a, 0.5f, 1e-3);
}

}  // namespace
}  // namespace hexpop
