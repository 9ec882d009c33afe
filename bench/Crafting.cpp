// The workshop's one-second step with eight crafts running, alone and with their queue cards on
// screen; the frames between two steps with the cards bound; and one item change on the 50-slot
// fill-empty grid of an inventory screen. Time and allocations per step: frames allow none, a
// second step rewrites eight localised time texts and reports what that costs.
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeConfig.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Inventory/Craft/CraftSlotReward.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingView.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/StackableComponent.h"
#include "Game/Meta/Inventory/UI/InventoryItemPresenter.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameReport.h"

using TestSupport::AllocationCounter;
using namespace Game::Meta;

namespace {

// One number drives the slot reward, the crafts started and the card check in QueueBench, so a
// change here keeps the three in agreement.
constexpr int SLOTS = 8;
constexpr int GRID = 50;
// The steps timed in one iteration. Reports divide by it, and GridItemChange also sizes its stack
// by it.
constexpr int STEPS = 1000;

// Each call makes a separate item with its own StackableComponent, so changing the count of one
// stack leaves the others alone.
InventoryItemPtr Stack(const std::string& id) {
    auto item = std::make_shared<InventoryItem>();
    item->SetId(id);
    item->SetType(InventoryItemType::Resources);
    item->SetFlags(InventoryItemFlags::Stackable);
    item->AddComponent(std::make_shared<StackableComponent>(1000, 1));
    return item;
}

// The benchmarks share one process and one runtime, and the library may call a benchmark function
// several times while it settles the iteration count. Each call therefore starts from an empty
// runtime; with the console off, log output stays out of the timings.
void Reset() {
    Engine::Runtime::Reset();
    Engine::Log::SetConsoleEnabled(false);
}

// A level-1 workshop of eight slots, all crafting `recipe` from an empty storage; the screen,
// where given, is wired to it.
struct Workshop {
    std::shared_ptr<CraftSlotsController> slots;
    std::shared_ptr<CraftingBuilding> building;

    // `view` may be null, as in CraftSecondStep: the workshop then runs without a screen. The
    // recipe is shared by all eight slots.
    Workshop(const InventoryItemReceiptPtr& recipe, const std::shared_ptr<CraftingView>& view) {
        auto reward = std::make_shared<CraftSlotReward>();
        reward->SetSlotCount(SLOTS);
        auto upgrade = std::make_shared<BuildingUpgradeConfig>();
        upgrade->Id = "workshop";
        upgrade->LevelConditions.resize(1);
        upgrade->LevelConditions[0].UpgradeRewards = {reward};

        // The object stays inactive while components are added and wired, so whatever activation
        // sets off finds the camp, the slots and the view already connected. Level setup and the
        // slot check follow activation.
        auto object = Engine::GameObject::Create("Workshop");
        object->SetActive(false);
        auto camp = object->AddComponent<CampBuilding>();
        camp->SetUpgradeConfig(upgrade);
        slots = object->AddComponent<CraftSlotsController>();
        building = object->AddComponent<CraftingBuilding>();
        building->Wire({camp, slots, 100.0f, view});
        object->SetActive(true);
        camp->SetupLevel(1);
        building->CheckSlotsAvailable();

        // Order matters here: the slots receive their storage first, then the recipes are queued,
        // and the building starts its game once all eight are in.
        slots->OnStartGame(std::make_shared<Inventory>(true));
        for (int i = 0; i < SLOTS; ++i) slots->AddReceipt(recipe);
        building->OnStartGame();
    }
};

// Calls the slot step directly instead of running engine frames, so the figure covers the crafting
// logic alone, with no screen attached.
void CraftSecondStep(benchmark::State& state) {
    Reset();
    auto recipe = std::make_shared<InventoryItemReceipt>();
    recipe->Id = "Long";
    // Far longer than the 1,000 seconds one iteration passes, so the crafts keep running and each
    // step has the same eight slots to work on.
    recipe->CraftTime = 1.0e9f;
    Workshop workshop(recipe, nullptr);
    const auto& slots = workshop.slots;
    // With fewer running crafts the step would do less work and the result would look better than
    // it is.
    if (slots->OccupiedSlotsCount() != SLOTS) state.SkipWithError("the slots are not all occupied");
    // Building the workshop has already allocated, so a total of zero means allocations are not
    // being counted and a zero in the report would prove nothing.
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int step = 0; step < STEPS; ++step) slots->PassTimeToAllSlots(1.0f);
        steadyAllocations += AllocationCounter::Total() - before;
    }
    benchmark::DoNotOptimize(slots->CraftSlots().front()->RemainingTime);
    BenchSupport::ReportFrames(state, "per_second_step", STEPS, steadyAllocations);
    // The building finishes its game while the runtime still holds its objects; the reset comes
    // after. The pointers in `workshop` last until the function returns.
    workshop.building->OnFinishGame();
    Engine::Runtime::Reset();
}
BENCHMARK(CraftSecondStep)->Unit(benchmark::kMillisecond);

