/*
 * Builds one level out of several patterns. Add appends every tile of a pattern with its row
 * shifted, and later patterns overwrite Columns, so the grid test has to wait until stacking ends.
 * ToLevel then drops what fails OnGrid against the final width.
 */
#include "levels/PatternStack.h"

#include <algorithm>

#include "levels/LevelChecker.h"

namespace hexpop {

bool PatternStack::Add(const XMLLevel& pattern, bool addTotalBalls) {
    if (pattern.Tiles.empty()) return false;
    Columns = pattern.Columns;
    if (pattern.RatingScores) {
        const std::vector<int>& scores = *pattern.RatingScores;
        for (std::size_t i = 0; i < RatingScores.size() && i < scores.size(); ++i)
            RatingScores[i] += scores[i];
    }
    if (addTotalBalls) TotalBalls += pattern.TotalBalls;
    for (XMLTile tile : pattern.Tiles) {
        // The copy is shifted by the rows stacked before this pattern, so Rows may grow only after
        // the loop. With 10 rows stacked, row 2 becomes 12.
        tile.X += Rows;
        Tiles.push_back(tile);
    }
    Rows += pattern.Rows;
    ++Patterns;
    return true;
}

bool PatternStack::OnGrid(const XMLTile& tile, int columns) {
    if (tile.ID < 0) return false;
    if (tile.X < 0 || tile.X >= LevelChecker::RowLimit) return false;
    // Odd rows are one cell shorter: with 11 columns, row 4 takes Y 0 to 10 and row 5 takes 0 to
    // 9.
    return tile.Y >= 0 && tile.Y <= columns - 1 - tile.X % 2;
}

int PatternStack::OffGridTiles() const {
    // Tiles with a negative ID are left out of the count, although ToLevel drops them too.
    return static_cast<int>(std::count_if(
        Tiles.begin(), Tiles.end(), [this](const XMLTile& t) { return t.ID >= 0 && !OnGrid(t, Columns); }));
}

XMLLevel PatternStack::ToLevel() const {
    XMLLevel level;
    level.Rows = Rows;
    level.Columns = Columns;
    level.TotalBalls = TotalBalls;
    level.RatingScores = std::vector<int>(RatingScores.begin(), RatingScores.end());
    for (const XMLTile& tile : Tiles) {
        if (OnGrid(tile, Columns)) level.Tiles.push_back(tile);
    }
    return level;
}

}  // namespace hexpop
