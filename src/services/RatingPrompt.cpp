/*
 * Decides when to offer the rating prompt and records the answer. The offers and Answer share the
 * IsDoneRating number in the store: an offer after a win raises it, and a value above 2 ends those
 * offers. The map offer goes by the launch count and also needs that number at 0 or below. Answer
 * reports to analytics, then updates the number.
 */
#include "services/RatingPrompt.h"

#include <cstdint>

#include "platform/KeyValueStore.h"
#include "platform/OpenUrl.h"
#include "platform/SystemLanguage.h"
#include "progress/Analytics.h"
#include "progress/PersistedKeys.h"
#include "screens/home/OutsideLinks.h"

namespace hexpop::RatingPrompt {
namespace {

const char* ScreenName(RateScreen screen) {
    switch (screen) {
        case RateScreen::Game:
            return "GameScene";
        case RateScreen::Map:
            return "MapLevelScene";
        case RateScreen::Home:
            return "HomeScene";
    }
    return "";
}

}  // namespace

const XMLRate& Texts() {
    static const XMLRate texts = XMLRate::ForLanguage(SystemLanguage());
    return texts;
}

bool OfferAfterWin(KeyValueStore& store, int level) {
    const int done = store.GetInt(PersistedKeys::IsDoneRating, 0);
    // Unanswered offers at levels 10, 20 and 30 take the count from 0 to 3, so level 60 then
    // offers nothing.
    if (done > 2 || !(level == 10 || level == 20 || level == 30 || level == 60)) return false;
    store.SetInt(PersistedKeys::IsDoneRating, done + 1);
    return true;
}

bool OfferOnMap(KeyValueStore& store) {
    if (store.GetInt(PersistedKeys::CountOpenGames, 0) != 2 ||
        store.GetInt(PersistedKeys::IsDoneRating, 0) > 0)
        return false;
    // Moving the count from 2 to 3 makes the test above fail; it is flushed so that a restart does
    // not repeat the offer.
    store.SetInt(PersistedKeys::CountOpenGames, 3);
    store.Flush();
    return true;
}

void Answer(KeyValueStore& store, RateScreen screen, RateAnswer answer, int level, bool hasNetwork) {
    const int code = static_cast<int>(answer);
    const int eventLevel = screen == RateScreen::Game ? level : 0;
    // The last parameter's name ends with a space: whoever reads the events expects it so.
    Analytics::Get().LogEvent("rate_dialog_ev",
                              {{"rate_dialog_ev_level", std::int64_t{eventLevel}},
                               {"rate_dialog_ev_btn_clk", std::int64_t{code}},
                               {"rate_dialog_ev_from_where ", std::string(ScreenName(screen))}});
    const int done = store.GetInt(PersistedKeys::IsDoneRating, 0);
    switch (answer) {
        case RateAnswer::Rate:
            // From the game screen, 5 is above the limit of 2 and ends the offers after wins. From
            // the map, nothing is stored without a network, though the store page is still opened.
            if (screen == RateScreen::Game)
                store.SetInt(PersistedKeys::IsDoneRating, 5);
            else if (screen == RateScreen::Home || hasNetwork)
                store.SetInt(PersistedKeys::IsDoneRating, done + 1);
            OpenUrl(OutsideLinks::StorePage());
            break;
        case RateAnswer::Dislike:
            store.SetInt(PersistedKeys::IsDoneRating, -3);
            break;
        case RateAnswer::NoThanks:
            store.SetInt(PersistedKeys::IsDoneRating, -1);
            break;
    }
    // Only a map answer is flushed at once.
    if (screen == RateScreen::Map) {
        store.Flush();
        Analytics::Get().LogEvent(Analytics::EventSelectContent, std::to_string(level), code);
    }
}

}  // namespace hexpop::RatingPrompt
