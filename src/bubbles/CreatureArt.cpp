/*
 * Turns a bubble colour into the ending of an art key: Orange after the prefix "bird_" gives
 * "bird_yellow", the skin's word rather than the colour's.
 */
#include "bubbles/CreatureArt.h"

namespace hexpop::CreatureArt {

std::string SkinName(BubbleColor color) {
    switch (color) {
        case BubbleColor::Blue:
            return "blue";
        case BubbleColor::Orange:
            return "yellow";
        case BubbleColor::Green:
            return "green";
        case BubbleColor::Cyan:
            return "cyan";
        case BubbleColor::Purple:
            return "purple";
        default:
            return "red";
    }
}

}  // namespace hexpop::CreatureArt
