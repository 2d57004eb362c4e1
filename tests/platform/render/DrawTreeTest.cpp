/*
 * Draws small node trees into a Recorder instead of a renderer, then checks which calls arrived,
 * in what order, and with what tint and corners. drawTree does the walking: it combines colours
 * and transforms on the way down, and the nodes turn the result into drawArt, fillTriangles or
 * drawText calls. A new Recorder serves each drawing, since its list of calls only grows.
 */
#include "platform/render/DrawTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/LineNode.h"
#include "platform/render/RectNode.h"
#include "platform/render/SpriteNode.h"
#include "platform/render/TextNode.h"

namespace hexpop {
namespace {

// Records what the tree asks to draw, in order.
struct Recorder : DrawContext {
    // Only art calls fill in the quad; for triangles and text it stays zero.
    struct Call {
        std::string what;
        Color tint;
        Quad quad{};
    };
    std::vector<Call> calls;
    void drawArt(const std::string& key, const Quad& quad, Color tint) override {
        calls.push_back({key, tint, quad});
    }
    // The recorded name carries the number of points, three for each triangle, not the number of
    // triangles.
    void fillTriangles(std::span<const Vec2> points, Color color) override {
        calls.push_back({"triangles:" + std::to_string(points.size()), color});
    }
    void drawText(const std::string& text, const TextStyle&, const Affine&, Color tint) override {
        calls.push_back({"text:" + text, tint});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            out.push_back(c.what);
        return out;
    }
};

// Rotation goes through sines and cosines, so positions are compared with a small tolerance rather
// than exactly.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

// The expected order is a (-1), then b1 and b2 at the default order in the order they were
// created, then c (5), although c was created first. Switching off a node removes its children as
// well.
TEST(DrawTree, ParentsFirstThenSiblingsByDrawOrderKeepingTies) {
    Node root("root");
    root.createChild<SpriteNode>("c", "c")->setDrawOrder(5);
    root.createChild<SpriteNode>("a", "a")->setDrawOrder(-1);
    auto* b1 = root.createChild<SpriteNode>("b1", "b1");
    // A child draws after its parent, even with an order lower than the parent's siblings.
    b1->createChild<SpriteNode>("under b1", "under b1")->setDrawOrder(-100);
    root.createChild<SpriteNode>("b2", "b2");
    auto* hidden = root.createChild<SpriteNode>("hidden", "hidden");
    hidden->createChild<SpriteNode>("hidden child", "hidden child");
    hidden->setActive(false);
    Recorder r;
    drawTree(root, r);
    EXPECT_EQ(r.names(), (std::vector<std::string>{"a", "b1", "under b1", "b2", "c"}));
}

TEST(DrawTree, TintMultipliesDownTheHierarchy) {
    Node root("root");
    root.setColor({1, 0.5f, 1, 0.5f});
    auto* group = root.createChild<Node>("group");
    group->setColor({0.5f, 1, 1, 1});
    auto* sprite = group->createChild<SpriteNode>("s", "s");
    sprite->setColor({1, 1, 0.25f, 0.5f});
    // Zero alpha makes the product zero for everything below, so the child must not be recorded at
    // all.
    auto* faded = root.createChild<Node>("faded");
    faded->setAlpha(0);
    faded->createChild<SpriteNode>("invisible", "invisible");
    Recorder r;
    drawTree(root, r);
    ASSERT_EQ(r.names(), (std::vector<std::string>{"s"}));
    // Per channel: red 1 × 0.5 × 1, green 0.5 × 1 × 1, blue 1 × 1 × 0.25, alpha 0.5 × 1 × 0.5. All
    // factors are powers of two, so the float products are exact and can be compared with
    // equality.
    EXPECT_EQ(r.calls[0].tint, (Color{0.5f, 0.5f, 0.25f, 0.25f}));

    // Drawing a subtree still honours the ancestors' colours and transforms.
    group->setLocalPosition({100, 0, 0});
    Recorder sub;
    drawTree(*sprite, sub);
    ASSERT_EQ(sub.calls.size(), 1u);
    EXPECT_EQ(sub.calls[0].tint, (Color{0.5f, 0.5f, 0.25f, 0.25f}));
    // The group's move to x = 100 counts although the walk starts below it: the sprite's left edge
    // is 50 units left of that.
    EXPECT_NEAR(sub.calls[0].quad.corners[0].x, 50, 1e-3);
}

TEST(SpriteNode, QuadFollowsPivotFlipAndParentTransform) {
    Node root("root");
    root.setLocalPosition({100, 200, 0});
    root.setLocalRotation(90);
    root.setLocalScale(2);
    auto* s = root.createChild<SpriteNode>("s", "ball", Vec2{40, 20});
    s->setPivot({0, 0});
    Recorder r;
    drawTree(root, r);
    ASSERT_EQ(r.calls.size(), 1u);
    // Local (0, 20) top-left → scaled (0, 40) → rotated (-40, 0) → moved (60, 200).
    expectNear(r.calls[0].quad.corners[0], {60, 200});
    // Scaled to (80, 40), rotated to (-40, 80), moved to (60, 280).
    expectNear(r.calls[0].quad.corners[1], {60, 280});   // top-right: local (40, 20)
    expectNear(r.calls[0].quad.corners[3], {100, 200});  // bottom-left: the pivot itself
    // The flip swaps the left and right corners but leaves the sprite on the same rectangle; it
    // does not mirror it about the pivot, which sits at the left edge here.
    s->setFlipX(true);
    Recorder flipped;
    drawTree(root, flipped);
    expectNear(flipped.calls[0].quad.corners[0], {60, 280});
    expectNear(flipped.calls[0].quad.corners[1], {60, 200});
}

TEST(LineNode, StampsItsTextureAlongThePathAndScrolls) {
    LineNode line;
    line.setPoints({{0, 0}, {0, 100}, {50, 100}});  // a corner after 100 units, 150 in all
    line.setWidth(10);
    line.setTextureKey("dot");
    Recorder r;
    drawTree(line, r);
    ASSERT_EQ(r.calls.size(), 15u);  // one 10-unit tile per 10 units
    // Corners 0 and 2 are opposite each other, so their mean is the centre however the tile is
    // turned.
    auto centre = [](const Quad& q) { return (q.corners[0] + q.corners[2]) * 0.5f; };
    expectNear(centre(r.calls[0].quad), {0, 5});
    // The last tile covers 140 to 150 along the path; its middle at 145 is 45 past the corner.
    expectNear(centre(r.calls[14].quad), {45, 100});
    // Past the corner the tile turns with the path: its image x axis points along +x.
    Vec2 along = r.calls[12].quad.corners[1] - r.calls[12].quad.corners[0];
    expectNear(along, {10, 0});

    // Lowering the offset by a quarter moves every dot a quarter tile towards the end.
    line.setTextureOffset(-0.25f);
    Recorder moved;
    drawTree(line, moved);
    ASSERT_FALSE(moved.calls.empty());
    // A quarter of a 10-unit tile is 2.5, so the first centre moves from 5 to 7.5.
    expectNear(centre(moved.calls[0].quad), {0, 7.5f});
    // Whole repetitions change nothing.
    line.setTextureOffset(-1000.25f);
    Recorder wrapped;
    drawTree(line, wrapped);
    expectNear(centre(wrapped.calls[0].quad), {0, 7.5f});
}

TEST(LineNode, UprightTilesKeepTheirPlacesAlongThePathButNotItsTurns) {
    Node root("root");
    root.setLocalScale(2);
    auto* line = root.createChild<LineNode>();
    line->setPoints({{0, 0}, {0, 100}, {50, 100}});
    line->setWidth(10);
    line->setTextureKey("dot");
    Recorder turned;
    drawTree(root, turned);
    line->setUprightTiles(true);
    Recorder upright;
    drawTree(root, upright);
    // A fatal check, because the loop uses the same index in both lists.
    ASSERT_EQ(upright.calls.size(), turned.calls.size());
    auto centre = [](const Quad& q) { return (q.corners[0] + q.corners[2]) * 0.5f; };
    for (std::size_t i = 0; i < upright.calls.size(); ++i) {
        SCOPED_TRACE(i);
        const Quad& q = upright.calls[i].quad;
        expectNear(centre(q), centre(turned.calls[i].quad));
        // Top-left, top-right, bottom-right, bottom-left, 20 units a side at the parent's scale.
        expectNear(q.corners[1] - q.corners[0], {20, 0});
        // Down the image is negative y, as world y points up.
        expectNear(q.corners[3] - q.corners[0], {0, -20});
    }
}

TEST(LineNode, WithoutTextureIsASolidBandPerSegment) {
    LineNode line;
    line.setPoints({{0, 0}, {10, 0}, {10, 10}});
    line.setColor({1, 0, 0, 1});
    Recorder r;
    drawTree(line, r);
    // Two segments of two triangles each make 12 points, handed over in a single call.
    EXPECT_EQ(r.names(), (std::vector<std::string>{"triangles:12"}));
    EXPECT_EQ(r.calls[0].tint, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(line.length(), 20);
}

// A rectangle without width and a text without letters make no call at all, so only the last two
// nodes show up. The rounded one counts (6 + 4 × 8) × 3 = 114 points.
TEST(RectAndText, DrawNothingWhenEmpty) {
    Node root;
    root.createChild<RectNode>("zero", Vec2{0, 10});
    root.createChild<TextNode>("blank", "");
    root.createChild<RectNode>("rounded", Vec2{100, 50})->setCornerRadius(10);
    root.createChild<TextNode>("label", "Score");
    Recorder r;
    drawTree(root, r);
    // Rounded: three rectangles (6 triangles) and four quarter discs of 8 triangles.
    EXPECT_EQ(r.names(), (std::vector<std::string>{"triangles:114", "text:Score"}));
}

}  // namespace
}  // namespace hexpop
