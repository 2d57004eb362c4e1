// One frame of level 20 standing idle with the player's HUD, as the window runs it: the simulation
// step, the walk of the node tree that records the draws (into a context that keeps nothing, so the
// renderer's own work is left out), and the whole frame drawn by the software renderer at the
// window's usual 450 x 800. And frames of the same level while the bot plays it: pops, falls, score
// texts and particles, drawn the same way, also with the caches emptied before each frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/AppContext.h"
#include "app/HeadlessGame.h"
#include "app/SceneDrawing.h"
#include "gameplay/GameScene.h"
#include "platform/Log.h"
#include "platform/render/DrawTree.h"
#include "platform/render/HeadlessRenderer.h"

namespace {

using hexpop::app::AppContext;
using hexpop::app::AudioMode;
using hexpop::app::HeadlessGame;
using hexpop::app::HeadlessGameOptions;

class DiscardingContext final : public hexpop::DrawContext {
public:
    void drawArt(const std::string&, const hexpop::Quad&, hexpop::Color) override { ++draws; }
    void fillTriangles(std::span<const hexpop::Vec2>, hexpop::Color) override { ++draws; }
    void drawText(const std::string&, const hexpop::TextStyle&, const hexpop::Affine&,
                  hexpop::Color) override {
        ++draws;
    }
    long draws = 0;
};

/// Level 20 after its opening scroll, nobody playing (or `bot`).
struct IdleLevel {
    explicit IdleLevel(const char* bot = "") {
        hexpop::log::setMinimumLevel(hexpop::log::Level::Error);
        std::string error;
        app = AppContext::create({}, AudioMode::Silent, false, error);
        if (!app) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            return;
        }
        HeadlessGameOptions options;
        options.level = 20;
        options.bot = bot;
        options.playerHud = true;
        game = std::make_unique<HeadlessGame>(*app, options);
        if (!game->start(error)) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            game.reset();
            return;
        }
        app->engine().runFor(5);
    }
    hexpop::GameScene* scene() const { return game ? game->scene() : nullptr; }

    std::unique_ptr<AppContext> app;
    std::unique_ptr<HeadlessGame> game;
};

IdleLevel& idle() {
    static IdleLevel level;
    return level;
}

void BM_IdleFrameSimulation(benchmark::State& state) {
    if (!idle().scene()) return state.SkipWithError("level 20 did not start");
    for (auto _ : state)
        idle().app->engine().stepFrame();
}
BENCHMARK(BM_IdleFrameSimulation)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameTreeWalk(benchmark::State& state) {
    hexpop::GameScene* scene = idle().scene();
    if (!scene) return state.SkipWithError("level 20 did not start");
    DiscardingContext context;
    for (auto _ : state)
        for (const hexpop::SceneView& view : scene->views())
            if (view.root) hexpop::drawTree(*view.root, context);
    state.counters["draws_per_frame"] =
        static_cast<double>(context.draws) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleFrameTreeWalk)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameDrawnBySoftware(benchmark::State& state) {
    hexpop::GameScene* scene = idle().scene();
    hexpop::HeadlessRenderer target(450, 800);
    if (!scene || !target.ok()) return state.SkipWithError("nothing to draw");
    for (auto _ : state) {
        idle().app->engine().stepFrame();
        hexpop::app::drawSceneViews(target.renderer(), *scene, target.width(), target.height());
    }
}
BENCHMARK(BM_IdleFrameDrawnBySoftware)->Unit(benchmark::kMicrosecond);

/// Level 20 played by the bot for two seconds, each frame drawn, so that its pictures are rasterized.
struct PlayedLevel {
    PlayedLevel() : level("greedy"), target(450, 800) {
        if (ready())
            for (int i = 0; i < 120; ++i)
                frame();
    }
    bool ready() const { return level.scene() && target.ok(); }
    void frame() {
        level.app->engine().stepFrame();
        hexpop::app::drawSceneViews(target.renderer(), *level.scene(), target.width(), target.height());
    }
    IdleLevel level;
    hexpop::HeadlessRenderer target;
};

// Apart, so that an instruction count (valgrind --tool=callgrind --toggle-collect='*playFrames*') can
// leave the start of the game out.
[[gnu::noinline]] void playFrames(PlayedLevel& played, int frames) {
    for (int i = 0; i < frames; ++i)
        played.frame();
}

// The same six seconds of play every time: a new game for each run.
void BM_PlayedFrameDrawnBySoftware(benchmark::State& state) {
    constexpr int kFrames = 360;
    for (auto _ : state) {
        state.PauseTiming();
        auto played = std::make_unique<PlayedLevel>();
        if (!played->ready()) return state.SkipWithError("level 20 did not start");
        state.ResumeTiming();
        playFrames(*played, kFrames);
        state.PauseTiming();
        played.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_PlayedFrameDrawnBySoftware)->Unit(benchmark::kMillisecond)->Iterations(1);

// Apart, so that a cache simulation (valgrind --tool=callgrind --cache-sim=yes
// --toggle-collect='*coldFrame*') counts the misses of the frames alone.
[[gnu::noinline]] void coldFrame(PlayedLevel& played) {
    played.frame();
}

// Plays new games' frames with `pause()` before each, and sets as the iteration's time the frames'
// own, as `now()` counts it.
template <typename Pause, typename Now>
void timeFramesAfterPauses(benchmark::State& state, Pause pause, Now now) {
    constexpr int kFrames = 360;
    for (auto _ : state) {
        state.PauseTiming();
        auto played = std::make_unique<PlayedLevel>();
        if (!played->ready()) return state.SkipWithError("level 20 did not start");
        double busy = 0;
        for (int i = 0; i < kFrames; ++i) {
            pause();
            const double start = now();
            coldFrame(*played);
            busy += now() - start;
        }
        state.SetIterationTime(busy);
        played.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

// Frames as the window runs them: between two frames the program sleeps for most of 16 ms while
// the display server and everything else on the machine run, and the next frame finds little of
// its memory in the caches. Here a pass over memory larger than the caches stands for that pause.
void BM_PlayedFrameColdCaches(benchmark::State& state) {
    static std::vector<unsigned char> flood(64u << 20);
    timeFramesAfterPauses(
        state,
        [] {
            for (std::size_t k = 0; k < flood.size(); k += 64)
                flood[k] = static_cast<unsigned char>(flood[k] + 1);
        },
        [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        });
}
BENCHMARK(BM_PlayedFrameColdCaches)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The same frames with the window's pause between them, a real sleep of 14 ms: the processor time
// of the frames alone, as the window's figure counts it.
void BM_PlayedFrameAfterSleep(benchmark::State& state) {
    timeFramesAfterPauses(
        state, [] { std::this_thread::sleep_for(std::chrono::milliseconds(14)); },
        [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
        });
}
BENCHMARK(BM_PlayedFrameAfterSleep)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
