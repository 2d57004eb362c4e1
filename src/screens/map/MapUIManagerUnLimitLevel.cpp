/*
 * Puts the map screen together and decides which part may answer input. The constructor builds the
 * map, the settings button and then the popups; Start links the quit popup to the settings,
 * schedules the music and lets the scroller fill in the levels. After that, handleInput sends
 * pointers to input_, the wheel and page keys to the scrolling parts, and the back key to
 * OnBackKey. Handlers check which popups are open before they act, so that one layer answers at a
 * time.
 */
#include "screens/map/MapUIManagerUnLimitLevel.h"

#include "platform/Engine.h"
#include "platform/ui/ScrollView.h"
#include "progress/DataController.h"
#include "progress/PersistedKeys.h"
#include "progress/StoreNoticeBanner.h"
#include "screens/flow/AppQuit.h"
#include "screens/map/IndexNode.h"
#include "screens/map/LevelInfo.h"
#include "screens/map/LevelNode.h"
#include "screens/map/MapPieceLayout.h"
#include "screens/map/UI_InfiniteScroll.h"
#include "screens/popups/RateGamePopup.h"
#include "screens/widgets/QuitAppPopup.h"
#include "screens/widgets/SettingField.h"
#include "screens/widgets/UiSound.h"
#include "services/SoundController.h"

