#pragma once
// The preload screen: counts the launch, measures the screen, warms up what the first screens draw
// behind a progress bar, then opens the first real screen: the home screen when the switch asks for
// it, else the level map.
#include <functional>
#include <string>
#include <vector>

#include "platform/Scheduler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace hexpop {

class PreloadUI : public Canvas {
public:
    PreloadUI();
    ~PreloadUI() override;

    Image* bg;
    Image* loadBar;  ///< the bar's fill; its width shows the progress
    Node* noland;
    /// One warm-up step per entry, run one a frame.
    std::vector<std::function<void()>> skeletonsToLoad;
    float totalProgress = 0;
    int effectLoaded = 0;

    /// Once before the first frame: counts the launch and starts the warm-up.
    void Start();
    /// What a launch does before its first screen, with or without this one: counts the launch and
    /// measures the screen.
    static void PrepareLaunch();
    /// The screen the preload opens: "Home" when the switch asks for it, else the map.
    static std::string FirstScreen();
    float progress() const { return progress_; }

private:
    Routine preload();
    void setProgress(float value);

    float progress_ = 0;
    float barWidth_ = 0;
};

}  // namespace hexpop
