/*
 * Shows a loading bar while a list of steps runs, then loads the first real screen. The
 * constructor builds the picture and silences the sound; Start counts the steps, records the
 * launch and starts the preload routine. That routine runs one step per frame, fills the bar,
 * restores the sound and changes scene. Steps must be in skeletonsToLoad before Start, since the
 * total is taken there.
 */
#include "screens/preload/PreloadUI.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Routine.h"
#include "platform/render/Letterbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiMotion.h"
#include "progress/DataController.h"
#include "progress/Global.h"
#include "progress/PersistedKeys.h"
#include "screens/flow/SceneNames.h"
#include "screens/widgets/WidgetLook.h"
#include "services/SoundController.h"

namespace hexpop {
namespace {

constexpr Vec2 kBarSize{460, 34};
constexpr float kFillSeconds = 0.1f;  // the last stretch of the bar, to full

}  // namespace

PreloadUI::PreloadUI() : Canvas("PreloadUI") {
    bg = createChild<Image>("Bg", "background_1");
    bg->stretch(0, 0, 0, 0);
    auto* title = createChild<Label>("Title", "HexPop", 110, Vec2{640, 160});
    title->setAnchoredPosition({0, 180});
    look::titleText(*title);
    noland = createChild<Image>("Bubble", "bubble_orange", Vec2{150, 150});
    static_cast<Image*>(noland)->setAnchoredPosition({0, -20});
    auto* frame = createChild<Image>("LoadBarFrame", "", kBarSize + Vec2{12, 12});
    frame->setCornerRadius(23);
    frame->setColor(Color::rgb(40, 20, 80, 0.8f));
    frame->setAnchoredPosition({0, -240});
    loadBar = frame->createChild<Image>("Fill", "", kBarSize);
    loadBar->setCornerRadius(17);
    loadBar->setColor(Color::rgb(255, 196, 60));
    // Anchor and pivot sit on the left edge so the bar grows rightwards as its width changes. The
    // offset of 6 is half of the 12 units by which the frame is wider.
    loadBar->setAnchor({0, 0.5f});
    loadBar->setPivot({0, 0.5f});
    loadBar->setAnchoredPosition({6, 0});
    barWidth_ = kBarSize.x;
    setProgress(0);

    // The player hears nothing until the first real screen starts its music.
    if (SoundController::Instance) SoundController::Instance->OnApplicationPause(true);
}

PreloadUI::~PreloadUI() = default;

std::string PreloadUI::FirstScreen() {
    return Global::isActiveHomeScene ? SceneNames::Home : SceneNames::Map;
}

void PreloadUI::setProgress(float value) {
    progress_ = std::clamp(value, 0.f, 1.f);
    // Progress 0.25 gives a width of 115 out of 460; at 0 the bar keeps a width of 1 instead of
    // collapsing to nothing.
    loadBar->setSize({std::max(1.f, barWidth_ * progress_), kBarSize.y});
}

void PreloadUI::PrepareLaunch() {
    if (DataController::Instance) {
        KeyValueStore& store = DataController::Instance->Store();
        store.SetInt(PersistedKeys::CountOpenGames, store.GetInt(PersistedKeys::CountOpenGames, 0) + 1);
        store.Flush();
    }
    // The game is drawn in its design frame, letterboxed into any window: that frame is the screen,
    // and it has no notch, so the top bar of the game needs no shift.
    Global::isLongScreen = kDesignWidth / kDesignHeight < 0.52f;
    Global::isNortchScreen = false;
    Global::offSetUITopBarInGame = 0;
}

void PreloadUI::Start() {
    // Held as a float so that the division in preload keeps its fraction: one step of four gives
    // 0.25, not 0.
    totalProgress = static_cast<float>(skeletonsToLoad.size());
    PrepareLaunch();
    Engine::current()->scheduler().start(this, preload(), "preload");
}

Routine PreloadUI::preload() {
    for (auto& step : skeletonsToLoad) {
        // Yielding before each step gives the bar a frame to show the progress of the one before.
        co_await nextFrame();
        if (step) step();
        // An empty step still counts, otherwise the bar would stop short of the total.
        ++effectLoaded;
        setProgress(static_cast<float>(effectLoaded) / totalProgress);
    }
    const float from = progress_;
    bool full = false;
    // Covers what is left from the current progress. With no steps, from is 0 and the bar runs
    // through 0.5 at t = 0.5; after a full list from is already 1 and this is just a short hold.
    animate(*this, {kFillSeconds}, [this, from](float t) { setProgress(from + (1 - from) * t); }, {},
            [&full] { full = true; });
    // The callback writes to the local flag by reference, so the routine must stay suspended here
    // until the animation has finished with it.
    co_await waitUntil([&full] { return full; });
    // Undoes the pause made in the constructor, before the next scene is requested, so that scene
    // can be heard.
    if (SoundController::Instance) SoundController::Instance->OnApplicationPause(false);
    Engine::current()->scenes().load(FirstScreen());
}

}  // namespace hexpop
