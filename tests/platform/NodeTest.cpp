/*
 * Exercises the node tree: transforms through parents, lookup, activation, sibling order,
 * reparenting and the two change clocks. Each test builds a small tree under a root on the stack,
 * and the raw pointers it holds are owned by that tree, so they die with their parent's children.
 * Observers and clocks are shared by all nodes through static functions, so tests compare clock
 * readings with earlier ones and never expect an absolute value.
 */
#include "platform/Node.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace hexpop {
namespace {

TEST(Node, WorldAndLocalConvertThroughScaledRotatedParents) {
    Node root("root");
    Node* a = root.createChild<Node>("a");
    a->setLocalPosition({10, 0, 0});
    a->setLocalRotation(90);
    a->setLocalScale(2);
    Node* b = a->createChild<Node>("b");
    b->setLocalPosition({5, 0, 0});
    // From the inside out: 5 is scaled by 2 to (10, 0), turned 90 degrees to (0, 10), then shifted
    // by the parent's 10 to (10, 10).
    Vec3 w = b->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 10, 1e-4);
    Vec3 back = a->worldToLocal(w);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // Setting a world position has to run the parent's transform backwards, so reading it again
    // must give the same point.
    b->setPosition({0, 0, 0});
    EXPECT_NEAR(b->position().x, 0, 1e-4);
    EXPECT_NEAR(b->position().y, 0, 1e-4);
}

TEST(Node, FindsByNameAndPath) {
    Node root("Game UI");
    Node* bar = root.createChild<Node>("TopBar");
    Node* target = bar->createChild<Node>("Target");
    EXPECT_EQ(root.find("TopBar/Target"), target);
    EXPECT_EQ(root.findDeep("Target"), target);
    EXPECT_EQ(root.find("TopBar/Missing"), nullptr);
    EXPECT_EQ(target->path(), "Game UI/TopBar/Target");
}

// Registers itself for its own lifetime and writes down the order of notifications. The destructor
// must unregister, or the static observer list would keep a dangling pointer.
struct Recorder : NodeObserver {
    std::vector<std::string> events;
    Recorder() { Node::addObserver(this); }
    ~Recorder() override { Node::removeObserver(this); }
    void onNodeDeactivated(Node& n) override { events.push_back("off " + n.name()); }
    void onNodeDestroyed(Node& n) override { events.push_back("gone " + n.name()); }
};

TEST(Node, DeactivatingAParentTellsObserversAboutActiveDescendantsOnly) {
    // Declared before root, so it is still alive and registered while the tree is being destroyed.
    Recorder rec;
    Node root("root");
    Node* a = root.createChild<Node>("a");
    Node* b = a->createChild<Node>("b");
    Node* c = a->createChild<Node>("c");
    c->setActive(false);
    // Drops the "off c" event from the preparation, so that only the parent's change is measured.
    rec.events.clear();
    a->setActive(false);
    EXPECT_FALSE(b->isActive());
    EXPECT_TRUE(b->activeSelf());
    // Children are reported before their parent. The node c was already inactive, so it is not
    // reported again.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"off b", "off a"}));
    a->setActive(true);
    EXPECT_TRUE(b->isActive());
    // Reactivating the parent does not touch c's own flag, which was cleared separately.
    EXPECT_FALSE(c->isActive());
}

TEST(Node, SiblingsMoveToAnyPlaceAndKeepTheOthersInOrder) {
    Node root("root");
    for (const char* name : {"a", "b", "c", "d"})
        root.createChild<Node>(name);
    auto names = [&] {
        std::string out;
        for (const auto& c : root.children())
            out += c->name();
        return out;
    };
    root.child(3)->setAsFirstSibling();
    EXPECT_EQ(names(), "dabc");
    root.child(0)->setAsLastSibling();
    EXPECT_EQ(names(), "abcd");
    // The index counts places after the node has been taken out: "abcd" without a is "bcd", and
    // inserting at 2 gives "bcad".
    root.child(0)->setSiblingIndex(2);
    EXPECT_EQ(names(), "bcad");
    root.child(3)->setSiblingIndex(99);
    EXPECT_EQ(names(), "bcad") << "past the end means last";
    EXPECT_EQ(root.findChild("a")->siblingIndex(), 2u);
    Node lone("lone");
    lone.setAsFirstSibling();  // no parent: nothing to do
    EXPECT_EQ(lone.siblingIndex(), 0u);
}

