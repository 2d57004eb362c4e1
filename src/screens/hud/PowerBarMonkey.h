#pragma once
// The bag's menu: five power-ball buttons that fan out sideways from the bag and tuck back in.
#include <string>

#include "screens/widgets/ToggleField.h"

namespace hexpop {

class PowerBarMonkey : public ToggleField {
public:
    explicit PowerBarMonkey(std::string name = "PowerBarMonkey");

    /// Records each widget's open x, then tucks every widget in at (0, 0), transparent.
    void Start() override;
    /// Widget i fades in over 0.02 s and springs out to its x in 0.2 s, after i × 0.01 s.
    void Show() override;
    /// Widget i fades out over 0.2 s after i × 0.1 s and slides home in 0.2 s after i × 0.01 s.
    void Hide() override;

private:
    void stop();

    std::vector<TweenHandle> fan_;
};

}  // namespace hexpop
