/*
 * Lays out the win screen once and refills it for each result. The constructor builds two star
 * rows, the score, the best mark and the buttons; SetUp then writes the rating, score, sounds and
 * level into them. SetUp does not open the popup, so showing it is a separate step for the caller.
 * Button presses play a sound and run whichever flow callback is bound by then.
 */
#include "screens/popups/VictoryPopup.h"

#include "platform/render/NumberFormat.h"
#include "progress/Global.h"
#include "screens/widgets/UiSound.h"
#include "screens/widgets/WidgetLook.h"

namespace hexpop {
namespace {

UIButtonSimple* roundButton(UiElement& parent, const char* name, const char* icon, Vec2 at) {
    auto* button = parent.createChild<UIButtonSimple>(name, "button_round", Vec2{120, 120});
    button->image().createChild<Image>("Icon", icon, Vec2{72, 72})->setAnchoredPosition({0, 4});
    button->setAnchoredPosition(at);
    return button;
}

}  // namespace

VictoryPopup::VictoryPopup(std::string name) : SimplePopup(std::move(name)) {
    // The level caption reuses the popup's own title label, so changing one changes the other.
    txtLevel = &title();

    // The empty row and the won row share their position and buildRow arguments, which puts each
    // won star over its empty outline. Change both together or the outlines will show beside the
    // stars.
    auto* emptyRow = content->createChild<UIRate>("EmptyStars");
    emptyRow->setAnchoredPosition({0, 170});
    emptyRow->fillSprite = "star_empty";
    emptyRow->buildRow(3, 130, 150, 30);
    rate = content->createChild<UIRate>("Stars");
    rate->setAnchoredPosition({0, 170});
    rate->buildRow(3, 130, 150, 30);
    rate->hasEffect = true;

    auto* scoreTitle = content->createChild<Label>("ScoreTitle", "SCORE", 34, Vec2{300, 50});
    scoreTitle->setAnchoredPosition({0, 30});
    look::panelText(*scoreTitle);
    txtScore = content->createChild<Label>("Score", "0", 72, Vec2{420, 90});
    txtScore->setAnchoredPosition({0, -30});
    look::panelText(*txtScore);
    // Colour and outline come after panelText so that they override whatever it sets for them.
    txtScore->setColor(Color::rgb(236, 120, 20));
    txtScore->setOutline(3, Color::white());

    bestScoreMark = content->createChild<Image>("BestScore", "ribbon", Vec2{200, 56});
    bestScoreMark->setAnchoredPosition({170, 40});
    bestScoreMark->setLocalRotation(-12);
    auto* best = bestScoreMark->createChild<Label>("Text", "BEST!", 30, Vec2{160, 40});
    best->setAnchoredPosition({0, 4});
    look::buttonText(*best);
    // Hidden until SetUp reports a new best; SetUp sets the state either way, so a mark from an
    // earlier result does not linger.
    bestScoreMark->setActive(false);
    // The score and stars fill the body here, so the inherited text is switched off.
    txtContent->setActive(false);

    auto* row = content->createChild<UiElement>("ButtonRow", Vec2{496, 130});
    row->setAnchoredPosition({0, -220});
    // Measured about their centres, the buttons cover -240 to -120, -110 to 10 and 30 to 230, all
    // inside the row's half width of 248.
    btnMap = roundButton(*row, "Map", "icon_map", {-180, 0});
    btnReplay = roundButton(*row, "Replay", "icon_replay", {-50, 0});
    btnNext = row->createChild<UIButtonSimple>("Next", "button_green", Vec2{200, 100}, "Next");
    btnNext->setAnchoredPosition({130, 0});
    btnNext->image().createChild<Image>("Icon", "icon_next", Vec2{44, 44})->setAnchoredPosition({62, 2});
    btnNext->label().setAnchoredPosition({-18, 0});
    imgButton = &btnNext->image();

    btnMap->onPress.add([this] { OnQuit(); });
    btnReplay->onPress.add([this] {
        playUiClip(UiClip::SfxButton);
        if (replay) replay();
    });
    btnNext->onPress.add([this] {
        playUiClip(UiClip::SfxNextButton);
        if (nextLevel) nextLevel();
    });
}

void VictoryPopup::SetUp(int rating, int score, bool isHighestScore,
                         std::vector<std::optional<UiClip>> sounds) {
    bestScoreMark->setActive(isHighestScore);
    txtScore->setText(formatN0(static_cast<std::int64_t>(score)));
    // Filled before the stars are set up, so the sounds for this result are in place when the row
    // starts.
    rate->EffectSounds = std::move(sounds);
    rate->SetUp(rating, UIRateType::Enable);
    // The level is not a parameter but is read from Global::Level, which must still hold the level
    // just won when SetUp is called.
    txtLevel->setText("Level " + std::to_string(Global::Level));
}

void VictoryPopup::OnQuit() {
    playUiClip(UiClip::SfxBackButton);
    if (backToHome) backToHome();
}

}  // namespace hexpop
