#include "platform/ui/UiInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestScene.h"

namespace hexpop {
namespace {

using Log = std::vector<std::string>;

// Logs every pointer event it gets as "name:event".
struct Probe : UiElement {
    Probe(std::string name, Log& log, bool drags = false)
        : UiElement(std::move(name), {200, 200}), log(log), drags(drags) {
        setRaycastTarget(true);
    }
    bool handlesPointer() const override { return true; }
    bool handlesDrag() const override { return drags; }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    void onPointerEnter(const PointerEvent&) override { note("enter"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
    void onBeginDrag(const PointerEvent&) override { note("begin"); }
    void onDrag(const PointerEvent&) override { note("drag"); }
    void onEndDrag(const PointerEvent&) override { note("end"); }
    void note(const char* what) {
        if (log.empty() || log.back() != name() + ":" + what || std::string(what) != "drag")
            log.push_back(name() + ":" + what);
    }
    Log& log;
    bool drags;
};

constexpr Vec2 kCentre{360, 640};

TEST(UiInput, TheTopMostElementTakesThePointer) {
    UiTestScene ui;
    Log log;
    auto* a = ui.canvas->createChild<Probe>("a", log);
    ui.canvas->createChild<Probe>("b", log);
    ui.input.click(kCentre);
    EXPECT_EQ(log, (Log{"b:enter", "b:down", "b:up", "b:click"}));

    // Draw order beats child order.
    log.clear();
    a->setDrawOrder(1);
    ui.input.click(kCentre);
    EXPECT_EQ(log, (Log{"b:exit", "a:enter", "a:down", "a:up", "a:click"}));

    // A canvas with a higher order is above every element of the first one.
    auto* overlay = ui.scene->createChild<Canvas>("Overlay");
    overlay->setSortOrder(5);
    ui.input.addCanvas(*overlay);
    overlay->createChild<Probe>("c", log);
    EXPECT_EQ(ui.input.handlerAt(kCentre)->name(), "c");

    // A label on top lets the pointer through; a hidden or non-blocking subtree is not there at all.
    overlay->setActive(false);
    ui.canvas->createChild<Label>("caption", "Hi");
    EXPECT_EQ(ui.input.handlerAt(kCentre), a);
    a->setBlocksRaycasts(false);
    EXPECT_EQ(ui.input.handlerAt(kCentre)->name(), "b");
}

TEST(UiInput, ANonInteractableHandlerSwallowsThePointer) {
    UiTestScene ui;
    Log log;
    auto* group = ui.canvas->createChild<UiElement>("group", Vec2{720, 1280});
    ui.canvas->createChild<Probe>("behind", log)->setDrawOrder(-1);
    auto* button = group->createChild<Button>("button");
    int clicks = 0;
    button->onClick().add([&] { ++clicks; });

    ui.input.click(kCentre);
    EXPECT_EQ(clicks, 1);
    button->setInteractable(false);
    EXPECT_NE(button->face().color(), Color::white()) << "a disabled button looks disabled";
    ui.input.click(kCentre);
    button->setInteractable(true);
    group->setInteractable(false);  // a disabled group disables what it holds
    ui.input.click(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());
}

TEST(UiInput, PressDragReleaseAndHover) {
    UiTestScene ui;
    Log log;
    ui.canvas->createChild<Probe>("p", log, true);

    ui.input.pointerMove({0, 0});
    ui.input.pointerMove(kCentre);
    ui.input.pointerMove({0, 0});
    EXPECT_EQ(log, (Log{"p:enter", "p:exit"}));

    // Small moves stay a press; past the threshold it drags; released over the element it clicks.
    log.clear();
    ui.input.pointerDown(kCentre);
    ui.input.pointerMove(kCentre + Vec2{5, 0});
    ui.input.pointerMove(kCentre + Vec2{40, 0});
    ui.input.pointerMove(kCentre + Vec2{60, 0});
    ui.input.pointerUp(kCentre + Vec2{60, 0});
    EXPECT_EQ(log, (Log{"p:enter", "p:down", "p:begin", "p:drag", "p:up", "p:click", "p:end"}));

    // Released elsewhere: up without a click. A lifted finger leaves the element.
    log.clear();
    ui.input.pointerDown(kCentre, 1);
    ui.input.pointerUp({10, 10}, 1);
    EXPECT_EQ(log, (Log{"p:enter", "p:down", "p:up", "p:exit"}));
}

TEST(UiInput, AButtonDraggedByItsScrollingParentIsLetGoUnclicked) {
    UiTestScene ui;
    Log log;
    auto* list = ui.canvas->createChild<Probe>("list", log, true);
    auto* button = list->createChild<Button>("button", "", Vec2{100, 100});
    int clicks = 0;
    button->onClick().add([&] { ++clicks; });
    ui.input.drag(kCentre, kCentre + Vec2{0, 80});
    EXPECT_EQ(clicks, 0);
    // The pointer leaves the button for the list on the way.
    EXPECT_EQ(log, (Log{"list:begin", "list:drag", "list:enter", "list:drag", "list:end"}));
    EXPECT_FALSE(button->feedback().pressed());
}

TEST(UiInput, BackGoesDownTheChainThenToTheFallback) {
    UiTestScene ui;
    Log log;
    BackKeyChain& chain = ui.canvas->backKeys();
    chain.push(&log, [&] {
        log.push_back("bottom");
        return true;
    });
    int topCalls = 0;
    chain.push(&topCalls, [&] { return ++topCalls == 1; });  // takes the first press only
    ui.input.setBackFallback([&] { log.push_back("fallback"); });

    ui.input.back();
    ui.input.back();
    chain.remove(&log);
    ui.input.back();
    EXPECT_EQ(log, (Log{"bottom", "fallback"}));
    EXPECT_EQ(topCalls, 3);
}

}  // namespace
}  // namespace hexpop
