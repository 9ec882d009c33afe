// One frame of the open world map: 30 points with their screen markers, each marker placing itself
// at its point's screen position every late frame while the map camera pans (main-thread time per
// frame, failing on steady-state allocations).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameReport.h"

using TestSupport::AllocationCounter;
using namespace Game::Meta;

namespace {

constexpr int POINTS = 30;
constexpr int FRAMES = 1000;

// Builds a template from JSON text in memory, which keeps the benchmark independent of the asset
// folder.
std::shared_ptr<Engine::ObjectTemplate> Template(const char* json) {
    auto result = std::make_shared<Engine::ObjectTemplate>();
    result->SetRoot(Engine::Json::parse(json));
    return result;
}

void WorldMapFrame(benchmark::State& state) {
    Engine::Runtime::Reset();
    auto cameraObject = Engine::GameObject::Create("MapCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Rendering::Camera>();
    auto manager = Engine::GameObject::Create("Points")->AddComponent<WorldMapPointsManager>();
    WorldMapPointsManager::Parts parts;
    parts.PointTemplate = Template(R"({"name": "Point", "components": [{"$type": "Game::Meta::WorldMapPointObject"}]})");
    // The "$id" on the button and the "$ref" in the view carry the same label, which ties the
    // view's button field to the button on the same object.
    parts.MarkerTemplate = Template(R"({"name": "Marker", "components": [{"$type": "Engine::UI::Button", "$id": "b"},
        {"$type": "Game::Meta::WorldMapPointView", "button": {"$ref": "b"}}]})");
    parts.PointsContainer = Engine::GameObject::Create("Map")->Transform();
    parts.WorldToScreenViewContainer = Engine::GameObject::Create("Markers")->Transform();
    parts.UseDebug = true;
    for (int i = 0; i < POINTS; ++i) {
        auto config = std::make_shared<WorldMapPointConfig>();
        config->Id = "point" + std::to_string(i);
        // Lays the points out in rows of six, 4 units apart: i = 7 lands at (4, 0, 4) and the
        // last, i = 29, at (20, 0, 16).
        config->Position = {static_cast<float>(i % 6) * 4.0f, 0.0f, static_cast<float>(i / 6) * 4.0f};
        parts.DebugConfigs.push_back(config);
    }
    // The parts have to be complete before Wire, and wired before SetPoints spawns from them.
    manager->Wire(parts);
    manager->SetPoints();
    // With fewer points the frames would do less work and the time would not be comparable.
    if (static_cast<int>(manager->Points().size()) != POINTS) state.SkipWithError("the points did not spawn");
    // Lets the work of the first frames happen before allocations are counted.
    for (int i = 0; i < 3; ++i) Engine::Runtime::Step(0.02f);
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    float x = 0.0f;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int frame = 0; frame < FRAMES; ++frame) {
            // Moves the camera on every frame, so the markers' screen positions keep changing. x
            // grows by 0.01 until it passes 10, then returns to 0, about 1,000 frames a sweep; it
            // is declared outside the loop so that the pan carries on from one iteration to the
            // next.
            x = x > 10.0f ? 0.0f : x + 0.01f;
            cameraObject->Transform()->SetPosition({x, 20.0f, -10.0f});
            Engine::Runtime::Step(0.02f);
        }
        steadyAllocations += AllocationCounter::Total() - before;
    }
    // The unit is a whole map frame with all its points, not a single marker, so the figure
    // depends on POINTS.
    BenchSupport::ReportFrames(state, "per_map_frame", FRAMES, steadyAllocations);
    Engine::Runtime::Reset();
}
// Without a fixed iteration count the library picks one itself; each iteration is 1,000 frames.
BENCHMARK(WorldMapFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
