#pragma once
// Where the authoring tools keep their files inside the application's data folder: the levels they
// save (which the game plays before the shipped ones) and the patterns the generator stacks.
#include <filesystem>

namespace hexpop::AuthoringPaths {

/// The data folder's "Resources/Levels".
std::filesystem::path LevelsFolder(const std::filesystem::path& dataFolder);
/// The data folder's "Resources/Patterns".
std::filesystem::path PatternsFolder(const std::filesystem::path& dataFolder);
/// data folder + "/Resources/Levels/Level" + number + ".xml".
std::filesystem::path LevelFile(const std::filesystem::path& dataFolder, int number);
/// data folder + "/Resources/Patterns/Pattern" + number + ".xml".
std::filesystem::path PatternFile(const std::filesystem::path& dataFolder, int number);
/// How many files in the patterns folder end in ".xml"; 0 when the folder is missing.
int CountPatternFiles(const std::filesystem::path& dataFolder);

/// The data folder of this run, whose "Resources/Levels" the game plays before the shipped levels;
/// empty when the run keeps no data (a headless run without --data-dir).
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path dataFolder);

}  // namespace hexpop::AuthoringPaths
