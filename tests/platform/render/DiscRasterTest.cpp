/*
 * Checks discs at two levels: the rounding and outline rules of DiscCache, then real pixels from a
 * headless renderer. A scene of DiscNodes or a particle emitter goes through shootDiscScene, which
 * returns a 200 × 200 crop and the number of disc rasters the renderer holds. That number tells
 * whether a disc was copied from a raster or filled as triangles, and the pixels tell whether it
 * looks right. Each shot has a renderer of its own, so no raster carries over from an earlier one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/render/DiscCache.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/ParticleEmitterNode.h"

namespace hexpop {
namespace {

TEST(DiscCache, LevelsKeepTheEndsAndStayNearTheValue) {
    EXPECT_EQ(DiscCache::level(0), 0);
    EXPECT_EQ(DiscCache::level(255), 255);
    // Holds the last level, so that a brighter value can never map to a darker level than the one
    // before it.
    int previous = 0;
    for (int v = 0; v < 256; ++v) {
        const int l = DiscCache::level(static_cast<std::uint8_t>(v));
        EXPECT_LE(std::abs(l - v), 3) << v;
        EXPECT_GE(l, previous) << v;
        previous = l;
    }
}

TEST(DiscCache, TheOutlineIsFilledInsideAndEmptyAtTheCorners) {
    EXPECT_TRUE(DiscCache::inside(1, 0, 0)) << "a one-pixel disc is its pixel";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(DiscCache::inside(2, i % 2, i / 2)) << "a two-pixel disc is a square";
    for (int d : {7, 16, 33}) {
        EXPECT_TRUE(DiscCache::inside(d, d / 2, d / 2)) << d;
        EXPECT_FALSE(DiscCache::inside(d, 0, 0)) << d;
        EXPECT_FALSE(DiscCache::inside(d, d - 1, d - 1)) << d;
        // Each row must read the same from both ends; with an odd diameter the middle column is
        // compared with itself.
        for (int y = 0; y < d; ++y)
            for (int x = 0; x < d; ++x)
                EXPECT_EQ(DiscCache::inside(d, x, y), DiscCache::inside(d, d - 1 - x, y)) << d << " mirrored";
    }
}

// Draws a disc through the renderer's raster, or through the triangles every context can fill.
class DiscNode : public DrawableNode {
public:
    DiscNode(Vec2 centre, float radius, Color color, bool triangles)
        : DrawableNode("disc"), centre_(centre), radius_(radius), color_(color), triangles_(triangles) {}
    // The transform and tint handed in are ignored: the disc lands at centre_ in its own colour,
    // whatever its parents say.
    void draw(DrawContext& context, const Affine&, Color) const override {
        // Naming the base class in the call bypasses virtual dispatch, so the triangle version
        // runs even though the context is the renderer. A plain call would reach the renderer's
        // own override.
        if (triangles_)
            context.DrawContext::fillDisc(centre_, radius_, color_);
        else
            context.fillDisc(centre_, radius_, color_);
    }

private:
    Vec2 centre_;
    float radius_;
    Color color_;
    bool triangles_;
};

constexpr Color kGrey{0.2f, 0.2f, 0.2f, 1};

struct DiscShot {
    std::vector<Color> pixels;
    std::size_t discs = 0;
};

// The bottom-left 200 × 200 of the design frame at one pixel a unit, its rows from the top: the
// world point (x, y) is pixel (x, 200 - y).
DiscShot shootDiscScene(const Node& root) {
    // At 720 × 1280 the letterbox scale is 1 and the default camera leaves world and design
    // coordinates equal, so one unit is one pixel.
    HeadlessRenderer target(720, 1280);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(target.ok());
    Camera camera;
    target.drawFrame(root, camera, kGrey);
    DiscShot shot;
    for (int y = 1080; y < 1280; ++y)
        for (int x = 0; x < 200; ++x)
            shot.pixels.push_back(target.pixel(x, y));
    shot.discs = target.renderer().cachedDiscCount();
    return shot;
}

DiscShot shootDisc(Vec2 centre, float radius, Color color, bool triangles) {
    Node root("root");
    root.createChild<DiscNode>(centre, radius, color, triangles);
    return shootDiscScene(root);
}

// Alpha is left out of the comparison.
bool near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

struct Coverage {
    float pixels = 0, x = 0, y = 0;  ///< how many differ from the background, and their mean index
};

// Counts every pixel that differs from the grey background by more than 0.01 in some channel, and
// averages their indices. A pixel's middle lies half a unit past its index, which is why the tests
// add 0.5 before comparing with a world position.
Coverage coverage(const DiscShot& shot) {
    Coverage c;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (!near(shot.pixels[static_cast<std::size_t>(y) * 200 + x], kGrey, 0.01f)) {
                ++c.pixels;
                c.x += x;
                c.y += y;
            }
    // The new value is built completely before it is assigned, so both divisions use the sums. An
    // empty shot skips this and stays all zero.
    if (c.pixels > 0) c = {c.pixels, c.x / c.pixels, c.y / c.pixels};
    return c;
}

TEST(DiscRaster, LooksLikeTheTrianglesItReplaces) {
    struct Case {
        float radius;
        Color color;
    };
    const Case cases[] = {{2.5f, {1, 1, 1, 1}},
                          {5, {0.9f, 0.3f, 0.1f, 0.6f}},
                          {8, {0.2f, 0.8f, 1, 0.25f}},
                          {30, {1, 1, 1, 0.8f}},
                          {48, {0.5f, 0.5f, 0.5f, 1}}};
    for (const Case& c : cases) {
        const Vec2 centre{100, 100};
        const DiscShot raster = shootDisc(centre, c.radius, c.color, false);
        const DiscShot triangles = shootDisc(centre, c.radius, c.color, true);
        EXPECT_EQ(raster.discs, 1u) << c.radius << ": copied from a raster";
        EXPECT_EQ(triangles.discs, 0u);
        const Coverage r = coverage(raster), t = coverage(triangles);
        // A full disc covers about 3.14 times the radius squared, so this bound fails for a shot
        // that is empty or mostly missing. Without it two empty shots would agree with each other.
        EXPECT_GT(t.pixels, c.radius * c.radius * 2) << c.radius;
        // As large, and where the disc is: the triangles land up to a pixel up and left of it. A disc
        // a few pixels wide differs by some of its rim's pixels between any two ways of filling it.
        EXPECT_NEAR(r.pixels, t.pixels, std::max(6.f, t.pixels * 0.12f)) << c.radius;
        EXPECT_NEAR(r.x + 0.5f, centre.x, 0.5f) << c.radius;
        EXPECT_NEAR(r.y + 0.5f, 200 - centre.y, 0.5f) << c.radius;
        EXPECT_NEAR(r.x, t.x, 1.25f) << c.radius;
        EXPECT_NEAR(r.y, t.y, 1.25f) << c.radius;
        const Color blended = c.color * Color{1, 1, 1, 1};
        // Ordinary blending over the background: for the second case red is 0.9 × 0.6 + 0.2 × 0.4
        // = 0.62.
        const Color want{blended.r * blended.a + kGrey.r * (1 - blended.a),
                         blended.g * blended.a + kGrey.g * (1 - blended.a),
                         blended.b * blended.a + kGrey.b * (1 - blended.a), 1};
        EXPECT_TRUE(near(raster.pixels[100 * 200 + 100], want, 4 / 255.f)) << c.radius << " at the centre";
    }
}

TEST(DiscRaster, DiscsOfOneSizeInManyColoursShareOneRaster) {
    // A fading particle asks for a new colour every frame; each still lands in its own colour.
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0.2f, 0.4f, 1, 0.25f}, {1, 1, 0, 0.9f}};
    Node root("root");
    // The centres are 40 units apart and each disc is 12 wide, so none overlaps another and each
    // blends with plain grey.
    for (int i = 0; i < 4; ++i)
        root.createChild<DiscNode>(Vec2{30.f + 40.f * static_cast<float>(i), 100}, 6, colours[i], false);
    const DiscShot shot = shootDiscScene(root);
    EXPECT_EQ(shot.discs, 1u);
    for (int i = 0; i < 4; ++i) {
        const Color c = colours[i];
        const Color want{c.r * c.a + kGrey.r * (1 - c.a), c.g * c.a + kGrey.g * (1 - c.a),
                         c.b * c.a + kGrey.b * (1 - c.a), 1};
        EXPECT_TRUE(near(shot.pixels[100 * 200 + 30 + 40 * i], want, 4 / 255.f)) << i;
    }
}

TEST(DiscRaster, AWideDiscIsFilledAsTrianglesAndLooksTheSame) {
    // The limit is inclusive: a disc of exactly kMaxDiameter pixels still gets a raster, and half
    // a unit more radius, one pixel more across, goes to triangles.
    const float radius = DiscCache::kMaxDiameter * 0.5f;
    EXPECT_EQ(shootDisc({100, 100}, radius, {1, 0, 0, 1}, false).discs, 1u) << "the widest raster";
    const DiscShot wide = shootDisc({100, 100}, radius + 0.5f, {1, 0, 0, 1}, false);
    EXPECT_EQ(wide.discs, 0u);
    EXPECT_TRUE(near(wide.pixels[100 * 200 + 100], {1, 0, 0, 1}, 0.01f));
    // This probe and the next lie two pixels inside and outside the nominal rim, to the right of
    // the centre. They stay in row 100 only while the whole part of radius is below 98.
    EXPECT_TRUE(near(wide.pixels[100 * 200 + 100 + static_cast<int>(radius) - 2], {1, 0, 0, 1}, 0.01f));
    EXPECT_TRUE(near(wide.pixels[100 * 200 + 100 + static_cast<int>(radius) + 2], kGrey, 0.01f));
}

TEST(DiscRaster, AParticleLandsWhereItIsInItsFadingColourAndSize) {
    // A single particle whose paired settings hold equal values, so its size and colour can be
    // worked out exactly at any age.
    ParticleSettings s;
    s.burst = 1;
    s.lifetime = {1, 1};
    s.startSize = {20, 20};
    s.endSizeFactor = 0.5f;
    s.startColor = {1, 0.5f, 0, 1};
    s.endColor = {1, 0.5f, 0, 0};
    Node root("root");
    auto* emitter = root.createChild<ParticleEmitterNode>("sparks", s);
    emitter->setLocalPosition({60, 140, 0});  // pixel (60, 60)
    // A step of no time releases the burst without ageing it, so the first shot shows the start
    // colour and size.
    emitter->update(0);
    auto at = [](const DiscShot& shot, int x, int y) {
        return shot.pixels[static_cast<std::size_t>(y) * 200 + x];
    };
    const DiscShot fresh = shootDiscScene(root);
    EXPECT_TRUE(near(at(fresh, 60, 60), {1, 0.5f, 0, 1}, 4 / 255.f));
    EXPECT_TRUE(near(at(fresh, 60 + 8, 60), {1, 0.5f, 0, 1}, 4 / 255.f)) << "inside its 20 units";
    EXPECT_TRUE(near(at(fresh, 60 + 12, 60), kGrey, 0.01f)) << "outside them";
    EXPECT_TRUE(near(at(fresh, 140, 140), kGrey, 0.01f));

    for (int i = 0; i < 30; ++i)
        emitter->update(1.f / 60);  // half its life: half as opaque, three quarters as wide
    const DiscShot half = shootDiscScene(root);
    // Halfway, alpha is 0.5, so red is 0.5 + 0.2 × 0.5 = 0.6. The size is 15, a radius of 7.5,
    // which puts the probe at 6 inside and the one at 9 outside.
    const Color want{0.5f + kGrey.r * 0.5f, 0.25f + kGrey.g * 0.5f, kGrey.b * 0.5f, 1};
    EXPECT_TRUE(near(at(half, 60, 60), want, 6 / 255.f));
    EXPECT_TRUE(near(at(half, 60 + 6, 60), want, 6 / 255.f));
    EXPECT_TRUE(near(at(half, 60 + 9, 60), kGrey, 0.01f));
}

}  // namespace
}  // namespace hexpop
