/*
 * Works the map editor the way its window would: a brush is picked from the palette, strokes go in
 * as pointer events, and the number fields receive text. Results are read from the cells, from
 * CurrentLevelRecord and from saved files. Work such as saving, loading after a Yes and marking
 * problems completes only while the engine runs, so those tests advance time or frames before they
 * look. The pattern editor goes through the same steps at the end, with its own folder and
 * starting size.
 */
#include "editors/MapEditor.h"

#include "editors/EditorFixture.h"
#include "editors/PatternEditor.h"
#include "levels/AuthoringPaths.h"

namespace hexpop {
namespace {

using testing::EditorFixture;

class MapEditorTest : public EditorFixture {};

// Data.X is the row and Data.Y the column. Empty cells keep their position too, so this counts the
// cells of a row whether painted or not.
int cellsInRow(const MapEditor& editor, int row) {
    return static_cast<int>(std::count_if(editor.listTiles.begin(), editor.listTiles.end(),
                                          [&](auto* t) { return t->Data.X == row; }));
}

TEST_F(MapEditorTest, StartsWithAnEighteenByElevenHexGridAndAFullPalette) {
    MapEditor& editor = open<MapEditor>(MapEditor::kName);
    // In a hex grid odd rows are one cell shorter: 9 rows of 11 and 9 rows of 10 make 189. With
    // the hex shape off, all 18 rows have 11 cells, which gives the 198 below.
    EXPECT_EQ(editor.listTiles.size(), 189u);
    EXPECT_EQ(cellsInRow(editor, 0), 11);
    EXPECT_EQ(cellsInRow(editor, 1), 10);
    EXPECT_EQ(editor.inpRows, "18");
    EXPECT_EQ(editor.inpTotalBalls, "90");
    EXPECT_EQ(editor.inpRatings[2], "0");
    editor.OnHexGridToggled(false);
    EXPECT_EQ(editor.listTiles.size(), 189u) << "the shape waits for the grid to be rebuilt";
    editor.OnReset();
    EXPECT_EQ(editor.listTiles.size(), 198u);

    EXPECT_EQ(editor.editorBalls.size(), 77u);
    // A key is the kind's name followed directly by the colour number, so ColorPlus56 is the kind
    // ColorPlus5 in colour 6.
    for (const char* key : {"Color3", "Target0", "Warp1", "ColorPlus56", "PlasticSupport0", "JailDino0"})
        EXPECT_TRUE(editor.editorBalls.count(key)) << key;
    for (const char* key : {"Warp2", "Color0", "Hammer0", "Dynamite0", "LightBullet0", "Magic0"})
        EXPECT_FALSE(editor.editorBalls.count(key)) << key;
}

TEST_F(MapEditorTest, TheSameBrushClearsAndADragPaintsEachCellOnce) {
    MapEditor& editor = open<MapEditor>(MapEditor::kName);
    EditorTile* cell = editor.CellAt(2, 3);
    stroke(editor, {cell});
    EXPECT_TRUE(cell->isEmpty()) << "no brush, no paint";
    brush(editor, BubbleType::Color, BubbleColor::Blue);
    stroke(editor, {cell});
    // The order is kind, colour, row, column: kind 13 in colour 2 at row 2, column 3.
    EXPECT_EQ(cell->Data, (XMLTile{13, 2, 2, 3}));
    stroke(editor, {cell});
    EXPECT_TRUE(cell->isEmpty());

    // Across row 4 and back over its first cell without lifting: ten cells, each once, then the
    // first one cleared on re-entry.
    std::vector<EditorTile*> path;
    // Each cell appears twice in a row in the path. If every event painted, the second would find
    // its own brush there and clear the cell again, and the loop below would meet empty cells.
    for (int c = 0; c < 10; ++c) {
        path.push_back(editor.CellAt(4, c));
        path.push_back(editor.CellAt(4, c));  // moving within a cell touches it no more
    }
    stroke(editor, path);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(editor.CellAt(4, c)->Data.ID, 13) << c;
    EXPECT_TRUE(editor.CellAt(4, 10)->isEmpty());
    // This is a new press, so cells painted by the earlier stroke can change again; the brush
    // matches what they hold, and both are cleared.
    stroke(editor, {editor.CellAt(4, 1), editor.CellAt(4, 0)});
    EXPECT_TRUE(editor.CellAt(4, 1)->isEmpty());
    EXPECT_TRUE(editor.CellAt(4, 0)->isEmpty());
    EXPECT_FALSE(editor.IsSpawning);
}

TEST_F(MapEditorTest, ACellShowsExactlyThePaintedKindsMarks) {
    MapEditor& editor = open<MapEditor>(MapEditor::kName);
    EditorTile* cell = editor.CellAt(0, 0);
    brush(editor, BubbleType::ColorPlus5, BubbleColor::Green);
    stroke(editor, {cell});
    ASSERT_TRUE(cell->marks().label()->activeSelf());
    EXPECT_EQ(cell->marks().label()->text(), "+5");
    // A different brush replaces what the cell holds, where the same brush would clear it. The
    // marks object is reused, so the old label has to be switched off explicitly.
    brush(editor, BubbleType::Color, BubbleColor::Red);
    stroke(editor, {cell});
    EXPECT_FALSE(cell->marks().label()->activeSelf()) << "a red bubble is no +5 bubble";
    brush(editor, BubbleType::ColorIce, BubbleColor::Red);
    stroke(editor, {cell});
    EXPECT_EQ(cell->marks().decoration()->artKey(), "ice_shell");
    stroke(editor, {cell});
    EXPECT_FALSE(cell->marks().image()->activeSelf());
    EXPECT_FALSE(cell->marks().decoration()->activeSelf());
}

TEST_F(MapEditorTest, SavingWritesThePaintedCellsInGridOrderAndSaysSo) {
    MapEditor& editor = open<MapEditor>(MapEditor::kName);
    editor.OnLevelSelected("3");
    editor.OnTotalBallsChanged("33");
    editor.OnRatingChanged(0, "100");
    editor.OnRatingChanged(1, "200");
    editor.OnRatingChanged(2, "300");
    brush(editor, BubbleType::Color, BubbleColor::Orange);
    std::vector<XMLTile> expected;
    for (int r = 0; r < 4; ++r) {
        // Ten columns fit both the long and the short rows, so the tile at row r, column c sits at
        // index r * 10 + c of the expected list. That is where 30 for (3, 0) and 9 for (0, 9) come
        // from below.
        for (int c = 0; c < 10; ++c) {
            stroke(editor, {editor.CellAt(r, c)});
            expected.push_back({13, 3, r, c});
        }
    }
    // Painted in another order, saved in the grid's.
    brush(editor, BubbleType::Color, BubbleColor::Red);
    stroke(editor, {editor.CellAt(3, 0)});
    stroke(editor, {editor.CellAt(0, 9)});
    expected[30].Color = 1;
    expected[9].Color = 1;
    editor.SaveLevel();
    // SaveLevel returns before the result is announced; the pop-up opens only once the engine has
    // run.
    EXPECT_FALSE(editor.popUp.open);
    engine.runFor(0.5);
    ASSERT_TRUE(editor.popUp.open);
    EXPECT_EQ(editor.popUp.text, "Level3 saved successfully!");
    EXPECT_FALSE(editor.popUp.isError);
    std::optional<XMLLevel> saved = XMLLevel::Load(AuthoringPaths::LevelFile(data.path(), 3));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Tiles, expected);
    // The size comes from the fields, not from the painted area, which covers just 4 rows and 10
    // columns.
    EXPECT_EQ(saved->Rows, 18);
    EXPECT_EQ(saved->Columns, 11);
    EXPECT_EQ(saved->TotalBalls, 33);
    EXPECT_EQ(*saved->RatingScores, (std::vector<int>{100, 200, 300}));
}

TEST_F(MapEditorTest, SavingRefusesAnUnsetNumberAndReportsAFailedWrite) {
    MapEditor& editor = open<MapEditor>(MapEditor::kName);
    for (const char* level : {"0", "-4"}) {
        // Hiding the pop-up first makes sure that what is seen in this pass was opened by this
        // pass. The refusal needs no engine time.
        editor.popUp.Hide();
        editor.OnLevelSelected(level);
        editor.SaveLevel();
        EXPECT_TRUE(editor.popUp.open);
        EXPECT_EQ(editor.popUp.text, "Level not set...");
        EXPECT_TRUE(editor.popUp.isError);
    }
    editor.popUp.Hide();
    editor.OnLevelSelected("5");
    // A directory at the level file's own path makes the write fail on its own, without touching
    // permissions.
    std::filesystem::create_directories(AuthoringPaths::LevelFile(data.path(), 5));  // a folder in the way
    editor.SaveLevel();
    engine.runFor(0.6);
    EXPECT_EQ(editor.popUp.text, "Saving failed");
    EXPECT_TRUE(editor.popUp.isError);
}

TEST_F(MapEditorTest, LoadingAsksFirstThenShowsTheFileKeepingWhatItCannotShow) {
    MapEditor& editor = open<MapEditor>(MapEditor::kName);
    XMLLevel level;
    level.Rows = 4;
    level.Columns = 11;
    level.TotalBalls = 21;
    level.RatingScores = std::vector<int>{1, 2, 3};
    // Row 1 is a short row with columns 0 to 9, so the tile at (1, 10) is the one outside the
    // grid. It stands before the last tile on purpose, to show that loading goes on after it.
    level.Tiles = {{13, 2, 0, 0}, {13, 9, 0, 1}, {22, 4, 1, 2}, {13, 1, 1, 10}, {13, 3, 3, 4}};
    std::filesystem::create_directories(AuthoringPaths::LevelsFolder(data.path()));
    ASSERT_TRUE(level.Save(AuthoringPaths::LevelFile(data.path(), 7)));
    editor.OnLevelSelected("7");
    editor.LoadCurrentLevelData();
    EXPECT_EQ(editor.popUp.text, "Load data for Level 7 ?");
    EXPECT_TRUE(editor.popUp.isYesNo);
    EXPECT_EQ(editor.listTiles.size(), 189u) << "nothing happens before the answer";
    editor.popUp.OnYesButton();
    engine.runFrames(2);
    EXPECT_EQ(editor.inpRows, "4");
    EXPECT_EQ(editor.inpTotalBalls, "21");
    EXPECT_EQ(editor.inpRatings[1], "2");
    EXPECT_EQ(editor.CellAt(0, 0)->Data, (XMLTile{13, 2, 0, 0}));
    EXPECT_EQ(editor.CellAt(3, 4)->Data, (XMLTile{13, 3, 3, 4})) << "tiles after the bad one are placed";
    EXPECT_EQ(editor.CellAt(1, 2)->Data, (XMLTile{22, 4, 1, 2})) << "a warp of any colour keeps its tile";
    // The colour 9 tile has no palette entry: kept as it stands, and marked as a problem.
    EXPECT_EQ(editor.CellAt(0, 1)->Data, (XMLTile{13, 9, 0, 1}));
    // The problem marks are read one frame later than the tiles, after the checker has had a frame
    // to look at the loaded grid.
    engine.runFrames(1);
    EXPECT_TRUE(editor.CellAt(0, 1)->hasProblem());
    EXPECT_FALSE(editor.CellAt(0, 0)->hasProblem());
    EXPECT_FALSE(editor.problems().playable());
    ASSERT_TRUE(editor.popUp.open);
    EXPECT_EQ(editor.popUp.text, "1 tile lies outside the grid and could not be shown");

    // A shipped level loads when the data folder has none of that number; a missing one clears.
    editor.popUp.Hide();
    editor.OnLevelSelected("2");
    editor.LoadCurrentLevelData();
    editor.popUp.OnYesButton();
    engine.runFrames(2);
    EXPECT_EQ(editor.inpRows, "7");
    EXPECT_FALSE(editor.CurrentLevelRecord().Tiles.empty());
    editor.OnLevelSelected("999999");
    editor.LoadCurrentLevelData();
    editor.popUp.OnYesButton();
    engine.runFrames(2);
    // The grid held level 2 just before, so an empty record shows that a missing file clears the
    // old tiles instead of leaving them.
    EXPECT_TRUE(editor.CurrentLevelRecord().Tiles.empty());
}

TEST_F(MapEditorTest, FieldsTakeOnlyIntegersAndTheMinusButtonsStopAtOne) {
    MapEditor& editor = open<MapEditor>(MapEditor::kName);
    // The field keeps the rejected text as typed while the number behind it stays at its last good
    // value, so the two can differ.
    editor.OnRowsChanged("12x");
    EXPECT_EQ(editor.rows, 18);
    EXPECT_EQ(editor.inpRows, "12x");
    editor.OnRowsChanged("201");
    EXPECT_EQ(editor.rows, 18) << "the board has 200 rows";
    editor.OnColumnsChanged("13");
    EXPECT_EQ(editor.columns, 11);
    // Spaces around the number are accepted.
    editor.OnRowsChanged(" 12 ");
    EXPECT_EQ(editor.rows, 12);
    editor.OnLevelSelected("2");
    editor.OnLevelMinus();
    // The first press goes from 2 to 1 and the second is held at 1; the text field follows the
    // number.
    editor.OnLevelMinus();
    EXPECT_EQ(editor.currentLevel, 1);
    EXPECT_EQ(editor.inpLevel, "1");
    editor.OnTotalBallsChanged("2");
    editor.OnTotalBallsMinus();
    editor.OnTotalBallsMinus();
    EXPECT_EQ(editor.totalBalls, 1);
    editor.OnTotalBallsPlus();
    EXPECT_EQ(editor.inpTotalBalls, "2");
}

TEST_F(MapEditorTest, UndoAndRedoWalkThroughStrokesAndLoads) {
    MapEditor& editor = open<MapEditor>(MapEditor::kName);
    brush(editor, BubbleType::ColorVine, BubbleColor::Cyan);
    // A drag is one undo step however many cells it paints: the record goes from 4 tiles to 3 and
    // then to none. Choosing the brush adds no step, since nothing is left to undo after that.
    stroke(editor, {editor.CellAt(0, 0), editor.CellAt(0, 1), editor.CellAt(0, 2)});
    stroke(editor, {editor.CellAt(1, 0)});
    EXPECT_EQ(editor.CurrentLevelRecord().Tiles.size(), 4u);
    editor.Undo();
    EXPECT_EQ(editor.CurrentLevelRecord().Tiles.size(), 3u);
    editor.Undo();
    EXPECT_TRUE(editor.CurrentLevelRecord().Tiles.empty());
    EXPECT_FALSE(editor.canUndo());
    editor.Redo();
    EXPECT_EQ(editor.CurrentLevelRecord().Tiles.size(), 3u);
    EXPECT_EQ(editor.CellAt(0, 1)->Data, (XMLTile{33, 5, 0, 1}));
    stroke(editor, {editor.CellAt(5, 5)});
    EXPECT_FALSE(editor.canRedo()) << "a new change forgets what was undone";
    // Number fields share the history with strokes: 90 becomes 91, and one Undo brings 90 back.
    editor.OnTotalBallsPlus();
    editor.Undo();
    EXPECT_EQ(editor.totalBalls, 90);
}

TEST_F(MapEditorTest, PatternsAreSavedAndLoadedInThePatternFolder) {
    PatternEditor& editor = open<PatternEditor>(PatternEditor::kName);
    EXPECT_EQ(editor.rows, 6);
    // Three rows of 11 and three of 10 make 63 cells.
    EXPECT_EQ(editor.listTiles.size(), 63u);
    editor.OnLevelSelected("7");
    editor.OnColumnsChanged("12");
    editor.OnRowsChanged("3");
    // The new size reaches the cells only on a reset. Without it column 11, which exists only in a
    // 12-column grid, could not be painted below.
    editor.OnReset();
    editor.OnTotalBallsChanged("14");
    editor.OnRatingChanged(2, "900");
    brush(editor, BubbleType::Brick, BubbleColor::None);
    stroke(editor, {editor.CellAt(0, 11), editor.CellAt(2, 0)});
    const XMLLevel painted = editor.CurrentLevelRecord();
    editor.SaveLevel();
    engine.runFor(0.5);
    EXPECT_EQ(editor.popUp.text, "Level7 saved successfully!");
    EXPECT_TRUE(std::filesystem::exists(AuthoringPaths::PatternFile(data.path(), 7)));
    EXPECT_FALSE(std::filesystem::exists(AuthoringPaths::LevelFile(data.path(), 7)));

    // The grid, its size and the ball count are all moved away from the saved values, so a match
    // after loading shows that they came from the file.
    editor.OnReset();
    editor.OnRowsChanged("6");
    editor.OnColumnsChanged("11");
    editor.OnTotalBallsChanged("90");
    editor.LoadCurrentLevelData();
    editor.popUp.OnYesButton();
    engine.runFrames(2);
    EXPECT_EQ(editor.CurrentLevelRecord(), painted);

    // Pattern 8 was not saved by this test, and loading it leaves an empty grid instead of pattern
    // 7's tiles.
    editor.OnLevelSelected("8");
    editor.LoadCurrentLevelData();
    editor.popUp.OnYesButton();
    engine.runFrames(2);
    EXPECT_TRUE(editor.CurrentLevelRecord().Tiles.empty());
}

}  // namespace
}  // namespace hexpop
