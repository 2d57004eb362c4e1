/*
 * Runs a timed offer that ends in either the save action or the ignore action. SetUpSaveMe stores
 * both, resets the state and opens the popup; the countdown starts once it is shown. OnSave goes
 * through the video front's callbacks to the save action, while the quit buttons and the expired
 * clock lead to OnIgnore. Whichever ending comes first takes its action out before running it, so
 * one setup never runs both.
 */
#include "screens/popups/SaveMeUI.h"

#include "platform/Engine.h"
#include "screens/widgets/UiSound.h"
#include "screens/widgets/WidgetLook.h"
#include "services/RewardedVideo.h"

namespace hexpop {

SaveMeUI::SaveMeUI(std::string name) : SimplePopup(std::move(name)) {
    title().setText("Continue?");
    auto* face = content->createChild<Image>("ClockFace", "clock_face", Vec2{170, 170});
    face->setAnchoredPosition({-70, 150});
    clock = content->createChild<DigitalClock>("Clock", Vec2{150, 130});
    clock->setAnchoredPosition({90, 150});
    clock->txtTimer->setFontSize(110);
    look::titleText(*clock->txtTimer);
    auto* balls = content->createChild<Image>("Plus5", "icon_ball_plus5", Vec2{90, 90});
    balls->setAnchoredPosition({-170, -60});
    txtContent->setAnchoredPosition({50, -60});
    txtContent->setSize({380, 160});
    txtContent->setText("Watch a video\nfor 5 more balls!");
    btnYes->setText("Watch");
    btnYes->image().createChild<Image>("Icon", "icon_video", Vec2{48, 48})->setAnchoredPosition({-72, 2});
    btnYes->label().setAnchoredPosition({24, 0});
    btnNo->setText("No, thanks");
    btnNo->label().setFontSize(30);
}

SaveMeUI::~SaveMeUI() {
    // The callbacks point at this offer; the video front outlives it.
    if (AdManager* front = videos()) {
        front->actRewardSucces = nullptr;
        front->actRewardFailed = nullptr;
        front->actNoInternet = nullptr;
    }
}

AdManager* SaveMeUI::videos() const {
    return ads ? ads : AdManager::Instance;
}

void SaveMeUI::toast(const std::string& text) {
    if (showToast) showToast(text);
}

void SaveMeUI::SetUpSaveMe(float time, Action saveDone, Action ignore) {
    onSaveDone = std::move(saveDone);
    onIgnore = std::move(ignore);
    clock->Stop();
    clock->TimeCount(time);
    // The cast drops the fraction, so a time of 9.9 is first shown from the whole number 9.
    clock->txtTimer->setText(formatCount(static_cast<int>(time), "0"));
    lockTouch = false;
    isRewardVideoDone = false;
    canQuitPopup = true;
    ranOut_ = false;
    // Activating the clock from the shown callback keeps the opening of the popup from using up
    // the player's time.
    SetOnShown([this] { clock->Activate("0", true, [this] { checkOnIgnore(); }); });
    ShowUp("", true);
}

void SaveMeUI::checkOnIgnore() {
    // Set before the one-second delay, so OnSave refuses new requests during that second while a
    // completed video can still prevent the ignore.
    ranOut_ = true;
    runOut_ = Engine::current()->scheduler().delay(
        this, 1.0,
        [this] {
            if (!isRewardVideoDone) OnIgnore();
        },
        "saveMeRunOut");
}

void SaveMeUI::resetFlags() {
    lockTouch = false;
    isRewardVideoDone = false;
    canQuitPopup = true;
}

void SaveMeUI::OnSave() {
    playUiClip(UiClip::SfxPopupYes);
    // The lock stops a second press from requesting another video; the sound has already played
    // even when the press is refused.
    if (ranOut_ || lockTouch || !isOpen()) return;
    lockTouch = true;
    canQuitPopup = false;
    unlock_.stop();
    // The lock and the quit block lift after one second by themselves, or sooner when a failure
    // calls resetFlags.
    unlock_ = Engine::current()->scheduler().delay(
        this, 1.0,
        [this] {
            lockTouch = false;
            canQuitPopup = true;
        },
        "saveMeUnlock");

    AdManager* front = videos();
    // A missing front skips this check and is reported below as an ad that was not loaded.
    if (front && !front->service().HasNetwork()) {
        toast(kNoInternet);
        resetFlags();
        return;
    }
    clock->Pause();
    if (!front) {
        toast(kNotLoaded);
        resetFlags();
        return;
    }
    front->actRewardSucces = [this] {
        isRewardVideoDone = true;
        clock->Stop();
        Hide();
        // The action is moved to a local and onIgnore is cleared before the call, so done may set
        // up a new offer without its fresh callbacks being wiped afterwards.
        if (auto done = std::exchange(onSaveDone, nullptr)) {
            onIgnore = nullptr;
            done();
        }
    };
    front->actRewardFailed = [this] {
        toast(kNotLoaded);
        resetFlags();
    };
    front->actNoInternet = [this] {
        toast(kNoInternet);
        resetFlags();
    };
    front->ShowAdReward();
}

void SaveMeUI::clickQuit() {
    if (!canQuitPopup) return;
    playUiClip(UiClip::SfxPopupClose);
    OnIgnore();
}

void SaveMeUI::OnIgnore() {
    clock->Stop();
    // Cancels a pending run-out check, which would otherwise call OnIgnore again after the player
    // has closed the offer.
    runOut_.stop();
    Hide();
    if (auto ignore = std::exchange(onIgnore, nullptr)) {
        onSaveDone = nullptr;
        ignore();
    }
}

}  // namespace hexpop
