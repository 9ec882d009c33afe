// The infirmary's catch-up for a game closed for 48 hours: four slots and ten injured heroes in
// the queue, healed one after another as slots free up. The pass takes one step per completion,
// so its cost follows the ten completions, not the 172,800 seconds.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/Log.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuildingModel.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Plugins/Corvel/Elements/Values/Const.h"

namespace {

using namespace Game::Meta;

constexpr int SLOTS = 4;
constexpr int HEROES = 10;
constexpr float SECONDS = 48.0f * 3600.0f;

std::shared_ptr<Game::Gameplay::HeroData> Hero(int index) {
    using namespace Game::Meta::HeroUpgrades;
    auto hero = std::make_shared<Game::Gameplay::HeroData>();
    hero->Id = "Hero" + std::to_string(index);
    hero->CommonStats->Rank->SetValue(1);
    auto stat = std::make_shared<HeroStat>(HeroUpgradeId::MaxHealth, 0, ReactiveStatActionType::Sum);
    stat->Stat()->Append(std::make_shared<Corvel::Elements::Const<float>>(1000.0f), ReactiveStatActionType::Sum);
    hero->CommonStats->Stats.push_back(stat);
    return hero;
}

void OfflinePassTime(benchmark::State& state) {
    // Every completion logs; keep the console out of the figure.
    auto capture = std::make_shared<Engine::LogCapture>();
    Engine::Log::AddSink(capture);
    std::vector<std::shared_ptr<Game::Gameplay::HeroData>> heroes;
    for (int i = 0; i < HEROES; ++i) heroes.push_back(Hero(i));
    int completions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HospitalBuildingModel model;
        model.SetHealPerMinute(30.0f);
        for (int i = 0; i < SLOTS; ++i) model.CreatSlot(1, 1);
        for (int i = 0; i < HEROES; ++i) {
            heroes[static_cast<std::size_t>(i)]->CommonStats->HitPoints->SetValue(static_cast<float>(50 * i));
            model.AddToQueue(heroes[static_cast<std::size_t>(i)]);
        }
        model.MoveHeroesToSlots();
        completions = 0;
        model.OnSlotFullHeal.Subscribe([&](HeroSlotPtr) { ++completions; });
        capture->Clear();
        state.ResumeTiming();
        model.PassTime(SECONDS);
        benchmark::DoNotOptimize(completions);
    }
    state.counters["completions"] = completions;
    Engine::Log::RemoveSink(capture);
    if (completions != HEROES) state.SkipWithError("not every hero was healed");
}

} // namespace

BENCHMARK(OfflinePassTime)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
