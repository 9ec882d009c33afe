/*
 * Opens a real window for each test and gives the derived tests their tools for building UI,
 * drawing a frame and checking its pixels. SetUp leaves the presenter null when no window opens,
 * and then the test body does not run, so the helpers use it unchecked. Elements are placed from
 * the bottom left, which on a canvas from MakeCanvas makes their positions pixel positions in the
 * frame.
 */
#include "DisplayTest.h"

#include <cstdlib>
#include <filesystem>

#include "GameSourceDir.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"

namespace PresentationTesting {

void DisplayTest::SetUp()
{
    EngineTesting::EngineTest::SetUp();
    // No sound card here: the dummy driver takes the sound, unless a test chose another.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::Presentation::PresenterSettings settings;
    settings.window.width = WIDTH;
    settings.window.height = HEIGHT;
    settings.window.vsync = false;
    settings.assets = std::filesystem::path(GAME_SOURCE_DIR) / "assets";
    std::string whyNot;
    presenter = Engine::Presentation::Presenter::Open(settings, whyNot);
    if (!presenter) {
        // FAIL returns from SetUp, so a required display is reported as a failure and never
        // reaches the skip below.
        if (std::getenv("GAME_DISPLAY_REQUIRED") != nullptr) FAIL() << "No window could be opened: " << whyNot;
        GTEST_SKIP() << "No display, so this test cannot draw: " << whyNot;
    }
}

void DisplayTest::TearDown()
{
    // The base teardown runs while the presenter still exists; the window goes last. After a skip
    // the reset acts on a null pointer, which does nothing.
    EngineTesting::EngineTest::TearDown();
    presenter.reset();
}

std::shared_ptr<Engine::GameObject> DisplayTest::MakeElement(const char* name, const std::shared_ptr<Engine::GameObject>& parent,
                                                            Engine::Vector2 centre, Engine::Vector2 size)
{
    auto object = Engine::GameObject::Create(name);
    auto rect = object->AddComponent<Engine::RectTransform>();
    if (parent) rect->SetParent(parent->Transform(), false);
    // With both anchors on the parent's bottom left corner, the size delta is the full size and
    // the position is an offset from that corner.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return object;
}

std::shared_ptr<Engine::GameObject> DisplayTest::MakeCanvas()
{
    auto canvas = MakeElement("Canvas", nullptr, {WIDTH / 2.0f, HEIGHT / 2.0f}, {WIDTH, HEIGHT});
    canvas->AddComponent<Engine::UI::Canvas>();
    return canvas;
}

Engine::Presentation::FrameImage DisplayTest::DrawFrame()
{
    presenter->Draw();
    return presenter->ReadFrame();
}

std::string DisplayTest::SaveScreenshot(const Engine::Presentation::FrameImage& frame, const std::string& name)
{
    const std::filesystem::path folder = GAME_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    const std::string file = (folder / (name + ".png")).string();
    frame.WritePng(file);
    return file;
}

::testing::AssertionResult Near(Engine::Color32 actual, Engine::Color32 expected, int tolerance)
{
    // The differences are signed ints, so both directions are tested: with 51 expected and a
    // tolerance of 24, 27 to 75 pass.
    const int d[3] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b};
    for (int v : d)
        if (v > tolerance || v < -tolerance)
            return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                                 << int(actual.b) << ") is not near (" << int(expected.r) << ", "
                                                 << int(expected.g) << ", " << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}

} // namespace PresentationTesting
