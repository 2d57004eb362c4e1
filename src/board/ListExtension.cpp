/*
 * Implements the bubble list operations with two strategies that must give the same results. Short
 * lists are compared pairwise through BaseBubble::Equals, while longer ones hash each bubble's
 * cell with CellKey. Null entries need care in both, because a null matches nothing and so is
 * neither excluded nor merged as a duplicate.
 */
#include "board/ListExtension.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_set>

#include "bubbles/BaseBubble.h"

namespace hexpop::ListExtension {
namespace {

// Lists of a few dozen bubbles compare pairwise; beyond that a set of cells keeps a whole-board
// merge linear.
constexpr std::size_t kLinearLimit = 64;

std::uint64_t CellKey(const BaseBubble* b) {
    // Adding 0 folds -0 into +0, so equal cells give equal keys.
    auto x = std::bit_cast<std::uint32_t>(b->data.MatrixPosition.x + 0.0f);
    auto y = std::bit_cast<std::uint32_t>(b->data.MatrixPosition.y + 0.0f);
    // Row bits fill the upper half and column bits the lower, so (1, 2) and (2, 1) get different
    // keys.
    return (std::uint64_t{x} << 32) | y;
}

class CellSet {
public:
    explicit CellSet(const BubbleList& list) : small_(list.size() <= kLinearLimit), list_(list) {
        if (!small_)
            for (const BaseBubble* b : list)
                if (b) keys_.insert(CellKey(b));
    }
    bool Has(const BaseBubble* b) const {
        if (!b) return false;
        return small_ ? Contains(list_, b) : keys_.count(CellKey(b)) != 0;
    }

private:
    bool small_;
    // Only a reference, so the list must outlive the set; a short list is read again on each
    // lookup.
    const BubbleList& list_;
    std::unordered_set<std::uint64_t> keys_;
};

}  // namespace

bool Contains(const BubbleList& list, const BaseBubble* bubble) {
    if (!bubble) return false;
    return std::any_of(list.begin(), list.end(), [&](const BaseBubble* b) { return bubble->Equals(b); });
}

bool Remove(BubbleList& list, const BaseBubble* bubble) {
    if (!bubble) return false;
    auto it = std::find_if(list.begin(), list.end(), [&](const BaseBubble* b) { return bubble->Equals(b); });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void AddNotNull(BubbleList& list, BaseBubble* bubble) {
    if (bubble) list.push_back(bubble);
}

// A short source is read while list is being compacted, so the two must be different objects.
// Nulls in list stay.
void Exclusive(BubbleList& list, const BubbleList& source) {
    CellSet set(source);
    std::erase_if(list, [&](const BaseBubble* b) { return set.Has(b); });
}

BubbleList Distinct(const BubbleList& list) {
    BubbleList out;
    AddRangeExclusive(out, list);
    return out;
}

// Bubbles repeated within add are also dropped, because each one appended counts as present for
// the next. The limit applies to the combined size: 40 + 24 compares pairwise, 40 + 25 hashes.
void AddRangeExclusive(BubbleList& list, const BubbleList& add) {
    if (list.size() + add.size() <= kLinearLimit) {
        for (BaseBubble* b : add)
            if (!Contains(list, b)) list.push_back(b);
        return;
    }
    std::unordered_set<std::uint64_t> keys;
    for (const BaseBubble* b : list)
        if (b) keys.insert(CellKey(b));
    for (BaseBubble* b : add) {
        // Nulls are appended each time, as in the pairwise branch, where Contains is false for
        // null.
        if (!b) {
            list.push_back(b);
            continue;
        }
        // insert reports true only for a cell not seen before, so one lookup both tests and
        // records it.
        if (keys.insert(CellKey(b)).second) list.push_back(b);
    }
}

}  // namespace hexpop::ListExtension
