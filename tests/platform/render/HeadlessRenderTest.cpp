#include "platform/render/HeadlessRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include <cstring>
#include <fstream>

#include "platform/Resources.h"
#include "platform/render/ArtCache.h"
#include "platform/render/RectNode.h"
#include "platform/render/SpriteNode.h"
#include "platform/render/TextNode.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

// Top-left quarter red, top-right blue, bottom half green: shows orientation and flips.
constexpr const char* kQuartersSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 2 2">
<rect x="0" y="0" width="1" height="1" fill="#ff0000"/>
<rect x="1" y="0" width="1" height="1" fill="#0000ff"/>
<rect x="0" y="1" width="2" height="1" fill="#00ff00"/>
</svg>)";
// A plus sign: it looks the same turned by a quarter.
constexpr const char* kPlusSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">
<rect x="8" y="0" width="4" height="20" fill="#ffffff"/><rect x="0" y="8" width="20" height="4" fill="#ffffff"/>
</svg>)";
constexpr const char* kWhiteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">
<rect width="8" height="8" fill="#ffffff"/></svg>)";

struct Rgb {
    int r, g, b;
};

class HeadlessRender : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hexpop-render-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "art");
        std::ofstream(dir_ / "art" / "quarters.svg") << kQuartersSvg;
        std::ofstream(dir_ / "art" / "white.svg") << kWhiteSvg;
        std::ofstream(dir_ / "art" / "plus.svg") << kPlusSvg;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A yellow band along the bottom, the quarters sprite in the middle, a green-tinted white square
    // at (150, 1000) and a white title near the top.
    void buildScene() {
        auto* band = root_.createChild<RectNode>("band", Vec2{720, 300});
        band->setPivot({0, 0});
        band->setColor({1, 1, 0, 1});
        auto* quarters = root_.createChild<SpriteNode>("quarters", "quarters", Vec2{200, 200});
        quarters->setLocalPosition({360, 640, 0});
        auto* tinted = root_.createChild<Node>("tinted");
        tinted->setColor({0, 1, 0, 1});
        auto* square = tinted->createChild<SpriteNode>("square", "white", Vec2{100, 100});
        square->setLocalPosition({150, 1000, 0});
        auto* title = root_.createChild<TextNode>("title", "HexPop", 80);
        title->setLocalPosition({360, 1180, 0});
        title->setOutline(4, Color::black());
    }

    fs::path dir_;
    Node root_{"root"};
};

// Reads a PNG back and answers colours at pixels, as a screenshot viewer would.
class Png {
public:
    explicit Png(const fs::path& path) : surface_(IMG_Load(path.string().c_str())) {}
    ~Png() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch +
                        x * surface_->format->BytesPerPixel;
        Uint32 value = 0;
        std::memcpy(&value, p, surface_->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(value, surface_->format, &r, &g, &b);
        return {r, g, b};
    }

private:
    SDL_Surface* surface_;
};

void expectColor(const Png& png, int x, int y, Rgb want, const char* where) {
    Rgb got = png.at(x, y);
    EXPECT_NEAR(got.r, want.r, 8) << where << " at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, 8) << where << " at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, 8) << where << " at " << x << "," << y;
}

int brightPixels(const Png& png, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgb c = png.at(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++n;
        }
    return n;
}

TEST_F(HeadlessRender, DrawsRectSpriteTintAndTextWhereTheyBelong) {
    buildScene();
    HeadlessRenderer target(720, 1280);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(dir_ / "art");
    Camera camera;
    target.drawFrame(root_, camera, Color::rgb(40, 40, 40));
    fs::path file = dir_ / "shot.png";
    ASSERT_TRUE(target.savePng(file));

    Png png(file);
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width(), 720);
    ASSERT_EQ(png.height(), 1280);
    expectColor(png, 10, 640, {40, 40, 40}, "background");
    expectColor(png, 100, 1200, {255, 255, 0}, "band");
    // The quarters sprite spans x 260..460 and y 540..740 on screen (design y is up, screen y down).
    expectColor(png, 300, 580, {255, 0, 0}, "top-left quarter");
    expectColor(png, 420, 580, {0, 0, 255}, "top-right quarter");
    expectColor(png, 360, 700, {0, 255, 0}, "bottom half");
    expectColor(png, 250, 640, {40, 40, 40}, "just left of the sprite");
    expectColor(png, 150, 280, {0, 255, 0}, "white art tinted by its parent");
    EXPECT_GT(brightPixels(png, 160, 40, 560, 160), 500) << "the title's letters";
    expectColor(png, 360, 300, {40, 40, 40}, "below the title");
}

