// The workshop's one-second step with eight crafts running: time and allocations per step (none
// are allowed).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeConfig.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Inventory/Craft/CraftSlotReward.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameReport.h"

using BenchSupport::AllocationCounter;
using namespace Game::Meta;

namespace {

constexpr int SLOTS = 8;
constexpr int STEPS = 1000;

void Reset() {
    Engine::Runtime::Reset();
    Engine::Log::SetConsoleEnabled(false);
}

void CraftSecondStep(benchmark::State& state) {
    Reset();
    auto reward = std::make_shared<CraftSlotReward>();
    reward->SetSlotCount(SLOTS);
    auto upgrade = std::make_shared<BuildingUpgradeConfig>();
    upgrade->Id = "workshop";
    upgrade->LevelConditions.resize(1);
    upgrade->LevelConditions[0].UpgradeRewards = {reward};

    auto object = Engine::GameObject::Create("Workshop");
    object->SetActive(false);
    auto building = object->AddComponent<CampBuilding>();
    building->SetUpgradeConfig(upgrade);
    auto slots = object->AddComponent<CraftSlotsController>();
    auto workshop = object->AddComponent<CraftingBuilding>();
    workshop->Wire({building, slots});
    object->SetActive(true);
    building->SetupLevel(1);
    workshop->CheckSlotsAvailable();

    auto recipe = std::make_shared<InventoryItemReceipt>();
    recipe->Id = "Long";
    recipe->CraftTime = 1.0e9f;
    auto storage = std::make_shared<Inventory>(true);
    slots->OnStartGame(storage);
    for (int i = 0; i < SLOTS; ++i) slots->AddReceipt(recipe);
    workshop->OnStartGame();
    if (slots->OccupiedSlotsCount() != SLOTS) state.SkipWithError("the slots are not all occupied");
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int step = 0; step < STEPS; ++step) slots->PassTimeToAllSlots(1.0f);
        steadyAllocations += AllocationCounter::Total() - before;
    }
    benchmark::DoNotOptimize(slots->CraftSlots().front()->RemainingTime);
    BenchSupport::ReportFrames(state, "per_second_step", STEPS, steadyAllocations);
    workshop->OnFinishGame();
    Engine::Runtime::Reset();
}
BENCHMARK(CraftSecondStep)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
