/*
 * Finds the element under a pointer and turns downs, moves and ups into press, hover, click and
 * drag calls on it. Each event first settles the layouts, then walks the canvases from the top and
 * their trees in draw order, and climbs from the hit to the elements that handle pointers or
 * drags. What a pointer holds between events lives in one of two slots: pointer 0 has its own, and
 * every other number shares the second. Handlers may hide or destroy nodes, so the node observer
 * calls clear the slots, and the code reads them again after calling out.
 */
#include "platform/ui/UiInput.h"

#include <algorithm>
#include <utility>

namespace hexpop {
namespace {

std::vector<Node*> inDrawOrder(const Node& node) {
    std::vector<Node*> order;
    for (const auto& c : node.children())
        if (c->activeSelf()) order.push_back(c.get());
    // Stable, so siblings of equal draw order keep their child order and the later one wins the
    // hit.
    std::stable_sort(order.begin(), order.end(),
                     [](const Node* a, const Node* b) { return a->drawOrder() < b->drawOrder(); });
    return order;
}

// Walks as the renderer draws, so the last element hit is the one drawn on top.
void collectHit(Node& node, Vec2 world, UiElement*& best) {
    if (auto* e = dynamic_cast<UiElement*>(&node)) {
        if (!e->blocksRaycasts()) return;
        const bool inside = e->containsWorld(world);
        // Leaves before the children are visited, so an item scrolled out of the view cannot be
        // hit even where its own rectangle contains the point.
        if (e->clipsRaycasts() && !inside) return;
        if (e->raycastTarget() && inside) best = e;
    }
    for (Node* c : inDrawOrder(node))
        collectHit(*c, world, best);
}

// Stops at the first element that drags, even when it is not interactable: the result is then
// null, and no draggable ancestor further up takes over.
UiElement* dragHandlerOf(UiElement* hit) {
    for (Node* n = hit; n; n = n->parent())
        if (auto* e = dynamic_cast<UiElement*>(n); e && e->handlesDrag())
            return e->isInteractable() ? e : nullptr;
    return nullptr;
}

}  // namespace

// Interactability is left to the callers, so a disabled button is still found here and covers what
// lies behind it.
UiElement* pointerHandlerOf(UiElement* hit) {
    for (Node* n = hit; n; n = n->parent())
        if (auto* e = dynamic_cast<UiElement*>(n); e && e->handlesPointer()) return e;
    return nullptr;
}

UiInput::UiInput() {
    Node::addObserver(this);
}

UiInput::~UiInput() {
    Node::removeObserver(this);
}

void UiInput::addCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiInput::removeCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    forget(canvas);
}

std::vector<Canvas*> UiInput::canvasesTopFirst() const {
    // Among equal orders the canvas added last is drawn last, so it comes first.
    std::vector<Canvas*> order(canvases_.rbegin(), canvases_.rend());
    // Canvases added as A, B, C with orders 0, 1, 0 are reversed to C, B, A and sorted to B, C, A.
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() > b->sortOrder(); });
    return order;
}

void UiInput::refreshLayouts() const {
    for (Canvas* c : canvases_)
        if (c->isActive()) c->refreshLayout();
}

// Needs settled layouts, so callers run refreshLayouts() first. The position returned is in the
// coordinates of the canvas that was hit.
UiInput::Hit UiInput::hitAt(Vec2 design) const {
    for (Canvas* c : canvasesTopFirst()) {
        if (!c->isActive()) continue;
        Vec2 position = c->designToCanvas(design);
        UiElement* best = nullptr;
        collectHit(*c, position, best);
        if (best) return {c, best, position};
    }
    return {};
}

UiElement* UiInput::raycast(Vec2 design) const {
    refreshLayouts();
    return hitAt(design).target;
}

UiElement* UiInput::handlerAt(Vec2 design) const {
    return pointerHandlerOf(raycast(design));
}

PointerEvent UiInput::eventFor(const Pointer& p, int pointer, Vec2 position) const {
    // The last field is the movement since lastPosition, which is why the callers store the new
    // position only after building their events.
    return {pointer, position, p.pressPosition, position - p.lastPosition};
}

void UiInput::updateHover(Pointer& p, int pointer, const Hit& hit, UiElement* handler) {
    if (handler && !handler->isInteractable()) handler = nullptr;
    if (handler == p.hover) return;
    PointerEvent event = eventFor(p, pointer, hit.position);
    if (UiElement* old = p.hover) {
        // Cleared before the call, so hovered() no longer names the old element while its exit
        // handler runs.
        p.hover = nullptr;
        old->onPointerExit(event);
    }
    p.hover = handler;
    if (handler) handler->onPointerEnter(event);
}

bool UiInput::feed(const InputEvent& event) {
    switch (event.type) {
        case InputType::PointerDown:
            return pointerDown(event.design, event.pointer);
        case InputType::PointerMove:
            return pointerMove(event.design, event.pointer);
        case InputType::PointerUp:
            return pointerUp(event.design, event.pointer);
        case InputType::Back:
            return back();
        case InputType::FocusLost: {
            // A pointer held when the window lost focus never comes up: let it go where it was.
            for (int i = 0; i < 2; ++i)
                if (pointers_[i].down) pointerUp(pointers_[i].lastPosition, i);
            return false;
        }
        default:
            return false;
    }
}

