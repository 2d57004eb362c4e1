/*
 * Builds the HUD over a level and keeps it in step with the game flow. The constructor makes the
 * layers in order, from the effects and top bar up to the cover, the popups and the settings, and
 * wires the flow actions through which the buttons reach the game controller. The flow pushes
 * scores, counts and backgrounds in through the setters, while input arrives in handleInput(),
 * whose answer tells the caller whether the HUD took the event. While it lives, the HUD also
 * registers itself as the stage for rewarded videos.
 */
#include "screens/hud/GameUI.h"

#include <algorithm>
#include <cmath>

#include "bubbles/BaseBubble.h"
#include "gameplay/GameController.h"
#include "platform/render/NumberFormat.h"
#include "platform/render/ParticleEmitterNode.h"
#include "progress/DataController.h"
#include "progress/Global.h"
#include "progress/PlayerSettings.h"
#include "screens/hud/PowerBarHud.h"
#include "screens/hud/RatingBar.h"
#include "screens/popups/DefeatPopup.h"
#include "screens/popups/RateGamePopup.h"
#include "screens/popups/SaveMeUI.h"
#include "screens/popups/ShopUI.h"
#include "screens/popups/VictoryPopup.h"
#include "screens/widgets/OnOffSwitch.h"
#include "screens/widgets/ReplayPopup.h"
#include "screens/widgets/SettingField.h"
#include "screens/widgets/UiSound.h"
#include "screens/widgets/WidgetLook.h"
#include "services/HouseVideoScreen.h"
#include "services/HouseVideoService.h"
#include "services/RatingPrompt.h"
#include "services/SoundController.h"

