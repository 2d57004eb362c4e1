#pragma once
// The recipes of every named clip: a name and the code that synthesizes it.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

namespace hexpop {

struct ClipRecipe {
    std::string name;
    std::function<synth::Buffer()> make;  // a finished mono clip at synth::kRate
};

/// Sounds of play: shots, pops, bubbles breaking, special bullets. Arrays are "<Name>0".."<Name>N".
std::vector<ClipRecipe> gameClipRecipes();
/// Sounds of screens: buttons, popups, fanfares, voices.
std::vector<ClipRecipe> screenClipRecipes();

/// Adds `count` recipes "<name>0".."<name><count-1>", variant `i` made by `make(i)`.
void addVariants(std::vector<ClipRecipe>& recipes, const std::string& name, int count,
                 std::function<synth::Buffer(int)> make);

}  // namespace hexpop
