/*
 * Builds the gauge, offered ball, bag menu, pointing hands and flying ball once in the
 * constructor, then switches and animates them. Taps pass through the handlers added by wire to
 * the power bar's rules, which answer by calling the view methods here. The gauge is either idle
 * or showing an offer; both states keep their looping tweens in decorations_, so a change stops
 * the old set before starting its own. The flash, the flight, the entrance and each hand have
 * their own handles, so a new run can stop the one before.
 */
#include "screens/hud/PowerBarHud.h"

#include <cmath>

#include "platform/Engine.h"
#include "screens/hud/PowerBarMonkey.h"
#include "screens/hud/UIEnergyBar.h"
#include "screens/widgets/UIButtonSimple.h"

namespace hexpop {
namespace {

// Positions from the HUD's bottom-left corner, in design units. The muzzle is 200 above the bottom
// edge, centred.
constexpr Vec2 kMonkey{44, 108};
constexpr Vec2 kBar{180, 104};
constexpr Vec2 kBall{298, 104};
constexpr Vec2 kBag{52, 440};
constexpr Vec2 kMuzzle{360, 200};
constexpr float kMenuStep = 70;
constexpr float kBallSize = 58;
constexpr float kIdleQuarterTurn = 2.28f;
constexpr float kFullQuarterTurn = 0.8f;

Image* place(UiElement& parent, const char* name, const char* art, Vec2 size, Vec2 at) {
    auto* image = parent.createChild<Image>(name, art, size);
    image->setAnchor({0, 0});
    image->setAnchoredPosition(at);
    // Pictures let taps through, so a glow or hand lying over a button does not block it.
    image->setRaycastTarget(false);
    return image;
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the direction at
// those ends.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace

PowerBarHud::PowerBarHud() : UiElement("PowerBar", {0, 0}) {
    stretch(0, 0, 0, 0);
    setRaycastTarget(false);

    // The glow's twelve rays and the ring's two pairs of sparks repeat as they spin.
    lightEffect = place(*this, "LightEffect", "power_glow", {150, 150}, kBall);
    lightEffect->setTurnSymmetry(30);
    lightEffectPowerBall = place(*this, "LightEffectPowerBall", "power_ring", {96, 96}, kBall);
    lightEffectPowerBall->setTurnSymmetry(180);
    lightEffectPowerBall->setAlpha(0);

    barButton = createChild<UIButtonSimple>("PowerBarButton", "", Vec2{250, 80});
    barButton->setAnchor({0, 0});
    // Centres the button over gauge and ball together: the span from 85 to 327 has its middle at
    // 206, and the 250 width covers its 242.
    barButton->setAnchoredPosition({(kBar.x - 95 + kBall.x + 29) / 2, kBar.y});
    barButton->image().setColor(Color::clear());
    barButton->setRaycastTarget(false);

    powerUpBarMonkey = createChild<UIEnergyBar>("PowerUpBarMonkey", 0.f);
    powerUpBarMonkey->setAnchor({0, 0});
    powerUpBarMonkey->setAnchoredPosition(kBar);
    powerUpBarMonkey->setRaycastTarget(false);
    lightFill1 = place(*this, "LightFill1", "power_bar_glow", UIEnergyBar::kSize + Vec2{16, 16}, kBar);
    lightFill1->setActive(false);

    place(*this, "BallSocket", "power_socket", {70, 70}, kBall);
    powerBallIcon = place(*this, "PowerBall", "", {kBallSize, kBallSize}, kBall);
    powerBallIcon->setActive(false);
    lightFill2 = place(*this, "LightFill2", "power_ring", {70, 70}, kBall);
    lightFill2->setActive(false);

    animMonkey = place(*this, "AnimMonkey", "power_monkey", {92, 92}, kMonkey);

    powerBarMonkeyField = createChild<PowerBarMonkey>();
    powerBarMonkeyField->setAnchor({0, 0});
    powerBarMonkeyField->setAnchoredPosition(kBag);
    powerBarMonkeyField->content = powerBarMonkeyField->createChild<UiElement>("Content", Vec2{0, 0});
    for (std::size_t i = 0; i < menuButtons.size(); ++i) {
        auto* button = powerBarMonkeyField->content->createChild<UIButtonSimple>(
            "PowerBall" + std::to_string(i), "button_round", Vec2{64, 64});
        // The index ties the picture, the button and the handler in wire together, so a change of
        // order has to be made in all three.
        button->image().createChild<Image>("Icon", arrSpritePowerBall[i], Vec2{46, 46});
        button->setLocalPosition({kMenuStep * static_cast<float>(i + 1), 0, 0});
        powerBarMonkeyField->widgets.push_back(button);
        menuButtons[i] = button;
    }
    bagButton = createChild<UIButtonSimple>("BagButton", "power_bag", Vec2{80, 80});
    bagButton->setAnchor({0, 0});
    bagButton->setAnchoredPosition(kBag);

    hands[static_cast<std::size_t>(PowerHint::Bar)] =
        place(*this, "HandPowerBall", "hand_pointer", {60, 60}, kBall + Vec2{0, 58});
    hands[static_cast<std::size_t>(PowerHint::Bag)] =
        place(*this, "HandClickPowerBag", "hand_pointer", {60, 60}, kBag + Vec2{26, 52});
    // Twice the menu step reaches the second button, index 1, which wire joins to the lightning
    // ball.
    hands[static_cast<std::size_t>(PowerHint::LightningButton)] = place(
        *this, "HandClickLightningBullet", "hand_pointer", {60, 60}, kBag + Vec2{kMenuStep * 2 + 26, 48});
    for (std::size_t i = 0; i < hands.size(); ++i) {
        handHomes_[i] = hands[i]->localPosition();
        hands[i]->setActive(false);
    }

    powerBallEffect = place(*this, "PowerBallEffect", "", {kBallSize, kBallSize}, kMuzzle);
    powerBallEffect->setActive(false);
    setAnimLightEffect(2, 3);
}

void PowerBarHud::wire(PowerBar& bar) {
    // The handlers hold bar by reference, so it must outlive the last tap; they are added, so a
    // second call would send each tap twice.
    barButton->onPress.add([&bar] { bar.clickPowerBallOfMonkey(); });
    bagButton->onPress.add([&bar] { bar.clickBagOfMonkey(); });
    menuButtons[0]->onPress.add([&bar] { bar.clickSpinnerPowerBall(); });
    menuButtons[1]->onPress.add([&bar] { bar.clickLightningPowerBall(); });
    menuButtons[2]->onPress.add([&bar] { bar.clickRainbowPowerBall(); });
    menuButtons[3]->onPress.add([&bar] { bar.clickHammerPowerBall(); });
    menuButtons[4]->onPress.add([&bar] { bar.clickTripleBombPowerBall(); });
}

void PowerBarHud::showFill(float value) {
    powerUpBarMonkey->UpdateValue(value);
}

void PowerBarHud::flashFill() {
    // lightFill1 is also lit during an offer, so a flash is ignored then as well as while another
    // flash runs.
    if (lightFill1->activeSelf()) return;
    lightFill1->setActive(true);
    lightFill1->setAlpha(0);
    flash_.kill();
    flash_ = fadeTo(*this, *lightFill1, 1, {0.5f}, [this] {
        // The fade out goes into the same handle, so killing flash_ stops whichever half is
        // running.
        flash_ = fadeTo(*this, *lightFill1, 0, {0.5f}, [this] { lightFill1->setActive(false); });
    });
}

// Stopping leaves the images as they are at that moment, lightFill1 in a half-done flash included,
// so callers must set alpha, scale and visibility themselves.
void PowerBarHud::stopDecorations() {
    for (TweenHandle& d : decorations_)
        d.kill();
    decorations_.clear();
    flash_.kill();
}

void PowerBarHud::spin(Image& image, float secondsPerQuarter) {
    TweenManager& tweens = Engine::current()->tweens();
    image.setLocalRotation(0);
    // Each incremental loop continues from the angle the last one reached, and linear easing keeps
    // the speed even across the joins.
    decorations_.push_back(tweens.localRotate(image, -90, secondsPerQuarter)
                               .ease(Ease::Linear)
                               .loops(-1, LoopType::Incremental));
}

void PowerBarHud::setAnimLightEffect(float timeRot, float timeNoAction) {
    if (!Engine::current()) return;
    stopDecorations();
    spin(*lightEffect, kIdleQuarterTurn);
    lightEffectPowerBall->setAlpha(0);
    lightEffect->setAlpha(0);
    // Wait, fade in over 1 s, hold, fade out over 1 s, again and again.
    const float cycle = timeNoAction + 1 + timeRot + 1;
    decorations_.push_back(Engine::current()
                               ->tweens()
                               .value(0.f, cycle, cycle,
                                      [this, timeNoAction, timeRot](float t) {
                                          float a = 0;
                                          if (t > timeNoAction) a = std::min(1.f, t - timeNoAction);
                                          // Checked second so that it replaces the held value of
                                          // 1: at t = 6.5 a is 0.5 and the alpha 0.4.
                                          if (t > timeNoAction + 1 + timeRot)
                                              a = std::max(0.f, 1 - (t - timeNoAction - 1 - timeRot));
                                          lightEffect->setAlpha(a * 0.8f);
                                      })
                               .target(*lightEffect)
                               .ease(Ease::Linear)
                               .loops(-1));
}

void PowerBarHud::showOffer(BubbleType offered) {
    if (!Engine::current()) return;
    stopDecorations();
    TweenManager& tweens = Engine::current()->tweens();
    lightEffectPowerBall->setAlpha(1);
    spin(*lightEffectPowerBall, kFullQuarterTurn);
    spin(*lightEffect, kIdleQuarterTurn);
    decorations_.push_back(tweens
                               .value(0.f, 2.f, 2.f,
                                      [this](float t) {
                                          // A triangle wave over 2 s, with the two images in
                                          // opposite phase. At t = 0.5 a is 0.5, giving the glow
                                          // 0.7 and the ring 0.75.
                                          const float a = t < 1 ? t : 2 - t;
                                          lightEffect->setAlpha(0.4f + 0.6f * a);
                                          lightEffectPowerBall->setAlpha(1 - 0.5f * a);
                                      })
                               .target(*lightEffect)
                               .ease(Ease::Linear)
                               .loops(-1));
    lightFill1->setActive(true);
    lightFill1->setAlpha(1);
    lightFill2->setActive(true);
    lightFill2->setLocalScale(1);
    decorations_.push_back(tweens.scale(*lightFill2, 2.45f, 0.8f).loops(-1, LoopType::Yoyo));
    decorations_.push_back(tweens.value(0.f, 1.f, 1.f, [this](float t) { lightFill2->setAlpha(1 - t); })
                               .target(*lightFill2)
                               .loops(-1, LoopType::Yoyo));
    barButton->setRaycastTarget(true);
    const int index = PowerBar::PowerBallIndex(offered);
    // A type without a place among the five balls gives a negative index and so an empty art key.
    powerBallIcon->setArtKey(index >= 0 ? arrSpritePowerBall[static_cast<std::size_t>(index)] : "");
    powerBallIcon->setActive(true);
    powerBallIcon->setLocalScale(0.2f);
    decorations_.push_back(scaleTo(*this, *powerBallIcon, {1, 1}, {0.3f, 0, Ease::OutBack}));
}

void PowerBarHud::clearOffer() {
    // Needed although setAnimLightEffect stops them too, because that method returns early when
    // there is no engine.
    stopDecorations();
    lightEffectPowerBall->setAlpha(0);
    setAnimLightEffect(2, 3);
    lightFill1->setActive(false);
    lightFill2->setActive(false);
    barButton->setRaycastTarget(false);
    powerBallIcon->setActive(false);
}

void PowerBarHud::monkeyEntrance() {
    animMonkey->setActive(true);
    const Vec3 home = animMonkey->localPosition();
    const Vec3 start = home + Vec3{-200, -50, 0};
    animMonkey->setLocalPosition(start);
    entrance_.kill();
    entrance_ = animate(
        *this, {0.4f},
        [this, start, home](float t) {
            const Vec3 p = start + (home - start) * t;
            // The factor 4t(1 - t) is 0 at both ends and 1 halfway, which lifts the straight path
            // by up to 120 units without moving its start or landing point.
            animMonkey->setLocalPosition({p.x, p.y + 120 * 4 * t * (1 - t), p.z});
        },
        {},
        [this] {
            // The landing: a squash and back, then the idle bob.
            animMonkey->setLocalScale({1.15f, 0.85f});
            scaleTo(*this, *animMonkey, {1, 1}, {0.25f, 0, Ease::OutBack});
        });
}

void PowerBarHud::hideMonkey() {
    animMonkey->setActive(false);
}

void PowerBarHud::hideBag() {
    bagButton->setActive(false);
    powerBarMonkeyField->setActive(false);
}

void PowerBarHud::showMenu(bool open) {
    // Toggle flips rather than sets, so a settled menu already in the wanted state must be left
    // alone.
    if (open != powerBarMonkeyField->isOpen() || powerBarMonkeyField->isTweening)
        powerBarMonkeyField->Toggle();
}

void PowerBarHud::flyBall(BubbleType type, bool fromBag, float seconds) {
    const int index = PowerBar::PowerBallIndex(type);
    powerBallEffect->setArtKey(index >= 0 ? arrSpritePowerBall[static_cast<std::size_t>(index)] : "");
    powerBallEffect->setActive(true);
    // One image serves all flights, so an earlier flight must stop before its end callback can
    // hide the new ball.
    flight_.kill();
    const Vec2 start = fromBag ? kBag + Vec2{13, 26} : kBall;
    const Vec2 target = kMuzzle;
    powerBallEffect->setAnchoredPosition(start);
    powerBallEffect->setLocalScale(fromBag ? 0.5f : 1.f);
    // The halfway point raised by 64: from the bag's (65, 466) to the muzzle's (360, 200) it is
    // (212.5, 397).
    const Vec2 mid = (start + target) * 0.5f + Vec2{0, 64};
    flight_ = animate(
        *this, {seconds},
        [this, start, mid, target, fromBag](float t) {
            Vec2 p;
            if (fromBag) {
                // A smooth curve through the raised midpoint.
                p = t < 0.5f ? catmullRom(start, start, mid, target, t * 2)
                             : catmullRom(start, mid, target, target, t * 2 - 1);
                powerBallEffect->setLocalScale(0.5f + 0.42f * std::min(1.f, t * 1.1f));
            } else {
                p = start + (target - start) * t;
            }
            powerBallEffect->setAnchoredPosition(p);
        },
        {},
        [this] {
            powerBallEffect->setActive(false);
            powerBallEffect->setAnchoredPosition(kMuzzle);
        });
}

void PowerBarHud::showHint(PowerHint hint, bool show) {
    const auto i = static_cast<std::size_t>(hint);
    Image* hand = hands[i];
    // A hand already in the wanted state is left alone, so repeated calls do not restart its bob.
    if (hand->activeSelf() == show) return;
    hand->setActive(show);
    handBobs_[i].kill();
    // The bob swings between the hand's current place and a point 14 units below home, so the hand
    // must be home before it starts.
    hand->setLocalPosition(handHomes_[i]);
    if (!show || !Engine::current()) return;
    handBobs_[i] = Engine::current()
                       ->tweens()
                       .localMove(*hand, handHomes_[i] + Vec3{0, -14, 0}, 0.45f)
                       .ease(Ease::InOutSine)
                       .loops(-1, LoopType::Yoyo);
}

}  // namespace hexpop
