#pragma once
// The rewarded videos behind the continue offer: `AdManager` keeps one video loaded from a video
// service, tries the ad units in turn when a load fails, shows the video on request and reports the
// outcome through three callbacks. Videos load only on devices with enough memory.
//
// The video service is an interface so that the house provider (HouseVideoService: a local
// full-screen countdown, no network) and a test fake can stand behind it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Node.h"

namespace hexpop {

struct RewardedVideoReward {
    double Amount = 0;
    std::string Type;
};

/// A loaded video. The service fires its events; the manager attaches to them.
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;
    virtual bool CanShowAd() const = 0;
    /// Plays the video; `onReward` runs when the player has earned the reward.
    virtual void Show(std::function<void(RewardedVideoReward)> onReward) = 0;
    /// The response information's network adapter name.
    virtual std::string ResponseInfo() const = 0;

    std::function<void(long valueMicros, const std::string& currency, int precision)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
};

/// The device and the ads service as the manager reaches them.
class RewardedVideoService {
public:
    using AdapterStates = std::vector<std::pair<std::string, std::string>>;
    using LoadAnswer = std::function<void(std::unique_ptr<RewardedVideoAd> ad, const std::string& error)>;

    virtual ~RewardedVideoService() = default;
    virtual bool HasNetwork() const = 0;
    /// Gathers consent; `done` gets an error text, empty on success.
    virtual void GatherConsent(std::function<void(const std::string& error)> done) = 0;
    virtual bool CanRequestAds() const = 0;
    /// `done` gets the adapters' states, or null when the report is missing.
    virtual void Initialize(std::function<void(const AdapterStates* adapters)> done) = 0;
    /// Answers later with a video or an error (both empty is an unexpected answer).
    virtual void Load(const std::string& adUnit, LoadAnswer done) = 0;
    virtual int TotalMemoryMb() const = 0;
    virtual long AvailableMemoryKb() const = 0;
};

class AdManager : public Node {
public:
    /// The process's manager; a second one does not take over.
    static inline AdManager* Instance = nullptr;
    /// The ad units, tried in order.
    static inline std::vector<std::string> REWARDED_IDS = {"house-rewarded-1", "house-rewarded-2"};
    static constexpr int RAM_DEVICE_CAN_SHOWADS = 1500;
    static constexpr int RAM_AVAILABLE_CAN_SHOWADS = 450;

    /// `service` must outlive the manager.
    explicit AdManager(RewardedVideoService& service);
    ~AdManager() override;

    std::unique_ptr<RewardedVideoAd> rewardAd;
    int retryIndexReward = 0;
    bool isLoadingReward = false;
    std::function<void()> actRewardSucces;
    std::function<void()> actRewardFailed;
    std::function<void()> actNoInternet;
    bool canStartGame = false;

    /// The start-up: consent, initialization, then the first load.
    void Start();
    void LoadAdReward();
    void ShowAdReward();
    void setCallBackRewardVideoSucces(std::function<void()> action) { actRewardSucces = std::move(action); }
    void setCallBackRewardVideoFailed(std::function<void()> action) { actRewardFailed = std::move(action); }
    void SetActionNoInternet(std::function<void()> action) { actNoInternet = std::move(action); }
    bool IsAvailableRam() const;
    /// At every game start.
    void RetryLoadAllAds() { LoadAdReward(); }

    RewardedVideoService& service() { return service_; }
    bool isInitialized() const { return initialized_; }

private:
    void InitializeAds();
    void OnRewardLoaded(std::unique_ptr<RewardedVideoAd> ad, const std::string& error);
    void AttachEvents(RewardedVideoAd& ad);

    RewardedVideoService& service_;
    bool initialized_ = false;
    bool initializing_ = false;
};

}  // namespace hexpop
