#pragma once
// The star-rating bar under the top bar: a track whose green fill grows with the score, and three
// star marks on it at the fractions where the stars are won. A star lights (gold, a 0.2 s pop to
// twice its size and back) once the target fraction reaches its mark; stars never go grey again.
#include <array>

#include "platform/ui/Image.h"
#include "platform/ui/UiMotion.h"

namespace hexpop {

class RatingBar : public UiElement {
public:
    static constexpr float kWidth = 400;
    static constexpr float kFillWidth = 384;

    explicit RatingBar(std::string name = "RatingBar");

    std::array<Image*, 3> ratingStars{};
    std::array<float, 3> ratingScorePercent{0.6f, 0.8f, 1.0f};
    int activeRatingStar = 0;

    /// Places star i at the bar's width × fraction i, keeping its height.
    void SetUpRatingScores(const std::array<float, 3>& fractions);
    /// After `delay` the fill runs to `percent` over 0.4 s; each step lights the stars the target reached.
    void UpdateValue(float percent, float delay);
    /// Greys every star (the start of a level).
    void ResetStars();

    float value() const { return value_; }
    bool isLit(int star) const { return lit_[star]; }

private:
    void setFill(float fraction);
    void lightReachedStars(float target);

    Image* fill_;
    Image* shine_;
    float value_ = 0;
    std::array<bool, 3> lit_{};
    TweenHandle run_;
};

}  // namespace hexpop
