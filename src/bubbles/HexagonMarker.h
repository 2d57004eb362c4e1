#pragma once
// The hexagon that marks a cell a bomb's blast covers. Its animation "fadeOutHexagon" flashes it in
// and fades it out in 0.45 s; then it returns to the pool.
#include <string_view>

#include "platform/Node.h"
#include "platform/Scheduler.h"
#include "platform/render/SpriteNode.h"

namespace hexpop {

class HexagonMarker : public Node {
public:
    static constexpr float kSeconds = 0.45f;

    explicit HexagonMarker(std::string name = "BlastHexagon");

    /// Plays the named animation; an unknown name is logged and the marker goes back to the pool.
    void PlayAnim(std::string_view anim);

    SpriteNode* hexagon = nullptr;

private:
    void Recycle();

    RoutineHandle recycle_;
};

}  // namespace hexpop