bool UiInput::pointerDown(Vec2 design, int pointer) {
    refreshLayouts();
    Pointer& p = state(pointer);
    // A second down without an up ends the first press before the new hit is looked for, as its
    // handlers may change what is there.
    if (p.down) pointerUp(design, pointer);
    const Hit hit = hitAt(design);
    UiElement* handler = pointerHandlerOf(hit.target);
    p.lastPosition = p.pressPosition = hit.position;
    updateHover(p, pointer, hit, handler);
    p.down = true;
    p.dragging = false;
    p.canvas = hit.canvas;
    p.press = handler && handler->isInteractable() ? handler : nullptr;
    // Searched from the hit, not from the press handler: a button in a scroll view takes the press
    // while the scroll view is kept for a drag.
    p.drag = dragHandlerOf(hit.target);
    if (p.press) p.press->onPointerDown(eventFor(p, pointer, hit.position));
    return hit.target != nullptr;
}

bool UiInput::pointerMove(Vec2 design, int pointer) {
    refreshLayouts();
    Pointer& p = state(pointer);
    const Hit hit = hitAt(design);
    updateHover(p, pointer, hit, pointerHandlerOf(hit.target));
    if (!p.down) return hit.target != nullptr;

    // Positions stay in the press canvas's coordinates even when the pointer is now over another
    // canvas, so distances from the press remain comparable.
    const Vec2 position = p.canvas ? p.canvas->designToCanvas(design) : design;
    // Measured straight from the press: with a threshold of 10, a move by (6, 8) starts the drag,
    // and the same move also sends the first onDrag.
    if (!p.dragging && p.drag && Vec2::distance(position, p.pressPosition) >= dragThreshold_) {
        p.dragging = true;
        p.drag->onBeginDrag(eventFor(p, pointer, position));
        // The press belongs to the drag now: a button that does not drag itself is let go unclicked.
        if (p.press && p.press != p.drag) {
            UiElement* press = std::exchange(p.press, nullptr);
            press->onPointerUp(eventFor(p, pointer, position));
        }
    }
    // The drag is tested again because onBeginDrag or the press's up may have deactivated it,
    // which empties the slot.
    if (p.dragging && p.drag) p.drag->onDrag(eventFor(p, pointer, position));
    p.lastPosition = position;
    return true;
}

bool UiInput::pointerUp(Vec2 design, int pointer) {
    refreshLayouts();
    Pointer& p = state(pointer);
    if (!p.down) return false;
    const Vec2 position = p.canvas ? p.canvas->designToCanvas(design) : design;
    const PointerEvent event = eventFor(p, pointer, position);
    p.down = false;
    if (UiElement* press = std::exchange(p.press, nullptr)) {
        press->onPointerUp(event);
        // The handler may have gone during its own up: look again before clicking.
        if (handlerAt(design) == press && press->isInteractable()) press->onPointerClick(event);
    }
    if (p.dragging)
        if (UiElement* drag = std::exchange(p.drag, nullptr)) drag->onEndDrag(event);
    p.drag = nullptr;
    p.dragging = false;
    p.canvas = nullptr;
    p.lastPosition = position;
    // Pointer 0 keeps its hover after an up; its next move or down settles it.
    if (pointer != 0 && p.hover) {
        // A finger that lifts is no longer over anything.
        UiElement* old = std::exchange(p.hover, nullptr);
        old->onPointerExit(event);
    }
    return true;
}

bool UiInput::click(Vec2 design, int pointer) {
    bool hit = pointerDown(design, pointer);
    pointerUp(design, pointer);
    return hit;
}

void UiInput::drag(Vec2 from, Vec2 to, int steps, int pointer) {
    pointerDown(from, pointer);
    // From x 0 to 80 in 8 steps the moves land on 10, 20 and so on to 80; with zero steps there is
    // only a down and an up.
    for (int i = 1; i <= steps; ++i)
        pointerMove(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointer);
    pointerUp(to, pointer);
}

bool UiInput::back() {
    for (Canvas* c : canvasesTopFirst())
        if (c->isActive() && c->backKeys().handle()) return true;
    if (backFallback_) {
        backFallback_();
        return true;
    }
    return false;
}

void UiInput::onNodeDestroyed(Node& node) {
    // The node is past its own destructor here: compare addresses only.
    std::erase_if(canvases_, [&node](const Canvas* c) { return static_cast<const Node*>(c) == &node; });
    forget(node);
}

void UiInput::forget(const Node& node) {
    for (Pointer& p : pointers_) {
        if (p.press == &node) p.press = nullptr;
        if (p.drag == &node) {
            // Cleared together with the drag, so the coming up sends no onEndDrag. The pointer
            // stays down, and that up still ends the press.
            p.drag = nullptr;
            p.dragging = false;
        }
        if (p.hover == &node) p.hover = nullptr;
        if (p.canvas == &node) p.canvas = nullptr;
    }
}

}  // namespace hexpop
