// The workshop's one-second step with eight crafts running, and one item change on the 50-slot
// fill-empty grid of an inventory screen: time and allocations per step (none are allowed).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeConfig.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Inventory/Craft/CraftSlotReward.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/StackableComponent.h"
#include "Game/Meta/Inventory/UI/InventoryItemPresenter.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameReport.h"

using TestSupport::AllocationCounter;
using namespace Game::Meta;

namespace {

constexpr int SLOTS = 8;
constexpr int GRID = 50;
constexpr int STEPS = 1000;

InventoryItemPtr Stack(const std::string& id) {
    auto item = std::make_shared<InventoryItem>();
    item->SetId(id);
    item->SetType(InventoryItemType::Resources);
    item->SetFlags(InventoryItemFlags::Stackable);
    item->AddComponent(std::make_shared<StackableComponent>(1000, 1));
    return item;
}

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

const char* VIEW = R"({"name": "Bag", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "group"},
    {"$type": "Game::Meta::InventoryView", "canvasGroup": {"$ref": "group"}, "useScale": false, "Container": {"$ref": "cards"},
     "itemCardTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Card", "components": [{"$type": "Engine::UI::Button"},
       {"$type": "Game::Meta::ItemCard", "countText": {"$ref": "n"},
        "rarityConfig": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [0], "valueData": [{"r": 1, "g": 1, "b": 1, "a": 1}]}}}],
       "children": [{"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "n"}]}]}}}],
  "children": [{"name": "Cards", "transform": {"$type": "Engine::RectTransform", "$id": "cards"}}]})";

void GridItemChange(benchmark::State& state) {
    Reset();
    Engine::ObjectTemplate viewTemplate;
    viewTemplate.SetRoot(Engine::Json::parse(VIEW));
    auto root = viewTemplate.Instantiate();
    if (!root) {
        state.SkipWithError("the view did not load");
        return;
    }
    auto view = root->GetComponent<InventoryView>();
    auto bag = std::make_shared<Inventory>(false);
    bag->SetSize(GRID);
    for (int i = 0; i < GRID / 2; ++i) bag->AddItemUnits(Stack("item" + std::to_string(i)), 5);
    InventoryItemPresenter presenter;
    presenter.SetFillEmpty(true);
    presenter.Init(bag, view);
    const InventoryItemPtr entry = bag->Items()[GRID / 4];
    // Warm: the count texts reach their widest.
    for (int i = 0; i < 3; ++i) {
        bag->RemoveExistItem(entry);
        bag->AddItemUnits(entry, 1);
    }
    if (static_cast<int>(view->ItemCards().size()) != GRID) state.SkipWithError("the grid is not full size");

    auto units = entry->GetComponent<StackableComponent>();
    units->SetCount(5 + STEPS);
    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int step = 0; step < STEPS; ++step) bag->RemoveExistItem(entry);
        steadyAllocations += AllocationCounter::Total() - before;
        state.PauseTiming();
        units->SetCount(5 + STEPS);
        state.ResumeTiming();
    }
    BenchSupport::ReportFrames(state, "per_item_change", STEPS, steadyAllocations);
    presenter.Dispose();
    Engine::Runtime::Reset();
}
BENCHMARK(GridItemChange)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
