#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Context/Extensions/ResolveCases.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"

using namespace Corvel::Entities;
using namespace Corvel::Contexts;

namespace {

class Counter : public virtual IEntityUpdate {
public:
    void OnUpdate(IEntity&, float dt) override { total += dt; }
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

// A typed keyed read through the interface (flat table, then the type test).
void EntityTypedRead(benchmark::State& state) {
    auto entity = std::make_shared<Entity>();
    for (int key = 1; key <= 264; ++key) entity->AddValue(key, std::make_shared<Service>());
    std::shared_ptr<IEntity> asInterface = entity;
    int found = 0;
    for (auto _ : state) found += asInterface->GetValue<Service>(45) != nullptr;
    const int result = found;
    benchmark::DoNotOptimize(result);
}
BENCHMARK(EntityTypedRead);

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
