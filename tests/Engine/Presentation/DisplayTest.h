#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Presentation/Presenter.h"
#include "Support/EngineTest.h"

namespace PresentationTesting {

// A fresh runtime with a 640 x 360 window. Without a display the test is skipped with the reason;
// where the test runner started a virtual display (GAME_DISPLAY_REQUIRED is set), failing to open
// one fails the test instead, so CI cannot pass by skipping.
class DisplayTest : public EngineTesting::EngineTest {
protected:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 360;

    void SetUp() override;
    void TearDown() override;

    // A UI element under `parent` (a rect of the given size, its centre at `centre` from the
    // parent's bottom left); a canvas filling the window.
    std::shared_ptr<Engine::GameObject> MakeElement(const char* name, const std::shared_ptr<Engine::GameObject>& parent,
                                                    Engine::Vector2 centre, Engine::Vector2 size);
    std::shared_ptr<Engine::GameObject> MakeCanvas();

    // Draws the current state and reads it back.
    Engine::Presentation::FrameImage DrawFrame();
    // Writes the frame as a PNG into the build's screenshot folder; returns the file.
    std::string SaveScreenshot(const Engine::Presentation::FrameImage& frame, const std::string& name);

    std::unique_ptr<Engine::Presentation::Presenter> presenter;
};

// Channels within `tolerance` of the expected ones (alpha ignored).
::testing::AssertionResult Near(Engine::Color32 actual, Engine::Color32 expected, int tolerance = 24);

} // namespace PresentationTesting