// The queue part of the workshop screen: the list, the count text and the slot card template.
const char* WORKSHOP = R"({"name": "Workshop", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "group"},
    {"$type": "Game::Meta::CraftingView", "canvasGroup": {"$ref": "group"}, "useScale": false, "container": {"$ref": "list"},
     "SlotsCountText": {"$ref": "count"},
     "CraftSlotViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Card", "components": [{"$type": "Engine::UI::Button"},
       {"$type": "Game::Meta::CraftSlotView", "nameText": {"$ref": "n"}, "remainingText": {"$ref": "r"}, "icon": {"$ref": "i"},
        "itemRarityComponent": {"rarityImage": {"$ref": "i"},
          "config": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [0], "valueData": [{"r": 1, "g": 1, "b": 1, "a": 1}]}}}}],
       "children": [{"name": "N", "components": [{"$type": "Engine::UI::Text", "$id": "n"}]},
                    {"name": "R", "components": [{"$type": "Engine::UI::Text", "$id": "r"}]},
                    {"name": "I", "components": [{"$type": "Engine::UI::Image", "$id": "i"}]}]}}}],
  "children": [{"name": "List", "transform": {"$type": "Engine::RectTransform", "$id": "list"}},
               {"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "count"}]}]})";

// Eight crafts running on a level-1 workshop whose screen shows its queue cards.
struct QueueBench {
    std::shared_ptr<Engine::GameObject> screen;
    std::shared_ptr<CraftingView> view;
    // Optional because its constructor needs the view, which exists only once Make has
    // instantiated the screen. Declared last, it is also destroyed first, before the view and the
    // screen it is wired to.
    std::optional<Workshop> workshop;

    // Loads the texts, then builds the screen, then the workshop wired to it, and last opens the
    // queue tab. Returns false when the screen cannot be instantiated, or when the crafts or the
    // cards do not number eight.
    bool Make() {
        Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "UI.TimeDays_Format": {"English": "{0}d"}, "UI.TimeHours_Format": {"English": "{0}h"},
            "UI.TimeMinutes_Format": {"English": "{0}m"}, "UI.RemainingTimeSeconds_Format": {"English": "{0}s"},
            "UI.SlotCount_Format": {"English": "{0}/{1}"}, "UI.FreeSlot": {"English": "Free"}, "Item.Long": {"English": "Long"}}})",
                                                  "bench");
        Engine::ObjectTemplate screenTemplate;
        screenTemplate.SetRoot(Engine::Json::parse(WORKSHOP));
        screen = screenTemplate.Instantiate();
        if (!screen) return false;
        view = screen->GetComponent<CraftingView>();
        auto result = std::make_shared<InventoryItemConfig>();
        result->SetItem(Stack("long"));
        // Must match the key in the table loaded above, which gives the crafted item its name.
        result->Item()->MetaData().Name_LocalizationKey = "Item.Long";
        auto recipe = std::make_shared<InventoryItemReceipt>();
        recipe->Id = "Long";
        recipe->ItemResult = result;
        // 1,000,000 s is 11 d 13 h 46 m 40 s, so the duration spans all four units of the table.
        // It has to outlast the run: an iteration passes 1,000 s and the warm-up 3 s.
        recipe->CraftTime = 1.0e6f;
        workshop.emplace(recipe, view);
        view->OnCraftTabViewSelected(CraftTabState::Queue);
        return workshop->slots->OccupiedSlotsCount() == SLOTS && view->CraftSlotsViewPresenter()->SlotViews().size() == SLOTS;
    }
};

void CraftSecondStepWithQueueCards(benchmark::State& state) {
    Reset();
    QueueBench bench;
    if (!bench.Make()) state.SkipWithError("the workshop screen is not built");
    // Warm: the texts reach their widest.
    for (int step = 0; step < 3; ++step) bench.workshop->slots->PassTimeToAllSlots(1.0f);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int step = 0; step < STEPS; ++step) bench.workshop->slots->PassTimeToAllSlots(1.0f);
        allocations += AllocationCounter::Total() - before;
    }
    // Rate and invert together give the time of one step: 3 iterations in 0.6 s are 3,000 steps,
    // or 5,000 per second, inverted to 0.0002 s. The counters are set here without ReportFrames
    // because allocations are a cost to show in this case, not something that must be absent.
    state.counters["per_second_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * STEPS,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // An average over all steps: 24,000 allocations in 3 iterations would read as 8 per step, one
    // for each card.
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * STEPS);
    bench.workshop->building->OnFinishGame();
    Engine::Runtime::Reset();
    // The localisation table belongs to a global instance, apart from the runtime, so it is
    // cleared separately to keep these texts from reaching the next benchmark.
    Engine::Localization::Instance().Reset();
}
BENCHMARK(CraftSecondStepWithQueueCards)->Unit(benchmark::kMillisecond);