TEST(Node, ReparentingKeepsTheWorldPosition) {
    Node root("root");
    Node* a = root.createChild<Node>("a");
    a->setLocalPosition({100, 50, 0});
    Node* b = root.createChild<Node>("b");
    b->setLocalPosition({10, 10, 0});
    // With the second argument left out, the world position is kept and the local one recomputed:
    // 10 in the world under a parent at 100 becomes -90.
    b->setParent(a);
    EXPECT_EQ(b->parent(), a);
    EXPECT_NEAR(b->position().x, 10, 1e-4);
    EXPECT_NEAR(b->localPosition().x, -90, 1e-4);
    EXPECT_EQ(root.childCount(), 1u);
}

TEST(Node, TheTransformClockTellsWhoseWorldTransformMayHaveChanged) {
    // Each change, made on the node itself or on an ancestor, is seen from the node below.
    const std::vector<std::pair<const char*, std::function<void(Node&, Node&, Node&)>>> changes{
        {"position",
         [](Node&, Node&, Node& n) {
             n.setLocalPosition({1, 2, 0});
         }},
        {"world position",
         [](Node&, Node&, Node& n) {
             n.setPosition({1, 2, 0});
         }},
        {"rotation", [](Node&, Node&, Node& n) { n.setLocalRotation(30); }},
        {"world rotation", [](Node&, Node&, Node& n) { n.setRotation(30); }},
        {"scale", [](Node&, Node&, Node& n) { n.setLocalScale(2); }},
        {"parent's scale",
         [](Node&, Node& p, Node&) {
             p.setLocalScale({1, 3});
         }},
        {"root's position",
         [](Node& r, Node&, Node&) {
             r.setLocalPosition({0, 5, 0});
         }},
        {"new parent", [](Node& r, Node&, Node& n) { n.setParent(&r, false); }},
        {"parent moved elsewhere", [](Node& r, Node& p, Node&) { p.setParent(r.child(1), false); }},
    };
    // A new tree per change keeps one row's effect from hiding a missing one in the next. The
    // "other" node is child 1 of the root, which the last row uses as the new parent.
    for (const auto& [what, change] : changes) {
        Node root("root");
        Node* parent = root.createChild("parent");
        root.createChild("other");
        Node* node = parent->createChild("node");
        // Taken after the tree is built, so creating the nodes does not count as a change.
        const std::uint64_t read = Node::transformClock();
        EXPECT_FALSE(node->worldTransformChangedSince(read)) << what;
        change(root, *parent, *node);
        EXPECT_TRUE(node->worldTransformChangedSince(read)) << what;
        // A reading taken after the change must report nothing new, otherwise a cached transform
        // would never count as up to date.
        EXPECT_FALSE(node->worldTransformChangedSince(Node::transformClock())) << what;
    }
    // A sibling's move, a child's move and a change of colour leave the node's transform alone.
    Node root("root");
    Node* node = root.createChild("node");
    Node* sibling = root.createChild("sibling");
    Node* child = node->createChild("child");
    const std::uint64_t read = Node::transformClock();
    sibling->setLocalPosition({4, 4, 0});
    child->setLocalRotation(90);
    node->setColor(Color::black());
    EXPECT_FALSE(node->worldTransformChangedSince(read));
}

TEST(Node, TheHierarchyClockMovesOnEveryChangeOfTheTreeAndOnNothingElse) {
    Node root("root");
    Node* a = root.createChild("a");
    Node* b = root.createChild("b");
    // Compares for inequality only, so a change may advance the clock by more than one step.
    auto moved = [&](const std::function<void()>& change) {
        const std::uint64_t before = Node::hierarchyClock();
        change();
        return Node::hierarchyClock() != before;
    };
    EXPECT_TRUE(moved([&] { a->createChild("a1"); }));
    EXPECT_TRUE(moved([&] { b->setAsFirstSibling(); }));
    EXPECT_TRUE(moved([&] { a->setActive(false); }));
    EXPECT_TRUE(moved([&] { a->setActive(true); }));
    EXPECT_TRUE(moved([&] { b->setParent(a); }));
    // The previous step moved b under a, so this destroys b and its pointer must not be used
    // afterwards.
    EXPECT_TRUE(moved([&] { a->destroyChildren(); }));
    EXPECT_TRUE(moved([&] { a->detach(); }));
    // The root is already active, so nothing changes and the clock must stand still.
    EXPECT_FALSE(moved([&] { root.setActive(true); }));
    Node* c = root.createChild("c");
    // After the detach, c is the root's sole child and therefore already last.
    EXPECT_FALSE(moved([&] { c->setAsLastSibling(); }));
    EXPECT_FALSE(moved([&] { c->setLocalPosition({1, 1, 0}); }));
    EXPECT_FALSE(moved([&] { c->setName("renamed"); }));
}

}  // namespace
}  // namespace hexpop
