/*
 * Darkens the screen, lifts the character above the cover and waits for one tap. Begin resets the
 * flags, turns the aiming pad off and starts run, which plays the panel and arrow and then opens
 * the taps. A tap and the timeout both end in clickBat, where done_ makes sure the ending happens
 * once per Begin. The bag button is off meanwhile and is switched on again there.
 */
#include "screens/tutorials/Tuttorial5.h"

#include "platform/Engine.h"
#include "platform/ui/UiMotion.h"
#include "screens/hud/PowerBarHud.h"
#include "screens/widgets/UIButtonSimple.h"
#include "screens/widgets/UiSound.h"
#include "screens/widgets/WidgetLook.h"
#include "shooter/TouchPad.h"

namespace hexpop {
namespace {

constexpr int kLiftedOrder = 12;
constexpr int kTutorialOrder = 11;

}  // namespace

Tuttorial5::Tuttorial5(PowerBarHud& character) : UiElement("Tuttorial5", {0, 0}), bat(&character) {
    Instance = this;
    stretch(0, 0, 0, 0);
    setDrawOrder(kTutorialOrder);
    cover = createChild<Image>("Cover");
    cover->stretch(0, 0, 0, 0);
    cover->setColor(Color::black().withAlpha(0.6f));
    speech = createChild<UiElement>("Speech", Vec2{440, 170});
    speech->setAnchor({0, 0});
    speech->setAnchoredPosition({300, 420});
    speech->createChild<Image>("Panel", "popup_frame")->stretch(0, 0, 0, 0);
    auto* text = speech->createChild<Label>("Text", "Tap my bag for a special ball!", 34, Vec2{380, 120});
    look::panelText(*text);
    text->style().wrapWidth = 360;
    arrow = createChild<Image>("Arrow", "tutorial_arrow", Vec2{80, 80});
    arrow->setRaycastTarget(false);
    zoneClick = createChild<InteractiveUI>("ZoneClick", Vec2{0, 0});
    zoneClick->stretch(0, 0, 0, 0);
    // The zone fills the screen, but taps do nothing until run sets tapsTaken_.
    zoneClick->onPress.add([this] {
        if (tapsTaken_) clickBat();
    });
    setActive(false);
}

Tuttorial5::~Tuttorial5() {
    if (Instance == this) Instance = nullptr;
}

void Tuttorial5::Begin() {
    done_ = tapsTaken_ = false;
    setActive(true);
    if (TouchPad::Instance) TouchPad::Instance->setActive(false);
    Engine::current()->scheduler().start(this, run(), "tutorialBag");
}

Routine Tuttorial5::run() {
    if (bat->bagButton) bat->bagButton->setInteractable(false);
    arrow->setActive(false);
    speech->setLocalScale(0);
    scaleTo(*this, *speech, {1, 1}, {0.5f});
    co_await wait(0.5);
    if (bat->bagButton) arrow->setPosition(bat->bagButton->position() + Vec3{0, 90, 0});
    arrow->setActive(true);
    // 12 is above this node's 11, so the character draws over the dark cover.
    bat->setDrawOrder(kLiftedOrder);
    co_await wait(kTapDelay - 0.5);
    tapsTaken_ = true;
    // t counts seconds since the start: rounds at 1, 2, 3 and 4 last one second each, so an
    // untapped lesson closes at 5.
    for (float t = kTapDelay; t < kAutoClose && !done_; t += 1.0f) {
        scaleTo(*this, *arrow, {1.2f, 1.2f}, {0.5f});
        co_await wait(0.5);
        scaleTo(*this, *arrow, {1, 1}, {0.5f});
        co_await wait(0.5);
    }
    if (!done_) clickBat();
}

void Tuttorial5::playSoundEffect() {
    playUiClip(UiClip::SfxPopupYes);
}

void Tuttorial5::clickBat() {
    if (done_) return;
    done_ = true;
    playSoundEffect();
    if (bat->bagButton) bat->bagButton->setInteractable(true);
    bat->setDrawOrder(0);
    // The node goes off before the bag's press listeners run, so this lesson no longer counts as
    // showing for them.
    setActive(false);
    if (bat->bagButton) bat->bagButton->onPress.invoke();
    if (TouchPad::Instance) TouchPad::Instance->setActive(true);
}

std::optional<Vec2> Tuttorial5::tapPoint() const {
    if (!activeSelf() || !tapsTaken_ || done_) return {};
    return speech->position().xy();
}

}  // namespace hexpop
