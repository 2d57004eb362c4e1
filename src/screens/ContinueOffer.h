#pragma once
// The continue offered after the first loss of a level: the player accepts (five more balls) or
// declines. Who answers is a choice of the host: a test, the command line, later the popup.
#include <functional>

#include "platform/Node.h"
#include "platform/Scheduler.h"

namespace hexpop {

class ContinueOffer {
public:
    virtual ~ContinueOffer() = default;
    /// Opens the offer for `seconds`; exactly one of the two actions runs, once.
    virtual void Open(float seconds, std::function<void()> onAccept, std::function<void()> onDecline) = 0;
};

/// Answers every offer the same way after `thinkSeconds` of game time (never inside Open itself,
/// so the loss that opened the offer has finished first).
class ScriptedContinueOffer : public Node, public ContinueOffer {
public:
    enum class Answer { Accept, Decline };

    explicit ScriptedContinueOffer(Answer answer, double thinkSeconds = 1.0)
        : Node("ContinueOffer"), answer_(answer), thinkSeconds_(thinkSeconds) {}

    void Open(float seconds, std::function<void()> onAccept, std::function<void()> onDecline) override;

    Answer answer() const { return answer_; }
    void setAnswer(Answer answer) { answer_ = answer; }
    int timesOpened() const { return timesOpened_; }

private:
    Answer answer_;
    double thinkSeconds_;
    int timesOpened_ = 0;
    RoutineHandle pending_;
};

}  // namespace hexpop
