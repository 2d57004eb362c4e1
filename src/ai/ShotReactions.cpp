#include "ai/ShotReactions.h"

#include <algorithm>
#include <array>

#include "board/BubbleKinds.h"
#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BaseBubble.h"

namespace hexpop::ShotReactions {
namespace {

using BubbleKinds::InMask;
using BubbleKinds::MaskOf;

constexpr int kPlusThree = 3;
constexpr int kBigBombRange = 2;

// The neighbours that a pop beside them, or a ball hanging beside them, leaves alone.
constexpr std::array kPopQuiet = {BubbleType::Color,      BubbleType::ColorIce,  BubbleType::Skull,
                                  BubbleType::ColorMinus, BubbleType::ColorPlus, BubbleType::ColorVine,
                                  BubbleType::Cloud,      BubbleType::Mine,      BubbleType::Bubble,
                                  BubbleType::Target};
constexpr std::array kHangQuiet = {BubbleType::Color,      BubbleType::ColorIce,  BubbleType::ColorPlus,
                                   BubbleType::ColorMinus, BubbleType::ColorVine, BubbleType::Skull,
                                   BubbleType::Cloud,      BubbleType::Mine,      BubbleType::IceMagic,
                                   BubbleType::Bubble,     BubbleType::Glass,     BubbleType::Target};

bool IsJelly(BubbleType t) {
    return t == BubbleType::JellyDino || t == BubbleType::JellyDinoSupport;
}

/// Takes bubbles off the board copy as the board's blasts and reactions do, counting what goes.
class Reactor {
public:
    Reactor(BoardSnapshot& board, ShotOutcome& out) : board_(board), out_(out) {}

    /// An area effect reaches `cell`: power bubbles go off instead, a jelly goes whole, plastic holds.
    void Blast(GridCell cell) {
        if (!board_.Has(cell.row, cell.column)) return;
        const BoardSnapshot::Cell c = board_.At(cell.row, cell.column);
        switch (c.type) {
            case BubbleType::Lightning:
            case BubbleType::BombH:
            case BubbleType::BombH3:
            case BubbleType::Fire:
            case BubbleType::Plus3:
                SetOff(cell);
                return;
            case BubbleType::Plastic:
            case BubbleType::PlasticSupport:
                return;
            default:
                if (IsJelly(c.type)) {
                    FreeJelly(cell);
                    return;
                }
                Remove(cell);
        }
    }

    /// A lightning, bomb, fire or plus-three bubble is set off.
    void SetOff(GridCell cell) {
        if (!board_.Has(cell.row, cell.column)) return;
        const BubbleType type = board_.At(cell.row, cell.column).type;
        Remove(cell);
        switch (type) {
            case BubbleType::Lightning:
                for (int c = 0; c < board_.Columns() - (cell.row & 1); ++c)
                    Blast({cell.row, c});
                break;
            case BubbleType::BombH:
            case BubbleType::BombH3:
                for (const GridCell n : Within(cell, type == BubbleType::BombH3 ? kBigBombRange : 1))
                    Blast(n);
                break;
            case BubbleType::Fire:
                // The blade climbs the cell straight above, row by row, to the top.
                for (int r = cell.row - 1; r >= board_.AnchorRow(); --r)
                    Blast({r, cell.column});
                break;
            case BubbleType::Plus3:
                out_.ballsGained += kPlusThree;
                break;
            default:
                break;
        }
    }

    /// A ball lands or pops beside `cell`: the kind's own reaction. True when it uses the ball up.
    bool React(GridCell cell, BubbleColor color) {
        if (!board_.Has(cell.row, cell.column)) return false;
        switch (board_.At(cell.row, cell.column).type) {
            case BubbleType::Target2:
            case BubbleType::Balloon:
            case BubbleType::Fairy:
                Remove(cell);
                return true;
            case BubbleType::JellyDino:
            case BubbleType::JellyDinoSupport:
                FreeJelly(cell);
                return true;
            case BubbleType::Fire:
            case BubbleType::Plus3:
                SetOff(cell);
                return true;
            case BubbleType::RainbowFlower:
                Remove(cell);
                for (int r = board_.AnchorRow(); r < board_.Rows(); ++r)
                    for (int c = 0; c < board_.Columns() - (r & 1); ++c)
                        if (board_.Has(r, c) && BubbleKinds::IsColorKind(board_.At(r, c).type) &&
                            board_.At(r, c).color == color)
                            Remove({r, c});
                return true;
            case BubbleType::BlackHole:
                out_.swallowed = true;
                return true;
            case BubbleType::Brick:
            case BubbleType::Ice:
            case BubbleType::Plastic:
            case BubbleType::PlasticSupport:
                // They crack; the ball is used up on them.
                return true;
            default:
                // A caged creature lets the ball join the board; the colour kinds have rules of their own.
                return false;
        }
    }