TEST_F(HeadlessRender, LetterboxesAndScalesToTheTargetsPixels) {
    buildScene();
    root_.findChild("quarters")->setLocalScale({-1, 1});  // a mirrored sprite swaps its red and blue
    // renderToPng finds art through the shared resources, as the game does.
    fs::path savedRoot = Resources::shared().root();
    Resources::shared().setRoot(dir_);
    Camera camera;
    fs::path wide = dir_ / "wide.png";
    ASSERT_TRUE(renderToPng(root_, camera, 1280, 720, wide, Color::rgb(40, 40, 40)));
    EXPECT_EQ(camera.screenWidth(), 1280);
    Png png(wide);
    ASSERT_TRUE(png.ok());
    // Frame 405 × 720 px at x 437.5; the sprite's centre at (640, 360), 112.5 px wide.
    expectColor(png, 100, 360, {0, 0, 0}, "left bar");
    expectColor(png, 1200, 360, {0, 0, 0}, "right bar");
    expectColor(png, 600, 330, {0, 0, 255}, "mirrored top-left quarter");
    expectColor(png, 680, 330, {255, 0, 0}, "mirrored top-right quarter");

    fs::path hidpi = dir_ / "hidpi.png";
    ASSERT_TRUE(renderToPng(root_, camera, 1440, 2560, hidpi, Color::rgb(40, 40, 40)));
    Resources::shared().setRoot(savedRoot);
    Png big(hidpi);
    ASSERT_TRUE(big.ok());
    expectColor(big, 840, 1160, {255, 0, 0}, "top-right quarter at twice the pixels");
    expectColor(big, 300, 560, {0, 255, 0}, "tinted square at twice the pixels");
}

TEST_F(HeadlessRender, ArtFollowsTheAssetsFolderChosenAfterTheRendererWasMade) {
    buildScene();
    fs::path savedRoot = Resources::shared().root();
    Resources::shared().setRoot(dir_ / "elsewhere");
    HeadlessRenderer target(720, 1280);
    ASSERT_TRUE(target.ok());
    Camera camera;
    target.drawFrame(root_, camera, Color::rgb(40, 40, 40));
    const Color before = target.pixel(300, 580);
    Resources::shared().setRoot(dir_);
    target.drawFrame(root_, camera, Color::rgb(40, 40, 40));
    const Color after = target.pixel(300, 580);
    Resources::shared().setRoot(savedRoot);
    auto near = [](Color c, Color expected) {
        return std::abs(c.r - expected.r) < 0.02f && std::abs(c.g - expected.g) < 0.02f &&
               std::abs(c.b - expected.b) < 0.02f;
    };
    EXPECT_TRUE(near(before, Color::rgb(40, 40, 40))) << "no art where the folder was";
    EXPECT_TRUE(near(after, Color::rgb(255, 0, 0)))
        << "the sprite's top-left quarter, once the folder is chosen";
}

// A drawable keeps a note of where the renderer found its art: the note must follow the drawable's
// key, and one renderer's note must not be taken by another renderer with other art.
TEST_F(HeadlessRender, ADrawablesArtFollowsItsKeyInEveryRendererThatDrawsIt) {
    // The second folder has the two pictures the other way round.
    fs::create_directories(dir_ / "swapped" / "art");
    std::ofstream(dir_ / "swapped" / "art" / "quarters.svg") << kWhiteSvg;
    std::ofstream(dir_ / "swapped" / "art" / "white.svg") << kQuartersSvg;
    const Color red = Color::rgb(255, 0, 0), white = Color::rgb(255, 255, 255);
    auto near = [](Color c, Color expected) {
        return std::abs(c.r - expected.r) < 0.05f && std::abs(c.g - expected.g) < 0.05f &&
               std::abs(c.b - expected.b) < 0.05f;
    };
    for (const bool ui : {false, true}) {
        SCOPED_TRACE(ui ? "an image" : "a sprite");
        Node root{"root"};
        SpriteNode* sprite = nullptr;
        Image* image = nullptr;
        if (ui)
            image = root.createChild<Image>("image", "quarters", Vec2{200, 200});
        else
            sprite = root.createChild<SpriteNode>("sprite", "quarters", Vec2{200, 200});
        Node& drawn = ui ? static_cast<Node&>(*image) : static_cast<Node&>(*sprite);
        drawn.setLocalPosition({360, 640, 0});
        HeadlessRenderer first(720, 1280), second(720, 1280);
        ASSERT_TRUE(first.ok() && second.ok());
        first.renderer().setArtFolder(dir_ / "art");
        second.renderer().setArtFolder(dir_ / "swapped" / "art");
        Camera camera;
        for (int round = 0; round < 2; ++round) {
            first.drawFrame(root, camera);
            second.drawFrame(root, camera);
            EXPECT_TRUE(near(first.pixel(300, 580), red)) << "round " << round;
            EXPECT_TRUE(near(second.pixel(300, 580), white)) << "round " << round;
        }
        if (ui)
            image->setArtKey("white");
        else
            sprite->setArtKey("white");
        // The renderer that drew last first: its note is the one left.
        second.drawFrame(root, camera);
        first.drawFrame(root, camera);
        EXPECT_TRUE(near(second.pixel(300, 580), red)) << "the new key's art";
        EXPECT_TRUE(near(first.pixel(300, 580), white)) << "the new key's art";
        second.renderer().setArtFolder(dir_ / "art");
        second.drawFrame(root, camera);
        EXPECT_TRUE(near(second.pixel(300, 580), white)) << "the art of the folder chosen since";
    }
}

TEST(TextMeasure, GrowsWithTextAndLinesAndMatchesAcrossPixelScales) {
    HeadlessRenderer small(360, 640), large(1440, 2560);
    ASSERT_TRUE(small.ok() && large.ok());
    TextStyle style;
    style.fontSize = 40;
    Vec2 word = small.renderer().measureText("Level", style);
    Vec2 longer = small.renderer().measureText("Level 12", style);
    Vec2 twoLines = small.renderer().measureText("Level\n12", style);
    EXPECT_GT(word.x, 40);
    EXPECT_GT(longer.x, word.x);
    EXPECT_NEAR(twoLines.x, word.x, 1e-3);
    EXPECT_GT(twoLines.y, word.y * 1.8f);
    // Design units do not depend on the pixels behind them (up to hinting).
    EXPECT_NEAR(large.renderer().measureText("Level 12", style).x, longer.x, longer.x * 0.08f);
    EXPECT_EQ(small.renderer().measureText("", style), Vec2{});
}

TEST_F(HeadlessRender, CachesRastersPerPixelSizeAndDropsUnusedOnes) {
    auto* a = root_.createChild<SpriteNode>("a", "white", Vec2{100, 100});
    root_.createChild<SpriteNode>("b", "white", Vec2{100, 100});
    root_.createChild<SpriteNode>("missing", "no-such-art", Vec2{100, 100});
    HeadlessRenderer target(360, 640);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(dir_ / "art");
    Camera camera;
    target.drawFrame(root_, camera);
    EXPECT_EQ(target.renderer().cachedArtCount(), 1u) << "two sprites of one size share a raster";
    a->setSize({300, 300});
    target.drawFrame(root_, camera);
    EXPECT_EQ(target.renderer().cachedArtCount(), 2u);
    a->setActive(false);
    for (int i = 0; i < 200; ++i)
        target.drawFrame(root_, camera);
    EXPECT_EQ(target.renderer().cachedArtCount(), 1u) << "the big raster was not drawn for a while";
}

