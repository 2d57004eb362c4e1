#pragma once
// The level editor screen "MapEditor": a palette of every bubble kind, a grid of cells painted by
// pressing and dragging (the same brush clears), the level's number, size, shots and star thresholds
// in fields with ± buttons, and loading and saving level files in the data folder's
// "Resources/Levels". Also undo and redo, a live list of the board's problems with its bad cells
// marked, and a trial of the level by the greedy bot. The pattern editor and the generator build
// on it.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editors/EditorBall.h"
#include "editors/EditorControls.h"
#include "editors/EditorHistory.h"
#include "editors/EditorPopup.h"
#include "editors/EditorTile.h"
#include "editors/EditorTrial.h"
#include "levels/LevelChecker.h"
#include "levels/XMLLevel.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"

namespace hexpop {

class MapEditor : public Scene, public EditorControls {
public:
    static constexpr const char* kName = "MapEditor";
    static MapEditor* Instance;

    /// `dataFolder` is where "Resources/Levels" and "Resources/Patterns" lie.
    explicit MapEditor(std::filesystem::path dataFolder, std::string sceneName = kName);
    ~MapEditor() override;

    void build() override;
    void handleInput(const InputEvent& event) override;
    void update(float dt) override;
    void drawControls(const ControlsFrame& frame) override;

    // Values and their fields (the fields hold what the author typed).
    int cellSize = 100;
    int rows = 18;
    int columns = 11;
    bool isHexGrid = true;
    int currentLevel = 1;
    int totalBalls = 90;
    std::array<int, 3> ratingScores{};
    std::string inpRows, inpColumns, inpLevel, inpTotalBalls;
    std::array<std::string, 3> inpRatings;

    std::vector<XMLTile> listXMLTiles;   ///< the tiles the last save collected
    std::vector<EditorTile*> listTiles;  ///< the grid's cells in creation order
    std::map<std::string, EditorBall*> editorBalls;
    EditorBall* CurrentEditorBall = nullptr;
    bool IsSpawning = false;
    EditorPopup popUp;

    // The screen's controls.
    void SaveLevel();
    void LoadCurrentLevelData();
    void OnLevelPlus();
    void OnLevelMinus();
    void OnTotalBallsPlus();
    void OnTotalBallsMinus();
    virtual void OnBack();
    /// Field handlers: the text is stored, and taken as the value when it is an integer.
    void OnRowsChanged(const std::string& text);
    void OnColumnsChanged(const std::string& text);
    void OnLevelSelected(const std::string& text);
    void OnTotalBallsChanged(const std::string& text);
    void OnRatingChanged(int index, const std::string& text);
    void OnHexGridToggled(bool on);
    /// The reset button: the grid rebuilt empty at the fields' size and shape.
    void OnReset();

    /// Rebuilds the grid empty at the current size and shape.
    void SetUpTileMap();
    /// Rebuilds the grid and places the tiles on their cells; tiles naming no cell are counted.
    int SetLevelByData(const std::vector<XMLTile>& tiles);
    void GetBallData();
    /// Makes the palette entry the brush.
    void SelectBall(EditorBall* ball);
    /// A press on a cell: paints it with the brush, or clears it if it holds the brush already.
    void PaintCell(EditorTile& tile);

    /// The board as a level record (painted cells in grid order, fields' values).
    XMLLevel CurrentLevelRecord() const;
    EditorTile* CellAt(int row, int column) const;
    /// The cell under a design point, if any.
    EditorTile* CellAtPoint(Vec2 design) const;
    EditorBall* BallAtPoint(Vec2 design) const;
    /// Where a cell's centre is on the screen, in design units.
    Vec2 CellCentre(const EditorTile& tile) const;

    void Undo();
    void Redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    /// The checker's report on the board, refreshed after every change, with its bad cells marked.
    const LevelChecker::Report& problems() const { return problems_; }
    void TryIt();
    const EditorTrial& trial() const { return trial_; }

    /// Scrolls the grid so that this row is at its top.
    void ScrollTo(int row);
    int scrollRow() const { return scrollRow_; }

    const std::filesystem::path& dataFolder() const { return dataFolder_; }

protected:
    /// The file the editor saves to and loads from for number `n`.
    virtual std::filesystem::path FilePath(int n) const;
    /// Reads the document for the current number; nothing when there is none.
    virtual std::optional<XMLLevel> ReadCurrent() const;
    /// Writes the record after a save's checks; the routine reports the result.
    virtual Routine CoSaveToXML(XMLLevel level);
    /// Shows a loaded document in the grid and the fields.
    void ShowDocument(const XMLLevel& level);
    /// Sets the fields from the values.
    void WriteFields();
    /// Call before a change that undo should undo.
    void RememberForUndo();
    void BoardChanged() { problemsDirty_ = true; }
    /// The generator's extra controls go here, under the map editor's.
    virtual void drawExtraControls() {}
    /// What the screen's title says.
    virtual std::string Title() const { return "Level editor"; }
    /// The word for what is edited ("Level" or "Pattern").
    virtual std::string NumberLabel() const { return "Level"; }

    std::filesystem::path dataFolder_;
    RoutineHandle routine_;

private:
    EditorSnapshot Snapshot() const;
    void Restore(const EditorSnapshot& snapshot);
    void RefreshProblems();
    void LayOutGrid();
    void ApplyStroke(Vec2 design, bool press);

    Node* gridBalls_ = nullptr;
    Node* spawnField_ = nullptr;
    EditorHistory history_;
    LevelChecker::Report problems_;
    bool problemsDirty_ = true;
    EditorTrial trial_;
    std::string trialError_;
    EditorTile* strokeCell_ = nullptr;
    int scrollRow_ = 0;
    float gridScale_ = 1;
};

}  // namespace hexpop
