// The cluster and isolation queries against a word-for-word list-based version of their rules on
// random boards: the fast walks must give the same bubbles in the same order.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BoardFixture.h"
#include "board/OrbeltUtils.h"

namespace hexpop::testing {
namespace {

// Walks depth first with one visited list shared by the whole recursion. A candidate list is fixed
// before its branches run, so a bubble can be entered twice: if a and b touch both the shot and
// each other, the branch of a already yields b, and the later call for b adds nothing because
// AddRangeExclusive drops repeats. What stays is the order of first discovery, which is the order
// the fast query must give.
BubbleList ReferenceCluster(const BubbleMatrix& m, BaseBubble* bubble, BubbleList& visited,
                            BubbleColor color) {
    BubbleList candidates =
        OrbeltUtils::FilterByColor(m.GetNeighborsSelective(bubble->data.MatrixPosition), color);
    ListExtension::Exclusive(candidates, visited);
    visited.push_back(bubble);
    BubbleList result{bubble};
    for (BaseBubble* c : candidates)
        if (c != bubble) ListExtension::AddRangeExclusive(result, ReferenceCluster(m, c, visited, color));
    return result;
}

// An empty visited list on return means the bubble is held up; otherwise the list is the whole
// loose group, in breadth-first order. The caller must seed it with the start bubble, because the
// search adds only what it finds after that.
void ReferenceFindAnchorPath(const BubbleMatrix& m, BaseBubble* bubble, BubbleList& visited) {
    BubbleList frontier;
    for (BaseBubble* s : m.GetNeighborsSelective(bubble->data.MatrixPosition)) {
        if (s->IsAnchor) {
            visited.clear();
            return;
        }
        if (!ListExtension::Contains(visited, s)) {
            visited.push_back(s);
            frontier.push_back(s);
        }
    }
    // Walks by index because the frontier grows inside the loop, which would invalidate iterators.
    for (std::size_t i = 0; i < frontier.size(); ++i) {
        if (frontier[i]->IsAnchor) {
            visited.clear();
            return;
        }
        for (BaseBubble* s : m.GetNeighborsSelective(frontier[i]->data.MatrixPosition)) {
            if (s->IsAnchor) {
                visited.clear();
                return;
            }
            if (!ListExtension::Contains(visited, s) && !ListExtension::Contains(frontier, s)) {
                visited.push_back(s);
                frontier.push_back(s);
            }
        }
    }
}

// Searches from each neighbour of an emptied cell. Two neighbours can belong to the same loose
// group, so the location keys already reported are skipped and each group comes out once. Groups
// that are held up leave no keys behind and are simply searched again.
BubbleList ReferenceIsolated(const BubbleMatrix& m, Vec2 cell) {
    BubbleList result;
    std::set<std::string> seen;
    for (BaseBubble* n : m.GetNeighborsSelective(cell)) {
        if (n->IsAnchor || seen.count(n->LocationKey())) continue;
        BubbleList visited{n};
        ReferenceFindAnchorPath(m, n, visited);
        for (BaseBubble* v : visited)
            if (seen.insert(v->LocationKey()).second) result.push_back(v);
    }
    return result;
}

class ReferenceTest : public BoardFixture {
protected:
    // Leaves about 40 percent of the cells empty; of the bubbles, about 5 percent are rainbow, 3
    // percent balloon, 4 percent iron and the rest coloured. Only a few colours are drawn, so that
    // clusters grow beyond single bubbles.
    void RandomBoard(Random& random) {
        board.destroyChildren();
        matrix = std::make_unique<BubbleMatrix>(20, 11, host);
        for (int row = 0; row < 14; ++row)
            for (int column = 0; column < 11 - row % 2; ++column) {
                if (random.value() > 0.6f) continue;
                float kind = random.value();
                BubbleType type = kind < 0.05f   ? BubbleType::Rainbow
                                  : kind < 0.08f ? BubbleType::Balloon
                                  : kind < 0.12f ? BubbleType::Iron
                                                 : BubbleType::Color;
                BaseBubble* b = Put(row, column, type, static_cast<BubbleColor>(random.range(1, 4)));
                // Marked by hand, so that the searches also meet anchors well below the top row.
                if (type == BubbleType::Balloon) b->IsAnchor = true;
            }
    }
};

TEST_F(ReferenceTest, FastQueriesMatchTheRulesAsWritten) {
    Random random(2024);
    int isolatedSeen = 0;
    for (int round = 0; round < 150; ++round) {
        RandomBoard(random);
        BubbleList bubbles;
        for (int row = 0; row < 14; ++row)
            for (BaseBubble* b : matrix->GetBubbleRow(row))
                bubbles.push_back(b);
        if (bubbles.empty()) continue;

        BaseBubble* start =
            bubbles[static_cast<std::size_t>(random.range(0, static_cast<int>(bubbles.size())))];
        BubbleList visited;
        EXPECT_EQ(matrix->GetColorCluster(start),
                  ReferenceCluster(*matrix, start, visited, start->data.Color));

        // A shot is not stored in the matrix, yet its cluster must start with it. Columns stay
        // below 10 so that the cell exists in odd rows too, and an occupied cell is passed over.
        BaseBubble* shot = Make(random.range(1, 14), random.range(0, 10));
        if (!matrix->HasBubble(static_cast<int>(shot->data.MatrixPosition.x),
                               static_cast<int>(shot->data.MatrixPosition.y))) {
            // Bubbles left over from the first walk would be excluded from this one.
            visited.clear();
            EXPECT_EQ(matrix->GetColorCluster(shot),
                      ReferenceCluster(*matrix, shot, visited, shot->data.Color));
        }

        BaseBubble* removed =
            bubbles[static_cast<std::size_t>(random.range(0, static_cast<int>(bubbles.size())))];
        // The cell is copied first, and both isolation queries run after the removal, since they
        // ask what the now empty cell used to hold up.
        Vec2 cell = removed->data.MatrixPosition;
        matrix->Remove(cell);
        BubbleList expected = ReferenceIsolated(*matrix, cell);
        isolatedSeen += !expected.empty();
        EXPECT_EQ(matrix->GetIsolatedBubbles(cell), expected) << "round " << round;
    }
    EXPECT_GT(isolatedSeen, 20);  // the boards do produce loose groups
}

}  // namespace
}  // namespace hexpop::testing
