// When the rating prompt is offered, what each answer remembers, and which language it speaks.
#include "services/RatingPrompt.h"

#include <gtest/gtest.h>

#include "platform/OpenUrl.h"
#include "platform/Resources.h"
#include "progress/Analytics.h"
#include "progress/FakeKeyValueStore.h"

namespace hexpop {
namespace {

// Swaps the analytics sink and the URL opener, both process-wide, for recorders that belong to the
// fixture. A test then reads events and opened to see what an answer sent out.
struct RatingPromptTest : ::testing::Test {
    // Keeps two views of the same log: names holds each call in order, repeats included, while
    // last keeps just the newest parameters under a name.
    struct Events : Analytics {
        void SetUserProperty(const std::string&, const std::string&) override {}
        void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override {
            names.push_back(name);
            last[name] = params;
        }
        std::vector<std::string> names;
        std::map<std::string, std::vector<AnalyticsParam>> last;
    } events;

    RatingPromptTest() {
        Analytics::Install(&events);
        // Reports success for each address, so no browser is needed. The lambda captures this,
        // which ties the opener to the fixture's lifetime.
        SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~RatingPromptTest() override {
        // Both hooks point into this object. They are cleared here, while events and opened still
        // exist, so that later code can't call into a dead fixture.
        Analytics::Install(nullptr);
        SetUrlOpener(nullptr);
    }

    /// Wins of each level in turn; which of them offered the prompt.
    std::vector<int> offersAfterWins(std::initializer_list<int> levels, RateAnswer answer) {
        std::vector<int> offered;
        // An answer is given just after an offer, so each later level meets the stored state the
        // earlier answers left. A level without an offer is passed over.
        for (int level : levels)
            if (RatingPrompt::OfferAfterWin(store, level)) {
                offered.push_back(level);
                RatingPrompt::Answer(store, RateScreen::Game, answer, level, true);
            }
        return offered;
    }

    testing::FakeKeyValueStore store;
    std::vector<std::string> opened;
};

TEST_F(RatingPromptTest, WinsOfTheListedLevelsOfferUntilThePlayerRates) {
    // 9 brings no offer, 10 does and is rated, and the wins that follow stay quiet, even 20, 30
    // and 60, which do offer after a plain refusal in the next test.
    EXPECT_EQ(offersAfterWins({9, 10, 20, 30, 40, 60}, RateAnswer::Rate), (std::vector<int>{10}));
    // Read after all six wins, so it covers the answer at level 10 and whatever the four later
    // wins did to the key.
    EXPECT_EQ(store.GetInt("IsDoneRating"), 5);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("details?id="), std::string::npos);
    // The whole vector is compared, so the order, the 64-bit integer type and the trailing blank
    // in the last parameter's name all count.
    EXPECT_EQ(events.last["rate_dialog_ev"],
              (std::vector<AnalyticsParam>{{"rate_dialog_ev_level", std::int64_t{10}},
                                           {"rate_dialog_ev_btn_clk", std::int64_t{3}},
                                           {"rate_dialog_ev_from_where ", std::string("GameScene")}}));
}

TEST_F(RatingPromptTest, NoThanksKeepsOfferingAndDislikeStillOffersFromMinusThree) {
    // 40 is missing although the later 60 is offered after the same answer, so here the level
    // decides and not the earlier refusals.
    EXPECT_EQ(offersAfterWins({10, 20, 30, 40, 60}, RateAnswer::NoThanks),
              (std::vector<int>{10, 20, 30, 60}));
    EXPECT_EQ(store.GetInt("IsDoneRating"), -1);
    // No answer comes between the two calls below, so the offer itself has to move the stored
    // number on from 2.
    store.SetInt("IsDoneRating", 2);
    EXPECT_TRUE(RatingPrompt::OfferAfterWin(store, 10)) << "two is still at most two";
    EXPECT_FALSE(RatingPrompt::OfferAfterWin(store, 10)) << "three is not";
    EXPECT_TRUE(opened.empty());
}

TEST_F(RatingPromptTest, TheMapOffersOnceDuringTheSecondLaunch) {
    // The comma operator stores the launch count first and then asks, which tries the values on
    // either side of 2 in one expression.
    for (int launch : {1, 3})
        EXPECT_FALSE((store.SetInt("count_open_games", launch), RatingPrompt::OfferOnMap(store))) << launch;
    store.SetInt("count_open_games", 2);
    EXPECT_TRUE(RatingPrompt::OfferOnMap(store));
    // durableInt looks at what was flushed: the offer moves the count from 2 to 3 and saves it at
    // once, and that is what makes the next call refuse.
    EXPECT_EQ(store.durableInt("count_open_games"), 3);
    EXPECT_FALSE(RatingPrompt::OfferOnMap(store));
    // The count goes back to 2, the value that offered before, so that only IsDoneRating can cause
    // the refusal.
    store.SetInt("count_open_games", 2);
    store.SetInt("IsDoneRating", 1);
    EXPECT_FALSE(RatingPrompt::OfferOnMap(store)) << "already rated";
}

TEST_F(RatingPromptTest, MapAndHomeAnswersCountRatesAndTheMapFlushesAndSelectsContent) {
    struct Case {
        RateScreen screen;
        RateAnswer answer;
        bool network;
        int expected;
    };
    // Rating without a network separates the screens: the map leaves 0, so the answer isn't
    // counted, while home stores 1.
    for (Case c :
         {Case{RateScreen::Map, RateAnswer::Rate, true, 1}, Case{RateScreen::Map, RateAnswer::Rate, false, 0},
          Case{RateScreen::Map, RateAnswer::Dislike, true, -3},
          Case{RateScreen::Home, RateAnswer::Rate, false, 1},
          Case{RateScreen::Home, RateAnswer::NoThanks, true, -1}}) {
        // Clearing the live values and flushing empties the durable copy too. Without the flush
        // the map's -3 would still be there when the home cases expect 0.
        store.live.clear();
        store.Flush();
        events.names.clear();
        RatingPrompt::Answer(store, c.screen, c.answer, 12, c.network);
        EXPECT_EQ(store.GetInt("IsDoneRating"), c.expected);
        const bool map = c.screen == RateScreen::Map;
        // The map's answer must already be flushed, while home's stays in the live store: after
        // NoThanks on home the live value is -1 and the durable one is missing, read here as 0.
        EXPECT_EQ(store.durableInt("IsDoneRating").value_or(0), map ? c.expected : 0);
        EXPECT_EQ(events.names.size(), map ? 2u : 1u);
        EXPECT_EQ(std::get<std::int64_t>(events.last["rate_dialog_ev"][0].value), 0)
            << "no level off the game";
        if (map) {
            EXPECT_EQ(events.names[1], Analytics::EventSelectContent);
            // The level passed in, 12, turns up as the parameter's name, and the answer's number
            // as its value.
            EXPECT_EQ(events.last[Analytics::EventSelectContent],
                      (std::vector<AnalyticsParam>{{"12", std::int64_t{static_cast<int>(c.answer)}}}));
        }
    }
    // Three of the five cases are Rate, and the offline one on the map counts as well, though it
    // stored nothing.
    EXPECT_EQ(opened.size(), 3u) << "every rate answer opens the store page";
}

TEST(XMLRate, TheTextsFollowTheLanguageAndFallBackToEnglish) {
    // The resource root is shared by the whole process. It is put back before the first ASSERT,
    // because a failing ASSERT returns at once and would leave later tests on the wrong folder.
    const auto saved = Resources::shared().root();
    Resources::shared().setRoot(HEXPOP_SOURCE_ASSETS);
    const XMLRate french = XMLRate::ForLanguage("fr");
    const XMLRate unknown = XMLRate::ForLanguage("xx");
    const XMLRate english = XMLRate::ForLanguage("en");
    Resources::shared().setRoot(saved);
    ASSERT_EQ(french.Values.size(), 5u);
    EXPECT_EQ(french.title(), "Noter HexPop");
    EXPECT_EQ(unknown.title(), "Rate HexPop") << "the language-neutral resource";
    EXPECT_EQ(english.title(), "Rate HexPop");
    EXPECT_EQ(XMLRate::LoadFromResources("RateGame/Languages/values-xx/none").title(), "Rate me")
        << "no resource at all: the built-in texts";
}

}  // namespace
}  // namespace hexpop
