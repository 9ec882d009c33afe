// The shop's work: one one-second step of the limited-time countdowns of 200 goods while a tab of
// 20 shop cards shows its goods' countdowns (time and allocations per step: each card formats its
// timer text through the localisation), beside the same step with 20 bare listeners (the raw
// mechanism: must allocate nothing); and building one recommendation page from a catalogue of
// five pages (time and allocations per page).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/RandomGenerator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/_Dev/Shop/Items/CurrencyShopComponent.h"
#include "Game/_Dev/Shop/Items/HeroShopComponent.h"
#include "Game/_Dev/Shop/Items/ShopItemConfigsProvider.h"
#include "Game/_Dev/Shop/Scripts/ShopItemTimersController.h"
#include "Game/_Dev/Shop/Scripts/ShopRecommendationController.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopItemView.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameReport.h"

using TestSupport::AllocationCounter;
using namespace Game::Shop;
using Game::Meta::ShopCategory;

namespace {

// The goods are split evenly over five pages, so this has to stay a multiple of five for the
// catalogue to hold exactly this many.
constexpr int GOODS = 200;
// Has to stay at or below GOODS, since card and listener i takes good i.
constexpr int CARDS = 20;

// Makes a good with a single component, which it takes over. The time limit is 100 plus the length
// of the id, so it varies a little: good_7 gets 106, good_150 gets 108. All goods are therefore
// limited in time.
ShopItemConfigPtr Good(const std::string& id, ShopItemCategory category, std::shared_ptr<IShopComponent> component) {
    auto good = std::make_shared<ShopItemConfig>();
    good->ProductId = id;
    good->Category = category;
    good->Price = 10;
    good->LimitTime = 100.0f + static_cast<float>(id.size());
    good->Components = {std::move(component)};
    return good;
}

// 200 goods over the five pages, 4 of them hero goods.
std::shared_ptr<ShopItemConfigsProvider> Catalogue() {
    auto provider = std::make_shared<ShopItemConfigsProvider>();
    // Pairs the tab a page is stored under with the category its goods carry; the two are separate
    // enumerations.
    const std::pair<ShopCategory, ShopItemCategory> pages[] = {
        {ShopCategory::Characters, ShopItemCategory::Characters}, {ShopCategory::Weapons, ShopItemCategory::Weapons},
        {ShopCategory::Materials, ShopItemCategory::Materials},   {ShopCategory::Sets, ShopItemCategory::Sets},
        {ShopCategory::Currency, ShopItemCategory::Currency}};
    const char* heroes[] = {"Roman_UpgradesList", "Max_UpgradesList", "Felix_UpgradesList", "Lisa_UpgradesList"};
    // Runs on across the pages, so ids stay unique: the second page begins with good_40.
    int made = 0;
    for (const auto& [tab, category] : pages) {
        auto page = std::make_shared<ShopPageConfig>();
        for (int i = 0; i < GOODS / 5; ++i, ++made) {
            const std::string id = "good_" + std::to_string(made);
            // Only the first four goods of the characters page sell a hero, one per id in the
            // list; its other 36 carry a currency component under the characters category.
            if (tab == ShopCategory::Characters && i < 4) {
                auto hero = std::make_shared<HeroShopComponent>();
                hero->HeroId = heroes[i];
                page->Page.GetItems().push_back(Good(id, category, hero));
            } else {
                // Every fourth weapon good is a gun detail.
                const auto kind = tab == ShopCategory::Weapons && i % 4 == 0 ? ShopItemCategory::Detail : category;
                // On the weapons page i = 0, 4, 8 and so on become details, ten of its 40 goods,
                // so that tab holds two categories.
                page->Page.GetItems().push_back(Good(id, kind, std::make_shared<CurrencyShopComponent>()));
            }
        }
        provider->SetPage(tab, page);
    }
    return provider;
}

// Does the least a listener can, storing the time it is given, so the step's own cost shows
// without any text formatting.
struct BareListener {
    float shown = 0.0f;
    void OnTimerChanged(float time) { shown = time; }
};

// Measures the countdown step with the cheapest listeners, as the floor to hold
// CountdownStepShopCards against. The provider is declared before the controller built on it, and
// so is destroyed after it.
void CountdownStepBareListeners(benchmark::State& state) {
    Engine::Runtime::Reset();
    const auto provider = Catalogue();
    Game::Meta::ShopItemTimersController timers(*provider);
    // Sized at once and never grown: the subscriptions below keep the addresses of its elements,
    // which a reallocation would leave dangling.
    std::vector<BareListener> listeners(CARDS);
    const auto goods = provider->GetAllItems();
    for (int i = 0; i < CARDS; ++i)
        timers.GetTimer(goods[static_cast<std::size_t>(i)])
            ->OnTimeChanged.Subscribe(Engine::Action<float>::Bind<&BareListener::OnTimerChanged>(&listeners[i]));
    // Unmeasured steps first, so one-time growth does not count as steady allocation.
    for (int i = 0; i < 3; ++i) timers.StepTimers();
    // Building 200 goods has surely allocated, so a total of zero means the counter is not hooked
    // in, and a result of no allocations would prove nothing.
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        timers.StepTimers();
        steadyAllocations += AllocationCounter::Total() - before;
    }
    const float shown = listeners.front().shown;
    benchmark::DoNotOptimize(shown);
    // Binding the same method to the same address again gives the delegate to remove. The
    // listeners are destroyed before the timers, since they were declared later, so the
    // subscriptions must end while both exist.
    for (int i = 0; i < CARDS; ++i)
        timers.GetTimer(goods[static_cast<std::size_t>(i)])
            ->OnTimeChanged.Unsubscribe(Engine::Action<float>::Bind<&BareListener::OnTimerChanged>(&listeners[i]));
    BenchSupport::ReportFrames(state, "per_step_of_200_countdowns", 1, steadyAllocations);
}
BENCHMARK(CountdownStepBareListeners)->Unit(benchmark::kMicrosecond);

