#pragma once
// Every key of the persistent store, built in one place. Level numbers in keys are the player's
// level numbers, never the folded file numbers; they are appended in plain decimal.
#include <string>

namespace hexpop::PersistedKeys {

inline constexpr char LevelPass[] = "levelpass";
inline constexpr char CurrentLevel[] = "currentlevel";
inline constexpr char SoundOn[] = "SoundOn";
inline constexpr char MusicOn[] = "MusicOn";
inline constexpr char CurrentScene[] = "CurrentScene";
inline constexpr char IsDoneRating[] = "IsDoneRating";
inline constexpr char CountOpenGames[] = "count_open_games";
inline constexpr char IndexBallSet[] = "indexballset";
/// 1 (default) records analytics in the data folder, 0 records nothing.
inline constexpr char AnalyticsOn[] = "AnalyticsOn";
/// 1 turns adaptive difficulty on (default 0: every level plays with its file's shot count).
inline constexpr char AdaptiveDifficultyOn[] = "AdaptiveDifficultyOn";
// The player's display choices.
inline constexpr char Fullscreen[] = "fullscreen";
inline constexpr char ColorBlind[] = "colorblind";
/// Where the window was left, in screen points: its top-left corner and its size.
inline constexpr char WindowX[] = "window_x";
inline constexpr char WindowY[] = "window_y";
inline constexpr char WindowWidth[] = "window_w";
inline constexpr char WindowHeight[] = "window_h";

// Adaptive difficulty.
inline constexpr char IsFirstTimeLevel[] = "isFirstTimeLevel";
inline constexpr char CountTotalPlay[] = "countTotalPlay";
inline constexpr char CountTotalWin[] = "countTotalWin";
inline constexpr char CountTotalFail[] = "countTotalFail";
inline constexpr char CountLevelPlayingWin[] = "countLevelPlayingWin";
inline constexpr char CountLevelPlayingFail[] = "countLevelPlayingFail";
inline constexpr char CountLastLevelPlayingWin[] = "countLastLevelPlayingWin";
inline constexpr char CountLastLevelPlayingFail[] = "countLastLevelPlayingFail";
inline constexpr char CountLastLevelWinFail[] = "countLastLevelWinFail";
inline constexpr char IsLastLevelWin[] = "isLastLevelWin";
inline constexpr char CountShootBallLastLevel[] = "countShootBallLastLevel";
inline constexpr char CountShootBallLastLevelUnused[] = "countShootBallLastLevelUnused";
inline constexpr char CountTotalShootBallAllLevel[] = "countTotalShootBallAllLevel";
inline constexpr char CountTotalShootBallAllLevelUnused[] = "countTotalShootBallAllLevelUnused";
inline constexpr char CountHangBallLastLevel[] = "countHangBallLastLevel";
inline constexpr char CountHangBallLastLevelUnused[] = "countHangBallLastLevelUnused";
inline constexpr char CountTotalHangBallAllLevel[] = "countTotalHangBallAllLevel";
inline constexpr char CountTotalHangBallAllLevelUnused[] = "countTotalHangBallAllLevelUnused";
inline constexpr char CountTotalCurrent10LevelsWin[] = "countTotalCurrent10LevelsWin";
inline constexpr char CountTotalCurrent10LevelsFail[] = "countTotalCurrent10LevelsFail";

/// Best score of a level (default 0).
std::string ScoreLevel(int level);
/// Best star rating of a level (default -1: never finished).
std::string RateLevel(int level);
/// Win rate of the ten-level window `window` (a level number divided by 10), a float (default -2).
std::string WinRateWindow(int window);

// Per-level analytics counters.
std::string DataCollectTotalPlayingTimes(int level);
std::string DataCollectTotalBallDrop(int level);
std::string DataCollectTotalBallPopped(int level);
std::string DataCollectTotalShots(int level);
std::string DataCollectTotalWin(int level);
std::string DataCollectTotalLose(int level);
/// Present once the level has been won; read by existence.
std::string DataCollectIsFirstTimeWin(int level);

}  // namespace hexpop::PersistedKeys
