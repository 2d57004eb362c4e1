// The particles of a pop as the window draws them at its usual 450 x 800 with the software renderer:
// a flash under a ring of sparks, again every half second, copied from disc rasters or, for
// comparison, filled as the triangles every context can draw.
#include <benchmark/benchmark.h>

#include <span>
#include <string>

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/ParticleEmitterNode.h"

namespace hexpop {
namespace {

ParticleSettings popParticles(int count, FloatRange size, Color start) {
    ParticleSettings s;
    s.duration = 0.5f;
    s.loop = true;
    s.burst = count;
    s.speed = {180, 420};
    s.startSize = size;
    s.endSizeFactor = 0.2f;
    s.lifetime = {0.33f, 0.55f};
    s.drag = 1.5f;
    s.startColor = start;
    s.endColor = Color::clear();
    return s;
}

// Passes every draw on but the disc, which it leaves to the triangles of the base context.
class TrianglesOnly final : public DrawContext {
public:
    explicit TrianglesOnly(DrawContext& inner) : inner_(inner) {}
    void drawArt(const std::string& key, const Quad& quad, Color tint) override {
        inner_.drawArt(key, quad, tint);
    }
    void fillTriangles(std::span<const Vec2> points, Color color) override {
        inner_.fillTriangles(points, color);
    }
    void drawText(const std::string& text, const TextStyle& style, const Affine& t, Color tint) override {
        inner_.drawText(text, style, t, tint);
    }

private:
    DrawContext& inner_;
};

class Pops final : public DrawableNode {
public:
    explicit Pops(bool triangles) : DrawableNode("pops"), triangles_(triangles) {
        for (int i = 0; i < 3; ++i) {
            const Color tint = i == 0 ? Color::white() : Color::rgb(80 + 70 * i, 200, 255 - 60 * i);
            flashes_[i].setSettings(popParticles(1, {50, 60}, tint.withAlpha(0.8f)));
            sparks_[i].setSettings(popParticles(14, {8, 16}, tint));
        }
    }
    void update(float dt) override {
        for (int i = 0; i < 3; ++i) {
            flashes_[i].update(dt);
            sparks_[i].update(dt);
        }
    }
    void draw(DrawContext& context, const Affine&, Color tint) const override {
        TrianglesOnly viaTriangles(context);
        DrawContext& to = triangles_ ? viaTriangles : context;
        for (int i = 0; i < 3; ++i) {
            const Affine at = Affine::trs({200.f + 150 * i, 500.f + 200 * i}, 0, {1, 1});
            flashes_[i].draw(to, at, tint);
            sparks_[i].draw(to, at, tint);
        }
    }

private:
    bool triangles_;
    ParticleEmitterNode flashes_[3], sparks_[3];
};

void BM_PopParticlesDrawnBySoftware(benchmark::State& state) {
    HeadlessRenderer target(450, 800);
    if (!target.ok()) return state.SkipWithError("no software renderer");
    Pops pops(state.range(0) != 0);
    Camera camera;
    for (auto _ : state) {
        pops.update(1.f / 60);
        target.drawFrame(pops, camera);
    }
}
BENCHMARK(BM_PopParticlesDrawnBySoftware)
    ->ArgName("triangles")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexpop
