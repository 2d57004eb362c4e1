#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextNode.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r, g, b;
};

// The frame the target last drew, read back from its screenshot.
class Shot {
public:
    Shot(HeadlessRenderer& target, const fs::path& file) {
        if (target.savePng(file)) surface_ = IMG_Load(file.string().c_str());
        fs::remove(file);
    }
    ~Shot() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    Pixel at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch +
                        x * surface_->format->BytesPerPixel;
        Uint32 value = 0;
        std::memcpy(&value, p, surface_->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(value, surface_->format, &r, &g, &b);
        return {r, g, b};
    }
    int count(const std::function<bool(Pixel)>& wanted) const {
        int n = 0;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x)
                n += wanted(at(x, y)) ? 1 : 0;
        return n;
    }
    /// Left and right edges of the pixels that are not the black background.
    std::pair<int, int> inkedColumns() const {
        int left = surface_->w, right = -1;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x)
                if (Pixel c = at(x, y); c.r + c.g + c.b > 60) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return {left, right};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class PaintedText : public ::testing::Test {
protected:
    fs::path file(const char* name) const {
        return fs::temp_directory_path() /
               ("hexpop-text-" + std::to_string(::getpid()) + "-" + name + ".png");
    }
    // Design units are twice the target's pixels here, so odd sizes fall between whole pixels.
    HeadlessRenderer target_{360, 640};
    Camera camera_;
    Node root_{"root"};
};

bool closeTo(Pixel c, Pixel want) {
    return std::abs(c.r - want.r) < 40 && std::abs(c.g - want.g) < 40 && std::abs(c.b - want.b) < 40;
}

// A text drawn the same way for a few frames is copied from an image painted in its colours; it must
// show what the tinted white images showed: the fill, the outline and the shadow, each in its colour
// and about as much of each. A fading text is copied from a faded copy of that image, so it fades as
// one picture: the outline does not show through the fill.
TEST_F(PaintedText, SteadyTextKeepsItsColoursWhenPainted) {
    ASSERT_TRUE(target_.ok());
    auto* title = root_.createChild<TextNode>("title", "Level 20", 97);
    title->setLocalPosition({360, 640, 0});
    title->setColor({1, 0, 0, 1});
    title->setOutline(9, Color{0, 0, 1, 1});
    title->setShadow({14, -14}, Color{0, 1, 0, 1});
    const Pixel red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};

    target_.drawFrame(root_, camera_);
    ASSERT_EQ(target_.renderer().cachedTextCount(), 1u) << "a white image, tinted";
    Shot tinted(target_, file("tinted"));
    ASSERT_TRUE(tinted.ok());
    for (int i = 0; i < TextCache::kFramesBeforeExact; ++i)
        target_.drawFrame(root_, camera_);
    ASSERT_EQ(target_.renderer().cachedTextCount(), 2u) << "and now a painted one";
    Shot painted(target_, file("painted"));
    ASSERT_TRUE(painted.ok());

    for (auto [colour, what] : {std::pair{red, "fill"}, {blue, "outline"}, {green, "shadow"}}) {
        // clang 14 cannot capture a structured binding itself.
        auto isColour = [want = colour](Pixel c) { return closeTo(c, want); };
        const int before = tinted.count(isColour), after = painted.count(isColour);
        EXPECT_GT(before, 300) << what;
        EXPECT_NEAR(after, before, before * 0.15) << what;
    }
    EXPECT_GT(painted.count([](Pixel c) { return c.r > 240 && c.g < 16 && c.b < 16; }), 100)
        << "the fill is pure red, not a blend";

    title->setColor({1, 0, 0, 0.5f});
    for (int i = 0; i < 3 * TextCache::kFramesBeforeExact; ++i)
        target_.drawFrame(root_, camera_);
    EXPECT_EQ(target_.renderer().cachedTextCount(), 2u) << "a fading text keeps its painted image";
    Shot fading(target_, file("fading"));
    EXPECT_GT(fading.count([](Pixel c) { return c.r > 100 && c.r < 160 && c.g < 40 && c.b < 30; }), 300)
        << "half the red fill, nothing of the outline under it";
}

// When a painted text changes its size it shows at the new size from the next frame (tinted), and
// once painted at the new size it covers the same columns.
TEST_F(PaintedText, ATextThatChangesSizeShowsAtTheNewSizeAtOnce) {
    ASSERT_TRUE(target_.ok());
    auto* label = root_.createChild<TextNode>("label", "Score 1250", 41);
    label->setLocalPosition({360, 640, 0});
    for (int i = 0; i <= TextCache::kFramesBeforeExact; ++i)
        target_.drawFrame(root_, camera_);
    auto [smallLeft, smallRight] = Shot(target_, file("small")).inkedColumns();
    ASSERT_GT(smallRight, smallLeft);

    label->setFontSize(83);
    target_.drawFrame(root_, camera_);
    auto [left, right] = Shot(target_, file("large")).inkedColumns();
    EXPECT_NEAR(right - left, 2 * (smallRight - smallLeft), 6) << "tinted at the new size";
    for (int i = 0; i < TextCache::kFramesBeforeExact; ++i)
        target_.drawFrame(root_, camera_);
    auto [paintedLeft, paintedRight] = Shot(target_, file("painted")).inkedColumns();
    EXPECT_NEAR(paintedLeft, left, 2);
    EXPECT_NEAR(paintedRight, right, 2);
}

// A text shown for a moment (a score counting up) is never painted, and images not drawn for a
// while are freed, painted ones too.
TEST_F(PaintedText, PassingTextsAreNotPaintedAndUnusedImagesGo) {
    ASSERT_TRUE(target_.ok());
    auto* score = root_.createChild<TextNode>("score", "0", 41);
    score->setLocalPosition({360, 640, 0});
    auto* steady = root_.createChild<TextNode>("steady", "Level 20", 41);
    steady->setLocalPosition({360, 900, 0});
    for (int i = 0; i < 20; ++i) {
        score->setText(std::to_string(i * 10));
        target_.drawFrame(root_, camera_);
    }
    EXPECT_EQ(target_.renderer().cachedTextCount(), 22u) << "20 tinted scores, the steady text twice";
    // A counter that pulses between two sizes passes each again and again but holds neither.
    for (int i = 0; i < 4 * TextCache::kFramesBeforeExact; ++i) {
        score->setFontSize(i % 2 ? 45.f : 41.f);
        target_.drawFrame(root_, camera_);
    }
    EXPECT_EQ(target_.renderer().cachedTextCount(), 23u) << "one more tinted size, nothing painted";
    steady->setActive(false);
    score->setActive(false);
    for (int i = 0; i < 200; ++i)
        target_.drawFrame(root_, camera_);
    EXPECT_EQ(target_.renderer().cachedTextCount(), 0u);
}

}  // namespace
}  // namespace hexpop
