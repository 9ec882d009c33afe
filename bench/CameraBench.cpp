// The gameplay camera's frame in a level of 320 colliders: a row of rooms (floor, ceiling, back
// and near walls with a doorway in every other room) and crates, the hero walking along it.
// Reports the time per frame, the rays cast per frame and the allocations of the measured frames,
// which must be none.
#include <cstddef>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Game/Gameplay/Player/CameraSystem/SmoothCameraController.h"
#include "Support/AllocationCounter.h"
#include "Support/BulletAllocationCounting.h"

using TestSupport::AllocationCounter;

namespace {

// The controller's frame, called directly.
class BenchCamera : public SmoothCameraController {
public:
    void Frame() { LateUpdate(); }
};

constexpr int ROOMS = 40;
constexpr float ROOM_WIDTH = 6.0f;
constexpr int WALLS = 8;

void Box(Engine::Vector3 min, Engine::Vector3 max)
{
    auto object = Engine::GameObject::Create("Level");
    object->SetLayer(WALLS);
    object->Transform()->SetPosition((min + max) * 0.5f);
    object->AddComponent<Engine::Physics::BoxCollider>()->SetSize(max - min);
}

int BuildLevel()
{
    int colliders = 0;
    for (int i = 0; i < ROOMS; ++i) {
        const float x0 = i * ROOM_WIDTH;
        const float x1 = x0 + ROOM_WIDTH;
        Box({x0, -1, -3}, {x1, 0, 5});             // floor
        Box({x0, 3, -3}, {x1, 4, 5});              // ceiling
        Box({x0, 0, 4}, {x1, 3, 5});               // back wall
        Box({x1 - 0.2f, 0, -3}, {x1, 3, 4});       // partition
        Box({x0 + 1, 0, 1}, {x0 + 1.5f, 0.5f, 1.5f}); // crates
        Box({x0 + 3, 0, 2}, {x0 + 3.8f, 0.8f, 2.8f});
        if (i % 2 == 0) { // the near wall with a doorway in the middle
            Box({x0, 0, -1.5f}, {x0 + 2.5f, 3, -1});
            Box({x0 + 3.5f, 0, -1.5f}, {x1, 3, -1});
        } else {
            Box({x0, 0, -1.5f}, {x1, 3, -1});
            Box({x0, 0, -3}, {x1, 3, -2.5f}); // a second near wall behind
        }
        colliders += 8;
    }
    return colliders;
}

void CameraFrameInALevel(benchmark::State& state)
{
    BenchSupport::CountBulletAllocations();
    Engine::Runtime::Reset();
    Engine::Time::SetFixedDeltaTime(0.02f);
    const int colliders = BuildLevel();

    auto sensor = Engine::GameObject::Create("GunAim")->Transform();
    sensor->SetPosition({1, 1, 0});
    auto rig = Engine::GameObject::Create("Camera");
    rig->Transform()->SetPosition({1, 1, -4});
    auto lens = rig->AddComponent<Engine::Rendering::VirtualCamera>();
    auto camera = rig->AddComponent<BenchCamera>();
    camera->SetCamera(lens);
    camera->SetSensorLayerMask(1 << WALLS);
    camera->SetBordersSmooth(5);
    camera->Construct(sensor);
    Engine::Runtime::Step(0.02f); // starts the camera

    // Walks the hero along the rooms and back.
    float x = 1.0f;
    float step = 0.05f;
    auto walk = [&] {
        x += step;
        if (x > ROOMS * ROOM_WIDTH - 1 || x < 1) step = -step;
        sensor->SetPosition({x, 1, 0});
        camera->Frame();
    };
    for (int i = 0; i < 200; ++i) walk(); // the query buffers reach their size
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    double rays = 0;
    int mostRays = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        walk();
        steadyAllocations += AllocationCounter::Total() - before;
        rays += camera->RayCount();
        if (camera->RayCount() > mostRays) mostRays = camera->RayCount();
    }
    state.counters["colliders"] = colliders;
    state.counters["rays_per_frame"] = rays / static_cast<double>(state.iterations());
    state.counters["most_rays_in_a_frame"] = mostRays;
    state.counters["steady_allocations"] = static_cast<double>(steadyAllocations);
    if (steadyAllocations != 0) state.SkipWithError("steady-state camera frames allocated");
    if (mostRays > SmoothCameraController::MAX_RAYS_PER_FRAME) state.SkipWithError("a frame cast more rays than allowed");
    Engine::Runtime::Reset();
}

} // namespace

BENCHMARK(CameraFrameInALevel);

BENCHMARK_MAIN();
