#pragma once
// List operations on bubble lists, all by bubble equality: a bubble is identified by its cell and a
// missing bubble equals nothing.
#include <vector>

namespace hexpop {

class BaseBubble;
using BubbleList = std::vector<BaseBubble*>;

namespace ListExtension {

bool Contains(const BubbleList& list, const BaseBubble* bubble);
/// Removes the first element equal to `bubble`; false when there is none.
bool Remove(BubbleList& list, const BaseBubble* bubble);
void AddNotNull(BubbleList& list, BaseBubble* bubble);
/// Removes from `list` every element that `source` contains, keeping the order.
void Exclusive(BubbleList& list, const BubbleList& source);
/// First occurrences, in order.
BubbleList Distinct(const BubbleList& list);
/// Appends each element of `add` that `list` does not contain yet, in order.
void AddRangeExclusive(BubbleList& list, const BubbleList& add);

}  // namespace ListExtension
}  // namespace hexpop
