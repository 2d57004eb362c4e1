#pragma once
// A list of actions run in the order they were added: a button's press, a popup's buttons.
#include <functional>
#include <vector>

namespace hexpop {

class UiEvent {
public:
    using Listener = std::function<void()>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    /// Replaces every action with this one.
    void set(Listener listener) {
        listeners_.clear();
        add(std::move(listener));
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

    /// Runs a copy of the list, so an action may change the list without disturbing this run.
    void invoke() const {
        const auto run = listeners_;
        for (const auto& listener : run)
            if (listener) listener();
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace hexpop
