#include "platform/render/Camera.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

TEST(Letterbox, FitsThePortraitFrameIntoAnyWindow) {
    struct Case {
        int w, h;
        float scale;
        PixelRect viewport;
    };
    const Case cases[] = {
        {720, 1280, 1, {0, 0, 720, 1280}},
        {1440, 2560, 2, {0, 0, 1440, 2560}},                 // HiDPI: twice the pixels
        {1920, 1080, 0.84375f, {656.25f, 0, 607.5f, 1080}},  // landscape: bars left and right
        {720, 1600, 1, {0, 160, 720, 1280}},                 // taller phone: bars top and bottom
        {1080, 1920, 1.5f, {0, 0, 1080, 1920}},
    };
    for (const Case& c : cases) {
        Letterbox box(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.viewport().x, c.viewport.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.viewport().y, c.viewport.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.viewport().w, c.viewport.w) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.viewport().h, c.viewport.h) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, DesignOriginIsTheFrameBottomLeftWithYUp) {
    Letterbox box(1920, 1080);
    Vec2 bottomLeft = box.designToScreen({0, 0});
    EXPECT_FLOAT_EQ(bottomLeft.x, 656.25f);
    EXPECT_FLOAT_EQ(bottomLeft.y, 1080);
    Vec2 topRight = box.designToScreen({720, 1280});
    EXPECT_FLOAT_EQ(topRight.x, 656.25f + 607.5f);
    EXPECT_FLOAT_EQ(topRight.y, 0);
    // A click in the left bar lies outside the frame, at a negative design x.
    EXPECT_LT(box.screenToDesign({100, 540}).x, 0);
}

TEST(Camera, ConvertsBetweenScreenAndWorldBothWays) {
    Camera camera;
    camera.setScreenSize(1080, 2400);  // 1.5 px per unit, bars of 240 px above and below
    camera.setPosition({360, 2000});   // looking higher up the world
    Vec2 centre = camera.worldToScreen({360, 2000});
    EXPECT_FLOAT_EQ(centre.x, 540);
    EXPECT_FLOAT_EQ(centre.y, 1200);
    Vec2 above = camera.worldToScreen({360, 2100});  // 100 units up is 150 px up the screen
    EXPECT_FLOAT_EQ(above.y, 1050);
    for (Vec2 world : {Vec2{0, 1360}, Vec2{720, 2640}, Vec2{123.5f, 1999}}) {
        Vec2 back = camera.screenToWorld(camera.worldToScreen(world));
        EXPECT_NEAR(back.x, world.x, 1e-3) << world.x;
        EXPECT_NEAR(back.y, world.y, 1e-3) << world.y;
    }
    // The default position makes world and design coordinates the same.
    Camera ui;
    EXPECT_EQ(ui.designToWorld({10, 20}), (Vec2{10, 20}));
}

}  // namespace
}  // namespace hexpop
