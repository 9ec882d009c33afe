#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/Utils/Extensions.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Support/AllocationCounter.h"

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

// A raise to 1, 4 and 16 member delegates, against a walk of a vector of the same delegates; both
// report their allocations per raise (none expected).
struct Listener {
    float sum = 0.0f;
    void OnValue(float v) { sum += v; }
};

void EventRaiseMembers(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    auto event = std::make_shared<Event<float>>();
    for (Listener& l : listeners) event->Subscribe(Engine::Action<float>::Bind<&Listener::OnValue>(&l));
    std::shared_ptr<IAction<float>> action = event;
    const long before = TestSupport::AllocationCounter::Total();
    for (auto _ : state) action->Invoke(1.0f);
    state.counters["allocations_per_raise"] =
        static_cast<double>(TestSupport::AllocationCounter::Total() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(EventRaiseMembers)->Arg(1)->Arg(4)->Arg(16);

void RawDelegateWalk(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    std::vector<Engine::Action<float>> delegates;
    for (Listener& l : listeners) delegates.push_back(Engine::Action<float>::Bind<&Listener::OnValue>(&l));
    const long before = TestSupport::AllocationCounter::Total();
    for (auto _ : state)
        for (const auto& d : delegates) d(1.0f);
    state.counters["allocations_per_raise"] =
        static_cast<double>(TestSupport::AllocationCounter::Total() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(RawDelegateWalk)->Arg(1)->Arg(4)->Arg(16);

// The same walk reaching its vector as a signal reaches its list: through a heap object and a
// shared pointer to the list, both read again at every raise.
void HeldDelegateWalk(benchmark::State& state) {
    using List = std::vector<Engine::Action<float>>;
    struct Holder {
        std::shared_ptr<List> list = std::make_shared<List>();
    };
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Listener> listeners(count);
    auto holder = std::make_shared<Holder>();
    for (Listener& l : listeners) holder->list->push_back(Engine::Action<float>::Bind<&Listener::OnValue>(&l));
    Holder* held = holder.get();
    benchmark::DoNotOptimize(held);
    const long before = TestSupport::AllocationCounter::Total();
    for (auto _ : state)
        for (const auto& d : *held->list) d(1.0f);
    state.counters["allocations_per_raise"] =
        static_cast<double>(TestSupport::AllocationCounter::Total() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(HeldDelegateWalk)->Arg(1)->Arg(4)->Arg(16);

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
