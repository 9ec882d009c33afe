// A hero switch mounts the new hero's four installed details on its gun: the applier's setup of
// the weapon (each detail instantiated from its template, given the hero's stat values and
// installed through the weapon's setup action), beside the raw instantiation of the same four
// templates. Then one refresh of the armory's stat panel over a gun with those details.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesData.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryWeaponView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/GunDetailsApplier.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/AllocationCounter.h"
#include "Support/ArmoryData.h"

namespace {

using namespace Game::Meta;
using TestSupport::AllocationCounter;
using ArmoryTesting::Stat;
using Corvel::Objects::WeaponAPI;
using Game::Gameplay::GunDetailType;

// The constructor of Scene makes one config, one installed detail and one template per entry, so
// the check for four details depends on this list's length.
const GunDetailType SLOTS[] = {GunDetailType::Barrel, GunDetailType::Handle, GunDetailType::Magazine, GunDetailType::Device};

// A gameplay context with four detail configs, one hero installing them and a gun.
struct Scene {
    // The order matters: CreateDetailData and SetupGun are not handed the configs, so the context
    // receives the config service before the details are created, and the hero's controller before
    // any gun is set up.
    Scene() {
        Engine::Runtime::Reset();
        auto context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        auto holder = std::make_shared<Game::Gameplay::GameConfigService>();
        holder->GunDetailsConfigService = std::make_shared<GunDetailsConfigService>();
        hero = std::make_shared<Game::Gameplay::HeroData>();
        hero->Id = "Roman";
        for (GunDetailType slot : SLOTS) {
            auto config = std::make_shared<DetailConfig>();
            // The id is built from the slot's number. It ties together the config's entry in the
            // service and the hero's installed detail, so both must use the same text.
            config->Id = "Detail" + std::to_string(static_cast<int>(slot));
            config->DetailType = slot;
            config->DetailPrefab = ArmoryTesting::DetailPrefab(slot);
            // Three conditions, as many as the values 10, 20 and 30 that each stat below lists.
            config->DetailUpgradeTable.UpgradeConditions.resize(3);
            config->DetailUpgradeConfigs = {Stat(20, {10, 20, 30}, ReactiveStatActionType::Sum, Corvel::Objects::CoreAPI::DamageStat),
                                            Stat(207, {10, 20, 30}, ReactiveStatActionType::Sum, WeaponAPI::BalanceStat)};
            holder->GunDetailsConfigService->DetailsConfigs[config->Id] = config;
            hero->WeaponData->AddInstalledDetail(slot, config->Id);
            prefabs.push_back(config->DetailPrefab);
        }
        Corvel::Contexts::GameContextAPI::AddGameConfigService(*context, holder);
        Game::Gameplay::HeroesData roster;
        roster.Data.push_back(hero);
        GunDetailsApplier::CreateDetailData(roster);
        // Runs after CreateDetailData, since it goes through the details the hero holds by then.
        for (const auto& [id, detail] : hero->WeaponData->AllDetails) detail->SetLevel(2);
        auto heroes = Engine::GameObject::Create("Heroes")->AddComponent<Game::Gameplay::HeroesController>();
        heroes->AddHeroData(hero);
        Corvel::Contexts::HeroesContextAPI::AddHeroesController(*context, heroes);

        auto gunObject = Engine::GameObject::Create("Gun");
        gun = gunObject->AddComponent<Corvel::Entities::SceneEntity>();
        Corvel::Objects::CoreAPI::AddTransform(*gun, gunObject->Transform());
        // The gun is prepared to hold details before Init; UpdateWeaponStats keeps the same order
        // for the view's preview weapon.
        ArmoryTesting::HoldDetails(*gun);
        gun->Init();
        Engine::Runtime::Step(0.02f);
    }
    // The body of a destructor runs before the members are released, so the hero, the gun and the
    // templates are still held while the runtime resets.
    ~Scene() { Engine::Runtime::Reset(); }

    std::shared_ptr<Game::Gameplay::HeroData> hero;
    std::shared_ptr<Corvel::Entities::SceneEntity> gun;
    // The templates in slot order, the same objects the configs point to, so that both mounting
    // benchmarks instantiate identical details.
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> prefabs;
};

// The first iteration mounts onto a bare gun; each later one replaces the details of the iteration
// before.
void HeroSwitchMountsFourDetails(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        GunDetailsApplier::SetupGun(*scene.hero->WeaponData, scene.gun);
        // The clock stops for the frame step, which is needed between iterations but is not part
        // of a switch.
        state.PauseTiming();
        Engine::Runtime::Step(0.02f); // the replaced details are destroyed at the frame's end
        state.ResumeTiming();
    }
    // Looked at once, after the loop. A setup that mounted too little would look fast, so any
    // other count marks the run as failed.
    if (WeaponAPI::GetGunDetails(*scene.gun)->size() != 4) state.SkipWithError("the gun does not hold four details");
}

// The baseline for HeroSwitchMountsFourDetails: the difference between the two times is roughly
// what the applier adds to plain instantiation.
void RawInstantiateFourDetails(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (const auto& prefab : scene.prefabs) {
            auto object = prefab->Instantiate();
            // Keeps the optimiser from treating the new object as unused.
            benchmark::DoNotOptimize(object.get());
            // This call is timed along with the instantiation; the frame step that follows the
            // four templates is not.
            Engine::Destroy(object);
        }
        state.PauseTiming();
        Engine::Runtime::Step(0.02f);
        state.ResumeTiming();
    }
}

void UpdateWeaponStats(benchmark::State& state) {
    Scene scene;
    // Loads a text for a single key, with two placeholders for values. The other keys the panel
    // asks for stay missing, hence the captured warnings below.
    Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {"UI.Armory_DPS": {"English": "{0} / {1}"}}})", "bench");
    auto capture = std::make_shared<Engine::LogCapture>(); // missing texts warn once each
    Engine::Log::AddSink(capture);
    Engine::ObjectTemplate viewTemplate;
    viewTemplate.SetRoot(Engine::Json::parse(ArmoryTesting::WEAPON_VIEW));
    auto view = viewTemplate.Instantiate()->GetComponent<ArmoryWeaponView>();
    // The view brings its own weapon, so the details go onto that one and scene.gun stays bare
    // here.
    auto preview = view->PreviewWeapon();
    ArmoryTesting::HoldDetails(*preview);
    preview->Init();
    GunDetailsApplier::SetupGun(*scene.hero->WeaponData, preview);
    // Done before the loop, so the cost of the first refresh is in neither the time nor the
    // allocation count.
    view->UpdateWeaponStats(); // the rows' pool fills once
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        view->UpdateWeaponStats();
        allocations += AllocationCounter::Total() - before;
    }
    // An average over the run: 30 allocations in 10 iterations show as 3. It is only reported; a
    // count above zero does not fail the benchmark.
    state.counters["allocations/refresh"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // Pairs with AddSink, so that benchmarks run later in this process do not write into this
    // capture.
    Engine::Log::RemoveSink(capture);
}

} // namespace

// All three report in microseconds, which lets the first two be compared directly.
BENCHMARK(HeroSwitchMountsFourDetails)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawInstantiateFourDetails)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpdateWeaponStats)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
