#pragma once
// The fixed lists of kinds that the board rules test against, and a constant-time test for each.
#include <array>
#include <cstdint>

#include "board/BubbleType.h"

namespace hexpop::BubbleKinds {

/// Colour-cluster members (with the colour test), nearest-colour search and colour wipe-out.
inline constexpr std::array ColorKinds = {BubbleType::Color,     BubbleType::ColorIce,
                                          BubbleType::ColorPlus, BubbleType::ColorMinus,
                                          BubbleType::ColorVine, BubbleType::MagicBrick};
/// Joins any colour cluster regardless of its colour.
inline constexpr std::array ColorClusterWildcard = {BubbleType::Rainbow};
/// Whether any colour bubble, or any of a given colour, is left on the board.
inline constexpr std::array BoardColorTestKinds = {
    BubbleType::Color,     BubbleType::ColorIce,   BubbleType::ColorPlus,  BubbleType::ColorMinus,
    BubbleType::ColorVine, BubbleType::MagicBrick, BubbleType::ColorPlus5, BubbleType::ColorMinus5};
/// Bubbles around which the cannon's colour choice looks for reachable free cells.
inline constexpr std::array FreeCellSeedKinds = {BubbleType::Color, BubbleType::ColorIce,
                                                 BubbleType::ColorPlus, BubbleType::ColorMinus,
                                                 BubbleType::ColorVine};
/// Kinds whose colour comes from the level file.
inline constexpr std::array TileColorKinds = {
    BubbleType::Color,      BubbleType::ColorIce,    BubbleType::ColorPlus, BubbleType::ColorMinus,
    BubbleType::ColorPlus5, BubbleType::ColorMinus5, BubbleType::ColorVine};
/// Each one on the board adds 1 to the level's target count.
inline constexpr std::array TargetKinds = {BubbleType::Target, BubbleType::Target2, BubbleType::ColorTarget,
                                           BubbleType::JellyDino, BubbleType::JailDino};
/// A level holding one shows the creature icon in the HUD.
inline constexpr std::array CreatureIconKinds = {BubbleType::Target, BubbleType::JailDino,
                                                 BubbleType::JellyDino};

/// One bit per kind value, so a membership test is a shift and a mask.
template <std::size_t N>
constexpr std::uint64_t MaskOf(const std::array<BubbleType, N>& kinds) {
    std::uint64_t mask = 0;
    for (BubbleType t : kinds)
        mask |= std::uint64_t{1} << static_cast<int>(t);
    return mask;
}

constexpr bool InMask(std::uint64_t mask, BubbleType type) {
    auto v = static_cast<std::int32_t>(type);
    return v >= 0 && v < 64 && ((mask >> v) & 1u) != 0;
}

constexpr bool IsColorKind(BubbleType t) {
    return InMask(MaskOf(ColorKinds), t);
}
constexpr bool IsColorClusterWildcard(BubbleType t) {
    return InMask(MaskOf(ColorClusterWildcard), t);
}
constexpr bool IsBoardColorTestKind(BubbleType t) {
    return InMask(MaskOf(BoardColorTestKinds), t);
}
constexpr bool IsFreeCellSeedKind(BubbleType t) {
    return InMask(MaskOf(FreeCellSeedKinds), t);
}
constexpr bool IsTileColorKind(BubbleType t) {
    return InMask(MaskOf(TileColorKinds), t);
}
constexpr bool IsTargetKind(BubbleType t) {
    return InMask(MaskOf(TargetKinds), t);
}
constexpr bool IsCreatureIconKind(BubbleType t) {
    return InMask(MaskOf(CreatureIconKinds), t);
}

}  // namespace hexpop::BubbleKinds
