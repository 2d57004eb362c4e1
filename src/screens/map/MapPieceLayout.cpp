#include "screens/map/MapPieceLayout.h"

#include <cmath>
#include <numbers>

namespace hexpop::MapPieceLayout {
namespace {

constexpr int kCycle = 50;            // levels in the four designs together
constexpr float kSwings = 3;          // full swings of the path per cycle
constexpr float kSwingWidth = 220;    // from the middle of the map to either side
constexpr std::array<int, 4> kFirstOfDesign = {0, 13, 26, 38};

}  // namespace

Vec2 NodePosition(int design, int k) {
    const int count = kNodeCounts[design];
    const float step = kPieceHeight / static_cast<float>(count);
    const float c = static_cast<float>(kFirstOfDesign[design] + k);
    const float x = kSwingWidth * std::sin(2 * std::numbers::pi_v<float> * kSwings * c / kCycle);
    const float y = step * (static_cast<float>(k) + 0.5f) - kPieceHeight / 2;
    return {x, y};
}

}  // namespace hexpop::MapPieceLayout
