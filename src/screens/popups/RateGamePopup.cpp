/*
 * Shows a prompt with three answers and passes the chosen one on to a bound reaction. The
 * constructor wires the buttons to the reaction fields, CreateFor fills those fields for a given
 * screen, and SetUp supplies the texts before Show opens the popup. A press then hides the prompt,
 * plays a sound and runs the reaction, which hands the answer to RatingPrompt.
 */
#include "screens/popups/RateGamePopup.h"

#include "progress/DataController.h"
#include "progress/Global.h"
#include "screens/widgets/UiSound.h"
#include "services/RewardedVideo.h"

namespace hexpop {
namespace {

constexpr Vec2 kAnswerSize{420, 88};

}  // namespace

RateGamePopup::RateGamePopup(std::string name) : SimplePopup(std::move(name)) {
    txtTitle = &title();
    txtContent->setAnchoredPosition({0, 110});
    // Three buttons 88 high at steps of 110 leave gaps of 22 and span 308 of the container's 320.
    auto* answers = content->createChild<UiElement>("Answers", Vec2{kAnswerSize.x, 320});
    answers->setAnchoredPosition({0, -200});
    btnRate = answers->createChild<UIButtonSimple>("Rate", "button_green", kAnswerSize, "Rate me");
    btnRate->setAnchoredPosition({0, 110});
    btnDislike = answers->createChild<UIButtonSimple>("Dislike", "button_red", kAnswerSize, "Dislike it");
    btnDislike->setAnchoredPosition({0, 0});
    btnNoThanks = answers->createChild<UIButtonSimple>("NoThanks", "button_blue", kAnswerSize, "No, thanks");
    btnNoThanks->setAnchoredPosition({0, -110});
    txtRateFiveStarButton = &btnRate->label();
    txtDislikeButton = &btnDislike->label();
    txtNoThanksButton = &btnNoThanks->label();

    // Each answer closes the prompt, then the screen's own reaction runs.
    auto answer = [this](std::function<void()>* reaction, UiClip clip) {
        // The reaction is captured by address because the fields are still empty in the
        // constructor; a copy taken here would stay empty whatever is bound later.
        return [this, reaction, clip] {
            Hide();
            playUiClip(clip);
            if (*reaction) (*reaction)();
        };
    };
    btnRate->onPress.add(answer(&OnRateMeButton, UiClip::SfxPopupYes));
    btnDislike->onPress.add(answer(&OnDislikeButton, UiClip::SfxPopupNo));
    btnNoThanks->onPress.add(answer(&OnNoThanks, UiClip::SfxPopupClose));
}

void RateGamePopup::SetUp(const XMLRate& texts) {
    txtContent->setText(texts.message());
    txtTitle->setText(texts.title());
    txtDislikeButton->setText(texts.dislike());
    txtNoThanksButton->setText(texts.noThanks());
    txtRateFiveStarButton->setText(texts.title());
}

void RateGamePopup::Show() {
    ShowUp();
}

void RateGamePopup::ShowInPlayersLanguage() {
    SetUp(RatingPrompt::Texts());
    Show();
}

RateGamePopup* RateGamePopup::CreateFor(Node& parent, RateScreen screen) {
    auto* popup = parent.createChild<RateGamePopup>();
    auto answer = [screen](RateAnswer a) {
        return [screen, a] {
            // Looked up at press time, as are the level and the network state; without a
            // DataController the answer is dropped after the prompt has closed.
            DataController* data = DataController::Instance;
            if (!data) return;
            // Without an AdManager to ask, the network counts as present.
            const bool network = !AdManager::Instance || AdManager::Instance->service().HasNetwork();
            RatingPrompt::Answer(data->Store(), screen, a, Global::Level, network);
        };
    };
    popup->OnRateMeButton = answer(RateAnswer::Rate);
    popup->OnDislikeButton = answer(RateAnswer::Dislike);
    popup->OnNoThanks = answer(RateAnswer::NoThanks);
    return popup;
}

}  // namespace hexpop
