#pragma once
// The rainbow ball: it takes its cell like a colour ball, counts as every colour at once, and bursts
// each neighbouring colour group that it brings to three or more.
#include <string>
#include <vector>

#include "board/ListExtension.h"
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleMatrix;

class BulletRainbow : public BaseBubble {
public:
    explicit BulletRainbow(std::string name = "Rainbow");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnTargetCollision(BaseBubble* hitTarget) override;

    /// The colour groups of three or more that the ball, already in the matrix, completes through
    /// `neighbours`, in their order; their members leave `warps`. `iron` is the last iron neighbour.
    static std::vector<BubbleList> CollectClusters(const BubbleList& neighbours, const BubbleMatrix& matrix,
                                                   BubbleList& warps, BaseBubble*& iron);
};

}  // namespace hexpop