// The white square is 101 units (50.5 px) wide: a raster of its own size comes once that size was
// drawn a few frames, and so does the turned one; a size that changes every frame is drawn from the
// shared rasters rounded up to a few sizes per octave.
TEST_F(HeadlessRender, APictureThatKeepsItsSizeGetsARasterOfExactlyThatSize) {
    auto* square = root_.createChild<SpriteNode>("square", "white", Vec2{101, 101});
    square->setLocalPosition({200.3f, 640, 0});
    auto* turned = root_.createChild<SpriteNode>("turned", "white", Vec2{101, 101});
    turned->setLocalPosition({500, 900, 0});
    turned->setLocalRotation(20);
    HeadlessRenderer target(360, 640);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(dir_ / "art");
    Camera camera;
    auto drawn = [&](const char* when) {
        EXPECT_GT(target.pixel(100, 320).r, 0.95f) << "the square's middle, " << when;
        EXPECT_LT(target.pixel(70, 320).r, 0.2f) << "left of the square, " << when;
        EXPECT_LT(target.pixel(130, 320).r, 0.2f) << "right of the square, " << when;
        EXPECT_GT(target.pixel(250, 190).r, 0.95f) << "the turned square's middle, " << when;
    };
    target.drawFrame(root_, camera, Color::rgb(40, 40, 40));
    EXPECT_EQ(target.renderer().cachedArtCount(), 1u)
        << "the upright one is rasterized at its exact size at once";
    drawn("at first");
    for (int i = 1; i < ArtCache::kFramesBeforeExact; ++i)
        target.drawFrame(root_, camera, Color::rgb(40, 40, 40));
    EXPECT_EQ(target.renderer().cachedArtCount(), 2u) << "the turned one gets a raster of its own";
    drawn("from its own raster");

    // 130 to 159 px wide, 1.25 px more every frame: the rounded-up sizes 136, 144, 152 and 160 only.
    for (int i = 0; i < 24; ++i) {
        square->setSize({260.f + 2.5f * static_cast<float>(i), 60});
        target.drawFrame(root_, camera, Color::rgb(40, 40, 40));
    }
    EXPECT_EQ(target.renderer().cachedArtCount(), 6u) << "a few rounded-up rasters, not one a frame";

    // Pulsing between two sizes it holds neither: no raster of either's exact size, however often
    // it passes them; held for a few frames, one of them gets its own.
    for (int i = 0; i < 4 * ArtCache::kFramesBeforeExact; ++i) {
        square->setSize(i % 2 ? Vec2{181, 181} : Vec2{171, 171});
        target.drawFrame(root_, camera, Color::rgb(40, 40, 40));
    }
    const std::size_t pulsed = target.renderer().cachedArtCount();
    EXPECT_LE(pulsed, 8u) << "at most the two rounded-up sizes more";
    for (int i = 0; i < ArtCache::kFramesBeforeExact; ++i)
        target.drawFrame(root_, camera, Color::rgb(40, 40, 40));
    EXPECT_EQ(target.renderer().cachedArtCount(), pulsed + 1) << "held, it is rasterized exactly";
}

// A picture that looks the same turned by a quarter, spinning: drawn turned by 100 degrees it shows
// what the same picture without that knowledge shows turned by 10, fading it halves it, and a whole
// turn in steps of a degree leaves one raster for each of a quarter's steps, which the next turn
// copies, also after it was hidden for a few seconds. A large one, whose rasters would take too many
// megabytes, is turned every frame instead.
TEST_F(HeadlessRender, ASymmetricPictureThatSpinsIsDrawnFromAFewRasters) {
    struct Case {
        float size;  ///< design units; the target shows half as many pixels
        std::size_t mostRasters;
        float worstEdge;
        int degreesAFrame;
        bool turnsKept;
    };
    for (const Case c : {Case{100, 112, 0.35f, 1, true}, Case{300, 3, 0.9f, 10, false}}) {
        SCOPED_TRACE(c.size);
        root_.destroyChildren();
        auto* plus = root_.createChild<Image>("plus", "plus", Vec2{c.size, c.size});
        plus->setPivot({0.5f, 0.5f});
        plus->setTurnSymmetry(90);
        plus->setLocalPosition({360, 640, 0});
        auto* plain = root_.createChild<SpriteNode>("plain", "plus", Vec2{c.size, c.size});
        plain->setLocalPosition({360, 640, 0});
        HeadlessRenderer target(360, 640);
        ASSERT_TRUE(target.ok());
        target.renderer().setArtFolder(dir_ / "art");
        Camera camera;
        const int half = static_cast<int>(c.size * 0.3f);
        auto picture = [&] {
            std::vector<float> red;
            for (int y = 320 - half; y < 320 + half; y += 2)
                for (int x = 180 - half; x < 180 + half; x += 2)
                    red.push_back(target.pixel(x, y).r);
            return red;
        };
        auto draw = [&](Node& shown, Node& hidden, float degrees, float alpha = 1) {
            shown.setActive(true);
            hidden.setActive(false);
            shown.setLocalRotation(degrees);
            shown.setColor({1, 1, 1, alpha});
            target.drawFrame(root_, camera);
            return picture();
        };
        const std::vector<float> symmetric = draw(*plus, *plain, 100), turned = draw(*plain, *plus, 10);
        float worst = 0;
        for (std::size_t i = 0; i < turned.size(); ++i)
            worst = std::max(worst, std::abs(symmetric[i] - turned[i]));
        EXPECT_LT(worst, c.worstEdge) << "at most an edge pixel apart";

        const std::vector<float> faded = draw(*plus, *plain, 100, 0.5f);
        EXPECT_NEAR(*std::max_element(faded.begin(), faded.end()), 0.5f, 0.06f) << "the middle half bright";

        // The plain picture's rasters go before the count is taken: it is not drawn for the while.
        for (int degrees = 0; degrees < 360; degrees += c.degreesAFrame)
            draw(*plus, *plain, static_cast<float>(degrees));
        const std::size_t afterOneTurn = target.renderer().cachedArtCount();
        EXPECT_LE(afterOneTurn, c.mostRasters);
        for (int degrees = 360; degrees < 720; degrees += c.degreesAFrame)
            draw(*plus, *plain, static_cast<float>(degrees));
        EXPECT_EQ(target.renderer().cachedArtCount(), afterOneTurn)
            << "the second turn is copied, not turned";
        if (!c.turnsKept) continue;
        // Hidden for four seconds, as a glow fades out and in again.
        plus->setActive(false);
        for (int i = 0; i < 240; ++i)
            target.drawFrame(root_, camera);
        const std::size_t hidden = target.renderer().cachedArtCount();
        EXPECT_GE(hidden, afterOneTurn - 2) << "its turns are kept";
        for (int degrees = 0; degrees < 360; degrees += c.degreesAFrame)
            draw(*plus, *plain, static_cast<float>(degrees));
        EXPECT_LE(target.renderer().cachedArtCount(), hidden + 1)
            << "shown again, its turns are copied (only its upright raster is made again)";
    }
}

