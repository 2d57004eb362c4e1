#pragma once
// The bolt of a lightning strike: it sweeps across the board from the left wall to the right at the
// row's height in 0.12 s, flickers, and fades out; it returns to the pool after 0.6 s.
#include "platform/Node.h"
#include "platform/Scheduler.h"
#include "platform/render/SpriteNode.h"

namespace hexpop {

class LightningEffect : public Node {
public:
    static constexpr float kWidth = 680;  ///< a little wider than the board
    static constexpr float kSweepSeconds = 0.12f;
    static constexpr float kLife = 0.6f;

    explicit LightningEffect(std::string name = "LightningEffect");

    SpriteNode* bolt = nullptr;
    SpriteNode* glow = nullptr;

protected:
    void onEnable() override;

private:
    RoutineHandle recycle_;
};

}  // namespace hexpop
