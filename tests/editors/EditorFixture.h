#pragma once
// An authoring screen on a headless engine, its data folder a fresh temporary one, the shipped art
// and levels behind it.
#include <gtest/gtest.h>

#include "editors/AuthoringScenes.h"
#include "editors/MapEditor.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/TempFolder.h"

namespace hexpop::testing {

class EditorFixture : public ::testing::Test {
protected:
    template <class Screen>
    Screen& open(const char* name) {
        RegisterAuthoringScenes(engine.scenes(), data.path());
        engine.scenes().load(name);
        engine.scenes().applyPending();
        auto* screen = dynamic_cast<Screen*>(engine.scenes().current());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    /// A press, optional moves through `path`, and a release, as the window reports them.
    void stroke(MapEditor& editor, const std::vector<EditorTile*>& path) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            InputEvent e;
            e.type = i == 0 ? InputType::PointerDown : InputType::PointerMove;
            e.pressed = true;
            e.design = editor.CellCentre(*path[i]);
            editor.handleInput(e);
        }
        InputEvent up;
        up.type = InputType::PointerUp;
        up.design = path.empty() ? Vec2{} : editor.CellCentre(*path.back());
        editor.handleInput(up);
    }

    void brush(MapEditor& editor, BubbleType kind, BubbleColor colour) {
        editor.SelectBall(editor.editorBalls.at(GetEditorBallKey(kind, colour)));
    }

    std::filesystem::path previousRoot = Resources::shared().root();
    TempFolder data;
    Engine engine;

    void SetUp() override { Resources::shared().setRoot(HEXPOP_SOURCE_ASSETS); }
    void TearDown() override {
        engine.scenes().unload();
        Resources::shared().setRoot(previousRoot);
    }
};

}  // namespace hexpop::testing
