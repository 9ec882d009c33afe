// Draws 2,000 mesh renderers (four shapes, eight materials) under a full UI screen (a canvas of
// panels, buttons, bars and texts) in a window: reports the processor time per drawn frame, the
// draw calls of the scene and of the UI (neighbours with one mesh, or one texture, batch), and
// the allocations per frame, which must be none. It needs a display: run it under
// scripts/with-display.sh where there is none; without one it reports the reason and skips.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Presentation/Presenter.h"
#include "Engine/Presentation/SceneRenderer.h"
#include "Engine/Presentation/UiRenderer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Support/AllocationCounter.h"

using namespace Engine;
using namespace Engine::Rendering;
using TestSupport::AllocationCounter;

namespace {

// The window, the canvas and the panel grid all build on these sizes; the canvas is as large as
// the window, so a smaller window would leave no room for the last panels.
constexpr int RENDERERS = 2000;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

// Makes an object with a rect of fixed size. Both anchors sit on the same point of the parent, so
// size and position are plain numbers that do not stretch with it. A null parent leaves the
// element a root, as the canvas is.
std::shared_ptr<GameObject> Element(const std::shared_ptr<GameObject>& parent, Vector2 centre, Vector2 size)
{
    auto object = GameObject::Create("Element");
    auto rect = object->AddComponent<RectTransform>();
    if (parent) rect->SetParent(parent->Transform(), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return object;
}

// Fills the emptied runtime with one camera, one light, 2,000 renderers and 30 panels. Meshes and
// materials are shared through pointers rather than made per renderer, since neighbours can batch
// only when they have the same ones.
void BuildScene()
{
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->Transform()->SetPosition({0, 10, -60});
    cameraObject->Transform()->SetRotation(Quaternion::Euler(10, 0, 0));
    cameraObject->AddComponent<Camera>();
    GameObject::Create("Sun")->AddComponent<Light>();
    std::shared_ptr<Material> materials[8];
    for (int i = 0; i < 8; ++i) {
        materials[i] = std::make_shared<Material>();
        // Red rises as blue falls, so the eight colours differ: material 7 gets red 0.7 and blue
        // 0.3.
        materials[i]->SetColor({0.1f * i, 0.5f, 1.0f - 0.1f * i, 1.0f});
    }
    std::shared_ptr<Mesh> meshes[4] = {std::make_shared<Mesh>(MeshShape::Box), std::make_shared<Mesh>(MeshShape::Sphere),
                                       std::make_shared<Mesh>(MeshShape::Capsule), std::make_shared<Mesh>(MeshShape::Plane)};
    for (int i = 0; i < RENDERERS; ++i) {
        auto object = GameObject::Create("Thing");
        // Rows of 50 along x, five rows high, eight such sheets deep. Renderer 1234 has 34 in x,
        // row 24 % 5 = 4 and sheet 4, which puts it at (18, 8, 12).
        object->Transform()->SetPosition({static_cast<float>(i % 50) * 2 - 50, static_cast<float>(i / 50 % 5) * 2,
                                          static_cast<float>(i / 250) * 3});
        auto renderer = object->AddComponent<MeshRenderer>();
        // Four divides eight, so a material goes with a single mesh: there are eight mesh and
        // material pairs of 250 renderers each, and two renderers created one after the other
        // never share a mesh.
        renderer->SetSharedMesh(meshes[i % 4]);
        renderer->SetSharedMaterial(materials[i % 8]);
    }
    auto canvas = Element(nullptr, {WIDTH / 2.0f, HEIGHT / 2.0f}, {WIDTH, HEIGHT});
    canvas->AddComponent<UI::Canvas>();
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 5; ++column) {
            // The pitch of 250 x 110 exceeds the panel's 230 x 95, so panels do not overlap. The
            // last one, row 5 and column 4, is placed at (1140, 630), still inside 1280 x 720.
            auto panel = Element(canvas, {140.0f + column * 250, 80.0f + row * 110}, {230, 95});
            panel->AddComponent<UI::Image>()->SetColor({0.1f, 0.1f, 0.15f, 0.8f});
            auto button = Element(panel, {170, 25}, {100, 36});
            button->AddComponent<UI::Image>()->SetColor({0.85f, 0.45f, 0.1f, 1.0f});
            button->AddComponent<UI::Button>();
            auto text = Element(panel, {115, 70}, {220, 40})->AddComponent<UI::Text>();
            // Mixes Cyrillic, a bold tag and a number from 0 to 29, so the texts differ from panel
            // to panel.
            text->SetText("Предмет <b>" + std::to_string(row * 5 + column) + "</b> x3");
            text->SetFontSize(22);
            auto fill = Element(panel, {60, 25}, {100, 12})->AddComponent<UI::Image>();
            fill->SetColor({0.2f, 0.8f, 0.3f, 1.0f});
            // Runs from 0 in the first panel to 0.9 in the last, so the bars include an empty one
            // and many partly filled ones.
            fill->SetFillAmount(0.1f * (row + column));
        }
}

// The benchmark library may call this several times while it looks for an iteration count, so each
// call starts from an emptied runtime, opens its own presenter and clears both at the end.
void DrawSceneAndUi(benchmark::State& state)
{
    Runtime::Reset();
    Presentation::PresenterSettings settings;
    settings.window.width = WIDTH;
    settings.window.height = HEIGHT;
    // With vsync on, a draw could wait for the display, and the wait would hide the cost of the
    // frame.
    settings.window.vsync = false;
    std::string whyNot;
    auto presenter = Presentation::Presenter::Open(settings, whyNot);
    if (!presenter) {
        // SkipWithError only marks the run, it does not leave the function; without the return the
        // null presenter would be used below.
        state.SkipWithError(("no window: " + whyNot).c_str());
        return;
    }
    BuildScene();
    Runtime::Step(0.02f);
    // Unmeasured frames let buffers and caches grow first; glFinish then waits for their GPU work,
    // so none of it runs on into the first timed frame.
    for (int i = 0; i < 3; ++i) presenter->Draw();
    glFinish();
    const long before = AllocationCounter::Total();
    long frames = 0;
    for (auto _ : state) {
        presenter->Draw();
        ++frames;
        state.PauseTiming();
        glFinish(); // the GPU's (here llvmpipe's) work is not the processor time asked about
        state.ResumeTiming();
    }
    const long allocations = AllocationCounter::Total() - before;
    state.counters["renderers"] = presenter->Scene().DrawnRenderers();
    state.counters["scene_draw_calls"] = presenter->Scene().DrawCalls();
    state.counters["ui_draw_calls"] = presenter->Ui().DrawCalls();
    // The difference spans the whole loop, not just the draws, and is averaged. The test avoids
    // dividing by zero when no frame ran.
    state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    Runtime::Reset();
    presenter.reset();
}

BENCHMARK(DrawSceneAndUi)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