TEST_F(HeadlessRender, AScrollViewShowsItsContentOnlyInsideItself) {
    // A 400 × 400 view in the middle; a white 700-unit square in it spills far past its edges.
    auto* view = root_.createChild<ScrollView>("View", Vec2{400, 400});
    view->setLocalPosition({360, 640, 0});
    view->setUnrestricted(true);
    auto* square = view->content().createChild<SpriteNode>("big", "white", Vec2{700, 700});
    square->setLocalPosition({0, -200, 0});
    HeadlessRenderer target(720, 1280);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(dir_ / "art");
    Camera camera;
    target.drawFrame(root_, camera, Color::rgb(40, 40, 40));
    fs::path file = dir_ / "clip.png";
    ASSERT_TRUE(target.savePng(file));
    Png png(file);
    ASSERT_TRUE(png.ok());
    expectColor(png, 360, 640, {255, 255, 255}, "inside the view");
    expectColor(png, 165, 450, {255, 255, 255}, "just inside the top-left corner");
    expectColor(png, 150, 640, {40, 40, 40}, "left of the view");
    expectColor(png, 360, 860, {40, 40, 40}, "below the view");
    // Drawing after the view is not clipped.
    auto* after = root_.createChild<SpriteNode>("after", "white", Vec2{50, 50});
    after->setLocalPosition({60, 60, 0});
    target.drawFrame(root_, camera, Color::rgb(40, 40, 40));
    ASSERT_TRUE(target.savePng(file));
    Png again(file);
    expectColor(again, 60, 1220, {255, 255, 255}, "a sprite drawn after the view");
}

}  // namespace
}  // namespace hexpop

namespace hexpop {
namespace {

bool samePixels(HeadlessRenderer& a, HeadlessRenderer& b, std::string& where) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color p = a.pixel(x, y), q = b.pixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) {
                where = std::to_string(x) + "," + std::to_string(y);
                return false;
            }
        }
    return true;
}

