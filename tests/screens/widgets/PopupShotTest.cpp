// A screenshot of a win-style popup over a game screen: the cover, the framed body, stars and
// buttons, drawn headless. Set HEXPOP_SHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/UiTestScene.h"
#include "screens/widgets/SimplePopup.h"
#include "screens/widgets/UIRate.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

// Fills the canvas with a background, a staggered board of bubbles and a cannon, so that the popup
// has something to darken.
void buildGameBehind(Canvas& canvas) {
    canvas.createChild<Image>("Background", "background_1")->stretch(0, 0, 0, 0);
    const char* colours[] = {"bubble_red",   "bubble_blue", "bubble_orange",
                             "bubble_green", "bubble_cyan", "bubble_purple"};
    // Even rows hold 12 bubbles and odd rows 11, shifted by half a bubble. The last one of an even
    // row is centred at 690 and ends exactly at the screen's edge, 720.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 11 + (row % 2 == 0); ++col) {
            // The colour index is repeatable, so the picture doesn't change between runs: row 1,
            // column 2 gives 19 % 6 = 1, blue.
            auto* b = canvas.createChild<Image>("Bubble", colours[(row * 5 + col * 7) % 6], Vec2{60, 60});
            b->setAnchor({0, 1});
            b->setAnchoredPosition({30 + 60.f * static_cast<float>(col) + (row % 2 ? 30.f : 0.f),
                                    -170 - 52.f * static_cast<float>(row)});
        }
    auto* cannon = canvas.createChild<Image>("Cannon", "cannon_base", Vec2{200, 140});
    cannon->setAnchor({0.5f, 0});
    cannon->setAnchoredPosition({0, 130});
}

// Builds the popup and starts showing it. The caller still has to let its entrance play, and the
// canvas keeps ownership of the returned popup.
SimplePopup& buildWinPopup(Canvas& canvas) {
    auto* popup = canvas.createChild<SimplePopup>("Victory");
    popup->title().setText("Level 12");
    auto* stars = popup->content->createChild<UIRate>("Stars");
    stars->setAnchoredPosition({0, 190});
    stars->buildRow(3, 120, 140, 24);
    popup->txtContent->setAnchoredPosition({0, -20});
    popup->btnYes->setText("Next");
    popup->btnNo->setText("Replay");
    canvas.refreshLayout();
    // Two of three stars are won, so Star0, whose colour is checked later, is a full one.
    stars->SetUp(2, UIRateType::Replace);
    popup->ShowUp("Well played!\nScore 12.345", true);
    return *popup;
}

TEST(PopupShot, AWinPopupOverTheGame) {
    UiTestScene ui;
    buildGameBehind(*ui.canvas);
    SimplePopup& popup = buildWinPopup(*ui.canvas);
    // One second outlasts the popup's entrance, so the picture shows it at rest.
    ui.run(1);
    ASSERT_TRUE(popup.IsActive);

    HeadlessRenderer target(540, 960);
    ASSERT_TRUE(target.ok());
    target.renderer().setArtFolder(fs::path(HEXPOP_SOURCE_ASSETS) / "art");
    ui.canvas->refreshLayout();
    target.drawFrame(*ui.canvas, ui.canvas->camera());

    const char* keep = std::getenv("HEXPOP_SHOT_DIR");
    // The process id in the temporary name keeps test runs going on at the same time from
    // overwriting each other's picture. A picture in the chosen folder is kept, a temporary one
    // removed.
    fs::path file = keep
                        ? fs::path(keep) / "popup.png"
                        : fs::temp_directory_path() / ("hexpop-popup-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(target.savePng(file));
    if (!keep) fs::remove(file);

    // Screen pixels are 0.75 of a design unit; design y is up, screen y down.
    auto at = [&](Vec2 design) {
        // Design (20, 1200) is read at pixel (15, 60).
        return target.pixel(static_cast<int>(design.x * 0.75f), static_cast<int>((1280 - design.y) * 0.75f));
    };
    Color sky = at({20, 1200});
    EXPECT_LT(sky.r + sky.g + sky.b, 0.9f) << "the cover darkens the game";
    Color yes = at(popup.btnYes->position().xy() + Vec2{0, 20});
    EXPECT_GT(yes.g, yes.r) << "the yes button is green";
    Color star = at(popup.content->findDeep("Star0")->position().xy());
    EXPECT_GT(star.r, 0.8f) << "a won star is golden";
    EXPECT_GT(star.g, 0.6f);
    EXPECT_LT(star.b, 0.5f);
}

}  // namespace
}  // namespace hexpop
