// Ticks 1,000 running tweens (float, alpha, scale; yoyo loops, links, both time bases) for 1,000
// frames, and separately 1,000 timers that each start the next when they complete: reports the
// time per tween per frame and the allocations of those frames, which must be none.
#include <cstddef>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Modules/Extensions/TweenUseCases.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameReport.h"

using TestSupport::AllocationCounter;

namespace {

constexpr int TWEENS = 1000;
constexpr int FRAMES = 1000;
// One benchmark iteration is 1,000 tweens over 1,000 frames, so 1,000,000 tween-frames. The cast
// makes the product a double, as ReportFrames takes its units.
constexpr double TWEEN_FRAMES = static_cast<double>(TWEENS) * FRAMES;

float s_values[TWEENS];
int s_index = 0;
int s_completions = 0;

float ReadValue() { return s_values[s_index]; }
void WriteValue(float v) { s_values[s_index] = v; }

// Passes itself as the completion callback of the timer it starts, so each finished timer is
// replaced by one of 0.1 s and the number of running timers holds steady for as long as frames are
// stepped.
void RestartTimer() {
    ++s_completions;
    Modules::Extensions::TweenUseCases::Timer(0.1f).OnComplete(&RestartTimer);
}

void TweenTick(benchmark::State& state) {
    Engine::Runtime::Reset();
    Engine::Tweens::SetTweensCapacity(1000, 100);
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
    for (int i = 0; i < TWEENS; ++i) {
        auto object = Engine::GameObject::Create("view");
        Engine::Tween tween;
        // The kind follows i % 3 and the time base i % 2, so each kind gets both time bases: i = 0
        // is an unscaled float tween, i = 3 a scaled one. The 1,000 split into 334 float, 333
        // alpha and 333 scale tweens.
        switch (i % 3) {
        case 0: tween = Engine::Tweens::To(&ReadValue, &WriteValue, 1.0f, 0.7f); break;
        case 1: tween = Engine::Tweens::Fade(object->AddComponent<Engine::UI::CanvasGroup>(), 0.0f, 0.7f); break;
        default: tween = Engine::Tweens::Scale(object->Transform(), 1.1f, 1.0f); break;
        }
        tween.SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo).SetLink(object).SetUnscaled(i % 2 == 0);
        objects.push_back(object);
    }
    // One frame outside the measurement takes the cost of starting the tweens.
    Engine::Runtime::Step(0.016f);
    // The setup above has allocated, so a total of zero means nothing is being counted and the
    // check for allocation-free frames would pass without testing anything. After SkipWithError
    // the measuring loop does not run, but the function still goes on to its final reset.
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int frame = 0; frame < FRAMES; ++frame) Engine::Runtime::Step(0.016f);
        steadyAllocations += AllocationCounter::Total() - before;
    }
    // The loops are endless, so the count must still be exact here; ended tweens would make the
    // frames look cheaper than they are.
    if (Engine::Tweens::ActiveTweens() != TWEENS) state.SkipWithError("tweens ended");
    BenchSupport::ReportFrames(state, "per_tween_frame", TWEEN_FRAMES, steadyAllocations);
    objects.clear();
    Engine::Runtime::Reset();
}

void TimerReuse(benchmark::State& state) {
    Engine::Runtime::Reset();
    Engine::Tweens::SetTweensCapacity(1000, 100);
    // The first durations rise from 0 to just under 0.1 s (i = 500 gives 0.05 s), which spreads
    // the completions over several frames instead of bunching them in one.
    for (int i = 0; i < TWEENS; ++i)
        Modules::Extensions::TweenUseCases::Timer(0.1f * static_cast<float>(i) / TWEENS).OnComplete(&RestartTimer);
    // These frames cover 0.32 s, longer than a first timer and its 0.1 s successor together, so
    // the restarting is well under way before allocations are counted.
    for (int frame = 0; frame < 20; ++frame) Engine::Runtime::Step(0.016f);

    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int frame = 0; frame < FRAMES; ++frame) Engine::Runtime::Step(0.016f);
        steadyAllocations += AllocationCounter::Total() - before;
    }
    const int completions = s_completions;
    benchmark::DoNotOptimize(completions);
    BenchSupport::ReportFrames(state, "per_tween_frame", TWEEN_FRAMES, steadyAllocations);
    Engine::Runtime::Reset();
}

} // namespace

BENCHMARK(TweenTick)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TimerReuse)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
