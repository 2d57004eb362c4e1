/*
 * Keeps one rewarded video ready and turns its outcome into callbacks. Start leads through consent
 * and InitializeAds to the first LoadAdReward; OnRewardLoaded stores the video and attaches its
 * events, or moves to the next ad unit and loads again. ShowAdReward plays the stored video, and
 * its close event starts the next load. isLoadingReward allows one load at a time. The service's
 * callbacks capture the manager, so it must still exist when they run.
 */
#include "services/RewardedVideo.h"

#include "platform/Log.h"
#include "progress/Analytics.h"

namespace hexpop {

AdManager::AdManager(RewardedVideoService& service) : Node("AdManager"), service_(service) {
    if (!Instance) Instance = this;
}

AdManager::~AdManager() {
    if (Instance == this) Instance = nullptr;
}

void AdManager::Start() {
    if (!service_.HasNetwork()) {
        InitializeAds();
        canStartGame = true;
        return;
    }
    if (service_.CanRequestAds()) {
        // Requests may already be allowed, so loading need not wait for the gathering below; the
        // second InitializeAds there then returns early.
        InitializeAds();
        canStartGame = true;
    }
    service_.GatherConsent([this](const std::string& error) {
        if (!error.empty())
            log::warning("Failed to gather consent with error: " + error);
        else
            log::info("Consent gathered");
        if (service_.CanRequestAds()) InitializeAds();
        canStartGame = true;
    });
}

void AdManager::InitializeAds() {
    // Once per process, however many ways the start-up reaches it.
    if (initialized_ || initializing_) return;
    // Set before the call because the service may answer at once, inside Initialize.
    initializing_ = true;
    service_.Initialize([this](const RewardedVideoService::AdapterStates* adapters) {
        initializing_ = false;
        initialized_ = true;
        if (!adapters) {
            log::warning("Mobile ads initialization failed.");
        } else {
            for (const auto& [name, state] : *adapters)
                log::info("Adapter " + name + " is " + state);
            log::info("Mobile ads initialization complete.");
        }
        LoadAdReward();
    });
}

bool AdManager::IsAvailableRam() const {
    const long available = service_.AvailableMemoryKb();
    log::debug("ram available " + std::to_string(available));
    // Both limits are strict: 1500 MB in total is refused, and available memory must exceed 450 *
    // 1024 = 460800 kB.
    return service_.TotalMemoryMb() > RAM_DEVICE_CAN_SHOWADS && available > RAM_AVAILABLE_CAN_SHOWADS * 1024L;
}

void AdManager::LoadAdReward() {
    if (!IsAvailableRam() || isLoadingReward || REWARDED_IDS.empty()) return;
    isLoadingReward = true;
    if (rewardAd) {
        log::info("Destroying rewarded ad.");
        rewardAd.reset();
    }
    log::info("Loading rewarded ad.");
    service_.Load(REWARDED_IDS[retryIndexReward],
                  [this](std::unique_ptr<RewardedVideoAd> ad, const std::string& error) {
                      OnRewardLoaded(std::move(ad), error);
                  });
}

void AdManager::OnRewardLoaded(std::unique_ptr<RewardedVideoAd> ad, const std::string& error) {
    // Cleared first, or the retry at the end would return at its own guard.
    isLoadingReward = false;
    if (ad && error.empty()) {
        rewardAd = std::move(ad);
        log::info("Rewarded ad loaded with response: " + rewardAd->ResponseInfo());
        AttachEvents(*rewardAd);
        return;
    }
    const std::string why =
        error.empty() ? "Unexpected error: Rewarded load event fired with null ad and null error." : error;
    log::warning("Rewarded ad failed to load an ad with error: " + why);
    // Wraps round: with two units the index goes 0, 1, 0. A success leaves it alone, so
    // AttachEvents finds the unit that loaded.
    retryIndexReward = (retryIndexReward + 1) % static_cast<int>(REWARDED_IDS.size());
    LoadAdReward();
}

void AdManager::AttachEvents(RewardedVideoAd& ad) {
    // Copied into the handler, since the index can move on before the event fires.
    const std::string unit = REWARDED_IDS[retryIndexReward];
    const std::string network = ad.ResponseInfo();
    ad.OnAdPaid = [unit, network](long valueMicros, const std::string& currency, int precision) {
        Analytics::Get().LogEvent("paid_ad_impression", {{"valuemicros", std::int64_t{valueMicros}},
                                                         {"currency", currency},
                                                         {"precision", std::int64_t{precision}},
                                                         {"network", network},
                                                         {"adunitid", unit}});
    };
    ad.OnAdImpressionRecorded = [] { log::info("Rewarded ad recorded an impression."); };
    ad.OnAdClicked = [] { log::info("Rewarded ad was clicked."); };
    ad.OnAdFullScreenContentOpened = [this] {
        log::info("Rewarded ad full screen content opened.");
        isLoadingReward = false;
    };
    ad.OnAdFullScreenContentClosed = [this] {
        log::info("Rewarded ad full screen content closed.");
        isLoadingReward = false;
        // Loading again can destroy the video whose event is running, so a service must call a
        // copy of this handler, as HouseVideoAd does.
        LoadAdReward();
    };
}

void AdManager::ShowAdReward() {
    if (!service_.HasNetwork()) {
        if (actNoInternet) actNoInternet();
        return;
    }
    if (rewardAd && rewardAd->CanShowAd()) {
        log::info("Showing rewarded ad.");
        rewardAd->Show([this](RewardedVideoReward reward) {
            log::info("Rewarded ad granted a reward: " + std::to_string(reward.Amount) + " " + reward.Type);
            // A zero amount calls neither the success nor the failure callback.
            if (reward.Amount > 0 && actRewardSucces) actRewardSucces();
        });
        return;
    }
    // No video, or one that cannot be shown: the caller hears of it first, then a replacement is
    // requested.
    if (actRewardFailed) actRewardFailed();
    LoadAdReward();
    log::error("Rewarded ad is not ready yet.");
}

}  // namespace hexpop