namespace hexpop {
namespace {

constexpr float kTopBarHeight = 72;
constexpr float kCounterScale = 0.8f;
constexpr float kSettingsScale = 0.62f;
constexpr float kPanelStep = 124;

// A counter frame of the top bar, `artSize` drawn at 0.8, with its number where the art leaves room.
Label* makeCounter(UiElement& bar, const char* name, const char* art, Vec2 artSize, float x, Vec2 textCentre,
                   float textWidth, UiElement** frameOut) {
    const Vec2 size = artSize * kCounterScale;
    auto* frame = bar.createChild<Image>(name, art, size);
    frame->setAnchor({0, 0.5f});
    // Here x is the frame's left edge, so half the scaled width is added. The ball counter, 200
    // wide in the art and 160 on screen, gets its centre at 10 + 80 = 90.
    frame->setAnchoredPosition({x + size.x / 2, 0});
    auto* text = frame->createChild<Label>("Text", "0", 34, Vec2{textWidth, 50});
    // textCentre is given in art units with y pointing down, while the label is placed from the
    // frame's centre with y pointing up, hence the negative y scale. For {135, 40} in a 200 by 80
    // frame the offset is {35, 0}, which becomes {28, 0}.
    text->setAnchoredPosition(scaled(textCentre - artSize / 2, Vec2{kCounterScale, -kCounterScale}));
    look::buttonText(*text);
    if (frameOut) *frameOut = frame;
    return text;
}

// Looked up again at each call, so the flow actions follow whichever controller is current and can
// cope with there being none.
GameController* flowController() {
    return GameController::instance;
}

}  // namespace

GameUI& GameUI::create(Node& scene) {
    auto* background = scene.createChild<Canvas>("Background");
    return *scene.createChild<GameUI>(background);
}

GameUI::GameUI(Canvas* background) : Canvas("Game UI"), backgroundCanvas_(background) {
    // Without a background canvas bg stays null, which is why SetUpBg() and ChangeBgBrightness()
    // test it.
    if (backgroundCanvas_) {
        bg = backgroundCanvas_->createChild<Image>("Bg", backgrounds[0]);
        bg->stretch(0, 0, 0, 0);
    }
    input_.addCanvas(*this);
    wireFlow();

    effectLayer = createChild<UiElement>("Effects", Vec2{0, 0});
    effectLayer->stretch(0, 0, 0, 0);
    buildTopBar();

    ratingBar = createChild<RatingBar>();
    ratingBar->setAnchor({0, 0});
    ratingBar->setLocalScale(0.62f);
    ratingBar->setAnchoredPosition({140, 40});

    // Under the popups and the cover, over the board.
    powerBarHud = createChild<PowerBarHud>();
    // The bar's logic and its view refer to each other: the view is made first, handed to
    // PowerBar, then wired back to it.
    bar_ = std::make_unique<PowerBar>(*this, powerBarHud);
    powerBarHud->wire(*bar_);

    textEffect = createChild<Image>("TextEffect", textEffectPictures[0], Vec2{600, 240});
    textEffect->setAnchoredPosition({0, 120});
    // The praise picture lies over the board, so it must not catch presses meant for what is under
    // it.
    textEffect->setRaycastTarget(false);
    textEffect->setActive(false);

    confettiEffect = createChild<UiElement>("Confetti", Vec2{0, 0});
    confettiEffect->stretch(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        ParticleSettings s;
        s.artKey = "confetti_" + std::to_string(i + 1);
        s.duration = 1.2f;
        s.burst = 24;
        s.rate = 18;
        s.lifetime = {2.2f, 3.2f};
        s.speed = {260, 620};
        s.direction = -90;
        s.spread = 150;
        s.spawnRadius = 40;
        s.gravity = {0, -420};
        s.drag = 0.6f;
        s.startSize = {18, 30};
        s.spin = {-360, 360};
        auto* emitter = confettiEffect->createChild<ParticleEmitterNode>("Confetti" + std::to_string(i), s);
        // The four emitters stand at x = -240, -80, 80 and 240. Each has its own picture and its
        // own fixed seed, 77 to 80, so they do not all throw the same pattern.
        emitter->setLocalPosition({-240.f + 160.f * static_cast<float>(i), 700, 0});
        emitter->setSeed(77 + static_cast<std::uint64_t>(i));
        confetti_.push_back(emitter);
    }
    confettiEffect->setActive(false);

    // Made before the popups so that they come up over the dimming, and after the bars and effects
    // so that it covers those.
    coverBlackBG = createChild<Image>("CoverBlackBG");
    coverBlackBG->stretch(0, 0, 0, 0);
    coverBlackBG->setColor(Color{0, 0, 0, 0.55f});
    coverBlackBG->setActive(false);

    buildPopups();
    buildSettings();

    // The run's rewarded videos play on this HUD while it is up.
    HouseVideoService::Stage = this;
    refreshLayout();
}

GameUI::~GameUI() {
    // Cleared only if it still points here. Another HUD may have taken the stage since, and its
    // registration has to outlive this one; left uncleared, the pointer would dangle.
    if (HouseVideoService::Stage == this) HouseVideoService::Stage = nullptr;
}

// Without a controller the actions do nothing and the two questions answer true, so a HUD on its
// own behaves as if play were on and the camera in place.
void GameUI::wireFlow() {
    flow.nextLevel = [] {
        if (GameController* f = flowController()) f->NextLevel();
    };
    flow.replay = [] {
        if (GameController* f = flowController()) f->OnReplayButton();
    };
    // Restart and replay run the same controller call, but as separate fields either can be
    // replaced alone.
    flow.restart = [] {
        if (GameController* f = flowController()) f->OnReplayButton();
    };
    flow.backToHome = [] {
        if (GameController* f = flowController()) f->BackToHome();
    };
    flow.quitGame = [] {
        if (GameController* f = flowController()) f->QuitGame();
    };
    flow.saveData = [] {
        if (GameController* f = flowController()) f->SaveData();
    };
    flow.isPlaying = [] {
        GameController* f = flowController();
        // hasGame() is asked before Game(), so the state is read only when there is a game; until
        // then play counts as on.
        return !f || !f->hasGame() || f->Game().State == GameState::Playing;
    };
    flow.cameraOnBoard = [] {
        GameController* f = flowController();
        return !f || f->isMoveCameraDone;
    };
}

void GameUI::buildTopBar() {
    topBar = createChild<UiElement>("TopBar", Vec2{0, kTopBarHeight});
    // Anchored to both top corners with a width delta of 0, the bar spans its parent at any screen
    // width. The pivot on its upper edge keeps it flush with the top.
    topBar->setAnchors({0, 1}, {1, 1});
    topBar->setPivot({0.5f, 1});
    topBar->setSizeDelta({0, kTopBarHeight});
    topBar->setAnchoredPosition({0, 0});
    auto* strip = topBar->createChild<Image>("Strip");
    strip->stretch(0, 0, 0, 0);
    // The board's top row hangs half a row above the bar's lower edge: a light strip lets it show.
    strip->setColor(Color::rgb(38, 22, 78, 0.38f));
    auto* edge = topBar->createChild<Image>("Edge", "", Vec2{0, 4});
    edge->setAnchors({0, 0}, {1, 0});
    edge->setSizeDelta({0, 4});
    edge->setAnchoredPosition({0, 2});
    edge->setColor(Color::rgb(255, 196, 60, 0.9f));

    // At 0.8 scale the three counters span 10 to 170, 178 to 338 and 346 to 570, which leaves 8
    // between neighbours. A change to an art width or an x value has to keep them apart.
    txtTotalBallCount =
        makeCounter(*topBar, "Balls", "counter_balls", {200, 80}, 10, {135, 40}, 90, &ballCounter);
    UiElement* targetFrame = nullptr;
    txtTotalTargetCount =
        makeCounter(*topBar, "Target", "counter_target", {200, 80}, 178, {135, 40}, 100, &targetFrame);
    txtTotalTargetCount->setText("0/0");
    // Both icons share one place in the frame, so just one may be active at a time. The bubble
    // shows first, and setIconDino() swaps them.
    iconDino = targetFrame->createChild<Image>("IconDino", "target_creature", Vec2{45, 45});
    iconDino->setAnchoredPosition({-48, 0});
    iconTarget = targetFrame->createChild<Image>("IconBubble", "bubble_purple", Vec2{38, 38});
    iconTarget->setAnchoredPosition({-48, 0});
    iconDino->setActive(false);
    txtScore = makeCounter(*topBar, "Score", "counter_score", {280, 80}, 346, {160, 40}, 150, nullptr);
}

void GameUI::buildPopups() {
    replayPopup = createChild<ReplayPopup>();
    replayPopup->title().setText("Pause");
    victoryPopup = createChild<VictoryPopup>();
    // The popup reaches flow when the button is pressed instead of holding a copy of the action,
    // so an action replaced later still takes effect.
    victoryPopup->nextLevel = [this] { flow.nextLevel(); };
    victoryPopup->replay = [this] { flow.replay(); };
    victoryPopup->backToHome = [this] { flow.backToHome(); };
    defeatPopup = createChild<DefeatPopup>();
    defeatPopup->restart = [this] { flow.restart(); };
    defeatPopup->backToHome = [this] { flow.backToHome(); };
    saveMePopup = createChild<SaveMeUI>();
    saveMePopup->showToast = [this](const std::string& text) { showPopupToast(text); };
    shopUI = createChild<ShopUI>();
    ratePopup = RateGamePopup::CreateFor(*this, RateScreen::Game);
    noInternetPopup = createChild<SimplePopup>("NoticePopup");
    noInternetPopup->title().setText("Oops!");
    loadFailedPopup = createChild<SimplePopup>("LoadFailedPopup");
    loadFailedPopup->title().setText("Level missing");
    loadFailedPopup->btnOK->setText("Map");
    loadFailedPopup->SetOnButtonOK([this] {
        loadFailedPopup->Hide();
        flow.backToHome();
    });
}

namespace {

// Goes through the whole tree below the node, as bubbles can sit at any depth.
void refreshColorSymbols(Node& node) {
    if (auto* bubble = dynamic_cast<BaseBubble*>(&node)) bubble->RefreshColorSymbol();
    for (const auto& child : node.children())
        refreshColorSymbols(*child);
}

}  // namespace

void GameUI::buildSettings() {
    settingField = createChild<SettingField>();
    settingField->setAnchor({1, 1});
    settingField->setLocalScale(kSettingsScale);
    settingField->setAnchoredPosition({-44, -kTopBarHeight / 2});
    settingField->sound = SoundController::Instance;
    settingField->btnHome->onPress.add([this] {
        closeSettingField();
        flow.quitGame();
    });
    // Inserting at end() - 1 relies on the home button already being in the list. Replay, Skins
    // and the symbol switch are inserted in that order ahead of it.
    auto addWidget = [this](const char* name, const char* icon) {
        auto* button =
            settingField->content->createChild<UIButtonSimple>(name, "button_round", Vec2{110, 110});
        button->image().createChild<Image>("Icon", icon, Vec2{66, 66})->setAnchoredPosition({0, 3});
        // Before the home button, which stays last.
        settingField->widgets.insert(settingField->widgets.end() - 1, button);
        return button;
    };
    addWidget("Replay", "icon_replay")->onPress.add([this] {
        closeSettingField();
        flow.replay();
    });
    addWidget("Skins", "bubble_orange")->onPress.add([this] {
        closeSettingField();
        shopUI->ShowUp("", false, true);
    });
    auto* symbols =
        settingField->content->createChild<OnOffSwitch>("ColorBlind", "symbol_orange", "bubble_orange");
    symbols->setOn(PlayerSettings::current().colorBlind);
    // The choice is stored first, since the bubbles are refreshed right after it. The walk starts
    // at the root and not at this HUD, so that bubbles elsewhere in the scene change too.
    symbols->onChanged = [this](bool on) {
        PlayerSettings::current().colorBlind = on;
        PlayerSettings::current().save();
        refreshColorSymbols(*root());
    };
    settingField->widgets.insert(settingField->widgets.end() - 1, symbols);
    // Done once the list is complete, because the place depends on the index: -124 for the first
    // entry, -248 for the second. The offsets are negative as the panel hangs down from the top
    // bar.
    for (std::size_t i = 0; i < settingField->widgets.size(); ++i)
        settingField->widgets[i]->setAnchoredPosition({0, -kPanelStep * static_cast<float>(i + 1)});
}

int GameUI::activeRatingStar() const {
    return ratingBar->activeRatingStar;
}

// An unset callback counts as playing.
bool GameUI::isPlaying() const {
    return !flow.isPlaying || flow.isPlaying();
}

// The video screen is looked up by name each time, so no pointer has to be kept in step with its
// lifetime.
bool GameUI::videoPlaying() const {
    auto* screen = dynamic_cast<HouseVideoScreen*>(findChild("HouseVideo"));
    return screen && screen->isPlaying();
}

void GameUI::update(float dt) {
    Canvas::update(dt);
    const bool cameraOnBoard = !flow.cameraOnBoard || flow.cameraOnBoard();
    // Worked out anew on each update, so the settings button locks when the camera leaves the
    // board, play stops or the pause popup opens, and unlocks by itself afterwards.
    settingField->CanToggle = cameraOnBoard && isPlaying() && !replayPopup->isOpen();
}

bool GameUI::handleInput(const InputEvent& event) {
    switch (event.type) {
        case InputType::Back:
            OnBackKey();
            return true;
        case InputType::Control:
            // A gamepad's Start opens and closes the settings; the other controls aim and fire.
            if (event.control != PlayControl::Settings) return false;
            clickSetting();
            return true;
        case InputType::PointerDown:
            // The press decides for the whole gesture, and later moves and the release follow that
            // answer wherever the pointer goes. A drag begun on the board therefore cannot end on
            // a HUD button.
            gestureToHud_ = input_.feed(event);
            return gestureToHud_;
        case InputType::PointerMove:
        case InputType::PointerUp: {
            // A move with nothing pressed and no HUD gesture is shown to the HUD, but false still
            // leaves it to the aiming.
            if (!event.pressed && event.type == InputType::PointerMove && !gestureToHud_) {
                input_.feed(event);  // hover
                return false;
            }
            if (!gestureToHud_) return false;
            input_.feed(event);
            // The flag drops only after the release was fed, so the HUD sees the end of its own
            // gesture.
            if (event.type == InputType::PointerUp) gestureToHud_ = false;
            return true;
        }
        default:
            return false;
    }
}

void GameUI::clickSetting() {
    settingField->OnClick();
}

void GameUI::closeSettingField() {
    // A panel in mid-motion is left alone; the callers go on with their action either way.
    if (settingField->isOpen() && !settingField->isTweening) settingField->Hide();
}

void GameUI::OnQuit() {
    flow.quitGame();
}

// The checks run in order of precedence and the first match uses up the key, so one press has one
// effect. With the shop open over the continue offer, for example, the first press closes the shop
// and the next one reaches the offer. A new popup needs its place in this order.
void GameUI::OnBackKey() {
    // A popup that is already hiding counts as gone, so it is not closed twice and the key goes on
    // to the next check.
    auto up = [](const SimplePopup* p) { return p->isOpen() && !p->isHiding(); };
    // A video on screen has the whole screen; the key waits for it to end.
    if (videoPlaying()) return;
    if (up(noInternetPopup)) {
        noInternetPopup->OnCloseButton();
        return;
    }
    if (up(loadFailedPopup)) {
        // Fires the button's own press, so the key and the button do the same.
        loadFailedPopup->btnOK->onPress.invoke();
        return;
    }
    if (up(shopUI)) {
        shopUI->OnCloseButton();
        return;
    }
    if (up(saveMePopup)) {
        saveMePopup->OnIgnore();
        return;
    }
    if (up(victoryPopup)) {
        victoryPopup->OnQuit();
        return;
    }
    if (up(defeatPopup)) {
        defeatPopup->ClickBackToHome();
        return;
    }
    // From here on the key belongs to a running game: once play has ended, it can no longer toggle
    // the panel or quit from here.
    if (!isPlaying()) return;
    if (up(replayPopup)) {
        replayPopup->OnNoButton();
        return;
    }
    if (settingField->isOpen()) {
        settingField->Toggle();
        return;
    }
    OnQuit();
}

void GameUI::SetUpBg(int index) {
    if (backgrounds.empty()) return;
    // With five pictures, index 7 becomes 4 and -1 becomes 0. The empty list has to be turned away
    // before this, since the upper limit would be -1 and std::clamp needs it to be no lower than
    // the first.
    bgIndex_ = std::clamp(index, 0, static_cast<int>(backgrounds.size()) - 1);
    if (bg) bg->setArtKey(backgrounds[bgIndex_]);
}

void GameUI::ChangeBgBrightness(bool isDark) {
    if (!bg) return;
    // The running tint is stopped first, or two motions would write the same colour.
    bgTint_.kill();
    const float grey = isDark ? 0.2f : 1.f;
    bgTint_ = tintTo(*this, *bg, Color{grey, grey, grey, 1}, {0.2f});
}

void GameUI::SetUpRatingScores(const std::array<float, 3>& ratingScorePercent) {
    ratingBar->SetUpRatingScores(ratingScorePercent);
}

void GameUI::setIconDino(bool isBabyDino) {
    iconDino->setActive(isBabyDino);
    iconTarget->setActive(!isBabyDino);
}

void GameUI::setScoreText(int value) {
    // The plain number is kept beside the formatted text, so displayedScore() can return it
    // without parsing.
    shownScore_ = value;
    txtScore->setText(formatN0(static_cast<std::int64_t>(value)));
}

void GameUI::UpdateScore(int total, int added, float delay) {
    // An earlier count-up has to stop even when nothing was added, or it would go on writing over
    // the new score.
    scoreRun_.kill();
    if (added == 0) {
        setScoreText(total);
        return;
    }
    // total already includes added, so the count starts at the difference. With total 1200 and
    // added 300 it runs from 900, shows 1050 at t = 0.5 and lands on exactly 1200 at t = 1.
    const int from = total - added;
    scoreRun_ = animate(*this, {0.4f, delay, Ease::Linear}, [this, from, total](float t) {
        setScoreText(from + static_cast<int>(std::lround(static_cast<float>(total - from) * t)));
    });
}

void GameUI::UpdateRating(float percent, float delay) {
    ratingBar->UpdateValue(percent, delay);
}

void GameUI::UpdateTotalBallCount(int value) {
    txtTotalBallCount->setText(std::to_string(value));
}

void GameUI::UpdateTotalTargetCount(int current, int total) {
    // A count below zero is shown as 0, so -1 of 6 reads 0/6.
    txtTotalTargetCount->setText(std::to_string(std::max(current, 0)) + "/" + std::to_string(total));
}

}  // namespace hexpop
