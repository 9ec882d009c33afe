#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Context/Extensions/ResolveCases.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"

using namespace Corvel::Entities;
using namespace Corvel::Contexts;

namespace {

class Counter : public virtual IEntityUpdate {
public:
    // Kept out of line: the raw loop below sees this class and would otherwise put the body in
    // place of the call that the entity's tick makes.
    [[gnu::noinline]] void OnUpdate(IEntity&, float dt) override { total += dt; }
    float total = 0.0f;
};

class Service : public Engine::Object {};

// One update tick of 100 entities with 4 update behaviours each, as the entity updater does.
void EntityUpdateTick(benchmark::State& state) {
    std::vector<std::shared_ptr<Entity>> entities;
    for (int i = 0; i < 100; ++i) {
        auto entity = std::make_shared<Entity>();
        for (int b = 0; b < 4; ++b) entity->AddBehaviour(std::make_shared<Counter>());
        entity->Enable();
        entities.push_back(entity);
    }
    for (auto _ : state)
        for (const auto& entity : entities) entity->Update(0.016f);
    const std::size_t count = entities.size();
    benchmark::DoNotOptimize(count);
}
BENCHMARK(EntityUpdateTick);

// Keyed reads of the real element type (a reactive float, read as the interface game code asks
// for), against the raw mechanism: a typed pointer copied out of a plain slot. Hot: the same key
// every time; cold: a walk over all 264 keys.
constexpr int KEYS = 264;
using FloatVariable = Corvel::Elements::IReactiveVariable<float>;

std::shared_ptr<Entity> EntityOfFloats() {
    auto entity = std::make_shared<Entity>();
    for (int key = 1; key <= KEYS; ++key) entity->AddValue(key, std::make_shared<Corvel::Elements::ReactiveFloat>(1.0f));
    return entity;
}

void KeyedReadHot(benchmark::State& state) {
    std::shared_ptr<IEntity> entity = EntityOfFloats();
    int found = 0;
    for (auto _ : state) found += entity->GetValue<FloatVariable>(45) != nullptr;
    benchmark::DoNotOptimize(found);
}
BENCHMARK(KeyedReadHot);

void KeyedReadCold(benchmark::State& state) {
    std::shared_ptr<IEntity> entity = EntityOfFloats();
    int found = 0, key = 0;
    for (auto _ : state) {
        found += entity->GetValue<FloatVariable>(key + 1) != nullptr;
        key = (key + 97) % KEYS;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(KeyedReadCold);

void RawSlotReadHot(benchmark::State& state) {
    std::vector<std::shared_ptr<FloatVariable>> slots;
    for (int key = 0; key < KEYS; ++key) slots.push_back(std::make_shared<Corvel::Elements::ReactiveFloat>(1.0f));
    int found = 0;
    for (auto _ : state) {
        std::shared_ptr<FloatVariable> value = slots[44];
        benchmark::DoNotOptimize(value);
        found += value != nullptr;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(RawSlotReadHot);

void RawSlotReadCold(benchmark::State& state) {
    std::vector<std::shared_ptr<FloatVariable>> slots;
    for (int key = 0; key < KEYS; ++key) slots.push_back(std::make_shared<Corvel::Elements::ReactiveFloat>(1.0f));
    int found = 0, key = 0;
    for (auto _ : state) {
        std::shared_ptr<FloatVariable> value = slots[static_cast<std::size_t>(key)];
        benchmark::DoNotOptimize(value);
        found += value != nullptr;
        key = (key + 97) % KEYS;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(RawSlotReadCold);

// The entity tick per behaviour (argument 1: with a background thread running, so reference
// counts are atomic), against the raw snapshot of plain pointers and a virtual call each.
class BackgroundThread {
public:
    explicit BackgroundThread(bool start) {
        if (start) _thread = std::thread([this] {
                while (!_stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
    }
    ~BackgroundThread() {
        _stop = true;
        if (_thread.joinable()) _thread.join();
    }

private:
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

void EntityTickPerBehaviour(benchmark::State& state) {
    const BackgroundThread thread(state.range(0) != 0);
    auto entity = std::make_shared<Entity>();
    for (int b = 0; b < 16; ++b) entity->AddBehaviour(std::make_shared<Counter>());
    entity->Enable();
    for (auto _ : state) entity->Update(0.016f);
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(EntityTickPerBehaviour)->Arg(0)->Arg(1);

void RawTickPerBehaviour(benchmark::State& state) {
    const BackgroundThread thread(state.range(0) != 0);
    auto entity = std::make_shared<Entity>();
    std::vector<std::shared_ptr<IEntityUpdate>> members;
    for (int b = 0; b < 16; ++b) members.push_back(std::make_shared<Counter>());
    std::vector<IEntityUpdate*> snapshot;
    for (auto _ : state) {
        snapshot.resize(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) snapshot[i] = members[i].get();
        for (IEntityUpdate* member : snapshot) member->OnUpdate(*entity, 0.016f);
        snapshot.clear();
    }
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(RawTickPerBehaviour)->Arg(0)->Arg(1);

// A service held by the grandparent, resolved from a scene context's child.
void ResolveFromGrandparent(benchmark::State& state) {
    auto app = std::make_shared<Context>("app");
    app->AddValue(18, std::make_shared<Service>());
    auto scene = std::make_shared<Context>("scene", app);
    auto child = std::make_shared<Context>("child", scene);
    int found = 0;
    for (auto _ : state) found += ResolveCases::ResolveValue<Service>(*child, 18) != nullptr;
    const int result = found;
    benchmark::DoNotOptimize(result);
}
BENCHMARK(ResolveFromGrandparent);

} // namespace

BENCHMARK_MAIN();
