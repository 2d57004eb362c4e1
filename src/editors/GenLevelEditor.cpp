/*
 * Extends the map editor with level generation: a LevelGenerator stacks random patterns, and the
 * result goes through ShowDocument into the same grid, where it can be edited, undone and saved.
 * build() fills an empty patterns folder before counting, so the first count includes the copied
 * files. The generator holds the numbers and ShowCounts copies them into the text fields, so it is
 * called after the generator has run or a ± button has changed them. The batch run leaves the grid
 * alone.
 */
#include "editors/GenLevelEditor.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <chrono>
#include <system_error>

#include "levels/AuthoringPaths.h"
#include "levels/XmlValues.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "progress/Global.h"

namespace hexpop {

// The base gets a copy of the path and the generator the moved original, so the move has to come
// last. random_ is declared before generator_ and is therefore already seeded when the generator
// receives it.
GenLevelEditor::GenLevelEditor(std::filesystem::path dataFolder)
    : MapEditor(dataFolder, kName),
      random_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
      generator_(std::move(dataFolder), random_) {
    currentLevel = Global::Level > 0 ? Global::Level : 1;
}

void GenLevelEditor::build() {
    SeedPatternsFrom(Resources::shared().root() / "Patterns");
    generator_.CountPatterns();
    ShowCounts();
    MapEditor::build();
}

// Copies Pattern1.xml, Pattern2.xml and so on until a number is missing: with 1, 2 and 4 present,
// two files are copied. A failed copy is skipped and not counted, and patterns already in the data
// folder end the call at once with 0.
int GenLevelEditor::SeedPatternsFrom(const std::filesystem::path& shippedPatterns) {
    if (AuthoringPaths::CountPatternFiles(dataFolder_) > 0) return 0;
    std::error_code ec;
    std::filesystem::create_directories(AuthoringPaths::PatternsFolder(dataFolder_), ec);
    int copied = 0;
    for (int n = 1;; ++n) {
        std::filesystem::path from = shippedPatterns / ("Pattern" + std::to_string(n) + ".xml");
        if (!std::filesystem::exists(from, ec)) break;
        if (std::filesystem::copy_file(from, AuthoringPaths::PatternFile(dataFolder_, n), ec)) ++copied;
    }
    return copied;
}

void GenLevelEditor::ShowCounts() {
    inpNumPattern = std::to_string(generator_.numPattern);
    inpNumPatternGenRandom = std::to_string(generator_.numPatternGenRandom);
}

void GenLevelEditor::genLevel() {
    RememberForUndo();
    generator_.CountPatterns();
    PatternStack level = generator_.genLevel();
    ShowCounts();
    if (level.Patterns == 0) {
        popUp.ShowUp("No pattern could be read from " + AuthoringPaths::PatternsFolder(dataFolder_).string(),
                     false, true, true);
        return;
    }
    XMLLevel document = level.ToLevel();
    // ShowDocument overwrites totalBalls from the record, so the present value has to be put in
    // first.
    document.TotalBalls = totalBalls;  // the generator leaves the shots to the author
    ShowDocument(document);
}

void GenLevelEditor::gen100Level() {
    LevelGenerator::BatchResult result = generator_.gen100Level();
    ShowCounts();
    if (result.failed > 0)
        popUp.ShowUp("Saving failed for " + std::to_string(result.failed) + " of levels 201-300", false, true,
                     true);
    else
        popUp.ShowUp("Levels 201-300 saved successfully!", false, true, false);
}

void GenLevelEditor::OnPatternPlus() {
    generator_.OnPatternPlus();
    ShowCounts();
}

void GenLevelEditor::OnPatternMinus() {
    generator_.OnPatternMinus();
    ShowCounts();
}

void GenLevelEditor::OnNumPatternSelected(const std::string& text) {
    // The typed text stays in the field even when it is unusable; after "0" the generator still
    // holds its former number.
    inpNumPatternGenRandom = text;
    if (auto v = xmlvalues::ParseInt(text); v && *v >= 1) generator_.numPatternGenRandom = *v;
}

void GenLevelEditor::OnPlayTestGame() {
    // The number comes from the field's text, and the board is not saved here, so edits have to be
    // saved before the test.
    if (auto v = xmlvalues::ParseInt(inpLevel); v && *v >= 1) Global::Level = *v;
    if (Engine* engine = Engine::current()) engine->scenes().load("Game");
}

void GenLevelEditor::OnGotoPatternEditor() {
    if (Engine* engine = Engine::current()) engine->scenes().load("PatternEditor");
}

void GenLevelEditor::drawExtraControls() {
    ImGui::Separator();
    ImGui::Text("Patterns: %s", inpNumPattern.c_str());
    ImGui::SameLine();
    ImGui::TextUnformatted("  Stack");
    ImGui::SameLine();
    if (ImGui::Button("-##patterns")) OnPatternMinus();
    ImGui::SameLine();
    std::string count = inpNumPatternGenRandom;
    ImGui::SetNextItemWidth(60);
    if (ImGui::InputText("##patterns", &count, ImGuiInputTextFlags_CharsDecimal)) OnNumPatternSelected(count);
    ImGui::SameLine();
    if (ImGui::Button("+##patterns")) OnPatternPlus();
    if (ImGui::Button("genLevel")) genLevel();
    ImGui::SameLine();
    if (ImGui::Button("gen100Level")) gen100Level();
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Write levels 201-300 from patterns 21-40");
    ImGui::SameLine();
    if (ImGui::Button("Play test")) OnPlayTestGame();
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Play the saved level of this number");
    ImGui::SameLine();
    if (ImGui::Button("Patterns")) OnGotoPatternEditor();
}

}  // namespace hexpop
