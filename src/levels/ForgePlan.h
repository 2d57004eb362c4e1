#pragma once
// The difficulty schedule of forged levels: what level N gets in colours, board height, bubble
// kinds and pattern hardness, and how many spare balls over the bot's need it is given.
#include <vector>

namespace hexpop {

struct ForgePlan {
    int level = 0;
    int colours = 4;          ///< distinct bubble colours on the board
    int rows = 10;            ///< patterns are stacked until the board is at least this tall
    double hardness = 0;      ///< 0 … 1: how strongly hard patterns (small colour groups) are preferred
    std::vector<int> kinds;   ///< the bubble kinds the level may hold (plain colour always)
    double variantShare = 0;  ///< share of plain colour bubbles turned into the level's variants
    double repaint = 0;       ///< share of colour bubbles repainted at random, breaking up groups
    /// The same for the first row of each pattern after the first, so that one pop of a full
    /// one-colour row cannot drop everything below it.
    double seamRepaint = 0;
    std::vector<int> variants;  ///< the colour variants sprinkled over plain bubbles
    bool breather = false;      ///< an easy level after a hard stretch
    double margin = 1.2;        ///< balls = bot's need × margin + spare
    int spare = 2;
};

/// The kinds the forge may use: those whose rules the game plays today. Others wait for their rules.
const std::vector<int>& ForgeKinds();

/// The plan for forged level `level` (61 … 1000; others are clamped into that span).
ForgePlan PlanFor(int level);

/// TotalBalls from the shots the bot fired on the seeds it won out of `seeds` games: the need that
/// covers 80 % of the seeds (a lost seed counts as needing more than any won one), times the plan's
/// margin, rounded up, plus its spare balls.
int BallsForNeeds(const ForgePlan& plan, std::vector<int> shotsOfWins, int seeds);

}  // namespace hexpop
