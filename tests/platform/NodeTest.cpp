#include "platform/Node.h"

#include <gtest/gtest.h>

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
    Vec3 w = b->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 10, 1e-4);
    Vec3 back = a->worldToLocal(w);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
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

struct Recorder : NodeObserver {
    std::vector<std::string> events;
    Recorder() { Node::addObserver(this); }
    ~Recorder() override { Node::removeObserver(this); }
    void onNodeDeactivated(Node& n) override { events.push_back("off " + n.name()); }
    void onNodeDestroyed(Node& n) override { events.push_back("gone " + n.name()); }
};

TEST(Node, DeactivatingAParentTellsObserversAboutActiveDescendantsOnly) {
    Recorder rec;
    Node root("root");
    Node* a = root.createChild<Node>("a");
    Node* b = a->createChild<Node>("b");
    Node* c = a->createChild<Node>("c");
    c->setActive(false);
    rec.events.clear();
    a->setActive(false);
    EXPECT_FALSE(b->isActive());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"off b", "off a"}));
    a->setActive(true);
    EXPECT_TRUE(b->isActive());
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
    b->setParent(a);
    EXPECT_EQ(b->parent(), a);
    EXPECT_NEAR(b->position().x, 10, 1e-4);
    EXPECT_NEAR(b->localPosition().x, -90, 1e-4);
    EXPECT_EQ(root.childCount(), 1u);
}

}  // namespace
}  // namespace hexpop
