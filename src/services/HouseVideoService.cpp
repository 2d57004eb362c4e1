/*
 * Plays the part of an ad network with a local countdown, its outcome steered by mode. Load
 * answers after a delay with a HouseVideoAd or an error; showing that ad calls the service's Play,
 * which runs the countdown on Stage or, without one, a plain timer of the same length. The ad then
 * reports the reward and the close. Memory figures come from /proc/meminfo, with fallbacks where
 * it gives none.
 */
#include "services/HouseVideoService.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "services/HouseVideoScreen.h"

namespace hexpop {
namespace {

constexpr int kLowMemoryMb = 1500;

// Keeps a reference to the service and reads its mode when asked, so the service must outlive each
// video it hands out.
class HouseVideoAd : public RewardedVideoAd {
public:
    explicit HouseVideoAd(HouseVideoService& service) : service_(service) {}

    bool CanShowAd() const override { return service_.mode != HouseVideoMode::Fail; }
    std::string ResponseInfo() const override { return "HouseVideoAdapter"; }

    void Show(std::function<void(RewardedVideoReward)> onReward) override {
        // Copies: the manager drops this video when it closes.
        auto opened = OnAdFullScreenContentOpened;
        auto impression = OnAdImpressionRecorded;
        auto paid = OnAdPaid;
        auto closed = OnAdFullScreenContentClosed;
        // Fixed before the countdown starts, so a mode changed during the video does not alter its
        // reward.
        const bool pays = service_.mode != HouseVideoMode::NoReward;
        service_.Play(
            [opened, impression, paid] {
                if (opened) opened();
                if (impression) impression();
                if (paid) paid(0, "XXX", 0);
            },
            [onReward, closed, pays](bool) {
                // The reward goes first because the close handler may load the next video. A zero
                // amount is still reported, and the receiver decides what it means.
                if (onReward) onReward({pays ? 1.0 : 0.0, "continue"});
                if (closed) closed();
            });
    }

private:
    HouseVideoService& service_;
};

// /proc/meminfo's line "Name:   1234 kB", in kilobytes; 0 when missing.
long meminfoKb(const std::string& name) {
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name + ":", 0) != 0) continue;
        std::istringstream fields(line.substr(name.size() + 1));
        long kb = 0;
        fields >> kb;
        return kb;
    }
    return 0;
}

}  // namespace

HouseVideoMode houseVideoModeNamed(const std::string& name) {
    if (name == "nonetwork") return HouseVideoMode::NoNetwork;
    if (name == "novideo") return HouseVideoMode::NoVideo;
    if (name == "fail") return HouseVideoMode::Fail;
    if (name == "noreward") return HouseVideoMode::NoReward;
    if (name == "lowram") return HouseVideoMode::LowRam;
    return HouseVideoMode::Ok;
}

HouseVideoMode houseVideoModeFromEnvironment() {
    const char* value = std::getenv("HEXPOP_VIDEO");
    return houseVideoModeNamed(value ? value : "");
}

HouseVideoService::HouseVideoService(HouseVideoMode videoMode) : Node("HouseVideoService"), mode(videoMode) {}

void HouseVideoService::Initialize(std::function<void(const AdapterStates* adapters)> done) {
    // Static, so the pointer passed to done stays valid after this call returns.
    static const AdapterStates adapters = {{"HouseVideoAdapter", "Ready"}};
    done(&adapters);
}

void HouseVideoService::Load(const std::string&, LoadAnswer done) {
    ++loads;
    // A load answers later, as a real one does, so a run of failures retries once per answer.
    Engine::current()->scheduler().delay(
        this, loadSeconds,
        [this, done] {
            if (mode == HouseVideoMode::NoVideo)
                done(nullptr, "No fill.");
            else
                done(std::make_unique<HouseVideoAd>(*this), "");
        },
        "houseVideoLoad");
}

int HouseVideoService::TotalMemoryMb() const {
    // AdManager asks for more than 1500, so exactly 1500 is refused.
    if (mode == HouseVideoMode::LowRam) return kLowMemoryMb;
    const long kb = meminfoKb("MemTotal");
    // Without the figure the device is taken to be able to play the house videos.
    return kb > 0 ? static_cast<int>(kb / 1024) : 4096;
}

long HouseVideoService::AvailableMemoryKb() const {
    const long kb = meminfoKb("MemAvailable");
    // The fallback of 1048576 kB lies above the 460800 kB that AdManager asks for, so a missing
    // figure does not block loading.
    return kb > 0 ? kb : 1024L * 1024;
}

void HouseVideoService::Play(std::function<void()> opened, std::function<void(bool rewarded)> done) {
    ++showings;
    if (opened) opened();
    // Reports true in every mode; HouseVideoAd ignores the flag and uses its own pays value.
    auto finish = [done] { done(true); };
    if (Stage) {
        // The name must match HouseVideoScreen's default, or each video would add another screen
        // to the stage.
        auto* screen = dynamic_cast<HouseVideoScreen*>(Stage->findChild("HouseVideo"));
        if (!screen) screen = Stage->createChild<HouseVideoScreen>();
        screen->Play(videoSeconds, finish);
        return;
    }
    Engine::current()->scheduler().delay(this, videoSeconds, finish, "houseVideo");
}

}  // namespace hexpop
