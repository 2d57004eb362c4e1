/*
 * Opens the generator screen on a headless engine, calls its field and button handlers directly,
 * and checks the outcome in three places: the editor's own values, the pop-up text and the level
 * files read back from the temporary data folder. Global::Level carries the level number into and
 * out of the screen, and being global it outlives a test, so the tests that set it put it back to
 * 0. The last test needs no screen and feeds text lines straight to ReadSimLine.
 */
#include "editors/GenLevelEditor.h"

#include "editors/EditorFixture.h"
#include "editors/EditorTrial.h"
#include "levels/AuthoringPaths.h"
#include "progress/Global.h"

namespace hexpop {
namespace {

using testing::EditorFixture;

class GenLevelEditorTest : public EditorFixture {};

TEST_F(GenLevelEditorTest, StartsFromTheShippedPatternsAndTheLevelToPlay) {
    // The number has to be in place before the screen opens, which is when the editor takes it
    // over; the reset right after shows that currentLevel is a copy.
    Global::Level = 57;
    GenLevelEditor& editor = open<GenLevelEditor>(GenLevelEditor::kName);
    Global::Level = 0;
    EXPECT_EQ(editor.currentLevel, 57);
    EXPECT_EQ(editor.rows, 18);
    const int shipped = AuthoringPaths::CountPatternFiles(data.path());
    EXPECT_GE(shipped, 40);
    EXPECT_EQ(editor.inpNumPattern, std::to_string(shipped));
    EXPECT_EQ(editor.inpNumPatternGenRandom, "10");
    EXPECT_EQ(editor.SeedPatternsFrom(std::filesystem::path(HEXPOP_SOURCE_ASSETS) / "Patterns"), 0)
        << "an author's patterns are never overwritten";
    editor.OnPatternMinus();
    EXPECT_EQ(editor.inpNumPatternGenRandom, "9");
    // From 1 the minus button has nowhere to go, so the count stays at 1 instead of reaching 0.
    editor.OnNumPatternSelected("1");
    editor.OnPatternMinus();
    EXPECT_EQ(editor.generator().numPatternGenRandom, 1);
}

TEST_F(GenLevelEditorTest, AGeneratedLevelFillsTheGridAndSavesWithItsSizeAndThresholds) {
    GenLevelEditor& editor = open<GenLevelEditor>(GenLevelEditor::kName);
    editor.OnNumPatternSelected("3");
    editor.OnTotalBallsChanged("44");
    editor.genLevel();
    ASSERT_FALSE(editor.popUp.open) << editor.popUp.text;
    const XMLLevel shown = editor.CurrentLevelRecord();
    EXPECT_GE(shown.Rows, 6);
    EXPECT_EQ(editor.inpRows, std::to_string(shown.Rows));
    EXPECT_EQ(shown.TotalBalls, 44) << "the generator leaves the shots alone";
    EXPECT_GT(shown.Tiles.size(), 20u);
    EXPECT_GT(shown.RatingScores->at(2), 0);
    editor.OnLevelSelected("12");
    editor.SaveLevel();
    // The save finishes only as engine time passes, so the file is read after half a second.
    engine.runFor(0.5);
    std::optional<XMLLevel> saved = XMLLevel::Load(AuthoringPaths::LevelFile(data.path(), 12));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, shown);
    // One step back removes the whole generated level.
    editor.Undo();
    EXPECT_TRUE(editor.CurrentLevelRecord().Tiles.empty());
}

TEST_F(GenLevelEditorTest, TheBatchWritesLevels201To300AndSaysSo) {
    GenLevelEditor& editor = open<GenLevelEditor>(GenLevelEditor::kName);
    editor.gen100Level();
    // No engine time is run here: the batch has written its files and set its message by the time
    // the call returns.
    EXPECT_EQ(editor.popUp.text, "Levels 201-300 saved successfully!");
    for (int n : {201, 250, 300}) {
        std::optional<XMLLevel> level = XMLLevel::Load(AuthoringPaths::LevelFile(data.path(), n));
        ASSERT_TRUE(level) << n;
        EXPECT_GT(level->TotalBalls, 0) << n;
    }
    EXPECT_FALSE(std::filesystem::exists(AuthoringPaths::LevelFile(data.path(), 301)));
}

TEST_F(GenLevelEditorTest, ThePlayTestPlaysTheLevelOfTheField) {
    GenLevelEditor& editor = open<GenLevelEditor>(GenLevelEditor::kName);
    bool gameLoaded = false;
    engine.scenes().registerScene("Game", [&] {
        gameLoaded = true;
        return std::make_unique<Scene>("Game");
    });
    editor.OnLevelSelected("31");
    editor.OnPlayTestGame();
    engine.scenes().applyPending();
    EXPECT_TRUE(gameLoaded);
    EXPECT_EQ(Global::Level, 31);
    Global::Level = 0;
}

TEST(EditorTrial, ReadsTheBotsResultLine) {
    bool won = false;
    int shots = 0;
    EXPECT_TRUE(
        ReadSimLine("{\"level\": 1, \"file\": \"x\", \"result\": \"win\", \"score\": 6150, \"stars\": 2, "
                    "\"shots\": 9, \"balls_left\": 7}",
                    won, shots));
    EXPECT_TRUE(won);
    EXPECT_EQ(shots, 9);
    // Both outputs still hold the first line's values (true and 9), so this call must write false
    // as well as 31.
    EXPECT_TRUE(ReadSimLine("{\"result\": \"lose\", \"shots\": 31}", won, shots));
    EXPECT_FALSE(won);
    EXPECT_EQ(shots, 31);
    EXPECT_FALSE(ReadSimLine("hexpop sim: the level file is missing", won, shots));
}

}  // namespace
}  // namespace hexpop
