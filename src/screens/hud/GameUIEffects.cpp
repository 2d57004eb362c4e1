// The HUD's passing effects: floating score and combo texts, praise pictures, confetti, the ball
// counter's pulse and the flying plus/minus ball tokens.
#include <algorithm>
#include <cmath>

#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Units.h"
#include "platform/render/ParticleEmitterNode.h"
#include "screens/hud/GameUI.h"

namespace hexpop {
namespace {

constexpr Vec2 kHudCentre{360, 640};
constexpr float kTokenSeconds = 1.01f;
// The board's top border line, less 0.2 world units, in HUD space: combo texts stay below it.
constexpr float kComboCeiling = 1280 - 72 - 128;

}  // namespace

// Drops z and shifts by the camera without scaling, so a point under the camera lands on the HUD
// centre. With the camera at (0, 100), world (50, 300) becomes (410, 840).
Vec2 GameUI::worldToHud(Vec3 world) const {
    Vec2 camera{0, 0};
    if (GameController* f = GameController::instance; f && f->CameraGame)
        camera = f->CameraGame->position().xy();
    return world.xy() - camera + kHudCentre;
}

// Hands out the first inactive label, or adds one to the pool when all are showing. Callers must
// activate it at once, deactivate it when its fade ends, and set whatever the last use left
// behind.
Label& GameUI::takeFloatingText() {
    for (Label* text : floatingTexts_)
        if (!text->activeSelf()) return *text;
    auto* text = effectLayer->createChild<Label>("ScoreText", "", 40, Vec2{220, 60});
    text->setBold(true);
    text->setOutline(3, Color::rgb(110, 40, 10));
    text->setShadow({0, -3}, Color{0, 0, 0, 0.35f});
    floatingTexts_.push_back(text);
    return *text;
}

// The HUD position is fixed at the call, so camera movement during the delay does not shift the
// number, while the label is taken only when the delay ends.
void GameUI::ShowScoreText(Vec3 position, int value, float delay) {
    const Vec2 at = worldToHud(position);
    after(*this, delay + 0.4f, [this, at, value] {
        Label& text = takeFloatingText();
        text.setText(std::to_string(value));
        text.setFontSize(38);
        text.setColor(Color::rgb(255, 236, 96));
        text.setLocalScale(1);
        text.setPosition({at.x, at.y, 0});
        text.setActive(true);
        moveLocalYBy(*this, text, 70, {0.8f, 0, Ease::OutQuad});
        fadeTo(*this, text, 0, {0.3f, 0.5f}, [&text] { text.setActive(false); });
    });
}

// Only x of the mapped point is used; the height is a HUD offset that ignores the camera. Unlike
// ShowScoreText, the mapping happens after the delay.
void GameUI::ShowScoreTextOnBag(float x, int value, float delay) {
    after(*this, delay, [this, x, value] {
        const float lift = Random::game().range(0, 2) == 0 ? 0.f : 0.03f;
        const Vec2 at = worldToHud({x, 0, 0});
        Label& text = takeFloatingText();
        text.setText("+" + std::to_string(value));
        text.setFontSize(34);
        text.setColor(Color::rgb(150, 255, 140));
        text.setLocalScale(1);
        text.setPosition({at.x, 40 + units::worldToDesign(0.2f + lift), 0});
        text.setActive(true);
        moveLocalYBy(*this, text, 60, {0.7f, 0, Ease::OutQuad});
        fadeTo(*this, text, 0, {0.3f, 0.4f}, [&text] { text.setActive(false); });
    });
}

void GameUI::showTextEffectCombo(Vec3 position, const std::string& text) {
    Label& combo = takeFloatingText();
    combo.setText(text);
    combo.setFontSize(44);
    combo.setColor(Color::rgb(255, 120, 200));
    combo.setLocalScale(1);
    // Here the position counts as an offset from the HUD centre, without the camera. The start x
    // stays between 120 and 600; a y of 500 would give 1140 and is lowered to 1080.
    const float x = kHudCentre.x + std::clamp(position.x, -240.f, 240.f);
    const float y = std::min(kHudCentre.y + position.y, kComboCeiling);
    combo.setPosition({x, y, 0});
    combo.setActive(true);
    moveLocalYBy(*this, combo, 50, {0.2f}, [this, &combo] {
        moveLocalYBy(*this, combo, 50, {0.2f, 0.3f}, [this, &combo] {
            fadeTo(*this, combo, 0, {0.2f}, [&combo] { combo.setActive(false); });
        });
    });
}

void GameUI::showTextEffect(int index) {
    if (index < 0 || index >= static_cast<int>(textEffectPictures.size())) return;
    // An earlier run must stop first, or its closing fade would switch the picture off in the
    // middle of the new one.
    for (auto& motion : praise_)
        motion.kill();
    praise_.clear();
    textEffect->setArtKey(textEffectPictures[index]);
    textEffect->setActive(true);
    textEffect->setAlpha(0);
    textEffect->setLocalScale(0.5f);
    praise_.push_back(fadeTo(*this, *textEffect, 1, {0.15f}));
    // The scale runs from 0.25 to 1.25 in 0.2 s and settles at 1 between 0.3 and 0.5 s; the last
    // fade then takes 0.1 s, so a praise lasts 0.6 s.
    praise_.push_back(animate(*this, {0.2f, 0, Ease::InElastic},
                              [this](float t) { textEffect->setLocalScale(0.25f + t); }));
    praise_.push_back(scaleTo(*this, *textEffect, {1, 1}, {0.2f, 0.3f, Ease::InElastic}));
    praise_.push_back(fadeTo(*this, *textEffect, 0, {0.1f, 0.5f}, [this] { textEffect->setActive(false); }));
}

void GameUI::showConfettiEffect() {
    // A burst already running is left to finish; a call within its 2 s neither restarts the
    // emitters nor extends the time.
    if (confettiEffect->activeSelf()) return;
    confettiEffect->setActive(true);
    for (ParticleEmitterNode* emitter : confetti_) {
        emitter->clear();
        emitter->play();
    }
    confettiOff_ = Engine::current()->scheduler().delay(
        this, 2.0, [this] { confettiEffect->setActive(false); }, "confettiOff");
}

void GameUI::scaleEffectTotalBall() {
    ballPulse_.kill();
    // Three pulses to 1.2 and back, 0.2 s each way.
    ballPulse_ = animate(
        *this, {1.2f},
        [this](float t) {
            // Splits progress into three equal parts and makes each a rise and fall between 0 and
            // 1. At t = 0.25 the phase is 0.75, so up is 0.5 and the scale 1.1.
            const float phase = std::fmod(t * 3, 1.f);
            const float up = phase < 0.5f ? phase * 2 : (1 - phase) * 2;
            ballCounter->setLocalScale(1 + 0.2f * (t >= 1 ? 0 : up));
        },
        {}, [this] { txtTotalBallCount->setLocalScale(1); });
}

void GameUI::showEffectPlus3Bubble(Vec3 position) {
    flyBallToken(BallToken::Plus3, position);
}

void GameUI::showEffectPlus5Bubble(Vec3 position) {
    flyBallToken(BallToken::Plus5, position);
}

void GameUI::showEffectMinus3Bubble(Vec3 position) {
    flyBallToken(BallToken::Minus3, position);
}

void GameUI::showEffectMinus5Bubble(Vec3 position) {
    flyBallToken(BallToken::Minus5, position);
}

void GameUI::flyBallToken(BallToken token, Vec3 worldPosition) {
    // The token is a running board effect until it reaches the counter, so the cannon waits for it.
    if (BubbleController::Instance) ++BubbleController::Instance->_counter;
    // Indexed by the numeric value of BallToken, so the order here has to follow that enum.
    static constexpr const char* kArt[] = {"badge_plus", "badge_minus", "badge_plus5", "badge_minus5"};
    Image* image = nullptr;
    for (Image* idle : tokens_)
        if (!idle->activeSelf()) image = idle;
    if (!image) {
        image = effectLayer->createChild<Image>("PlusMinusEffect", "", Vec2{56, 56});
        image->setRaycastTarget(false);
        tokens_.push_back(image);
    }
    image->setArtKey(kArt[static_cast<int>(token)]);
    image->setActive(true);
    image->setLocalScale(1);
    const Vec2 from = worldToHud(worldPosition);
    image->setPosition({from.x, from.y, 0});
    // The move works in effectLayer's local space, so the counter's position, less 34 units in x,
    // is converted to it first.
    const Vec3 target = effectLayer->worldToLocal(ballCounter->position() + Vec3{-34, 0, 0});
    // Runs 1.5 s, longer than the 1.01 s flight, so the arrival has to kill it; otherwise it would
    // go on scaling a token that is idle or already reused.
    auto pulse = animate(*this, {1.5f}, [image](float t) {
        const float phase = std::fmod(t * 3, 1.f);
        const float up = phase < 0.5f ? phase * 2 : (1 - phase) * 2;
        image->setLocalScale(1 + 0.8f * up);
    });
    moveLocalTo(*this, *image, target.xy(), {kTokenSeconds}, [this, image, token, pulse] {
        pulse.kill();
        image->setActive(false);
        // Balances the increment at launch, and does so before the ball change, so the
        // controller's methods run with this effect already finished.
        if (BubbleController::Instance) --BubbleController::Instance->_counter;
        GameController* f = GameController::instance;
        if (f) {
            switch (token) {
                case BallToken::Plus3:
                    f->plus3Ball();
                    break;
                case BallToken::Minus3:
                    f->minus3Ball();
                    break;
                case BallToken::Plus5:
                    f->plus5Ball();
                    break;
                case BallToken::Minus5:
                    f->minus5Ball();
                    break;
            }
        }
        ++tokensArrived_;
    });
}

}  // namespace hexpop
