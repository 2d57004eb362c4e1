/*
 * Draws a rating track whose fill moves to a new value while three stars light up in order.
 * UpdateValue starts one tween; each of its steps sizes the fill through setFill and offers the
 * target to lightReachedStars. The marks in ratingScorePercent set both where the stars stand and
 * when they light. activeRatingStar is the next star to light, so ResetStars puts it back to 0
 * together with lit_.
 */
#include "screens/hud/RatingBar.h"

#include <algorithm>

namespace hexpop {
namespace {

constexpr float kFillHeight = 30;
constexpr float kFillSeconds = 0.4f;

}  // namespace

RatingBar::RatingBar(std::string name) : UiElement(std::move(name), {kWidth, 48}) {
    createChild<Image>("Frame", "rating_bar_frame")->stretch(0, 0, 0, 0);
    // The fill is a rounded bar of its own, cut to the value's width, so its ends keep their shape.
    fill_ = createChild<Image>("Fill", "", Vec2{0, kFillHeight});
    fill_->setAnchor({0, 0.5f});
    fill_->setPivot({0, 0.5f});
    fill_->setAnchoredPosition({8, 0});
    fill_->setColor(Color::rgb(96, 200, 64));
    fill_->setCornerRadius(kFillHeight / 2);
    shine_ = fill_->createChild<Image>("Shine", "", Vec2{0, 9});
    shine_->setAnchor({0, 1});
    shine_->setPivot({0, 1});
    shine_->setAnchoredPosition({7, -4});
    shine_->setColor(Color::rgb(214, 255, 170, 0.7f));
    shine_->setCornerRadius(4.5f);
    for (int i = 0; i < 3; ++i) {
        auto* star = createChild<Image>("Star" + std::to_string(i), "star_full", Vec2{56, 56});
        star->setAnchoredPosition({0, 4});
        ratingStars[i] = star;
    }
    SetUpRatingScores(ratingScorePercent);
    setFill(0);
    ResetStars();
}

void RatingBar::SetUpRatingScores(const std::array<float, 3>& fractions) {
    ratingScorePercent = fractions;
    for (int i = 0; i < 3; ++i) {
        Vec3 p = ratingStars[i]->localPosition();
        // Positions count from the bar's centre: a fraction of 0.8 gives 400 × 0.8 - 200 = 120.
        ratingStars[i]->setLocalPosition({kWidth * fractions[i] - kWidth / 2, p.y, p.z});
    }
}

void RatingBar::ResetStars() {
    activeRatingStar = 0;
    for (int i = 0; i < 3; ++i) {
        lit_[i] = false;
        ratingStars[i]->setArtKey("star_empty");
        ratingStars[i]->setLocalScale(1);
    }
}

void RatingBar::setFill(float fraction) {
    value_ = std::clamp(fraction, 0.f, 1.f);
    const float width = kFillWidth * value_;
    // Below 2 units, a value of about 0.005, the fill is hidden rather than drawn as a sliver.
    fill_->setActive(width >= 2);
    // Narrower than its height, the bar is a disc that grows into a pill.
    fill_->setCornerRadius(std::min(kFillHeight, width) / 2);
    fill_->setSize({width, kFillHeight});
    shine_->setActive(width > 26);
    shine_->setSize({std::max(0.f, width - 14), 9});
}

void RatingBar::lightReachedStars(float target) {
    if (activeRatingStar >= 3) return;
    const int i = activeRatingStar;
    // Only the next star is tested, so the marks must ascend. A target of 0.85 against 0.6, 0.8
    // and 1 lights star 0, then star 1, and stops at star 2.
    if (target < ratingScorePercent[i] || lit_[i]) return;
    lit_[i] = true;
    ++activeRatingStar;
    Image& star = *ratingStars[i];
    star.setArtKey("star_full");
    scaleTo(*this, star, {2, 2}, {0.2f, 0, Ease::OutQuad}, [this, &star] {
        scaleTo(*this, star, {1, 1}, {0.2f, 0, Ease::InQuad});
    });
}

void RatingBar::UpdateValue(float percent, float delay) {
    run_.kill();
    const float target = std::clamp(percent, 0.f, 1.f);
    // The start must stay fixed for the whole run, while setFill changes value_ at each step.
    auto from = std::make_shared<float>(value_);
    // One star per step, in order: a jump past two marks lights them on consecutive steps.
    run_ = animate(
        *this, {kFillSeconds, delay, Ease::Linear},
        [this, from, target](float t) {
            setFill(*from + (target - *from) * t);
            lightReachedStars(target);
        },
        [this, from] { *from = value_; });
}

}  // namespace hexpop
