#pragma once
// A scene is the root of one tree of nodes, built in code by a subclass per scene.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/render/InputEvent.h"

namespace hexpop {

/// One part of a scene drawn with its own camera: the game world under the moving camera, the HUD
/// over it in fixed design coordinates.
struct SceneView {
    const Node* root = nullptr;
    Vec2 cameraPosition{360, 640};  ///< the world point at the centre of the screen
    Color background = Color::black();
};

class Scene : public Node {
public:
    explicit Scene(std::string name) : Node(std::move(name)) {}

    /// Creates the scene's nodes; called once, when the scene has just become the current one.
    virtual void build() {}

    /// What to draw, back to front; by default the whole tree in design coordinates.
    virtual std::vector<SceneView> views() const { return {SceneView{this}}; }

    /// Pointer, back-key and focus events from the driver, in the frame's input stage.
    virtual void handleInput(const InputEvent& /*event*/) {}

    /// Whether the scene's first picture is complete; until then the window shows nothing of it,
    /// so the player never sees a half-built screen.
    virtual bool readyToShow() const { return true; }
};

}  // namespace hexpop
