/*
 * Turns a bubble kind, colour or decoration into an art key, the name of an SVG file without its
 * extension. Kinds with coloured art take their key from BubbleArt, while other kinds try a list
 * of candidate names and take the first whose file is present. Picture and HasOwnPicture share
 * that list, so for those kinds a missing picture and the need for a naming label go together.
 * Lookups ask the file system on each call and keep no state.
 */
#include "editors/EditorArt.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "bubbles/BubbleArt.h"
#include "platform/Resources.h"

namespace hexpop::EditorArt {
namespace {

bool exists(const std::string& key) {
    // With an error code the check does not throw on a file system error; it just reports the
    // picture as absent.
    std::error_code ec;
    return std::filesystem::exists(Resources::shared().root() / "art" / (key + ".svg"), ec);
}

// "BlackHole" → "black_hole".
std::string snakeCase(std::string_view name) {
    std::string out;
    for (char c : name) {
        // Only capitals after the first character get an underscore, and digits do not: "BombH3"
        // becomes "bomb_h3".
        if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += '_';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The art names the kinds' pictures go by, best first.
std::vector<std::string> candidates(BubbleType kind) {
    // A kind listed here is looked up under these names only, without its snake-case form. The
    // default derives two names, so "BlackHole" tries "black_hole" and then "black_hole_bubble".
    // The order matters because the first existing file wins.
    switch (kind) {
        case BubbleType::Target:
            return {"target_bubble"};
        case BubbleType::Target2:
            return {"target_egg"};
        case BubbleType::Lightning:
            return {"lightning_bubble"};
        case BubbleType::BombH:
            return {"bomb_bubble"};
        case BubbleType::BombH3:
            return {"bomb3_bubble"};
        case BubbleType::Plus3:
            return {"plus3_bubble"};
        case BubbleType::Fire:
            return {"fire_bubble"};
        case BubbleType::Skull:
            return {"skull_bubble"};
        case BubbleType::Ice:
            return {"ice_block", "ice_bubble"};
        case BubbleType::Bubble:
            return {"fragile_bubble", "fragile"};
        case BubbleType::JailDino:
            return {"jail_dino"};
        default: {
            std::string name = snakeCase(BubbleTypeName(kind));
            return {name, name + "_bubble"};
        }
    }
}

}  // namespace

bool HasOwnPicture(BubbleType kind) {
    // One existing candidate is enough, whichever it is.
    for (const std::string& key : candidates(kind)) {
        if (exists(key)) return true;
    }
    return false;
}

std::string Picture(BubbleType kind, BubbleColor color) {
    switch (kind) {
        // These kinds share the plain coloured bubble; what sets them apart is the decoration or
        // label drawn over it.
        case BubbleType::Color:
        case BubbleType::ColorIce:
        case BubbleType::ColorPlus:
        case BubbleType::ColorMinus:
        case BubbleType::ColorPlus5:
        case BubbleType::ColorMinus5:
        case BubbleType::ColorVine:
            return BubbleArt::ColorSprite(color);
        case BubbleType::ColorTarget: {
            std::string key = "color_target_" + BubbleArt::ColorName(color);
            // A colour without target art of its own falls back to the plain bubble of that
            // colour.
            return exists(key) ? key : BubbleArt::ColorSprite(color);
        }
        case BubbleType::Warp:
            return BubbleArt::WarpSprite(color);
        case BubbleType::MagicBrick:
            return BubbleArt::MagicBrick;
        default:
            for (const std::string& key : candidates(kind)) {
                if (exists(key)) return key;
            }
            // No candidate exists, so a plain bubble stands in and HasOwnPicture is false for the
            // same kind.
            return "bubble_cyan";
    }
}

std::string Decoration(EditorDecoration decoration, BubbleColor color) {
    switch (decoration) {
        case EditorDecoration::Ice:
            return BubbleArt::IceShell;
        case EditorDecoration::Symbol:
            return "symbol_" + BubbleArt::ColorName(color);
        case EditorDecoration::Target:
            return BubbleArt::TargetCreature;
        case EditorDecoration::Bubble:
            return "bubble_cyan";
        case EditorDecoration::Plus:
            return BubbleArt::BadgePlus;
        case EditorDecoration::Minus:
            return BubbleArt::BadgeMinus;
        case EditorDecoration::Vine:
            return BubbleArt::Vine;
        case EditorDecoration::Fairy:
            // Fairy and mine have substitute pictures for when their own files are absent.
            return exists("fairy") ? "fairy" : "star_full";
        case EditorDecoration::Mine:
            return exists("mine") ? "mine" : "clock_face";
        case EditorDecoration::Jail:
            return "jail_dino";
        case EditorDecoration::None:
        case EditorDecoration::Countdown:
            // The empty key tells the caller to draw no decoration sprite; a countdown appears
            // through its label alone.
            return {};
    }
    return {};
}

}  // namespace hexpop::EditorArt
