// Ticks 10,000 components for 1,000 frames: reports the time per component per frame (fixed
// update, update and late update each frame) and the allocations made by those frames, which must
// be none once the runtime has warmed up. In ComponentTickMostlyIdle nine of each object's ten
// components override no tick (as most components of a scene object: colliders, installers, data).
#include <cstddef>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameReport.h"

using TestSupport::AllocationCounter;

namespace {

class Ticker final : public Engine::Component {
public:
    float value = 0.0f;

protected:
    void FixedUpdate() override { value += Engine::Time::DeltaTime(); }
    void Update() override { value += Engine::Time::DeltaTime(); }
    void LateUpdate() override { value -= 0.5f * Engine::Time::DeltaTime(); }
};

class Holder final : public Engine::Component {
public:
    float value = 0.0f;
};

constexpr int COMPONENTS = 10000;
constexpr int FRAMES = 1000;
constexpr double COMPONENT_FRAMES = static_cast<double>(COMPONENTS) * FRAMES;

// Each object holds ten components, `tickersPerObject` of them tickers.
void TickFrames(benchmark::State& state, int tickersPerObject) {
    Engine::Runtime::Reset();
    Engine::Time::SetFixedDeltaTime(0.02f);
    std::vector<std::shared_ptr<Ticker>> tickers;
    tickers.reserve(COMPONENTS);
    for (int i = 0; i < COMPONENTS / 10; ++i) {
        auto object = Engine::GameObject::Create("ticker");
        for (int k = 0; k < 10; ++k) {
            if (k < tickersPerObject)
                tickers.push_back(object->AddComponent<Ticker>());
            else
                object->AddComponent<Holder>();
        }
    }
    // Warm up: starts run and the reused buffers reach their size.
    Engine::Runtime::Step(0.02f);
    Engine::Runtime::Step(0.02f);
    // Making the objects allocated; if nothing was counted the counter is not in place.
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int frame = 0; frame < FRAMES; ++frame) Engine::Runtime::Step(0.02f);
        steadyAllocations += AllocationCounter::Total() - before;
    }
    const float sample = tickers.front()->value;
    benchmark::DoNotOptimize(sample);

    BenchSupport::ReportFrames(state, "per_component_frame", COMPONENT_FRAMES, steadyAllocations);
    tickers.clear();
    Engine::Runtime::Reset();
}

void ComponentTick(benchmark::State& state) { TickFrames(state, 10); }
void ComponentTickMostlyIdle(benchmark::State& state) { TickFrames(state, 1); }

// Pooled objects come and go: 100 of the 1,000 objects are deactivated and activated again every
// frame, among the same 10,000 ticking components.
void ComponentTickWithActivation(benchmark::State& state) {
    Engine::Runtime::Reset();
    Engine::Time::SetFixedDeltaTime(0.02f);
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
    for (int i = 0; i < COMPONENTS / 10; ++i) {
        objects.push_back(Engine::GameObject::Create("ticker"));
        for (int k = 0; k < 10; ++k) objects.back()->AddComponent<Ticker>();
    }
    Engine::Runtime::Step(0.02f);
    auto toggle = [&](int frame) {
        for (int i = 0; i < 100; ++i) {
            auto& object = objects[static_cast<std::size_t>((frame * 37 + i * 10) % (COMPONENTS / 10))];
            object->SetActive(!object->ActiveSelf());
        }
    };
    toggle(0);
    Engine::Runtime::Step(0.02f);
    toggle(0);
    Engine::Runtime::Step(0.02f);

    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int frame = 0; frame < FRAMES; ++frame) {
            toggle(frame);
            Engine::Runtime::Step(0.02f);
            toggle(frame);
        }
        steadyAllocations += AllocationCounter::Total() - before;
    }
    BenchSupport::ReportFrames(state, "per_component_frame", COMPONENT_FRAMES, steadyAllocations);
    objects.clear();
    Engine::Runtime::Reset();
}

} // namespace

BENCHMARK(ComponentTick)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ComponentTickMostlyIdle)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ComponentTickWithActivation)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
