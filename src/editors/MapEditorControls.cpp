// The map editor's widgets: fields, buttons, the problems panel, the trial and the message popup.
#include <imgui.h>
#include <imgui_stdlib.h>

#include "editors/MapEditor.h"
#include "levels/XmlValues.h"

namespace hexpop {
namespace {

// placeWindow sets position and size each frame, so moving and resizing by hand are switched off,
// and nothing is stored in ImGui's settings file.
constexpr ImGuiWindowFlags kPanel = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;

// Design y points up and the corners are given top left first, as in {0, 1280} to {720, 1008}.
// ImGui applies both settings to the next Begin, so the call must come before it. The returned
// corners are handed to addArea.
std::pair<Vec2, Vec2> placeWindow(const ControlsFrame& frame, Vec2 designTopLeft, Vec2 designBottomRight) {
    const Vec2 a = frame.toWindow(designTopLeft), b = frame.toWindow(designBottomRight);
    ImGui::SetNextWindowPos({a.x, a.y});
    ImGui::SetNextWindowSize({b.x - a.x, b.y - a.y});
    return {a, b};
}

// A text field that takes integers; its text turns red while it holds none.
bool intField(const char* label, std::string& text, float width) {
    // The verdict is kept because InputText may change the text, and the pop has to match the
    // push. CharsDecimal still lets signs and points through, so the parse is needed.
    const bool bad = !xmlvalues::ParseInt(text).has_value();
    if (bad) ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0.55f, 0.1f, 0.1f, 1));
    ImGui::SetNextItemWidth(width);
    const bool changed = ImGui::InputText(label, &text, ImGuiInputTextFlags_CharsDecimal);
    if (bad) ImGui::PopStyleColor();
    return changed;
}

}  // namespace