// On the software renderer the renderer blends its copies and fills itself; the picture must be
// what SDL draws when it draws them all: the same colours in the same places, but for rounding and
// the odd edge pixel of a stretched copy or a fill between pixels.
TEST_F(HeadlessRender, BlendingItselfDrawsWhatTheSoftwareRendererDraws) {
    buildScene();
    root_.findChild("quarters")->setLocalRotation(20);
    auto* faded = root_.createChild<SpriteNode>("faded", "quarters", Vec2{150, 150});
    faded->setLocalPosition({560, 380, 0});
    faded->setColor({1, 1, 1, 0.4f});
    Camera camera;
    HeadlessRenderer own(360, 640), sdl(360, 640);
    own.renderer().setArtFolder(dir_ / "art");
    sdl.renderer().setArtFolder(dir_ / "art");
    sdl.renderer().setTargetSurface({});
    // The first frames draw stretched shared rasters, later ones rasters of exactly their size.
    for (int frame = 0; frame <= ArtCache::kFramesBeforeExact; frame += ArtCache::kFramesBeforeExact) {
        SCOPED_TRACE(frame == 0 ? "shared rasters" : "exact rasters");
        for (int i = 0; i < std::max(1, ArtCache::kFramesBeforeExact); ++i) {
            own.renderer().invalidate();
            sdl.renderer().invalidate();
            own.drawFrame(root_, camera, Color::rgb(40, 40, 40));
            sdl.drawFrame(root_, camera, Color::rgb(40, 40, 40));
        }
        int differing = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) {
                const Color p = own.pixel(x, y), q = sdl.pixel(x, y);
                if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 3.f / 255)
                    ++differing;
            }
        EXPECT_LT(differing, own.width() * own.height() / 100);
    }
}

// A frame drawn over the last one, boxes only, must show exactly what a frame drawn whole shows:
// the picture left behind where something moved away, faded or went, and nothing drawn twice. Each
// change comes once straight after the last, and once after the scene stood still long enough for
// its bottom draws to be kept in the static layer and its steady pictures to get rasters of their
// own. The whole picture is drawn in step on a second target, whole every frame, so that both have
// the same rasters.
TEST_F(HeadlessRender, ASubtreeIsPassedByOnlyWhereItsReachCannotShow) {
    // A group that promises to draw within 50 of its units (100 px at its scale of 2), with a square
    // at its rim and one far outside the promise: the second shows whether the group was walked.
    auto* group = root_.createChild<Node>("group");
    group->setLocalScale(2);
    group->setDrawReach(50);
    group->createChild<SpriteNode>("rim", "white", Vec2{20, 20})->setLocalPosition({40, 0, 0});
    group->createChild<SpriteNode>("beyond", "white", Vec2{20, 20})->setLocalPosition({150, 0, 0});
    HeadlessRenderer target(720, 1280);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(dir_ / "art");
    Camera camera;
    auto white = [&](int x) { return target.pixel(x, 640).r > 0.9f; };
    // The reach overlaps the view by 4 px: the rim's square shows there, and so does the other.
    group->setLocalPosition({-96, 640, 0});
    target.drawFrame(root_, camera);
    EXPECT_TRUE(white(1));
    EXPECT_TRUE(white(204));
    // 4 px further out than it reaches, the group is not drawn at all.
    group->setLocalPosition({-104, 640, 0});
    target.drawFrame(root_, camera);
    EXPECT_FALSE(white(196));
    EXPECT_FALSE(white(1));
}

TEST_F(HeadlessRender, RedrawingOnlyTheChangesGivesTheWholePicture) {
    for (bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "over a settled layer" : "straight after each other");
        root_.destroyChildren();
        buildScene();
        auto* square = root_.findChild("tinted")->findChild("square");
        auto* quarters = root_.findChild("quarters");
        Camera camera;
        HeadlessRenderer partial(360, 640), whole(360, 640);
        partial.renderer().setArtFolder(dir_ / "art");
        whole.renderer().setArtFolder(dir_ / "art");
        auto drawBoth = [&](Color background = Color::rgb(40, 40, 40)) {
            partial.drawFrame(root_, camera, background);
            whole.renderer().invalidate();
            whole.drawFrame(root_, camera, background);
        };
        drawBoth();
        EXPECT_TRUE(partial.renderer().lastChange().isWhole()) << "the first frame";
        drawBoth();
        EXPECT_TRUE(partial.renderer().lastChange().unchanged()) << "nothing moved";

        struct Step {
            const char* what;
            std::function<void()> change;
        };
        const Step steps[] = {
            {"a sprite moved",
             [&] {
                 square->setLocalPosition({500, 300, 0});
             }},
            {"a sprite turned and faded",
             [&] {
                 quarters->setLocalRotation(30);
                 quarters->setColor({1, 1, 1, 0.5f});
             }},
            {"a small sprite turned", [&] { square->setLocalRotation(15); }},
            {"a sprite went", [&] { square->setActive(false); }},
            {"the bottom draw changed colour",
             [&] {
                 root_.findChild("band")->setColor({0, 1, 1, 1});
             }},
            {"draw order swapped",
             [&] {
                 quarters->setLocalPosition({360, 200, 0});
                 root_.findChild("band")->setDrawOrder(5);
             }},
        };
        for (const Step& step : steps) {
            if (settled) {
                for (std::size_t i = 0;
                     i <= std::max<std::size_t>(StaticLayer::kSteadyFrames, ArtCache::kFramesBeforeExact);
                     ++i)
                    drawBoth();
                EXPECT_GT(partial.renderer().layeredDrawCount(), 0u) << step.what;
            }
            step.change();
            drawBoth();
            EXPECT_FALSE(partial.renderer().lastChange().unchanged()) << step.what;
            std::string where;
            EXPECT_TRUE(samePixels(partial, whole, where)) << step.what << ": differs at " << where;
        }
        // A picture turned anew every frame is drawn from a texture of that frame alone; another
        // frame's may take the same address, and these turns cover the same box, yet each frame
        // shows its own turn.
        quarters->setColor({1, 1, 1, 1});
        quarters->setLocalScale(0.4f);
        quarters->setLocalPosition({360, 640, 0});
        for (float degrees : {20.f, 70.f, 110.f, 160.f}) {
            quarters->setLocalRotation(degrees);
            drawBoth();
            std::string where;
            EXPECT_TRUE(samePixels(partial, whole, where))
                << "turned " << degrees << "°: differs at " << where;
        }
        // A new background colour is a change of every pixel.
        drawBoth(Color::rgb(90, 40, 40));
        EXPECT_TRUE(partial.renderer().lastChange().isWhole());
    }
}

