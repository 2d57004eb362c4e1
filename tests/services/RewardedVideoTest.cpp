// The rewarded-video front: ad units tried in turn, the memory gate, rewards of amount 0.
#include "services/RewardedVideo.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/Engine.h"
#include "progress/Analytics.h"

namespace hexpop {
namespace {

// An ad that is ready from the start and runs its whole show inside Show: reward first, then
// close. Tests can check the outcome on the next line without running frames.
struct FakeAd : RewardedVideoAd {
    explicit FakeAd(double amount) : amount(amount) {}
    bool CanShowAd() const override { return true; }
    std::string ResponseInfo() const override { return "Fake"; }
    void Show(std::function<void(RewardedVideoReward)> onReward) override {
        // The close handler is copied before the reward goes out. Should a callback release this
        // ad, the copy still exists and nothing after that point touches a member.
        auto closed = OnAdFullScreenContentClosed;
        onReward({amount, "coins"});
        if (closed) closed();
    }
    double amount;
};

// An ad service whose calls answer before they return, steered by the plain fields below. A whole
// chain of loads is therefore finished when Start comes back.
struct FakeService : RewardedVideoService {
    bool HasNetwork() const override { return network; }
    void GatherConsent(std::function<void(const std::string&)> done) override { done(""); }
    bool CanRequestAds() const override { return true; }
    void Initialize(std::function<void(const AdapterStates*)> done) override {
        ++initializations;
        done(nullptr);
    }
    void Load(const std::string& unit, LoadAnswer done) override {
        // Noted before the outcome is decided, so the list shows failed attempts as well as the
        // one that worked.
        requested.push_back(unit);
        // Answers at once: failing units are tried in one go, as the front does not pause.
        if (failing.count(unit) && failuresLeft-- > 0)
            done(nullptr, "no fill");
        else
            done(std::make_unique<FakeAd>(amount), "");
    }
    int TotalMemoryMb() const override { return totalMb; }
    long AvailableMemoryKb() const override { return 600000; }

    bool network = true;
    std::set<std::string> failing;
    // How many loads may still fail. It goes down only for units in failing, because the && checks
    // membership first, and once it is used up those units load too.
    int failuresLeft = 100;
    double amount = 1;
    int totalMb = 4096;
    int initializations = 0;
    std::vector<std::string> requested;
};

struct RewardedVideoTest : ::testing::Test {
    RewardedVideoTest() {
        // The ad unit list is static, so the fixture saves it and its destructor puts it back for
        // the tests that follow.
        saved = AdManager::REWARDED_IDS;
        AdManager::REWARDED_IDS = {"a", "b", "c"};
    }
    ~RewardedVideoTest() override { AdManager::REWARDED_IDS = saved; }
    std::vector<std::string> saved;
    Engine engine;
    FakeService service;
};

TEST_F(RewardedVideoTest, FailingUnitsAreSkippedAndTheNextLoadStartsFromTheOneThatWorked) {
    service.failing = {"a", "b"};
    // Two failures are spent on a and b, then c loads. From there a would load as well, so a
    // fourth request for c shows that the manager remembered the unit.
    service.failuresLeft = 2;
    AdManager ads(service);
    ads.Start();
    EXPECT_EQ(service.initializations, 1) << "initialized once though consent came too";
    EXPECT_EQ(service.requested, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_NE(ads.rewardAd, nullptr);
    int rewards = 0;
    // Set before the show, since the fake hands out the reward inside ShowAdReward.
    ads.setCallBackRewardVideoSucces([&] { ++rewards; });
    ads.ShowAdReward();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(service.requested.back(), "c");
    // Three requests came from Start and the fourth from the show, which loads a replacement once
    // the ad has closed.
    EXPECT_EQ(service.requested.size(), 4u);
}

TEST_F(RewardedVideoTest, ADeviceAtTheMemoryGateNeverLoadsAndEveryRequestFails) {
    // Memory exactly equal to the limit is still refused, so a device needs more than this value.
    service.totalMb = AdManager::RAM_DEVICE_CAN_SHOWADS;
    AdManager ads(service);
    ads.Start();
    int failed = 0;
    ads.setCallBackRewardVideoFailed([&] { ++failed; });
    ads.ShowAdReward();
    // The second request shows that the failure callback stays in place after its first use.
    ads.ShowAdReward();
    EXPECT_TRUE(service.requested.empty());
    EXPECT_EQ(failed, 2);
}

TEST_F(RewardedVideoTest, ARewardOfZeroDoesNotCountAndNoNetworkSaysSo) {
    // Has to be set before Start, because FakeAd receives its amount when it is loaded and not
    // when it is shown.
    service.amount = 0;
    AdManager ads(service);
    ads.Start();
    int rewards = 0, offline = 0;
    ads.setCallBackRewardVideoSucces([&] { ++rewards; });
    ads.SetActionNoInternet([&] { ++offline; });
    ads.ShowAdReward();
    EXPECT_EQ(rewards, 0);
    // The network goes away only after the first show, so the single offline call belongs to the
    // second.
    service.network = false;
    ads.ShowAdReward();
    EXPECT_EQ(offline, 1);
}

TEST_F(RewardedVideoTest, ASecondManagerDoesNotTakeOver) {
    AdManager first(service);
    {
        // The inner scope also covers the destructor: when the second manager goes, it must not
        // clear the Instance that belongs to the first.
        AdManager second(service);
        EXPECT_EQ(AdManager::Instance, &first);
    }
    EXPECT_EQ(AdManager::Instance, &first);
}

TEST_F(RewardedVideoTest, APaidImpressionReportsItsValueNetworkAndUnit) {
    struct Paid : Analytics {
        void SetUserProperty(const std::string&, const std::string&) override {}
        void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& p) override {
            // Other events are ignored, so nothing logged while loading can overwrite the captured
            // parameters.
            if (name == "paid_ad_impression") params = p;
        }
        std::vector<AnalyticsParam> params;
    } paid;
    Analytics::Install(&paid);
    AdManager ads(service);
    ads.Start();
    ASSERT_NE(ads.rewardAd, nullptr);
    // The test plays the ad network's part by calling the handler the manager put on the ad. No
    // unit fails here, so the ad came from a, and the network name is FakeAd's ResponseInfo.
    ads.rewardAd->OnAdPaid(1250, "EUR", 3);
    Analytics::Install(nullptr);
    EXPECT_EQ(paid.params, (std::vector<AnalyticsParam>{{"valuemicros", std::int64_t{1250}},
                                                        {"currency", std::string("EUR")},
                                                        {"precision", std::int64_t{3}},
                                                        {"network", std::string("Fake")},
                                                        {"adunitid", std::string("a")}}));
}

}  // namespace
}  // namespace hexpop
