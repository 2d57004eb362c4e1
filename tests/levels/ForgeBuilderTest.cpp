/*
 * Builds candidate levels from the shipped patterns and checks them against the plan they were
 * built for. Patterns are loaded from numbered files and handed to a builder, which combines them
 * with a plan and a seeded random generator. A candidate is sound if the level checker accepts its
 * XML and no bubble hangs loose. Loading and the search for loose bubbles are also tested by
 * themselves, on small hand-made input.
 */
#include "levels/ForgeBuilder.h"

#include <gtest/gtest.h>

#include <set>

#include "levels/LevelChecker.h"
#include "levels/PatternStack.h"
#include "platform/TempFolder.h"

namespace hexpop {
namespace {

using testing::TempFolder;

// A failed load is reported here, but the caller still gets an empty list and runs on.
std::vector<ForgePattern> shippedPatterns() {
    std::string error;
    auto patterns =
        ForgeBuilder::LoadPatterns(std::filesystem::path(HEXPOP_SOURCE_ASSETS) / "Patterns", error);
    EXPECT_TRUE(patterns) << error;
    return patterns ? *patterns : std::vector<ForgePattern>{};
}

TEST(ForgeBuilder, CandidatesAreSoundHangTogetherAndKeepToThePlan) {
    ForgeBuilder builder(shippedPatterns());
    for (int level : {61, 99, 100, 345, 708, 1000}) {
        const ForgePlan plan = PlanFor(level);
        // Seeding with the level number makes a failure repeatable.
        Random random(level);
        std::optional<XMLLevel> built = builder.Build(plan, random);
        ASSERT_TRUE(built) << level;
        // Going through ToXml puts the candidate under the same checks as a level file.
        LevelChecker::Report report = LevelChecker::CheckText(built->ToXml());
        EXPECT_EQ(report.problems, std::vector<std::string>{}) << level;
        // No warnings also means that RatingScores is present with three values, which the index 2
        // below relies on.
        EXPECT_EQ(report.warnings, std::vector<std::string>{}) << level;
        EXPECT_GE(built->Rows, plan.rows);
        EXPECT_TRUE(ForgeBuilder::Loose(built->Tiles, built->Columns).empty()) << level;
        std::set<int> colours;
        for (const XMLTile& t : built->Tiles) {
            EXPECT_NE(std::find(plan.kinds.begin(), plan.kinds.end(), t.ID), plan.kinds.end()) << level;
            // Colour 0 marks a tile without a colour and must not count as one.
            if (t.Color > 0) colours.insert(t.Color);
        }
        // A candidate may fall one colour short of its plan, but may not exceed it.
        EXPECT_LE(static_cast<int>(colours.size()), plan.colours) << level;
        EXPECT_GE(static_cast<int>(colours.size()), plan.colours - 1) << level;
        EXPECT_EQ((*built->RatingScores)[2], static_cast<int>(built->Tiles.size()) * 150);
    }
}

TEST(ForgeBuilder, SameSeedSameCandidateOtherSeedAnother) {
    ForgeBuilder builder(shippedPatterns());
    Random a(5), b(5), c(6);
    const ForgePlan plan = PlanFor(400);
    EXPECT_EQ(builder.Build(plan, a), builder.Build(plan, b));
    // Starts again at seed 5, so that the seed is the one difference from c, whatever the earlier
    // builds drew from a and b.
    Random d(5);
    EXPECT_NE(builder.Build(plan, d), builder.Build(plan, c));
}

TEST(ForgeBuilder, NoCandidateWhenNoPatternFitsTheKinds) {
    std::vector<ForgePattern> patterns = shippedPatterns();
    // Keeps the patterns whose kinds are exactly 13 and 29. The assertion after it matters: with
    // an empty list the build would fail for another reason and the test would prove nothing.
    std::erase_if(patterns, [](const ForgePattern& p) { return p.kinds != std::set<int>{13, 29}; });
    ASSERT_FALSE(patterns.empty()) << "a pattern of colours and fairies, which still play as plain bubbles";
    ForgeBuilder builder(std::move(patterns));
    Random random(1);
    EXPECT_FALSE(builder.Build(PlanFor(500), random));
}

TEST(ForgeBuilder, LooseBubblesAreThoseNoChainJoinsToTheTopRow) {
    // Row 2's bubble at column 0 touches (1, 0); the one at column 6 touches nothing above it.
    std::vector<XMLTile> tiles = {{13, 1, 0, 0}, {13, 1, 0, 1}, {13, 1, 1, 0},
                                  {13, 2, 2, 0}, {13, 2, 2, 6}, {13, 2, 3, 5}};
    // (3, 5) does touch (2, 6), but neither has a chain to row 0, so both are loose. They come
    // back in the order of the input.
    std::vector<XMLTile> expected = {{13, 2, 2, 6}, {13, 2, 3, 5}};
    EXPECT_EQ(ForgeBuilder::Loose(tiles, 11), expected);
    // An odd row's cell reaches up-right: (1, 9) hangs from (0, 10).
    EXPECT_TRUE(ForgeBuilder::Loose({{13, 1, 0, 10}, {13, 1, 1, 9}}, 11).empty());
}

TEST(ForgeBuilder, LoadingStopsAtTheFirstGapAndRefusesBrokenPatterns) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(ForgeBuilder::LoadPatterns(folder.path(), error));
    EXPECT_NE(error.find("no patterns"), std::string::npos);
    folder.write(
        "Pattern1.xml",
        "<Level><Rows>1</Rows><Columns>11</Columns><TotalBalls>2</TotalBalls><RatingScores>"
        "<RatingScores>1</RatingScores><RatingScores>2</RatingScores><RatingScores>3</RatingScores>"
        "</RatingScores><Tiles><Tile><ID>13</ID><Color>1</Color><X>0</X><Y>0</Y></Tile></Tiles></Level>");
    // Would fail to parse if it were read; the missing Pattern2.xml ends the loading before it.
    folder.write("Pattern3.xml", "not xml");
    auto one = ForgeBuilder::LoadPatterns(folder.path(), error);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), 1u);
    // Closes the gap with a broken file. The whole load is now refused, although Pattern1.xml is
    // still good, and the error names the culprit.
    folder.write("Pattern2.xml", "<Level><Rows>1</Rows>");
    EXPECT_FALSE(ForgeBuilder::LoadPatterns(folder.path(), error));
    EXPECT_NE(error.find("Pattern2.xml"), std::string::npos);
}

}  // namespace
}  // namespace hexpop