    /// Everything no longer held up falls.
    void Drop() {
        for (const GridCell d : board_.Unanchored()) {
            const BoardSnapshot::Cell c = board_.At(d.row, d.column);
            ++out_.dropped;
            if (c.target) ++out_.targetsFreed;
            board_.Clear(d.row, d.column);
        }
    }

private:
    void Remove(GridCell cell) {
        if (!board_.Has(cell.row, cell.column)) return;
        if (board_.At(cell.row, cell.column).target) ++out_.targetsFreed;
        ++out_.popped;
        board_.Clear(cell.row, cell.column);
    }

    /// One hit on any cell of a jelly creature frees the whole creature.
    void FreeJelly(GridCell start) {
        std::vector<GridCell> body{start};
        for (std::size_t i = 0; i < body.size(); ++i)
            for (const GridCell n : board_.Neighbours(body[i]))
                if (IsJelly(board_.At(n.row, n.column).type) &&
                    std::find(body.begin(), body.end(), n) == body.end())
                    body.push_back(n);
        for (const GridCell c : body)
            Remove(c);
    }

    /// The cells within `range` steps of `centre`, inside the board.
    std::vector<GridCell> Within(GridCell centre, int range) const {
        std::vector<GridCell> ring{centre}, all;
        for (int step = 0; step < range; ++step) {
            std::vector<GridCell> next;
            for (const GridCell c : ring)
                for (const AdjacenceStep& s : BubbleMatrixControllerHelper::PatternForRow(c.row)) {
                    const GridCell n{c.row + s.row, c.column + s.column};
                    if (!board_.Inside(n.row, n.column) || n == centre ||
                        std::find(all.begin(), all.end(), n) != all.end())
                        continue;
                    all.push_back(n);
                    next.push_back(n);
                }
            ring = std::move(next);
        }
        return all;
    }

    BoardSnapshot& board_;
    ShotOutcome& out_;
};

}  // namespace

BoardSnapshot Land(const BoardSnapshot& board, GridCell cell, BubbleColor color, ShotOutcome& out) {
    if (!board.Inside(cell.row, cell.column) || board.Has(cell.row, cell.column))
        return board.After(cell, color, out);
    const std::vector<GridCell> neighbours = board.Neighbours(cell);
    auto of = [&](auto... kinds) {
        std::vector<GridCell> found;
        for (const GridCell n : neighbours) {
            const BubbleType t = board.At(n.row, n.column).type;
            if (((t == kinds) || ...)) found.push_back(n);
        }
        return found;
    };

    // An iron takes the ball before anything else sees it.
    if (!of(BubbleType::Iron).empty()) {
        out = ShotOutcome{};
        out.valid = true;
        out.swallowed = true;
        out.row = cell.row;
        return board;
    }
    // Lightning outranks bombs; either way the ball goes and they go off.
    std::vector<GridCell> explosive = of(BubbleType::Lightning);
    if (explosive.empty()) explosive = of(BubbleType::BombH, BubbleType::BombH3);
    if (!explosive.empty()) {
        out = ShotOutcome{};
        out.valid = true;
        out.row = cell.row;
        BoardSnapshot after = board;
        Reactor reactor(after, out);
        for (const GridCell e : explosive)
            reactor.SetOff(e);
        reactor.Drop();
        out.pops = out.popped > 0;
        return after;
    }
    // A mirror repaints instead (the bot plays that on its own), and nothing else reacts.
    if (!of(BubbleType::Mirror).empty()) return board.After(cell, color, out);
    if (!of(BubbleType::Tree).empty()) {
        out = ShotOutcome{};
        out.valid = true;
        out.row = cell.row;
        BoardSnapshot after = board;
        after.Set(cell.row, cell.column,
                  {true, BubbleType::Tree, BubbleColor::None, BaseBubble::kLandedRadius});
        return after;
    }

    BoardSnapshot after = board.After(cell, color, out);
    if (!out.valid) return after;
    Reactor reactor(after, out);
    bool usedUp = false;
    for (const GridCell n : neighbours) {
        const BubbleType t = board.At(n.row, n.column).type;
        const bool quiet = out.pops ? InMask(MaskOf(kPopQuiet), t) : InMask(MaskOf(kHangQuiet), t);
        if (!quiet && after.Has(n.row, n.column)) usedUp = reactor.React(n, color) || usedUp;
    }
    if (!out.pops && usedUp) after.Clear(cell.row, cell.column);
    if (usedUp) {
        out.pops = out.pops || out.popped > 0;
        reactor.Drop();
    }
    return after;
}

}  // namespace hexpop::ShotReactions
