#pragma once
// The loose ball that stands for a dropped bubble: it hops, falls under gravity, bounces off the side
// walls and, on touching the ground (a node whose name contains "Ground"), splashes in its colour and
// scores 200. Pooled under "AvatarBall".
#include <string>

#include "platform/Node.h"
#include "platform/physics/Contact.h"
#include "platform/render/SpriteNode.h"

namespace hexpop {

class FallingBall : public Node, public ContactListener {
public:
    static constexpr const char* kTemplate = "AvatarBall";
    static constexpr const char* kSplashTemplate = "EggCollideGround";
    static constexpr int kLandingScore = 200;

    FallingBall();

    /// The tint the landing splash takes. (Hides Node's tint on purpose: the ball itself is drawn as is.)
    void setColor(Color c) { color = c; }
    /// Shows the dropped bubble's picture.
    void ShowPicture(const std::string& artKey);
    /// An instantaneous push in design units per second (unit mass).
    void Push(Vec2 impulse);

    void onContactBegin(const Contact& contact) override;

    Color color{0, 1, 1, 1};
    SpriteNode* picture = nullptr;

protected:
    void onEnable() override;

private:
    void Land(Node& ground);

    bool landed_ = false;
};

}  // namespace hexpop
