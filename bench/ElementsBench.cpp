#include <benchmark/benchmark.h>

#include <memory>

#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/Utils/Extensions.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"

using namespace Corvel::Elements;

namespace {

// A raise walking four callbacks, through the interface as game code reaches events.
void EventRaiseFourCallbacks(benchmark::State& state) {
    auto event = std::make_shared<Event<float>>();
    float sink = 0.0f;
    for (int i = 0; i < 4; ++i) event->Subscribe([&sink](float v) { sink += v; });
    std::shared_ptr<IAction<float>> action = event;
    for (auto _ : state) action->Invoke(1.0f);
    const float result = sink;
    benchmark::DoNotOptimize(result);
}
BENCHMARK(EventRaiseFourCallbacks);

// A write that changes the value and notifies one subscriber.
void ReactiveFloatWrite(benchmark::State& state) {
    auto variable = std::make_shared<ReactiveFloat>();
    float sink = 0.0f;
    variable->Subscribe([&sink](float v) { sink += v; });
    std::shared_ptr<IVariable<float>> asVariable = variable;
    float value = 0.0f;
    for (auto _ : state) asVariable->SetValue(value += 1.0f);
    const float result = sink;
    benchmark::DoNotOptimize(result);
}
BENCHMARK(ReactiveFloatWrite);

// A stat read with two sum members and one product member.
void StatRead(benchmark::State& state) {
    ReactiveFloatStat stat;
    stat.Append(AsValue(10.0f), ReactiveStatActionType::Sum);
    stat.Append(std::make_shared<ReactiveFloat>(2.0f), ReactiveStatActionType::Sum);
    stat.Append(AsValue(1.5f), ReactiveStatActionType::Multiply);
    for (auto _ : state) {
        const float v = stat.Value();
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(StatRead);

} // namespace

BENCHMARK_MAIN();
