/*
 * Binds the shared map editor to numbered pattern files: the path built here decides which file is
 * read, and going back loads another scene.
 */
#include "editors/PatternEditor.h"

#include <system_error>

#include "levels/AuthoringPaths.h"
#include "platform/Engine.h"

namespace hexpop {

PatternEditor::PatternEditor(std::filesystem::path dataFolder) : MapEditor(std::move(dataFolder), kName) {
    rows = StartRows;
}

void PatternEditor::OnBack() {
    if (Engine* engine = Engine::current()) engine->scenes().load("GenLevelEditor");
}

std::filesystem::path PatternEditor::FilePath(int n) const {
    return AuthoringPaths::PatternFile(dataFolder_, n);
}

std::optional<XMLLevel> PatternEditor::ReadCurrent() const {
    std::error_code ec;
    // A missing file and a failed lookup both give nullopt, because the error-code overload does
    // not throw.
    if (!std::filesystem::exists(FilePath(currentLevel), ec)) return std::nullopt;
    return XMLLevel::Load(FilePath(currentLevel));
}

}  // namespace hexpop
