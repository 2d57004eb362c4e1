/*
 * Picks out the bubbles that can count towards a cluster of one colour, skipping nulls.
 */
#include "board/OrbeltUtils.h"

#include "board/BubbleKinds.h"
#include "bubbles/BaseBubble.h"

namespace hexpop::OrbeltUtils {

BubbleList FilterByColor(const BubbleList& bubbles, BubbleColor color) {
    BubbleList out;
    for (BaseBubble* b : bubbles) {
        if (!b) continue;
        BubbleType t = b->data.Type;
        // The colour is compared only for colour kinds; a wildcard passes on its type alone.
        if ((BubbleKinds::IsColorKind(t) && b->data.Color == color) || BubbleKinds::IsColorClusterWildcard(t))
            out.push_back(b);
    }
    return out;
}

}  // namespace hexpop::OrbeltUtils