// A scene's first frame may have its pictures rasterized together on several threads first. It must
// show exactly what the frame drawn alone shows, with the same rasters kept: when the walk that
// prepared them saw the frame as it is drawn, and when the pictures changed size in between (what
// was prepared for them then goes unused).
TEST_F(HeadlessRender, ArtPreparedOnThreadsDrawsTheSamePicture) {
    struct Case {
        const char* what;
        bool changed;
    };
    for (const Case c : {Case{"prepared as drawn", false}, Case{"changed after preparing", true}}) {
        SCOPED_TRACE(c.what);
        root_.destroyChildren();
        buildScene();
        auto* quarters = static_cast<SpriteNode*>(root_.findChild("quarters"));
        quarters->setLocalRotation(20);
        auto* stretched = root_.createChild<SpriteNode>("stretched", "quarters", Vec2{300, 90});
        stretched->setLocalPosition({360, 300, 0});
        auto* small = root_.createChild<SpriteNode>("small", "white", Vec2{30, 30});
        small->setLocalPosition({600, 1000, 0});
        auto* plus = root_.createChild<Image>("plus", "plus", Vec2{120, 120});
        plus->setTurnSymmetry(90);
        plus->setLocalRotation(33);
        plus->setLocalPosition({560, 640, 0});
        root_.createChild<SpriteNode>("missing", "no-such-art", Vec2{100, 100});
        HeadlessRenderer prepared(360, 640), alone(360, 640);
        ASSERT_TRUE(prepared.ok() && alone.ok());
        prepared.renderer().setArtFolder(dir_ / "art");
        alone.renderer().setArtFolder(dir_ / "art");
        Camera camera;
        const Color background = Color::rgb(40, 40, 40);
        prepared.renderer().prepareArt([&] {
            prepared.renderer().beginFrame(background);
            prepared.renderer().draw(root_, camera);
        });
        if (c.changed) {
            quarters->setSize({260, 260});
            stretched->setSize({280, 120});
            plus->setSize({150, 150});
        }
        for (int frame = 0; frame < 2; ++frame) {
            prepared.drawFrame(root_, camera, background);
            alone.drawFrame(root_, camera, background);
            int differing = 0;
            for (int y = 0; y < alone.height(); ++y)
                for (int x = 0; x < alone.width(); ++x) {
                    const Color p = prepared.pixel(x, y), q = alone.pixel(x, y);
                    if (p.r != q.r || p.g != q.g || p.b != q.b) ++differing;
                }
            EXPECT_EQ(differing, 0) << "frame " << frame;
            EXPECT_EQ(prepared.renderer().cachedArtCount(), alone.renderer().cachedArtCount())
                << "frame " << frame;
        }
        EXPECT_GT(prepared.pixel(180, 320).r + prepared.pixel(180, 320).g + prepared.pixel(180, 320).b, 0.5f)
            << "the quarters are drawn";
    }
}

}  // namespace
}  // namespace hexpop
