/*
 * Pins the vocabulary the rest of the board code relies on: the stored number and name of the
 * bubble kinds, the predicates that group them, and what counts as "the same bubble". Equality is
 * the shared theme: data records compare by cell and kind, live bubbles by cell alone, and the
 * list helpers are expected to remove duplicates by that cell rule. The last test covers the
 * sprite lookup by colour. Nothing here needs a scene or a running engine; bubbles are built
 * directly.
 */
#include <gtest/gtest.h>

#include "board/BaseBubbleData.h"
#include "board/BubbleColorHelper.h"
#include "board/BubbleKinds.h"
#include "board/BubbleType.h"
#include "board/ListExtension.h"
#include "bubbles/BaseBubble.h"

namespace hexpop {
namespace {

// A renumbered or renamed kind fails here even when the code still agrees with itself, because the
// expected numbers and strings are written out literally.
TEST(BubbleType, NamesAndValuesAreTheStoredOnes) {
    struct Case {
        BubbleType type;
        int value;
        const char* name;
    };
    for (const Case& c :
         {Case{BubbleType::Target, 0, "Target"}, Case{BubbleType::Bubble, 7, "Bubble"},
          Case{BubbleType::BulletStart, 12, "BulletStart"}, Case{BubbleType::Color, 13, "Color"},
          Case{BubbleType::Dynamite, 14, "Dynamite"}, Case{BubbleType::ColorPlus5, 35, "ColorPlus5"},
          Case{BubbleType::JellyDinoSupport, 39, "JellyDinoSupport"},
          Case{BubbleType::JailDino, 45, "JailDino"}}) {
        EXPECT_EQ(static_cast<int>(c.type), c.value);
        EXPECT_EQ(BubbleTypeName(c.type), c.name);
    }
    // The round trip also proves that names are unique: if two kinds shared one, the lookup could
    // return only one of them and the other would fail.
    for (int v = 0; v < kBubbleTypeCount; ++v) {
        auto type = static_cast<BubbleType>(v);
        EXPECT_EQ(BubbleTypeFromName(BubbleTypeName(type)), type) << v;
    }
    // Lookup is case-sensitive, so "color" finds nothing although "Color" is kind 13. In the other
    // direction 46, one past JailDino, gives an empty name.
    EXPECT_EQ(BubbleTypeFromName("color"), std::nullopt);
    EXPECT_EQ(BubbleTypeName(static_cast<BubbleType>(46)), "");
}

// Walks the whole range of kinds instead of just the listed members, so a predicate that accepts
// too much fails as surely as one that accepts too little.
template <std::size_t N>
void ExpectExactly(bool (*test)(BubbleType), const std::array<BubbleType, N>& members, const char* label) {
    for (int v = 0; v < kBubbleTypeCount; ++v) {
        auto type = static_cast<BubbleType>(v);
        bool listed = std::find(members.begin(), members.end(), type) != members.end();
        EXPECT_EQ(test(type), listed) << label << " " << BubbleTypeName(type);
    }
}

TEST(BubbleKinds, EachTestAcceptsExactlyItsList) {
    using namespace BubbleKinds;
    ExpectExactly(IsColorKind, ColorKinds, "colour");
    ExpectExactly(IsColorClusterWildcard, ColorClusterWildcard, "wildcard");
    ExpectExactly(IsBoardColorTestKind, BoardColorTestKinds, "board colour test");
    ExpectExactly(IsFreeCellSeedKind, FreeCellSeedKinds, "free-cell seed");
    ExpectExactly(IsTileColorKind, TileColorKinds, "tile colour");
    ExpectExactly(IsTargetKind, TargetKinds, "target");
    ExpectExactly(IsCreatureIconKind, CreatureIconKinds, "creature icon");
    // The loop in ExpectExactly starts at 0, so a negative value is tried separately and must be
    // rejected.
    EXPECT_FALSE(IsColorKind(static_cast<BubbleType>(-1)));
}

TEST(BaseBubbleData, EqualByCellAndKindNotColour) {
    BaseBubbleData a;
    a.MatrixPosition = {3, 4};
    a.Type = BubbleType::Color;
    a.Color = BubbleColor::Red;
    BaseBubbleData otherColour = a;
    otherColour.Color = BubbleColor::Blue;
    BaseBubbleData otherKind = a;
    otherKind.Type = BubbleType::ColorIce;
    EXPECT_EQ(a, otherColour);
    EXPECT_NE(a, otherKind);
    // A record that was never filled in carries the unplaced marker, not cell (0, 0), which is a
    // real board cell.
    EXPECT_EQ(BaseBubbleData{}.MatrixPosition, kUnplacedCell);
}

TEST(BaseBubble, EqualByCellAndNullEqualsNothing) {
    BaseBubble a, b;
    EXPECT_TRUE(a.Equals(&b));  // both unplaced
    EXPECT_FALSE(a.Equals(nullptr));
    BubbleList list;
    // Both bubbles still share the unplaced cell, so once a is in the list Contains reports b as
    // present too and the size stays 1.
    for (BaseBubble* x : {&a, &b})
        if (!ListExtension::Contains(list, x)) list.push_back(x);
    EXPECT_EQ(list.size(), 1u);
    b.SetUpPos({1, 2});
    // The kinds now differ, yet the bubbles stay equal once they share a cell. This is where
    // BaseBubble departs from BaseBubbleData.
    b.SetType(BubbleType::Iron);
    a.SetUpPos({1, 2});
    EXPECT_TRUE(a.Equals(&b));
    a.SetUpPos({1, 3});
    EXPECT_FALSE(a.Equals(&b));
}

TEST(BaseBubble, LocationKeyFollowsTheCell) {
    BaseBubble b;
    b.SetUpPos({3, 7});
    // The cell coordinates are floats, but the key must hold them as whole numbers without a
    // decimal part.
    EXPECT_EQ(b.LocationKey(), "3-7");
    b.SetUpPos({12, 0});
    EXPECT_EQ(b.LocationKey(), "12-0");
}

TEST(BaseBubble, SetUpDataStartsANewLife) {
    BaseBubble b;
    b.Kill(true, 0, 1, nullptr, true);
    EXPECT_TRUE(b.isKilled);
    EXPECT_TRUE(b.dropByChecking);
    // The last argument is the opposite of the first call's, so a kill that was not ignored would
    // show up as dropByChecking turning false.
    b.Kill(true, 0, 1, nullptr, false);  // a second kill does nothing
    EXPECT_TRUE(b.dropByChecking);
    b.SetUpData({}, false);
    EXPECT_FALSE(b.isKilled);
    // The list is set afresh by each SetUpData: one spark with false, none with true. A pooled
    // bubble therefore carries no effects over from its previous use.
    EXPECT_EQ(b.Explosions, std::vector<std::string>{"SparkExplosion2D"});
    b.SetUpData({}, true);
    EXPECT_TRUE(b.Explosions.empty());
}

TEST(ListExtension, KeepsOrderAndFirstOccurrencesAtAnySize) {
    // 150 bubbles over 100 cells: beyond the pairwise limit, so the cell-set path runs.
    std::vector<std::unique_ptr<BaseBubble>> owned;
    BubbleList list;
    for (int i = 0; i < 150; ++i) {
        owned.push_back(std::make_unique<BaseBubble>());
        // Bubbles 100 to 149 repeat cells 0 to 49, so the first hundred entries are exactly the
        // first occurrences.
        owned.back()->SetUpPos({static_cast<float>(i % 100), 0});
        list.push_back(owned.back().get());
    }
    BubbleList distinct = ListExtension::Distinct(list);
    ASSERT_EQ(distinct.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(distinct[i], list[i]);

    // For i below 50 this picks the duplicate, for example list[148] for cell 48, and from 50 on
    // the original. Exclusive must therefore match by cell; comparing pointers would leave the
    // first 25 even cells in place.
    BubbleList evens;
    for (int i = 0; i < 100; i += 2)
        evens.push_back(list[i + 100 < 150 ? i + 100 : i]);
    BubbleList rest = distinct;
    ListExtension::Exclusive(rest, evens);
    ASSERT_EQ(rest.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(rest[i], list[2 * i + 1]);

    // Starts with cells 0 to 9 and adds all 150 bubbles; only cells 10 to 99 are new, which
    // rebuilds distinct in the same order.
    BubbleList merged(distinct.begin(), distinct.begin() + 10);
    ListExtension::AddRangeExclusive(merged, list);
    EXPECT_EQ(merged, distinct);
    ListExtension::AddNotNull(merged, nullptr);
    EXPECT_EQ(merged.size(), 100u);
}

TEST(BubbleColorHelper, IndexesByColourValue) {
    BubbleColorHelper helper;
    // Constructing a helper is enough to register it as the shared instance.
    EXPECT_EQ(BubbleColorHelper::Instance, &helper);
    helper.SetUpBallSet({"ball_none", "ball_red", "ball_blue"});
    EXPECT_EQ(helper.GetBubbleColorSprite(BubbleColor::None), "ball_none");
    EXPECT_EQ(helper.GetBubbleColorSprite(BubbleColor::Blue), "ball_blue");
}

}  // namespace
}  // namespace hexpop
