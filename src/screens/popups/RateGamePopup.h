#pragma once
// The rating prompt: a message, a title and three answers stacked in the body (rate, dislike,
// no thanks). The screen that shows it binds the answers.
#include <functional>

#include "screens/widgets/SimplePopup.h"
#include "services/RatingPrompt.h"
#include "services/XMLRate.h"

namespace hexpop {

class RateGamePopup : public SimplePopup {
public:
    explicit RateGamePopup(std::string name = "RateGamePopup");

    /// A prompt under `parent` whose answers are those of `screen`.
    static RateGamePopup* CreateFor(Node& parent, RateScreen screen);

    Label* txtTitle;
    Label* txtDislikeButton;
    Label* txtNoThanksButton;
    Label* txtRateFiveStarButton;
    UIButtonSimple* btnRate;
    UIButtonSimple* btnDislike;
    UIButtonSimple* btnNoThanks;

    std::function<void()> OnRateMeButton;
    std::function<void()> OnDislikeButton;
    std::function<void()> OnNoThanks;

    /// Message, title and the three labels (the rate button shows the title).
    void SetUp(const XMLRate& texts);
    /// Opens with the texts last set up.
    void Show();
    /// Sets up the run's texts in the player's language and opens.
    void ShowInPlayersLanguage();
};

}  // namespace hexpop
