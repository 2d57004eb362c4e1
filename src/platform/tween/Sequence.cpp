#include "platform/tween/Sequence.h"

#include <algorithm>
#include <limits>

namespace hexpop {
namespace {

// A callback is a tween without duration that completes as the playhead reaches it.
class CallbackTween : public Tween {
public:
    explicit CallbackTween(std::function<void()> fn) : Tween(0) { setOnComplete(std::move(fn)); }

protected:
    void apply(float, int) override {}
};

// Past every child's end however their lengths round: the children land exactly on their end values.
constexpr double kEnd = std::numeric_limits<double>::infinity();

}  // namespace

Sequence::Sequence() : Tween(0) {
    setEase(Ease::Linear);
}

void Sequence::append(std::unique_ptr<Tween> tween) {
    place(end_, std::move(tween));
}

void Sequence::join(std::unique_ptr<Tween> tween) {
    place(lastStart_, std::move(tween));
}

void Sequence::insert(float time, std::unique_ptr<Tween> tween) {
    place(time, std::move(tween));
}

void Sequence::appendInterval(float seconds) {
    end_ += std::max(seconds, 0.f);
    setDuration(static_cast<float>(end_));
}

void Sequence::appendCallback(std::function<void()> fn) {
    insertCallback(static_cast<float>(end_), std::move(fn));
}

void Sequence::insertCallback(float time, std::function<void()> fn) {
    double keep = lastStart_;
    place(time, std::make_unique<CallbackTween>(std::move(fn)));
    lastStart_ = keep;
}

void Sequence::place(double start, std::unique_ptr<Tween> tween) {
    // An endless child would never let the sequence end.
    if (tween->isEndless()) tween->setLoops(1, tween->loopType());
    start = std::max(start, 0.0);
    end_ = std::max(end_, start + tween->length());
    setDuration(static_cast<float>(end_));
    lastStart_ = start;
    auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                               [](double s, const Entry& e) { return s < e.start; });
    entries_.insert(at, Entry{start, std::move(tween)});
}

void Sequence::visit(const std::function<void(Tween&)>& fn) {
    fn(*this);
    for (auto& e : entries_)
        e.tween->visit(fn);
}

void Sequence::apply(float eased, int cycle) {
    if (cycle_ >= 0 && cycle != cycle_) {
        if (loopType() == LoopType::Yoyo) {
            // Finish the last pass at its turning point before heading back.
            seekChildren(cycle_ % 2 == 0 ? kEnd : 0);
        } else {
            seekChildren(kEnd);
            rewindChildren();
        }
    }
    cycle_ = cycle;
    seekChildren(eased >= 1 ? kEnd : eased * end_);
}

void Sequence::seekChildren(double time) {
    // Later tweens win going forward, earlier ones going back, so each property shows the right owner.
    bool back = time < now_;
    now_ = time;
    std::size_t n = entries_.size();
    for (std::size_t k = 0; k < n && k < entries_.size() && !isKilled(); ++k) {
        Entry& e = entries_[back ? n - 1 - k : k];
        e.tween->seek(time - e.start);
    }
}

void Sequence::rewindChildren() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        it->tween->rewind();
    now_ = 0;
}

void Sequence::rewind() {
    if (isKilled()) return;
    rewindChildren();
    cycle_ = -1;
    resetPlayhead();
}

}  // namespace hexpop
