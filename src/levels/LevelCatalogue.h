#pragma once
// Maps the player's unbounded level number onto the authored level files, and forms resource keys.
#include <string>

#include "levels/LevelForPlay.h"

namespace hexpop::LevelCatalogue {

inline constexpr int LevelLimit = 1000;     ///< authored level files are 1 … LevelLimit
inline constexpr int LevelStartLoop = 100;  ///< past the limit, play loops over files from here to 999
inline constexpr char Path[] = "Levels/Level";
inline constexpr char PathPattern[] = "Patterns/Pattern";

/// The level file that level `level` plays: itself up to 1000, then 101 … 999, 100 … 999 again and again.
int FileNumber(int level);
/// "Levels/Level" + the file number in decimal.
std::string LevelKey(int fileNumber);
/// "Patterns/Pattern" + the pattern number in decimal.
std::string PatternKey(int patternNumber);
/// The resource key of the file that level `level` plays.
std::string KeyForLevel(int level);
/// Until all 1000 files ship, a level whose file is not there folds the same way onto the files that
/// are: 1 … `lastFile` itself, then the loop from `lastFile` / 10 (at least 1) to `lastFile` - 1.
int FoldOntoShipped(int level, int lastFile);
/// The highest N such that files 1 … N all ship (0 when file 1 is missing).
int LastShippedFile();
/// The file that level `level` is played from: FileNumber(level) when it ships, else the folding
/// onto the shipped files, so every level number has a board.
int PlayedFileNumber(int level);
/// Reads and checks the board that level `level` plays.
LevelForPlay LoadForPlay(int level);

}  // namespace hexpop::LevelCatalogue