void CountdownStepShopCards(benchmark::State& state) {
    Engine::Runtime::Reset();
    Engine::Log::SetConsoleEnabled(false);
    // The patterns from which the cards build their timer texts: {0} takes the number and {1} the
    // size of the unit letter.
    Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
        "UI.TimeDays_Size_Format": {"English": "{0}<size={1}>d</size>"}, "UI.TimeHours_Size_Format": {"English": "{0}<size={1}>h</size>"},
        "UI.TimeMinutes_Size_Format": {"English": "{0}<size={1}>m</size>"},
        "UI.TimeSeconds_Size_Format": {"English": "{0}<size={1}>s</size>"}}})",
                                              "bench");
    const auto provider = Catalogue();
    Game::Meta::ShopItemTimersController timers(*provider);
    const auto goods = provider->GetAllItems();
    std::vector<std::shared_ptr<ShopItemView>> cards;
    std::vector<std::shared_ptr<Engine::UI::Text>> timerTexts;
    for (int i = 0; i < CARDS; ++i) {
        auto object = Engine::GameObject::Create("Card");
        object->AddComponent<Engine::UI::Button>();
        auto card = object->AddComponent<ShopItemView>();
        auto textObject = Engine::GameObject::Create("Timer");
        textObject->Transform()->SetParent(object->Transform(), false);
        // Only the timer text is set and the other parts keep their defaults, so the step's figure
        // is about the countdown and not about the rest of the card.
        ShopItemView::Parts parts;
        parts.timerText = textObject->AddComponent<Engine::UI::Text>();
        card->SetParts(parts);
        card->SetItem(goods[static_cast<std::size_t>(i)]);
        card->SetTimer(timers.GetTimer(goods[static_cast<std::size_t>(i)]));
        cards.push_back(card);
        timerTexts.push_back(parts.timerText);
    }
    for (int i = 0; i < 3; ++i) timers.StepTimers();
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");
    // Makes sure the cards really write their text; otherwise the loop would time steps that
    // format nothing and look too cheap.
    if (timerTexts.front()->GetText().empty()) state.SkipWithError("the cards show no countdown");

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        timers.StepTimers();
        // Counted around the step alone and reported as an average. Unlike with the bare
        // listeners, formatting may allocate here, so a count above zero does not fail the run.
        allocations += AllocationCounter::Total() - before;
    }
    benchmark::DoNotOptimize(timerTexts.front()->GetText().data());
    // The cards are cleared while the timers still exist; then the handles, the texts and the
    // scene go, so the next benchmark starts without them.
    for (const auto& card : cards) card->Clear();
    const double steps = static_cast<double>(state.iterations());
    // A rate divides the steps by the time and the inversion turns that into seconds per step:
    // 1,000 steps in 0.02 s give 20 microseconds.
    state.counters["per_step_of_200_countdowns"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / steps;
    cards.clear();
    timerTexts.clear();
    Engine::Localization::Instance().Reset();
    Engine::Runtime::Reset();
}
BENCHMARK(CountdownStepShopCards)->Unit(benchmark::kMicrosecond);

void RecommendationPage(benchmark::State& state) {
    Engine::Runtime::Reset();
    Engine::Log::SetConsoleEnabled(false);
    // A fixed seed makes the random choices repeat from run to run, so the figures stay
    // comparable.
    Engine::RandomGenerator::ResetSeedSequence(1);
    auto object = Engine::GameObject::Create("Heroes");
    auto heroes = object->AddComponent<Game::Gameplay::HeroesController>();
    // The player has two of the four heroes the catalogue sells, each at rank 1, so the controller
    // meets both owned and missing heroes.
    for (const char* id : {"Roman_UpgradesList", "Max_UpgradesList"}) {
        auto hero = std::make_shared<Game::Gameplay::HeroData>();
        hero->Id = id;
        hero->CommonStats->Rank->SetValue(1);
        heroes->AddHeroData(hero);
    }
    Game::Meta::ShopRecommendationController controller(Catalogue());
    controller.SetHeroesController(heroes);

    std::size_t allocations = 0;
    std::size_t goods = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        // There is no warm-up, so whatever the first page allocates once is spread over the
        // average. The page is freed at the end of the pass, inside the timing.
        const auto page = controller.CreateRecommendationPage();
        allocations += AllocationCounter::Total() - before;
        goods += page.GetItems().size();
    }
    const double pages = static_cast<double>(state.iterations());
    state.counters["allocations_per_page"] = static_cast<double>(allocations) / pages;
    // Shows how full the pages were, since a cheap page could also be an empty one.
    state.counters["goods_per_page"] = static_cast<double>(goods) / pages;
    Engine::Runtime::Reset();
}
BENCHMARK(RecommendationPage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
