#pragma once
// Nodes that remember what the physics world told them, for the physics tests.
#include <functional>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/physics/Contact.h"

namespace hexpop::test {

struct HeardContact {
    std::string kind;  // "begin", "end", "enter", "exit"
    Node* other;
    Contact contact;
};

class ListeningNode : public Node, public ContactListener {
public:
    using Node::Node;
    std::vector<HeardContact> heard;
    /// Runs on every begin, after it is recorded.
    std::function<void(const Contact&)> onBegin;

    void onContactBegin(const Contact& c) override {
        heard.push_back({"begin", c.other, c});
        if (onBegin) onBegin(c);
    }
    void onContactEnd(const Contact& c) override { heard.push_back({"end", c.other, c}); }
    void onTriggerEnter(const Contact& c) override { heard.push_back({"enter", c.other, c}); }
    void onTriggerExit(const Contact& c) override { heard.push_back({"exit", c.other, c}); }

    int count(const std::string& kind) const {
        int n = 0;
        for (auto& h : heard)
            n += h.kind == kind;
        return n;
    }
};

}  // namespace hexpop::test
