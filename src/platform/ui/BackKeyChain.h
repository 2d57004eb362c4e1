#pragma once
// Who answers the back key, most recent first: the top-most popup closes before the one under it.
// A handler that does not take the key passes it down the chain.
#include <functional>
#include <vector>

namespace hexpop {

class BackKeyChain {
public:
    /// Returns true when it took the key.
    using Handler = std::function<bool()>;

    /// Puts the handler of `owner` on top, replacing and lifting an earlier one of the same owner.
    void push(const void* owner, Handler handler);
    void remove(const void* owner);
    bool contains(const void* owner) const;
    std::size_t size() const { return entries_.size(); }

    /// Offers the key from the top down; true when a handler took it.
    bool handle();

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

}  // namespace hexpop