namespace hexpop {
namespace {

constexpr float kWheelStep = 160;  // units per wheel notch
constexpr float kPageStep = 1000;  // units per page key

}  // namespace

MapUIManagerUnLimitLevel::MapUIManagerUnLimitLevel() : Canvas("MapUI") {
    Instance = this;
    if (DataController::Instance) DataController::Instance->Store().SetInt(PersistedKeys::CurrentScene, 1);
    input_.addCanvas(*this);
    // The map comes first and the popups last, so that the popups lie over the rest.
    buildMap();
    buildTopBar();
    lvInfoPopup = createChild<LevelInfo>();
    confirmPopup = createChild<QuitAppPopup>("QuitPopup");
    confirmPopup->title().setText("Quit");
    confirmPopup->txtContent->setText("QUIT GAME?");
    confirmPopup->IsClosedOnEsc = true;
    confirmPopup->quitApplication = [] { AppQuit::Request(); };
    auto* rate = RateGamePopup::CreateFor(*this, RateScreen::Map);
    rateGamePopup = rate;
    // The second launch asks once, before the first quit question or the way home.
    showLaunchRatingPrompt = [this, rate] {
        DataController* data = DataController::Instance;
        if (!data || !RatingPrompt::OfferOnMap(data->Store())) return false;
        // Once OfferOnMap agrees the answer is true, even if the level popup or open settings keep
        // the prompt off the screen.
        if (!isOpen(lvInfoPopup) && !settingField->isOpen()) rate->ShowInPlayersLanguage();
        return true;
    };
    StoreNoticeBanner::attach(*this);
    refreshLayout();
}

MapUIManagerUnLimitLevel::~MapUIManagerUnLimitLevel() {
    // A newer screen may already have put itself in Instance, and that entry must stay.
    if (Instance == this) Instance = nullptr;
}

void MapUIManagerUnLimitLevel::buildMap() {
    scrollView = createChild<ScrollView>("Map", Vec2{0, 0});
    scrollView->stretch(0, 0, 0, 0);
    scrollView->setUnrestricted(true);
    scrollView->setDecelerationRate(0.135f);
    UiElement& content = scrollView->content();
    content.setAnchors({0.5f, 0}, {0.5f, 0});
    content.setPivot({0.5f, 0});
    // Four pieces of 1972 make a content 7888 high, which grows upwards from its bottom anchor.
    content.setSizeDelta({MapPieceLayout::kPieceWidth, MapPieceLayout::kPieceHeight * 4});
    content.setAnchoredPosition({0, 0});

    // A holder of no size: the scroller moves it onto the current level's node, and the picture
    // stands 150 above that point.
    auto* avatar = createChild<UiElement>("CharacterLevel", Vec2{0, 0});
    auto* picture = avatar->createChild<Image>("Avatar", "map_avatar", Vec2{110, 130});
    picture->setAnchoredPosition({0, 150});
    picture->setRaycastTarget(false);

    for (int design = 0; design < 4; ++design) {
        auto* piece = content.createChild<IndexNode>(
            "Piece" + std::to_string(design), "map_piece_" + std::to_string(design),
            Vec2{MapPieceLayout::kPieceWidth, MapPieceLayout::kPieceHeight});
        piece->setAnchor({0.5f, 0});
        // Nodes must be added in path order, as the scroller takes a node's level from its child
        // index.
        for (int k = 0; k < MapPieceLayout::kNodeCounts[design]; ++k) {
            auto* node = piece->createChild<LevelNode>("Node" + std::to_string(k));
            node->setAnchoredPosition(MapPieceLayout::NodePosition(design, k));
            node->buttonLevel->draggableRoot = scrollView;
        }
    }
    // Must be a child of the scroll view, because its Init looks for the view in parent().
    scroller = scrollView->createChild<UI_InfiniteScroll>();
    scroller->characterLevel = avatar;
}

void MapUIManagerUnLimitLevel::buildTopBar() {
    settingField = createChild<SettingField>();
    settingField->setAnchor({1, 1});
    settingField->setLocalScale(0.7f);
    settingField->setAnchoredPosition({-60, -60});
    settingField->sound = SoundController::Instance;
    // Looked up at the time of the call, since the constructor sets showLaunchRatingPrompt only
    // after buildTopBar.
    settingField->ratingPromptFirst = [this] { return showLaunchRatingPrompt && showLaunchRatingPrompt(); };
    settingField->btnHome->onPress.add([this] {
        if (settingField->isOpen() && !settingField->isTweening) settingField->Hide();
    });
}

void MapUIManagerUnLimitLevel::Start() {
    // Linked here because the popup does not exist yet when buildTopBar runs.
    settingField->confirmPopup = confirmPopup;
    // The music starts with the next frame: its first playing synthesizes it, which would otherwise
    // hold back the map's first picture.
    Engine::current()->scheduler().delay(
        this, 0,
        [this] {
            if (SoundController::Instance) SoundController::Instance->PlayMusic(bgm);
        },
        "music");
    scroller->Start();
}

void MapUIManagerUnLimitLevel::update(float dt) {
    Canvas::update(dt);
    settingField->CanToggle = !isOpen(lvInfoPopup) && !isOpen(rateGamePopup);
}

bool MapUIManagerUnLimitLevel::isOpen(const SimplePopup* popup) const {
    return popup && popup->isOpen();
}

void MapUIManagerUnLimitLevel::OnLevelSelect(int level, int rate) {
    // A second press would otherwise refit the popup that is already open.
    if (isOpen(rateGamePopup) || settingField->isOpen() || isOpen(lvInfoPopup)) return;
    lvInfoPopup->setActive(true);
    lvInfoPopup->SetUp(level, rate);
    lvInfoPopup->ShowUp();
    playUiClip(UiClip::SfxLevelSelectButton);
}

void MapUIManagerUnLimitLevel::OnClickSettingBtn() {
    if (isOpen(lvInfoPopup) || isOpen(rateGamePopup)) return;
    settingField->OnClick();
}

void MapUIManagerUnLimitLevel::gotoHomeScene() {
    confirmPopup->OnYesButton();
}

void MapUIManagerUnLimitLevel::OnBackKey() {
    // A popup that is already hiding doesn't count, so the key moves on to the next layer instead
    // of closing it twice.
    auto up = [](const SimplePopup* p) { return p && p->isOpen() && !p->isHiding(); };
    if (up(lvInfoPopup)) {
        lvInfoPopup->OnCloseButton();
        return;
    }
    if (up(rateGamePopup)) {
        rateGamePopup->OnCloseButton();
        return;
    }
    if (settingField->isOpen()) {
        // While the settings are tweening, the key is used up without effect.
        if (!settingField->isTweening) settingField->Hide();
        return;
    }
    if (showLaunchRatingPrompt && showLaunchRatingPrompt()) return;
    if (up(confirmPopup)) {
        confirmPopup->OnNoButton();
        return;
    }
    // A quit popup still on its way out counts as open and is not shown again.
    if (!confirmPopup->isOpen()) confirmPopup->ShowUp("", true);
}

void MapUIManagerUnLimitLevel::handleInput(const InputEvent& event) {
    switch (event.type) {
        case InputType::Back:
            OnBackKey();
            return;
        case InputType::Wheel:
            // A wheel value of 1 lowers the scroll by 160, towards higher levels.
            if (!isOpen(lvInfoPopup) && !isOpen(confirmPopup))
                scrollView->scrollBy(-event.wheel * kWheelStep);
            return;
        case InputType::Key:
            if (isOpen(lvInfoPopup) || isOpen(confirmPopup)) return;
            switch (event.key) {
                case NavigationKey::PageUp:
                    // Higher levels lie at lower scroll values, so page up subtracts. Going in
                    // steps lets the scroller recycle pieces on the way.
                    scroller->scrollToInSteps(scrollView->scroll() - kPageStep);
                    break;
                case NavigationKey::PageDown:
                    scroller->scrollToInSteps(scrollView->scroll() + kPageStep);
                    break;
                case NavigationKey::Home:
                    scroller->scrollToInSteps(UI_InfiniteScroll::kLowestScroll);
                    break;
                case NavigationKey::End:
                    // Goes to the current level rather than to some last one: endPosY is computed
                    // from CurrentLevel, and the scroll is its negative.
                    scroller->scrollToInSteps(-scroller->endPosY);
                    break;
                case NavigationKey::None:
                    break;
            }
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
