#pragma once
// The target the dirty-region and static-layer tests draw into, and whether a region covers a box
// with one box of its own.
#include "platform/render/DirtyRegion.h"

namespace hexpop {

inline const PixelBox kTarget{0, 0, 400, 800};

inline bool covers(const DirtyRegion& region, const PixelBox& box) {
    for (const PixelBox& b : region.boxes())
        if (intersection(b, box) == box) return true;
    return false;
}

}  // namespace hexpop
