/*
 * Operations look the tween up afresh by id, so a handle keeps no pointer that could dangle once
 * the manager drops the tween. Placing a child takes two steps: take() gives up the manager's
 * ownership, then the Sequence receives it. If either tween cannot be had, nothing changes and the
 * handle is still returned for chaining.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace hexpop {

Tween* TweenHandleBase::get() const {
    return manager_ ? manager_->find(id_) : nullptr;
}

bool TweenHandleBase::isActive() const {
    Tween* t = get();
    return t && !t->isComplete();
}

void TweenHandleBase::kill(bool complete) const {
    if (manager_) manager_->killById(id_, complete);
}

namespace {

// The cast is unchecked: the handle's id must belong to a Sequence, as the ids from
// TweenManager::sequence() do.
Sequence* asSequence(Tween* t) {
    return static_cast<Sequence*>(t);
}

}  // namespace

SequenceHandle& SequenceHandle::append(const TweenHandleBase& tween) {
    if (Tween* s = get())
        if (auto child = manager_->take(*s, tween.id())) asSequence(s)->append(std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::join(const TweenHandleBase& tween) {
    if (Tween* s = get())
        if (auto child = manager_->take(*s, tween.id())) asSequence(s)->join(std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::insert(float time, const TweenHandleBase& tween) {
    if (Tween* s = get())
        if (auto child = manager_->take(*s, tween.id())) asSequence(s)->insert(time, std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::appendInterval(float seconds) {
    if (Tween* s = get()) asSequence(s)->appendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::appendCallback(std::function<void()> fn) {
    if (Tween* s = get()) asSequence(s)->appendCallback(std::move(fn));
    return *this;
}

SequenceHandle& SequenceHandle::insertCallback(float time, std::function<void()> fn) {
    if (Tween* s = get()) asSequence(s)->insertCallback(time, std::move(fn));
    return *this;
}

}  // namespace hexpop
