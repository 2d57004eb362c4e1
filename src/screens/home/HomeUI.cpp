/*
 * Lays out the home screen in code and runs its buttons, panels and quit question. The constructor
 * puts the elements at their resting places, then shifts the title, the play button and the bottom
 * buttons out of sight; Start() launches the intro that moves them back. Input comes in through
 * handleInput(), which sends pointer events to the canvas input and the back key to OnBackKey().
 * That key and the quit buttons meet in OnQuitButtonAsked(), which asks through confirmPopup or
 * quits at once.
 */
#include "screens/home/HomeUI.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/OpenUrl.h"
#include "platform/Routine.h"
#include "platform/ui/Label.h"
#include "progress/StoreNoticeBanner.h"
#include "screens/flow/AppQuit.h"
#include "screens/flow/SceneNames.h"
#include "screens/flow/UIController.h"
#include "screens/home/OutsideLinks.h"
#include "screens/popups/RateGamePopup.h"
#include "screens/widgets/QuitAppPopup.h"
#include "screens/widgets/SettingField.h"
#include "screens/widgets/ToggleField.h"
#include "screens/widgets/UIButtonSimple.h"
#include "screens/widgets/UiSound.h"
#include "screens/widgets/WidgetLook.h"
#include "services/SoundController.h"

namespace hexpop {
namespace {

// These three distances are used twice: the constructor moves things away by them and intro()
// moves them back by the same amount. The resting places hold only while both ends use the same
// value.
constexpr float kForegroundRise = 1500;
constexpr float kPlayDrop = 1000;
constexpr float kButtonDrop = 500;
constexpr float kSmallButtonY = 110;  // above the bottom edge

// The icon is a child of the button's image and takes 60% of the button's size, 66 by 66 for the
// default 110.
UIButtonSimple* roundButton(UiElement& parent, const std::string& name, const char* icon, float size = 110) {
    auto* button = parent.createChild<UIButtonSimple>(name, "button_round", Vec2{size, size});
    button->image()
        .createChild<Image>("Icon", icon, Vec2{size * 0.6f, size * 0.6f})
        ->setAnchoredPosition({0, 3});
    return button;
}

// Never finishes by itself: it grows the button to 1.2 over one second, then shrinks it back to 1
// over another, so a beat lasts two seconds. The waits match the motion times; shorter ones would
// let the two scalings overlap.
Routine pulse(UiElement& owner, UiElement& button) {
    for (;;) {
        scaleTo(owner, button, {1.2f, 1.2f}, {1.f});
        co_await wait(1.0);
        scaleTo(owner, button, {1.f, 1.f}, {1.f});
        co_await wait(1.0);
    }
}

}  // namespace

HomeUI::HomeUI() : Canvas("HomeUI") {
    input_.addCanvas(*this);
    auto* bg = createChild<Image>("Bg", "background_2");
    bg->stretch(0, 0, 0, 0);

    forceBG = createChild<UiElement>("Foreground", Vec2{720, 520});
    forceBG->setAnchoredPosition({0, 330});
    for (int i = 0; i < 6; ++i) {
        static const char* kColours[] = {"red", "blue", "orange", "green", "cyan", "purple"};
        auto* bubble = forceBG->createChild<Image>(std::string("Bubble") + kColours[i],
                                                   std::string("bubble_") + kColours[i], Vec2{96, 96});
        // Six bubbles 100 apart run from x = -250 to 250, centred on the title block. Even ones
        // sit at y = 130 and odd ones at 170, which makes the zigzag.
        bubble->setAnchoredPosition({-250.f + 100.f * static_cast<float>(i), i % 2 ? 170.f : 130.f});
    }
    auto* ribbon = forceBG->createChild<Image>("Ribbon", "ribbon", Vec2{620, 170});
    ribbon->setAnchoredPosition({0, -20});
    auto* title = ribbon->createChild<Label>("Title", "HexPop", 96, Vec2{520, 130});
    title->setAnchoredPosition({0, 14});
    look::titleText(*title);

    playBtn = createChild<UIButtonSimple>("Play", "button_green", Vec2{320, 130}, "PLAY");
    playBtn->setAnchoredPosition(kPlayPosition);
    playBtn->onPress.add([this] { OnTapToStart(); });

    buildButtons();
    buildAuthoring();

    confirmPopup = createChild<QuitAppPopup>("QuitPopup");
    confirmPopup->title().setText("Quit");
    confirmPopup->txtContent->setText("QUIT GAME?");
    confirmPopup->IsClosedOnEsc = true;
    confirmPopup->quitApplication = [] { AppQuit::Request(); };
    confirmPopup->btnNo->onPress.set([this] { OnCloseQuit(); });

    // The intro starts from out of sight: the title above the screen, the buttons below it.
    forceBG->setLocalPosition(forceBG->localPosition() + Vec3{0, kForegroundRise, 0});
    playBtn->setLocalPosition(playBtn->localPosition() - Vec3{0, kPlayDrop, 0});
    for (UiElement* b : buttons)
        b->setLocalPosition(b->localPosition() - Vec3{0, kButtonDrop, 0});
    StoreNoticeBanner::attach(*this);
    refreshLayout();
}

HomeUI::~HomeUI() = default;

void HomeUI::buildButtons() {
    settingField = createChild<SettingField>();
    settingField->setAnchor({0, 0});
    settingField->setAnchoredPosition({110, kSmallButtonY});
    settingField->sound = SoundController::Instance;
    settingField->OnToggle.add([this] { OnSettingButton(); });
    // Its panel opens upwards from the bottom of the screen.
    for (std::size_t i = 0; i < settingField->widgets.size(); ++i)
        settingField->widgets[i]->setAnchoredPosition({0, 124.f * static_cast<float>(i + 1)});
    // A panel in mid-motion is left alone, but the quit question is asked either way.
    settingField->btnHome->onPress.set([this] {
        if (settingField->isOpen() && !settingField->isTweening) settingField->Hide();
        OnQuitButtonAsked();
    });

    moreField = createChild<ToggleField>("MoreField");
    moreField->setAnchor({0, 0});
    moreField->setAnchoredPosition({250, kSmallButtonY});
    auto* moreFace = moreField->createChild<Image>("Face", "button_round");
    moreFace->stretch(0, 0, 0, 0);
    moreFace->createChild<Label>("Dots", "...", 54, Vec2{90, 60})->setAnchoredPosition({0, 10});
    moreField->content = moreField->createChild<UiElement>("Panel", Vec2{110, 110});
    moreField->content->setDrawOrder(-1);
    auto* moreGames = roundButton(*moreField->content, "MoreGames", "icon_next");
    auto* rate = roundButton(*moreField->content, "Rate", "star_full");
    auto* follow = roundButton(*moreField->content, "Follow", "icon_music_on");
    moreGames->onPress.add([this] { OnMoreGamesButton(); });
    rate->onPress.add([this] { OnRateButton(); });
    follow->onPress.add([this] { OnFollowFBButton(); });
    // The list order is the order up the screen: More Games at 124, Rate at 248 and Follow at 372.
    moreField->widgets = {moreGames, rate, follow};
    for (std::size_t i = 0; i < moreField->widgets.size(); ++i)
        moreField->widgets[i]->setAnchoredPosition({0, 124.f * static_cast<float>(i + 1)});
    moreField->OnToggle.add([this] { OnMoreButton(); });

    auto* quit = roundButton(*this, "Quit", "icon_close");
    quit->setAnchor({1, 0});
    quit->setAnchoredPosition({-110, kSmallButtonY});
    quit->onPress.add([this] { OnQuitButtonAsked(); });
    quitImage = &quit->image();

    // The constructor shifts whatever is listed here and intro() brings it back, so the list must
    // be filled before that shift. The index also sets how late each button starts.
    buttons = {settingField, moreField, quit};
}

// The editor buttons are made in any case; Start() decides from showAuthoringButtons whether they
// are active, so the flag has to be set before that call.
void HomeUI::buildAuthoring() {
    auto make = [this](const char* name, const char* text, float x) {
        auto* button = createChild<UIButtonSimple>(name, "button_blue", Vec2{210, 80}, text);
        button->setAnchoredPosition({x, -330});
        return button;
    };
    btnMapEditor = make("MapEditor", "Map editor", -225);
    btnPatternEditor = make("PatternEditor", "Patterns", 0);
    btngenLevel = make("GenLevelEditor", "Generator", 225);
    btnMapEditor->onPress.add([this] { OnMapEditorClick(); });
    btnPatternEditor->onPress.add([this] { OnPatternEditorClick(); });
    btngenLevel->onPress.add([this] { OnGenLevelEditorClick(); });
}

void HomeUI::Start() {
    for (UIButtonSimple* b : {btnMapEditor, btnPatternEditor, btngenLevel})
        b->setActive(showAuthoringButtons);
    // Without a sound controller the screen simply runs with no music.
    if (SoundController::Instance) SoundController::Instance->PlayMusic(bgm);
    Engine::current()->scheduler().start(this, intro(), "intro");
}

// The steps follow one another: the title takes 0.5 s, the play button 0.28 s, then the bottom
// buttons come in staggered. Each of those moves for 0.6 s and they start at 0, 0.25 and 0.5 s, so
// the last one rests 1.1 s after the first sets off.
Routine HomeUI::intro() {
    moveLocalYBy(*this, *forceBG, -kForegroundRise, {0.5f, 0, Ease::OutQuad});
    co_await wait(0.5);
    moveLocalYBy(*this, *playBtn, kPlayDrop, {0.28f});
    co_await wait(0.28);
    // The pulse is started as a routine of its own because it never returns; waiting for it here
    // would keep the bottom buttons below the screen.
    Engine::current()->scheduler().start(this, pulse(*this, *playBtn), "pulse");
    for (std::size_t i = 0; i < buttons.size(); ++i)
        moveLocalYBy(*this, *buttons[i], kButtonDrop, {0.6f, 0.25f * static_cast<float>(i), Ease::OutQuad});
}

void HomeUI::OnTapToStart() {
    // The first tap sets the flag, so further taps neither repeat the sound nor ask for a second
    // switch.
    if (isTapped) return;
    isTapped = true;
    playUiClip(UiClip::SfxButton);
    UIController::Switch(SceneNames::Map);
}

void HomeUI::loadEditor(const char* scene) {
    SceneManager& scenes = Engine::current()->scenes();
    // A build can lack the editor scenes; then the request ends in a logged warning and the home
    // screen stays up.
    if (!scenes.hasScene(scene)) {
        log::warning(std::string("the ") + scene + " scene is not part of this build");
        return;
    }
    scenes.load(scene);
}

void HomeUI::OnMapEditorClick() {
    loadEditor(SceneNames::MapEditor);
}

void HomeUI::OnPatternEditorClick() {
    loadEditor(SceneNames::PatternEditor);
}

void HomeUI::OnGenLevelEditorClick() {
    loadEditor(SceneNames::GenLevelEditor);
}

void HomeUI::OnMoreGamesButton() {
    playUiClip(UiClip::SfxButton);
    OpenUrl(OutsideLinks::DeveloperPage);
}

void HomeUI::OnRateButton() {
    playUiClip(UiClip::SfxButton);
    ShowRateGame();
}

void HomeUI::ShowRateGame() {
    // The prompt is made on first use and kept in rateGamePopup for later calls. The cast gives
    // null both for an empty field and for a popup of another type, and either case makes a new
    // prompt.
    auto* prompt = dynamic_cast<RateGamePopup*>(rateGamePopup);
    if (!prompt) rateGamePopup = prompt = RateGamePopup::CreateFor(*this, RateScreen::Home);
    prompt->ShowInPlayersLanguage();
}

void HomeUI::OnFollowFBButton() {
    playUiClip(UiClip::SfxButton);
    OpenUrl(OutsideLinks::SocialPage);
}

void HomeUI::OnSettingButton() {
    // The order matters: the panel is raised over its neighbours first, then the quit question
    // over the panel. Swapped, the panel would cover the question.
    settingField->setAsLastSibling();
    confirmPopup->setAsLastSibling();
}

void HomeUI::OnMoreButton() {
    moreField->setAsLastSibling();
    confirmPopup->setAsLastSibling();
    playUiClip(UiClip::SfxButton);
}

// Takes the popup's yes path directly, without the question that OnQuitButtonAsked() puts first.
void HomeUI::OnQuitButton() {
    confirmPopup->OnYesButton();
}

void HomeUI::OnQuitButtonAsked() {
    if (isInstantQuit) {
        AppQuit::Request();
        return;
    }
    // A question that is already open is left as it is, so repeated presses do not show it again.
    if (!confirmPopup->isOpen()) confirmPopup->ShowUp("", true);
}

void HomeUI::OnCloseQuit() {
    confirmPopup->Hide();
    playUiClip(UiClip::SfxPopupClose);
}

void HomeUI::OnBackKey() {
    if (confirmPopup->isOpen()) {
        // A popup that is still hiding counts as open here, so the key is used up without closing
        // it twice or falling through to the panels.
        if (!confirmPopup->isHiding()) OnCloseQuit();
        return;
    }
    // An open panel closes first, so the next press reaches the quit question.
    if (settingField->isOpen()) {
        // During the panel's motion the press has no effect, yet it is still used up and does not
        // reach the quit question.
        if (!settingField->isTweening) settingField->Hide();
        return;
    }
    if (moreField->isOpen()) {
        if (!moreField->isTweening) moreField->Hide();
        return;
    }
    // While the rating prompt is open the key does nothing, so the quit question cannot come up
    // along with it.
    if (rateGamePopup && rateGamePopup->isOpen()) return;
    OnQuitButtonAsked();
}

void HomeUI::handleInput(const InputEvent& event) {
    switch (event.type) {
        case InputType::Back:
            OnBackKey();
            return;
        case InputType::PointerDown:
        case InputType::PointerMove:
        case InputType::PointerUp:
            input_.feed(event);
            return;
        default:
            return;
    }
}

}  // namespace hexpop
