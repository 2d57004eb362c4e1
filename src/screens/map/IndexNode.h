#pragma once
// A piece of the level map: its background picture, with its level nodes as children in the order
// of the path, and its place in the endless sequence of pieces.
#include "platform/ui/Image.h"

namespace hexpop {

class IndexNode : public Image {
public:
    IndexNode(std::string name, std::string artKey, Vec2 size) : Image(std::move(name), std::move(artKey), size) {}

    int index = 0;  ///< 0 for the bottom piece at start; moves by 4 as the piece is recycled
};

}  // namespace hexpop