// Frames shorter than a second only tick the clock: nothing is rewritten, nothing allocated.
void CraftFramesWithQueueCards(benchmark::State& state) {
    Reset();
    QueueBench bench;
    if (!bench.Make()) state.SkipWithError("the workshop screen is not built");
    // Five frames of 0.19 s after the clock's last whole second: they stop just short of the next.
    constexpr float FRAME = 0.19f;
    // 3.8 s of frames, so start-up work and several whole-second text updates happen before
    // anything is counted.
    for (int frame = 0; frame < 20; ++frame) Engine::Runtime::Step(FRAME);
    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration restarts the clock at zero, and five frames bring it to 0.95 s. Without
        // the restart the second iteration would run on to 1.9 s and include a text rewrite; a
        // sixth frame, at 1.14 s, would do the same.
        bench.workshop->slots->Stopwatch().Reset();
        bench.workshop->slots->Stopwatch().Start();
        state.ResumeTiming();
        // Read after the restart, so allocations made by Reset or Start are not charged to the
        // frames.
        const std::size_t before = AllocationCounter::Total();
        for (int frame = 0; frame < 5; ++frame) Engine::Runtime::Step(FRAME);
        steadyAllocations += AllocationCounter::Total() - before;
    }
    // The 5 is the frame count of the timed loop and has to change with it.
    BenchSupport::ReportFrames(state, "per_frame", 5, steadyAllocations);
    bench.workshop->building->OnFinishGame();
    Engine::Runtime::Reset();
    Engine::Localization::Instance().Reset();
}
BENCHMARK(CraftFramesWithQueueCards)->Unit(benchmark::kMillisecond);

// The screen for GridItemChange. Container refers to an id declared further down, so references
// must resolve across the whole document. The rarity table has a single key, 0, paired with white.
const char* VIEW = R"({"name": "Bag", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "group"},
    {"$type": "Game::Meta::InventoryView", "canvasGroup": {"$ref": "group"}, "useScale": false, "Container": {"$ref": "cards"},
     "itemCardTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Card", "components": [{"$type": "Engine::UI::Button"},
       {"$type": "Game::Meta::ItemCard", "countText": {"$ref": "n"},
        "rarityConfig": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [0], "valueData": [{"r": 1, "g": 1, "b": 1, "a": 1}]}}}],
       "children": [{"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "n"}]}]}}}],
  "children": [{"name": "Cards", "transform": {"$type": "Engine::RectTransform", "$id": "cards"}}]})";

// Times the whole path of an item change, from the bag through the presenter to the cards of the
// view.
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
    // Distinct ids, item0 to item24, fill half of the 50 slots with 5 units each.
    for (int i = 0; i < GRID / 2; ++i) bag->AddItemUnits(Stack("item" + std::to_string(i)), 5);
    InventoryItemPresenter presenter;
    // With empty slots filled, the 25 slots without an item get cards too, which is why the check
    // below expects 50 cards and not 25.
    presenter.SetFillEmpty(true);
    presenter.Init(bag, view);
    // Index 12 lies among the 25 filled slots. The pointer is copied, so it stays valid whatever
    // the bag does to its list.
    const InventoryItemPtr entry = bag->Items()[GRID / 4];
    // Warm: the count texts reach their widest.
    for (int i = 0; i < 3; ++i) {
        bag->RemoveExistItem(entry);
        bag->AddItemUnits(entry, 1);
    }
    if (static_cast<int>(view->ItemCards().size()) != GRID) state.SkipWithError("the grid is not full size");

    auto units = entry->GetComponent<StackableComponent>();
    // At one unit per removal, 1,005 units fall to 5 over the 1,000 steps, so the stack never runs
    // out and each step is the same kind of change.
    units->SetCount(5 + STEPS);
    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        for (int step = 0; step < STEPS; ++step) bag->RemoveExistItem(entry);
        steadyAllocations += AllocationCounter::Total() - before;
        state.PauseTiming();
        // Refills the stack for the next iteration, outside both the timing and the allocation
        // count.
        units->SetCount(5 + STEPS);
        state.ResumeTiming();
    }
    BenchSupport::ReportFrames(state, "per_item_change", STEPS, steadyAllocations);
    // The presenter lets go while the bag and the view still exist, before the runtime is reset.
    presenter.Dispose();
    Engine::Runtime::Reset();
}
BENCHMARK(GridItemChange)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
