#include "screens/ContinueOffer.h"

#include <algorithm>

#include "platform/Engine.h"

namespace hexpop {

void ScriptedContinueOffer::Open(float seconds, std::function<void()> onAccept,
                                 std::function<void()> onDecline) {
    ++timesOpened_;
    pending_.stop();
    // The offer's clock runs out one second after it shows 0: a slower answer is a refusal.
    double runOut = static_cast<double>(seconds) + 1.0;
    bool accepts = answer_ == Answer::Accept && thinkSeconds_ < runOut;
    std::function<void()> chosen = accepts ? std::move(onAccept) : std::move(onDecline);
    pending_ = Engine::current()->scheduler().delay(
        this, std::min(thinkSeconds_, runOut),
        [chosen] {
            if (chosen) chosen();
        },
        "continueAnswer");
}

}  // namespace hexpop
