#include "platform/ui/BackKeyChain.h"

#include <algorithm>

namespace hexpop {

void BackKeyChain::push(const void* owner, Handler handler) {
    remove(owner);
    entries_.push_back({owner, std::move(handler)});
}

void BackKeyChain::remove(const void* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

bool BackKeyChain::contains(const void* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [owner](const Entry& e) { return e.owner == owner; });
}

bool BackKeyChain::handle() {
    // A handler may change the chain (a popup leaves it when it closes), so walk a copy.
    const auto snapshot = entries_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (contains(it->owner) && it->handler && it->handler()) return true;
    return false;
}

}  // namespace hexpop
