// The HUD's popups: the end of a level, the continue offer, the confirm question, short notices
// and the message for a level that cannot be read.
#include "platform/Engine.h"
#include "platform/Random.h"
#include "progress/DataController.h"
#include "progress/Global.h"
#include "screens/GameEndReport.h"
#include "screens/hud/GameUI.h"
#include "screens/popups/DefeatPopup.h"
#include "screens/popups/RateGamePopup.h"
#include "screens/popups/SaveMeUI.h"
#include "screens/popups/VictoryPopup.h"
#include "screens/tutorials/TutorialPopup.h"
#include "screens/tutorials/Tuttorial2.h"
#include "screens/tutorials/Tuttorial3.h"
#include "screens/tutorials/Tuttorial4.h"
#include "screens/tutorials/Tuttorial5.h"
#include "screens/widgets/ReplayPopup.h"
#include "screens/widgets/SettingField.h"
#include "screens/widgets/UiSound.h"
#include "services/RatingPrompt.h"

namespace hexpop {

void GameUI::ShowGameEndState(GameState state, int rating, int score, bool isHighestScore) {
    // The first special bullet stock is emptied at the end of a level whatever the state, and
    // before saveData runs below.
    if (DataController* data = DataController::Instance; data && !data->Player.SpecialBullets.empty())
        data->Player.SpecialBullets[0] = 0;
    // The settings and the confirm question give way first, so neither stays open along with the
    // end popup.
    closeSettingField();
    hideConfirmPopup();
    ReportGameEndShown(state, score);
    if (state == GameState::Win) {
        victoryPopup->SetUp(rating, score, isHighestScore,
                            {UiClip::SfxRatingStars, UiClip::SfxRatingStars, UiClip::SfxRatingStars});
        if (rating > 0) playUiClip(UiClip::SfxVoiceVictory, Random::game().range(0, 3));
        victoryPopup->ShowUp();
        playUiClip(UiClip::SfxVictory);
        // OfferAfterWin is asked only when the player's data exists, and the prompt comes after a
        // delay rather than together with the victory popup.
        if (DataController* data = DataController::Instance;
            data && RatingPrompt::OfferAfterWin(data->Store(), Global::Level))
            Engine::current()->scheduler().delay(
                this, RatingPrompt::DelayAfterWin, [this] { ShowRatePrompt(); }, "ratePrompt");
    } else if (state == GameState::Lose) {
        defeatPopup->ShowUp();
        playUiClip(UiClip::SfxVoiceFailed, Random::game().range(0, 2));
    }
    if (flow.saveData) flow.saveData();
}

void GameUI::ShowTutPopup4() {
    if (!tutorial4) {
        tutorial4 = createChild<Tuttorial4>();
        tutorial4->toScreen = [this](Vec3 world) { return worldToHud(world); };
    }
    tutorial4->StartEffect();
}

// Puts tutorial 4 away if it was ever built, then starts 5, which is created at its first showing
// and kept for later ones.
void GameUI::ShowTutPopup5() {
    if (tutorial4) tutorial4->setActive(false);
    if (!tutorial5) tutorial5 = createChild<Tuttorial5>(*powerBarHud);
    tutorial5->Begin();
}

void GameUI::ShowTutPopup2() {
    if (!tutorial2) {
        tutorial2 = createChild<Tuttorial2>();
        // The tutorial gets the HUD's own mapping as a callback, so its points account for the
        // camera at the time they are asked for.
        tutorial2->toScreen = [this](Vec3 world) { return worldToHud(world); };
    }
    tutorial2->Begin();
}

void GameUI::ShowTutPopup3() {
    // The callback handed over here leads from tutorial 3 into tutorial 4.
    if (!tutorial3) tutorial3 = createChild<Tuttorial3>([this] { ShowTutPopup4(); });
    tutorial3->ShowUp("", false, true);
}

void GameUI::ShowLightBulletTutorial() {
    if (!lightBulletTutorial) {
        lightBulletTutorial = createChild<TutorialPopup>("LightBulletTutorial");
        // Set once at creation, but bar_ is read at the tap, so it must be set by then.
        lightBulletTutorial->SetOnButtonOK([this] { bar_->clickLightBulletFromTut(); });
    }
    lightBulletTutorial->SetUp("Lightning ball", "Try the lightning ball: tap OK to load it into the cannon.",
                               false, true);
    lightBulletTutorial->Show();
}

void GameUI::ShowRatePrompt() {
    ratePopup->ShowInPlayersLanguage();
}

void GameUI::ShowSaveMe(float time, Action onSaveDone, Action onIgnore) {
    closeSettingField();
    hideConfirmPopup();
    saveMePopup->SetUpSaveMe(time, std::move(onSaveDone), std::move(onIgnore));
    playUiClip(UiClip::SfxSaveMe);
}

void GameUI::ShowConfirmPopup(const std::string& content, Action onConfirm) {
    // Asking while a question is open closes it instead: the new text and action are dropped, and
    // the old action does not run.
    if (replayPopup->isOpen()) {
        replayPopup->Hide();
        playUiClip(UiClip::SfxPopupNo);
        return;
    }
    closeSettingField();
    settingField->CanToggle = false;
    replayPopup->IsClosedOnEsc = true;
    // Hiding comes first, then the action; an empty action just closes the question.
    replayPopup->SetOnButtonYes([this, onConfirm] {
        replayPopup->Hide();
        playUiClip(UiClip::SfxPopupYes);
        if (onConfirm) onConfirm();
    });
    replayPopup->SetOnButtonNo([this] {
        replayPopup->Hide();
        playUiClip(UiClip::SfxPopupNo);
    });
    // Unlocks the settings from the hide callback instead of from Yes or No, because
    // hideConfirmPopup and a repeated request hide the popup too.
    replayPopup->SetOnHidden([this] { settingField->CanToggle = true; });
    replayPopup->ShowUp(content, true);
}

void GameUI::hideConfirmPopup() {
    replayPopup->Hide();
}

void GameUI::hideCoverBlackBG() {
    coverBlackBG->setActive(false);
}

void GameUI::showPopupToast(const std::string& text) {
    noInternetPopup->ShowUp(text, false, true);
}

void GameUI::hidePopupToast() {
    noInternetPopup->Hide();
}

void GameUI::ShowLevelLoadFailed(const std::string& message) {
    closeSettingField();
    // An empty message falls back to a general sentence.
    loadFailedPopup->ShowUp(message.empty() ? "This level could not be read." : message, false, true, true);
}

}  // namespace hexpop
