/*
 * Steps a clock frame by frame on a bare canvas and reads its text, its remaining time and its
 * run-out callback. The tests set the time with TimeCount before Activate starts the count.
 */
#include "screens/widgets/DigitalClock.h"

#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"

namespace hexpop {
namespace {

TEST(DigitalClock, TenSecondsCountNineToZeroAndRunOutOnce) {
    UiTestScene ui;
    auto* clock = ui.canvas->createChild<DigitalClock>();
    int runOuts = 0;
    double ranOutAt = 0;
    clock->TimeCount(10);
    clock->Activate("0", true, [&] {
        ++runOuts;
        ranOutAt = ui.engine.time();
    });
    const double start = ui.engine.time();
    std::vector<std::string> shown;
    // At 60 frames a second this is about 11.7 s, long enough past the end to catch a second
    // run-out.
    for (int i = 0; i < 700; ++i) {
        ui.frames(1);
        const std::string& s = clock->txtTimer->text();
        if (shown.empty() || shown.back() != s) shown.push_back(s);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(runOuts, 1);
    EXPECT_NEAR(ranOutAt - start, 10, 0.05);
    EXPECT_FALSE(clock->isRunning);
    EXPECT_EQ(clock->TimeCount(), 0);
}

TEST(DigitalClock, PauseHoldsTheTimeAndMinutesShowWithAColon) {
    UiTestScene ui;
    auto* clock = ui.canvas->createChild<DigitalClock>();
    int runOuts = 0;
    clock->TimeCount(65.5f);
    clock->Activate("00", false, [&] { ++runOuts; });
    ui.frames(1);
    // After one frame about 65.48 s are left, and the fraction is dropped: one minute and five
    // seconds.
    EXPECT_EQ(clock->txtTimer->text(), "01:05");
    clock->Pause();
    const float left = clock->TimeCount();
    ui.run(100);
    EXPECT_EQ(clock->TimeCount(), left);
    EXPECT_EQ(runOuts, 0);
    clock->Stop();
    clock->TimeCount(0.05f);
    // The new run gets an empty callback and ends after about three frames, so a count would
    // betray the old one.
    clock->Activate("00", true, {});
    ui.run(1);
    EXPECT_EQ(clock->txtTimer->text(), "00");
    EXPECT_EQ(runOuts, 0) << "a stopped clock's callback is gone";
}

}  // namespace
}  // namespace hexpop