// Draws the screen anew each frame and calls the handlers in the middle of drawing, so what comes
// later in the same frame already shows their effect. The areas are collected afresh as well, one
// for each of the two windows.
void MapEditor::drawControls(const ControlsFrame& frame) {
    const float unit = frame.scale;
    clearAreas(popUp.open);
    auto [topMin, topMax] = placeWindow(frame, {0, 1280}, {720, 1008});
    addArea(topMin, topMax);
    ImGui::Begin(Title().c_str(), nullptr, kPanel);
    const float field = 70 * unit;

    ImGui::TextUnformatted(NumberLabel().c_str());
    ImGui::SameLine();
    if (ImGui::Button("-##level")) OnLevelMinus();
    ImGui::SameLine();
    // ImGui edits a copy, and the handler decides what becomes of the text: it is stored in any
    // case, but taken as the value only when it parses. The other fields also edit copies.
    std::string level = inpLevel;
    if (intField("##level", level, field)) OnLevelSelected(level);
    ImGui::SameLine();
    if (ImGui::Button("+##level")) OnLevelPlus();
    ImGui::SameLine();
    ImGui::TextUnformatted("  Shots");
    ImGui::SameLine();
    if (ImGui::Button("-##balls")) OnTotalBallsMinus();
    ImGui::SameLine();
    std::string balls = inpTotalBalls;
    if (intField("##balls", balls, field)) OnTotalBallsChanged(balls);
    ImGui::SameLine();
    if (ImGui::Button("+##balls")) OnTotalBallsPlus();

    ImGui::TextUnformatted("Rows");
    ImGui::SameLine();
    std::string rowsText = inpRows;
    if (intField("##rows", rowsText, field)) OnRowsChanged(rowsText);
    ImGui::SameLine();
    ImGui::TextUnformatted("Columns");
    ImGui::SameLine();
    std::string columnsText = inpColumns;
    if (intField("##columns", columnsText, field)) OnColumnsChanged(columnsText);
    ImGui::SameLine();
    bool hex = isHexGrid;
    if (ImGui::Checkbox("Hex grid", &hex)) OnHexGridToggled(hex);
    ImGui::SameLine();
    if (ImGui::Button("Reset")) OnReset();
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Rebuild the grid empty at these rows, columns and shape");

    ImGui::TextUnformatted("Stars");
    for (int i = 0; i < 3; ++i) {
        ImGui::SameLine();
        std::string rating = inpRatings[i];
        // Each field needs its own ID, here ##rating0 to ##rating2; with equal ones ImGui would
        // take the three for one widget.
        const std::string id = "##rating" + std::to_string(i);
        if (intField(id.c_str(), rating, field * 1.2f)) OnRatingChanged(i, rating);
    }

    if (ImGui::Button("Load")) LoadCurrentLevelData();
    ImGui::SameLine();
    if (ImGui::Button("Save")) SaveLevel();
    ImGui::SameLine();
    // The condition is read once before the button, and EndDisabled is called regardless, so a
    // click that empties the history leaves the pair balanced.
    ImGui::BeginDisabled(!canUndo());
    if (ImGui::Button("Undo")) Undo();
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::BeginDisabled(!canRedo());
    if (ImGui::Button("Redo")) Redo();
    ImGui::EndDisabled();
    ImGui::SameLine();
    if (ImGui::Button("Back")) OnBack();
    drawExtraControls();
    // While a text field is being edited, Ctrl+Z belongs to that field's own undo; while a message
    // is open, the board is not to change behind it.
    if (!popUp.open && !ImGui::GetIO().WantTextInput) {
        const bool ctrl = ImGui::GetIO().KeyCtrl;
        if (ctrl && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Z))) {
            if (ImGui::GetIO().KeyShift)
                Redo();
            else
                Undo();
        }
        if (ctrl && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Y))) Redo();
    }
    ImGui::End();

    auto [sideMin, sideMax] = placeWindow(frame, {488, 648}, {716, 8});
    addArea(sideMin, sideMax);
    ImGui::Begin("Board", nullptr, kPanel);
    // The joined string is a temporary that lives until the end of this call, long enough for its
    // c_str().
    ImGui::TextWrapped("Brush: %s", CurrentEditorBall
                                        ? (std::string(BubbleTypeName(CurrentEditorBall->ID())) + " " +
                                           CurrentEditorBall->entry().txtName)
                                              .c_str()
                                        : "none (pick one above)");
    int bubbles = 0;
    for (const EditorTile* tile : listTiles)
        bubbles += tile->Data.ID >= 0;
    ImGui::TextWrapped("%d bubbles on %d cells", bubbles, static_cast<int>(listTiles.size()));
    // The slider reaches rows - 1, but ScrollTo clamps: with 40 rows of which 20 fit, a slider
    // dragged to 39 is back at 20 in the next frame.
    int scroll = scrollRow();
    if (rows > 1) {
        ImGui::TextUnformatted("Top row");
        ImGui::SetNextItemWidth(-1);
        if (ImGui::SliderInt("##toprow", &scroll, 0, rows - 1)) ScrollTo(scroll);
    }

    ImGui::Separator();
    if (problems().problems.empty() && problems().warnings.empty()) {
        ImGui::TextColored(ImVec4(0.5f, 0.9f, 0.5f, 1), "No problems");
    } else {
        ImGui::TextColored(ImVec4(1, 0.5f, 0.4f, 1), "%zu problems, %zu warnings", problems().problems.size(),
                           problems().warnings.size());
        ImGui::BeginChild("problems", ImVec2(0, 200 * unit), true);
        // The text goes through %s, so a percent sign in it is not read as a format.
        for (const std::string& line : problems().problems)
            ImGui::TextWrapped("%s", line.c_str());
        for (const std::string& line : problems().warnings)
            ImGui::TextColored(ImVec4(1, 0.85f, 0.4f, 1), "%s", line.c_str());
        ImGui::EndChild();
    }

    ImGui::Separator();
    ImGui::BeginDisabled(trial().running());
    if (ImGui::Button("Try it")) TryIt();
    ImGui::EndDisabled();
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("The greedy bot plays this board on 5 seeds");
    if (trial().started() || trial().done() > 0) {
        // The cast keeps the division from being done in integers, which would give 0 until the
        // last seed.
        const float share = static_cast<float>(trial().done()) / EditorTrial::Seeds;
        ImGui::ProgressBar(
            share, ImVec2(-1, 0),
            (std::to_string(trial().done()) + "/" + std::to_string(EditorTrial::Seeds)).c_str());
        // Guards the division below; 3 wins of 5 give 300 / 5 = 60%, and 1 of 3 is cut to 33%.
        if (trial().done() > 0) {
            ImGui::Text("Won %d of %d (%d%%)", trial().wins(), trial().done(),
                        trial().wins() * 100 / trial().done());
            if (trial().wins() > 0)
                ImGui::TextWrapped("Shots needed: %d (mean %.1f)", trial().shotsNeeded(),
                                   trial().meanShotsOfWins());
        }
        if (!trial().failure().empty()) ImGui::TextWrapped("%s", trial().failure().c_str());
    }
    ImGui::End();

    // popUp holds the message and ImGui's modal follows it; OpenPopup and BeginPopupModal must use
    // the same name at the same level, here outside both windows.
    if (popUp.open) {
        ImGui::OpenPopup("Message");
        const Vec2 centre = frame.toWindow({360, 640});
        ImGui::SetNextWindowPos({centre.x, centre.y}, ImGuiCond_Always, {0.5f, 0.5f});
    }
    if (ImGui::BeginPopupModal("Message", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        if (popUp.isError) ImGui::TextColored(ImVec4(1, 0.35f, 0.3f, 1), "(!)");
        if (popUp.isError) ImGui::SameLine();
        ImGui::TextUnformatted(popUp.text.c_str());
        if (popUp.isYesNo) {
            if (ImGui::Button("Yes")) {
                ImGui::CloseCurrentPopup();
                popUp.OnYesButton();
            }
            ImGui::SameLine();
            if (ImGui::Button("No")) {
                ImGui::CloseCurrentPopup();
                popUp.Hide();
            }
        } else if (ImGui::Button("OK")) {
            ImGui::CloseCurrentPopup();
            popUp.Hide();
        }
        // The back key hides popUp from handleInput, not through a button here; without this line
        // the modal would stay on the screen.
        if (!popUp.open) ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    }
}

}  // namespace hexpop
