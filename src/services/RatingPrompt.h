#pragma once
// When the game asks the player for a rating, and what each answer does: the answer is remembered
// in "IsDoneRating", reported to analytics, and "rate" opens the game's store page.
#include <string>

#include "services/XMLRate.h"

namespace hexpop {

class KeyValueStore;

enum class RateScreen { Game, Map, Home };
enum class RateAnswer { Dislike = 1, NoThanks = 2, Rate = 3 };

namespace RatingPrompt {

/// Seconds between the win screen and the prompt it offers.
inline constexpr float DelayAfterWin = 0.68f;

/// The prompt's texts in the system's language, read once for the whole run.
const XMLRate& Texts();

/// A win of `level`: true when the prompt is to be offered; the offer is counted (not flushed).
bool OfferAfterWin(KeyValueStore& store, int level);
/// The map's one offer during the second launch: true when it is to show now; it is not offered again.
bool OfferOnMap(KeyValueStore& store);
/// The player's answer on `screen`, with `level` = Global.Level (reported only from the game screen).
void Answer(KeyValueStore& store, RateScreen screen, RateAnswer answer, int level, bool hasNetwork);

}  // namespace RatingPrompt
}  // namespace hexpop
