/*
 * Builds a full-size overlay once, hidden, and shows it for each video. Play activates it and
 * starts the run routine, which rewrites the countdown label once a frame, hides the overlay when
 * the time is up and then calls the completion callback. playing_ holds the one routine, so it
 * also tells whether a video is on.
 */
#include "services/HouseVideoScreen.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMotion.h"
#include "screens/widgets/WidgetLook.h"

namespace hexpop {

HouseVideoScreen::HouseVideoScreen(std::string name) : UiElement(std::move(name), {0, 0}) {
    setAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners, a zero delta makes the screen exactly as large as its
    // parent.
    setSizeDelta({0, 0});
    setRaycastTarget(true);
    // Above every popup of the canvas.
    setDrawOrder(1000);

    auto* cover = createChild<Image>("Cover");
    cover->stretch(0, 0, 0, 0);
    cover->setColor(Color::rgb(34, 18, 64));
    auto* glow = createChild<Image>("Glow");
    glow->setSize({560, 560});
    // Half of the 560 side, which turns the square into a circle.
    glow->setCornerRadius(280);
    glow->setAnchoredPosition({0, 120});
    glow->setColor(Color::rgb(92, 60, 170, 0.55f));

    auto* ribbon = createChild<Image>("Ribbon", "ribbon", Vec2{600, 144});
    ribbon->setAnchoredPosition({0, 430});
    auto* title = ribbon->createChild<Label>("Title", "Thanks for watching!", 44, Vec2{500, 80});
    title->setAnchoredPosition({0, 10});
    look::titleText(*title);

    auto* hamster = createChild<Image>("Hamster", "character_win", Vec2{360, 360});
    hamster->setAnchoredPosition({0, 120});

    auto* clock = createChild<Image>("Clock", "clock_face", Vec2{150, 150});
    clock->setAnchoredPosition({-80, -200});
    countdown_ = createChild<Label>("Countdown", "", 110, Vec2{160, 140});
    countdown_->setAnchoredPosition({80, -200});
    look::buttonText(*countdown_);

    auto* note = createChild<Label>("Note", "Your reward is on its way", 34, Vec2{620, 60});
    note->setAnchoredPosition({0, -340});
    note->setColor(Color::rgb(236, 226, 255));
    note->setBold(true);

    setActive(false);
}

void HouseVideoScreen::Play(float seconds, std::function<void()> done) {
    // A countdown still running is ended first, so two routines never write to the same label.
    playing_.stop();
    setActive(true);
    if (Canvas* c = canvas()) c->refreshLayout();
    playing_ = Engine::current()->scheduler().start(this, run(seconds, std::move(done)), "houseVideo");
}

Routine HouseVideoScreen::run(float seconds, std::function<void()> done) {
    Engine& engine = *Engine::current();
    const double end = engine.time() + seconds;
    while (engine.time() < end - 1e-6) {
        // Rounds up, so 4.2 seconds left shows 5. Taking off 1e-6 keeps a tiny rounding excess,
        // such as 4.0000001, from showing 5 instead of 4.
        countdown_->setText(std::to_string(static_cast<int>(std::ceil(end - engine.time() - 1e-6))));
        co_await nextFrame();
    }
    countdown_->setText("0");
    // Hidden first: `done` may start the next video on this very screen.
    setActive(false);
    // Called unchecked, so Play needs a non-empty callback.
    done();
}

}  // namespace hexpop
