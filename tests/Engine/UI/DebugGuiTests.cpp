/*
 * Runs a small menu through the debug GUI frame by frame and reads back what it drew from a
 * recorder. Presses and drags are queued on the recorder first and take effect inside the draw
 * call of the next Step.
 */
#include <gtest/gtest.h>

#include "Support/EngineTest.h"
#include "Engine/UI/DebugGui.h"
#include "Engine/UI/DebugGuiRecorder.h"

using namespace Engine::UI;
using Kind = DebugGuiRecorder::Kind;

namespace {

class DebugGuiTest : public EngineTesting::EngineTest {};

// A draggable window with a button that hides it, and a fixed button that shows it again.
struct Menu {
    // Kept between passes, so a dragged position survives hiding and showing the window.
    Engine::Rect rect{810, 10, 300, 200};
    bool shown = true;
    int passes = 0;
    void Draw(IDebugGui& gui) {
        ++passes;
        if (!shown) {
            if (gui.Button(Engine::Rect{10, 10, 200, 50}, "Show All Menus")) shown = true;
            // Returns even after a press, so the window is first drawn one pass later.
            return;
        }
        gui.BeginWindow(0, rect, "Camp Debug Menu");
        gui.BeginVertical("box");
        gui.Label("Camp Debug Menu", {0, 30});
        // Only sets the flag: the rest of the pass still runs, which keeps the Begin and End calls
        // paired.
        if (gui.Button("Hide All Menus", {0, 40})) shown = false;
        gui.EndVertical();
        gui.DragWindow();
        gui.EndWindow();
    }
};

TEST_F(DebugGuiTest, OnePassPerFrameRecordsTheCallsAndPlaysPressesAndDrags) {
    Menu menu;
    DebugGui& gui = DebugGui::Current();
    gui.OnGui.Subscribe(Engine::Action<IDebugGui&>::Bind<&Menu::Draw>(&menu));
    auto recorder = gui.Recorder();
    ASSERT_TRUE(recorder);

    Step();
    EXPECT_EQ(menu.passes, 1);
    EXPECT_TRUE(recorder->HasWindow(0));
    EXPECT_EQ(recorder->Texts(Kind::Label), std::vector<std::string>{"Camp Debug Menu"});
    EXPECT_EQ(recorder->Entries()[0].rect, (Engine::Rect{810, 10, 300, 200}));

    // The drag and the press are both queued for the same pass.
    recorder->DragWindowTo(0, {100, 50});
    recorder->PressButton("Hide All Menus");
    Step();
    EXPECT_FALSE(menu.shown);
    EXPECT_EQ(menu.rect, (Engine::Rect{100, 50, 300, 200})); // the drop position is kept

    Step();
    EXPECT_FALSE(recorder->HasWindow(0));
    EXPECT_EQ(recorder->Texts(Kind::Button), std::vector<std::string>{"Show All Menus"});
    EXPECT_EQ(recorder->Entries()[0].rect, (Engine::Rect{10, 10, 200, 50}));
    recorder->PressButton("Show All Menus");
    Step();
    EXPECT_TRUE(menu.shown);
    // The previous step only handled the press; this one draws the window again.
    Step();
    EXPECT_TRUE(recorder->HasWindow(0));
    EXPECT_EQ(recorder->Entries()[0].rect, (Engine::Rect{100, 50, 300, 200}));
    EXPECT_EQ(menu.passes, 5);
}

} // namespace
