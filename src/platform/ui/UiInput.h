#pragma once
// Routes the driver's input to the UI: pointers go to the top-most element under them (the canvas
// drawn last first, then draw order within it), the back key down the canvases' back-key chains.
// A driver feeds InputEvents; tests and the bot press, drag and click by design position.
//
//   down  → onPointerDown of the handler under the pointer
//   move  → enter / exit as the handler under it changes; past the drag threshold while down,
//           onBeginDrag then onDrag of the first element from the hit upwards that drags (a press
//           on a button inside a scroll view that only clicks is then let go without a click)
//   up    → onPointerUp, onPointerClick when released over the pressed handler, onEndDrag
//
// A non-interactable handler takes the pointer and does nothing, so what lies behind it stays safe.
#include <array>
#include <functional>
#include <vector>

#include "platform/render/InputEvent.h"
#include "platform/ui/Canvas.h"

namespace hexpop {

class UiInput : private NodeObserver {
public:
    UiInput();
    ~UiInput() override;
    UiInput(const UiInput&) = delete;
    UiInput& operator=(const UiInput&) = delete;

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

    /// How far (design units) a held pointer moves before it drags.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float units) { dragThreshold_ = units; }
    /// Runs for a back key that no canvas's chain took.
    void setBackFallback(std::function<void()> fallback) { backFallback_ = std::move(fallback); }

    /// Routes one driver event; true when the UI took it (a pointer over an element, a back key).
    bool feed(const InputEvent& event);

    bool pointerDown(Vec2 design, int pointer = 0);
    bool pointerMove(Vec2 design, int pointer = 0);
    bool pointerUp(Vec2 design, int pointer = 0);
    /// Down and up at one place.
    bool click(Vec2 design, int pointer = 0);
    /// Down at `from`, `steps` moves to `to`, up there.
    void drag(Vec2 from, Vec2 to, int steps = 8, int pointer = 0);
    bool back();

    /// The top-most pointer target under a design point, and the element that would take its events.
    UiElement* raycast(Vec2 design) const;
    UiElement* handlerAt(Vec2 design) const;
    UiElement* pressed(int pointer = 0) const { return state(pointer).press; }
    UiElement* hovered(int pointer = 0) const { return state(pointer).hover; }
    bool isDragging(int pointer = 0) const { return state(pointer).dragging; }

private:
    struct Pointer {
        UiElement* press = nullptr;
        UiElement* drag = nullptr;
        UiElement* hover = nullptr;
        Canvas* canvas = nullptr;  // of the press
        bool down = false;
        bool dragging = false;
        Vec2 pressPosition;  // in the press canvas's coordinates
        Vec2 lastPosition;
    };
    struct Hit {
        Canvas* canvas = nullptr;
        UiElement* target = nullptr;
        Vec2 position;
    };

    Hit hitAt(Vec2 design) const;
    Pointer& state(int pointer) { return pointers_[pointer == 0 ? 0 : 1]; }
    const Pointer& state(int pointer) const { return pointers_[pointer == 0 ? 0 : 1]; }
    PointerEvent eventFor(const Pointer& p, int pointer, Vec2 position) const;
    void updateHover(Pointer& p, int pointer, const Hit& hit, UiElement* handler);
    std::vector<Canvas*> canvasesTopFirst() const;
    void refreshLayouts() const;

    void onNodeDeactivated(Node& node) override { forget(node); }
    void onNodeDestroyed(Node& node) override;
    void forget(const Node& node);

    std::vector<Canvas*> canvases_;
    std::array<Pointer, 2> pointers_;
    float dragThreshold_ = 10;
    std::function<void()> backFallback_;
};

/// The first element from `hit` upwards that takes pointer events, or null.
UiElement* pointerHandlerOf(UiElement* hit);

}  // namespace hexpop
