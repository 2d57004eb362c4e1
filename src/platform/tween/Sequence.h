#pragma once
// A tween made of tweens placed on one timeline; it loops, eases and dies as one. Incremental loops
// replay like Restart.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace hexpop {

class Sequence : public Tween {
public:
    Sequence();

    /// After everything placed so far.
    void append(std::unique_ptr<Tween> tween);
    /// At the same time as the last tween placed.
    void join(std::unique_ptr<Tween> tween);
    /// At `time` seconds from the sequence's start.
    void insert(float time, std::unique_ptr<Tween> tween);
    /// Pushes the end of the sequence back by `seconds`.
    void appendInterval(float seconds);
    void appendCallback(std::function<void()> fn);
    void insertCallback(float time, std::function<void()> fn);

    void visit(const std::function<void(Tween&)>& fn) override;
    void rewind() override;

protected:
    void apply(float eased, int cycle) override;

private:
    struct Entry {
        double start;
        std::unique_ptr<Tween> tween;
    };

    void place(double start, std::unique_ptr<Tween> tween);
    void seekChildren(double time);
    void rewindChildren();

    std::vector<Entry> entries_;  // by start time, then in the order placed
    double end_ = 0;
    double lastStart_ = 0;
    double now_ = 0;
    int cycle_ = -1;
};

}  // namespace hexpop
