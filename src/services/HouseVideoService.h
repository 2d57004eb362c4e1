#pragma once
// The game's own rewarded videos: no network and no ad network, a full-screen "Thanks for
// watching!" countdown that grants the reward when it ends. Which outcome it gives is a setting, so
// every path of the continue offer can be played and tested:
//
//   HEXPOP_VIDEO=ok         (default) videos load and reward after the countdown
//   HEXPOP_VIDEO=nonetwork  the device reports no network connection
//   HEXPOP_VIDEO=novideo    every load fails ("No fill."), so no video is ever ready
//   HEXPOP_VIDEO=fail       videos load but cannot be shown
//   HEXPOP_VIDEO=noreward   the video plays and closes with a reward of amount 0
//   HEXPOP_VIDEO=lowram     the device has 1500 MB, below the memory gate
#include <string>

#include "platform/Node.h"
#include "services/RewardedVideo.h"

namespace hexpop {

class UiElement;

enum class HouseVideoMode { Ok, NoNetwork, NoVideo, Fail, NoReward, LowRam };

/// The mode a name gives ("ok", "nonetwork", …); unknown names give Ok.
HouseVideoMode houseVideoModeNamed(const std::string& name);
/// The mode HEXPOP_VIDEO names, Ok when unset.
HouseVideoMode houseVideoModeFromEnvironment();

class HouseVideoService : public Node, public RewardedVideoService {
public:
    /// Where videos play: the HUD sets itself while it lives. Without one a video plays unseen, with
    /// the same timing.
    static inline UiElement* Stage = nullptr;

    explicit HouseVideoService(HouseVideoMode mode = houseVideoModeFromEnvironment());

    HouseVideoMode mode = HouseVideoMode::Ok;
    float videoSeconds = 5;
    float loadSeconds = 0.5f;
    int loads = 0;  ///< load requests so far
    int showings = 0;

    bool HasNetwork() const override { return mode != HouseVideoMode::NoNetwork; }
    void GatherConsent(std::function<void(const std::string& error)> done) override { done(""); }
    bool CanRequestAds() const override { return true; }
    void Initialize(std::function<void(const AdapterStates* adapters)> done) override;
    void Load(const std::string& adUnit, LoadAnswer done) override;
    int TotalMemoryMb() const override;
    long AvailableMemoryKb() const override;

    /// Plays one video on the stage; `done(rewarded)` runs when it closes.
    void Play(std::function<void()> opened, std::function<void(bool rewarded)> done);
};

}  // namespace hexpop
