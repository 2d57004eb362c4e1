#pragma once
// What a renderer noted of an art key for the drawable that draws it: where its art cache keeps that
// art, so that the next draw finds it without looking the key up (after a sleep between frames, the
// lookup's tables are no longer in the processor's caches, but the drawable being drawn is). The
// drawable keeps it beside its key and clears it whenever the key changes; only the art cache that
// filled it reads it.
#include <cstdint>

namespace hexpop {

struct ArtMemo {
    std::uint64_t cache = 0;  ///< which art cache filled it, as that cache's contents stood; 0: empty
    void* art = nullptr;
};

}  // namespace hexpop
