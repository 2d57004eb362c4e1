/*
 * Holds a level as a grid of cells plus a few values, and turns it into a record for saving,
 * checking and trying, or back into a grid when one is loaded or undone. Pointer events run
 * through handleInput, ApplyStroke and PaintCell; changes to the board set a dirty flag, and
 * update() then runs the checker once for however many came together. Rebuilding the grid destroys
 * its nodes, so pointers to them are dropped with it. RememberForUndo has to come before a change,
 * since it stores the board as it stands. Saving and loading run as routines that share one
 * handle.
 */
#include "editors/MapEditor.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "levels/AuthoringPaths.h"
#include "levels/LevelCatalogue.h"
#include "levels/XmlValues.h"
#include "platform/Engine.h"
#include "platform/render/RectNode.h"

namespace hexpop {
namespace {

// The screen in design units (y up): widgets above the palette, the grid below it on the left,
// the problems and the trial beside the grid.
constexpr float kPaletteTop = 1000;
constexpr float kPaletteLeft = 34;
constexpr float kPalettePitch = 52;
// A row spans 13 * 52 = 676 units of the 720 wide screen; entry 13 starts the second row at x 34,
// y 1000 - 26 - 52 = 922.
constexpr int kPalettePerRow = 13;
constexpr float kGridLeft = 12;
constexpr float kGridRight = 480;
constexpr float kGridTop = 640;
constexpr float kGridBottom = 16;
constexpr float kSmallestScale = 0.3f;  // below this a cell is too small to hit; the grid scrolls
constexpr int kMostRows = 200;
constexpr int kFewestColumns = 2;
constexpr int kMostColumns = 12;

std::optional<int> parse(const std::string& text) {
    return xmlvalues::ParseInt(text);
}

}  // namespace

MapEditor* MapEditor::Instance = nullptr;

MapEditor::MapEditor(std::filesystem::path dataFolder, std::string sceneName)
    : Scene(std::move(sceneName)), dataFolder_(std::move(dataFolder)) {
    Instance = this;
}

MapEditor::~MapEditor() {
    // Another editor may have been constructed before this one goes, and its entry must then stay.
    if (Instance == this) Instance = nullptr;
}

void MapEditor::build() {
    auto* background = createChild<RectNode>("Background", Vec2{720, 1280});
    background->setPivot({0, 0});
    background->setColor(Color::rgb(52, 58, 78));
    auto* gridPanel =
        createChild<RectNode>("GridPanel", Vec2{kGridRight - kGridLeft, kGridTop - kGridBottom + 8});
    gridPanel->setPivot({0, 0});
    gridPanel->setLocalPosition({kGridLeft, kGridBottom - 4, 0});
    gridPanel->setColor(Color::rgb(200, 226, 246));
    gridPanel->setDrawOrder(1);
    gridBalls_ = createChild<Node>("GridBalls");
    gridBalls_->setDrawOrder(2);
    spawnField_ = createChild<Node>("SpawnField");
    spawnField_->setDrawOrder(3);
    WriteFields();
    GetBallData();
    SetUpTileMap();
}

void MapEditor::WriteFields() {
    inpRows = std::to_string(rows);
    inpColumns = std::to_string(columns);
    inpLevel = std::to_string(currentLevel);
    inpTotalBalls = std::to_string(totalBalls);
    for (int i = 0; i < 3; ++i)
        inpRatings[i] = std::to_string(ratingScores[i]);
}

void MapEditor::GetBallData() {
    gridBalls_->destroyChildren();
    editorBalls.clear();
    CurrentEditorBall = nullptr;
    int index = 0;
    for (const PaletteEntry& entry : PaletteEntries()) {
        auto* ball = gridBalls_->createChild<EditorBall>(entry, kPalettePitch);
        const int row = index / kPalettePerRow, column = index % kPalettePerRow;
        ball->setLocalPosition({kPaletteLeft + column * kPalettePitch,
                                kPaletteTop - kPalettePitch / 2 - row * kPalettePitch, 0});
        editorBalls[GetEditorBallKey(entry.ID, entry.Color)] = ball;
        ++index;
    }
}

void MapEditor::SelectBall(EditorBall* ball) {
    if (CurrentEditorBall) CurrentEditorBall->setSelected(false);
    CurrentEditorBall = ball;
    if (ball) ball->setSelected(true);
}

void MapEditor::SetUpTileMap() {
    spawnField_->destroyChildren();
    listTiles.clear();
    strokeCell_ = nullptr;
    scrollRow_ = 0;
    for (int r = 0; r < rows; ++r) {
        // Shifted rows of a hex grid hold one cell fewer: at 11 columns, row 0 has 11 cells and
        // row 1 has 10.
        const int count = columns - (isHexGrid && r % 2 == 1 ? 1 : 0);
        for (int c = 0; c < count; ++c) {
            auto* tile = spawnField_->createChild<EditorTile>(cellSize * 0.9f);
            // ID -1 marks an empty cell; X holds the row and Y the column.
            tile->Data = XMLTile{-1, 0, r, c};
            listTiles.push_back(tile);
        }
    }
    LayOutGrid();
    BoardChanged();
}

// Scales the grid to the panel and hides rows that do not fit. With 40 rows of 11 columns and
// cells of 100, the height would give 624 / 4000 = 0.156, which is raised to 0.3; 624 / 30 then
// leaves 20 whole rows visible and limits scrollRow_ to 0 through 20.
void MapEditor::LayOutGrid() {
    const float width = kGridRight - kGridLeft, height = kGridTop - kGridBottom;
    // The extra half cell leaves room for the shift of odd rows. At 12 columns and cells of 100
    // this is 468 / 1250 = 0.374, still above kSmallestScale, so the lower limit cannot push such
    // a grid past the panel's width.
    const float fitWidth = width / (columns * cellSize + cellSize / 2.0f);
    const float fitHeight = height / (std::max(rows, 1) * cellSize);
    gridScale_ = std::min(fitWidth, std::max(fitHeight, kSmallestScale));
    const int visibleRows = std::max(1, static_cast<int>(height / (cellSize * gridScale_)));
    scrollRow_ = std::clamp(scrollRow_, 0, std::max(0, rows - visibleRows));
    spawnField_->setLocalScale(gridScale_);
    spawnField_->setLocalPosition({(kGridLeft + kGridRight) / 2, kGridTop, 0});
    for (EditorTile* tile : listTiles) {
        const int r = tile->Data.X, c = tile->Data.Y;
        // Centres the row on the field's origin: 11 columns run from -500 to 500, and 12 run from
        // -600 + 50 = -550 to 550. Odd hex rows move half a cell to the right.
        const float x = static_cast<float>((c - columns / 2) * cellSize) +
                        (isHexGrid && r % 2 == 1 ? cellSize / 2.0f : 0) +
                        (columns % 2 == 0 ? cellSize / 2.0f : 0);
        const float y = -static_cast<float>((r - scrollRow_) * cellSize) - cellSize / 2.0f;
        tile->setLocalPosition({x, y, 0});
        tile->setActive(r >= scrollRow_ && r < scrollRow_ + visibleRows);
    }
}

void MapEditor::ScrollTo(int row) {
    scrollRow_ = row;
    LayOutGrid();
}

EditorTile* MapEditor::CellAt(int row, int column) const {
    for (EditorTile* tile : listTiles) {
        if (tile->Data.X == row && tile->Data.Y == column) return tile;
    }
    return nullptr;
}

Vec2 MapEditor::CellCentre(const EditorTile& tile) const {
    const Vec3 local = tile.localPosition();
    const Vec3 field = spawnField_->localPosition();
    return {field.x + local.x * gridScale_, field.y + local.y * gridScale_};
}

// Tests a square around each centre, and on a shared edge the earlier cell in listTiles wins. Rows
// scrolled out of view are inactive and cannot be hit.
EditorTile* MapEditor::CellAtPoint(Vec2 design) const {
    const float radius = cellSize * gridScale_ / 2;
    for (EditorTile* tile : listTiles) {
        if (!tile->activeSelf()) continue;
        const Vec2 centre = CellCentre(*tile);
        if (std::abs(design.x - centre.x) <= radius && std::abs(design.y - centre.y) <= radius) return tile;
    }
    return nullptr;
}

EditorBall* MapEditor::BallAtPoint(Vec2 design) const {
    for (const auto& [key, ball] : editorBalls) {
        const Vec3 p = ball->localPosition();
        if (std::abs(design.x - p.x) <= kPalettePitch / 2 && std::abs(design.y - p.y) <= kPalettePitch / 2)
            return ball;
    }
    return nullptr;
}

// Leaves undo to the caller, because ApplyStroke records one state for a whole drag rather than
// one for each cell.
void MapEditor::PaintCell(EditorTile& tile) {
    if (!CurrentEditorBall) return;
    const PaletteEntry& entry = CurrentEditorBall->entry();
    const bool same =
        tile.Data.ID == static_cast<int>(entry.ID) && tile.Data.Color == static_cast<int>(entry.Color);
    tile.SetTileValue(same ? nullptr : &entry);
    BoardChanged();
}

// Handles a press and each move of a drag. isTouch keeps a cell from being painted twice while the
// pointer stays on it and is released on leaving, so a drag over empty cells from A to B and back
// to A paints A, paints B, then clears A.
void MapEditor::ApplyStroke(Vec2 design, bool press) {
    EditorTile* cell = CellAtPoint(design);
    if (press) {
        if (EditorBall* ball = BallAtPoint(design)) {
            SelectBall(ball);
            return;
        }
        if (!cell) return;
        IsSpawning = true;
        if (CurrentEditorBall) RememberForUndo();
    } else if (cell == strokeCell_) {
        return;
    }
    if (strokeCell_) strokeCell_->isTouch = false;
    strokeCell_ = cell;
    if (cell && !cell->isTouch) {
        PaintCell(*cell);
        cell->isTouch = true;
    }
}

void MapEditor::handleInput(const InputEvent& event) {
    switch (event.type) {
        case InputType::PointerDown:
            ApplyStroke(event.design, true);
            break;
        case InputType::PointerMove:
            if (IsSpawning && event.pressed) ApplyStroke(event.design, false);
            break;
        case InputType::PointerUp:
            IsSpawning = false;
            if (strokeCell_) strokeCell_->isTouch = false;
            strokeCell_ = nullptr;
            break;
        case InputType::Back:
            if (popUp.open)
                popUp.Hide();
            else
                OnBack();
            break;
        default:
            break;
    }
}

void MapEditor::update(float /*dt*/) {
    if (problemsDirty_) RefreshProblems();
    trial_.poll();
}

XMLLevel MapEditor::CurrentLevelRecord() const {
    XMLLevel level;
    level.Rows = rows;
    level.Columns = columns;
    level.TotalBalls = totalBalls;
    level.RatingScores = std::vector<int>(ratingScores.begin(), ratingScores.end());
    for (const EditorTile* tile : listTiles) {
        if (tile->Data.ID >= 0) level.Tiles.push_back(tile->Data);
    }
    return level;
}

// Runs the checker and marks the cells its lines name. A line beginning "tile 3" is taken as the
// third entry, Tiles[2], of the very record that was checked, and its row and column lead to the
// cell.
void MapEditor::RefreshProblems() {
    problemsDirty_ = false;
    const XMLLevel level = CurrentLevelRecord();
    problems_ = LevelChecker::CheckLevel(level);
    for (EditorTile* tile : listTiles)
        tile->setProblem(false);
    for (const auto* lines : {&problems_.problems, &problems_.warnings}) {
        for (const std::string& line : *lines) {
            if (line.rfind("tile ", 0) != 0) continue;
            const std::size_t index = static_cast<std::size_t>(std::atoi(line.c_str() + 5));
            if (index < 1 || index > level.Tiles.size()) continue;
            const XMLTile& t = level.Tiles[index - 1];
            if (EditorTile* cell = CellAt(t.X, t.Y)) cell->setProblem(true);
        }
    }
}

// Tiles with a negative ID are empty and are not counted as lost. SetUpTileMap runs first, so
// rows, columns and isHexGrid must already hold the new values.
int MapEditor::SetLevelByData(const std::vector<XMLTile>& tiles) {
    SetUpTileMap();
    int offGrid = 0;
    for (const XMLTile& tile : tiles) {
        if (tile.ID < 0) continue;
        if (EditorTile* cell = CellAt(tile.X, tile.Y))
            cell->SetTile(tile);
        else
            ++offGrid;
    }
    BoardChanged();
    return offGrid;
}

// Callers record the undo state beforehand. A size beyond the limits is cut: a level of 14 columns
// is shown with 12, and its tiles in columns 12 and 13 are reported as outside the grid. isHexGrid
// keeps its present value, as no shape is read from the record.
void MapEditor::ShowDocument(const XMLLevel& level) {
    rows = std::clamp(level.Rows, 1, kMostRows);
    columns = std::clamp(level.Columns, kFewestColumns, kMostColumns);
    totalBalls = level.TotalBalls;
    if (level.RatingScores && level.RatingScores->size() >= 3)
        std::copy_n(level.RatingScores->begin(), 3, ratingScores.begin());
    WriteFields();
    const int offGrid = SetLevelByData(level.Tiles);
    if (offGrid > 0)
        popUp.ShowUp(std::to_string(offGrid) + (offGrid == 1 ? " tile lies" : " tiles lie") +
                         " outside the grid and could not be shown",
                     false, true, true);
}

std::filesystem::path MapEditor::FilePath(int n) const {
    return AuthoringPaths::LevelFile(dataFolder_, n);
}

std::optional<XMLLevel> MapEditor::ReadCurrent() const {
    // The level the game would play: the author's own copy first, else the shipped one.
    std::error_code ec;
    // Once the author's file exists it alone decides the result; an error from exists() counts as
    // no file.
    if (std::filesystem::exists(FilePath(currentLevel), ec)) return XMLLevel::Load(FilePath(currentLevel));
    return XMLLevel::LoadFromResources(LevelCatalogue::LevelKey(currentLevel));
}

void MapEditor::SaveLevel() {
    if (currentLevel < 1) {
        popUp.ShowUp("Level not set...", false, true, true);
        return;
    }
    // The record is taken now, so edits made while the routine waits do not enter the file.
    XMLLevel level = CurrentLevelRecord();
    listXMLTiles = level.Tiles;
    routine_.stop();
    if (Engine* engine = Engine::current())
        routine_ = engine->scheduler().start(this, CoSaveToXML(std::move(level)), "CoSaveToXML");
}

Routine MapEditor::CoSaveToXML(XMLLevel level) {
    // Kept in a local because currentLevel may change during the wait, and the message has to name
    // the level written.
    const int number = currentLevel;
    const std::filesystem::path path = FilePath(number);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const bool saved = level.Save(path);
    // The file has been dealt with at this point; the pause only delays the message.
    co_await wait(0.5);
    if (saved)
        popUp.ShowUp("Level" + std::to_string(number) + " saved successfully!", false, true, false);
    else
        popUp.ShowUp("Saving failed", false, true, true);
}

void MapEditor::LoadCurrentLevelData() {
    popUp.ShowUp("Load data for Level " + std::to_string(currentLevel) + " ?", true, false, false, [this] {
        Engine* engine = Engine::current();
        if (!engine) return;
        routine_.stop();
        // The lambda captures nothing and takes self as a parameter: a coroutine's parameters live
        // in its frame, while captures would die with the lambda object.
        routine_ = engine->scheduler().start(
            this,
            [](MapEditor* self) -> Routine {
                self->RememberForUndo();
                std::optional<XMLLevel> level = self->ReadCurrent();
                if (level)
                    self->ShowDocument(*level);
                else
                    self->SetUpTileMap();
                co_await nextFrame();
            }(this),
            "LoadCurrentLevelData");
    });
}

void MapEditor::OnLevelPlus() {
    ++currentLevel;
    inpLevel = std::to_string(currentLevel);
}

void MapEditor::OnLevelMinus() {
    if (currentLevel >= 2) --currentLevel;
    inpLevel = std::to_string(currentLevel);
}

void MapEditor::OnTotalBallsPlus() {
    RememberForUndo();
    ++totalBalls;
    inpTotalBalls = std::to_string(totalBalls);
    BoardChanged();
}

void MapEditor::OnTotalBallsMinus() {
    RememberForUndo();
    if (totalBalls >= 2) --totalBalls;
    inpTotalBalls = std::to_string(totalBalls);
    BoardChanged();
}

void MapEditor::OnBack() {
    if (Engine* engine = Engine::current()) engine->scenes().load("_Preload");
}

// The text stays as typed, but rows changes only within 1 to 200; after "250" the former value
// holds. The cells are rebuilt later, for example by OnReset.
void MapEditor::OnRowsChanged(const std::string& text) {
    inpRows = text;
    if (auto v = parse(text); v && *v >= 1 && *v <= kMostRows) rows = *v;
}

void MapEditor::OnColumnsChanged(const std::string& text) {
    inpColumns = text;
    if (auto v = parse(text); v && *v >= kFewestColumns && *v <= kMostColumns) columns = *v;
}

void MapEditor::OnLevelSelected(const std::string& text) {
    inpLevel = text;
    if (auto v = parse(text)) currentLevel = *v;
}

// Each edit that parses records its own state: typing 120 passes through 1, 12 and 120.
void MapEditor::OnTotalBallsChanged(const std::string& text) {
    inpTotalBalls = text;
    if (auto v = parse(text)) {
        RememberForUndo();
        totalBalls = *v;
        BoardChanged();
    }
}

void MapEditor::OnRatingChanged(int index, const std::string& text) {
    if (index < 0 || index > 2) return;
    inpRatings[index] = text;
    if (auto v = parse(text)) {
        RememberForUndo();
        ratingScores[index] = *v;
        BoardChanged();
    }
}

void MapEditor::OnHexGridToggled(bool on) {
    isHexGrid = on;
}

void MapEditor::OnReset() {
    RememberForUndo();
    SetUpTileMap();
}

// Leaves out the level number and the brush, which undo does not bring back.
EditorSnapshot MapEditor::Snapshot() const {
    EditorSnapshot s;
    s.rows = rows;
    s.columns = columns;
    s.isHexGrid = isHexGrid;
    s.totalBalls = totalBalls;
    s.ratingScores = ratingScores;
    for (const EditorTile* tile : listTiles) {
        if (tile->Data.ID >= 0) s.tiles.push_back(tile->Data);
    }
    return s;
}

void MapEditor::Restore(const EditorSnapshot& s) {
    rows = s.rows;
    columns = s.columns;
    isHexGrid = s.isHexGrid;
    totalBalls = s.totalBalls;
    ratingScores = s.ratingScores;
    const int level = currentLevel;
    WriteFields();
    currentLevel = level;
    SetLevelByData(s.tiles);
}

void MapEditor::RememberForUndo() {
    history_.record(Snapshot());
}

// state goes in as the present board and, when undo succeeds, comes out as the one to restore.
void MapEditor::Undo() {
    EditorSnapshot state = Snapshot();
    if (history_.undo(state)) Restore(state);
}

void MapEditor::Redo() {
    EditorSnapshot state = Snapshot();
    if (history_.redo(state)) Restore(state);
}

void MapEditor::TryIt() {
    trialError_.clear();
    if (!trial_.start(CurrentLevelRecord(), trialError_))
        popUp.ShowUp("The trial could not start: " + trialError_, false, true, true);
}

}  // namespace hexpop
