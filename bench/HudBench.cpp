// The battle HUD's frame with every widget of the authored template present (sticks, canvases,
// bars, the magazine counter, the ability button, the fire-mode button, the squad strip and the
// pause view), the presenter following a hero whose hit points change once per frame. Beside it:
// the same frame with no HUD, and the health text written directly. Reports the allocations of the
// measured frames, which must be none.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/Player/UI/HudViewPresenter.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/AllocationCounter.h"

using TestSupport::AllocationCounter;
using Corvel::Contexts::GameContextAPI;

namespace {

using EntityVariable = Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>;

// The checkout's assets, found from this file's place in it.
std::string AssetsFolder() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string(); }

// The id doubles as the key under which BuildScene stores the hero's prefab config, so the two
// strings must stay equal. The weapon is an entity of its own with the two magazine counts, and
// the hero holds it through a variable.
std::shared_ptr<Corvel::Entities::Entity> Hero()
{
    using namespace Corvel::Objects;
    auto hero = std::make_shared<Corvel::Entities::Entity>();
    CoreAPI::AddID(*hero, std::make_shared<Corvel::Elements::ReactiveVariable<std::string>>("Roman_UpgradesList"));
    LifeAPI::AddHitPoints(*hero, std::make_shared<Corvel::Elements::ReactiveVariable<float>>(100.0f));
    LifeAPI::AddMaxHitPoints(*hero, std::make_shared<Corvel::Elements::ReactiveVariable<float>>(100.0f));
    AbilitiyAPI::AddAbilityReloadTimer(*hero, std::make_shared<Corvel::Elements::Timer>(5.0f, false));
    auto weapon = std::make_shared<Corvel::Entities::Entity>();
    WeaponAPI::AddPatronMagazineCount(*weapon, std::make_shared<Corvel::Elements::ReactiveVariable<int>>(30));
    WeaponAPI::AddMaxPatronMagazineCount(*weapon, std::make_shared<Corvel::Elements::ReactiveVariable<int>>(30));
    WeaponAPI::AddWeapon(*hero, std::make_shared<EntityVariable>(weapon));
    return hero;
}

// The gameplay context with the HUD of the template and a player.
struct Scene {
    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<EntityVariable> player = std::make_shared<EntityVariable>();
    std::shared_ptr<Game::Gameplay::HudView> hud;
};

// Returns false only when the HUD was asked for and the template did not load, did not instantiate
// or has no HudView on its root; without the HUD the result is true. The context and player are
// set up before the HUD in either case, so both frame benchmarks start from the same base.
bool BuildScene(Scene& scene, bool withHud)
{
    auto contextObject = Engine::GameObject::Create("GameContext");
    // The object goes inactive before the component is added, and the set-up calls below are then
    // made by hand, in this order.
    contextObject->SetActive(false);
    scene.context = contextObject->AddComponent<Game::Core::Player::GameContext>();
    scene.context->SetControlState(false);
    scene.context->Install();
    scene.context->DebugInitialize();
    auto configs = std::make_shared<Game::Gameplay::GameConfigService>();
    configs->HeroPrefabConfigs = std::make_shared<Game::Gameplay::HeroPrefabConfigs>();
    configs->HeroPrefabConfigs->HeroConfigs()["Roman_UpgradesList"] = std::make_shared<Game::Gameplay::HeroPrefabConfig>();
    GameContextAPI::AddGameConfigService(*scene.context, configs);
    GameContextAPI::AddPlayer(*scene.context, scene.player);
    scene.player->SetValue(Hero());
    if (!withHud) return true;
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(AssetsFolder()));
    auto authored = assets.Load<Engine::ObjectTemplate>("Templates/UI/BattleHud.json");
    // A failed load passes down as null through root and scene.hud, so the single test below
    // covers every step.
    auto root = authored ? authored->Instantiate() : nullptr;
    scene.hud = root ? root->GetComponent<Game::Gameplay::HudView>() : nullptr;
    if (!scene.hud) return false;
    GameContextAPI::AddHudView(*scene.context, scene.hud);
    return true;
}

// Drops by 0.7 while above 30, then jumps back to 99.3: 100, 99.3, 98.6 and so on down to about
// 30, a cycle of about 100 values. The result always differs from the argument over that range, so
// no frame writes the value already there.
float NextHitPoints(float hp) { return hp > 30.0f ? hp - 0.7f : 99.3f; }

void HudFrameWithOneHitPointChange(benchmark::State& state)
{
    Engine::Runtime::Reset();
    Engine::Time::SetFixedDeltaTime(0.02f);
    Scene scene;
    if (!BuildScene(scene, true)) {
        state.SkipWithError("the battle HUD template did not load");
        // SkipWithError only marks the run as failed and does not leave the function; without the
        // return, the code below would use a null HUD.
        return;
    }
    Game::Gameplay::HudViewPresenter presenter;
    presenter.OnStartGame();
    // Looked up once, so that the frames measure the change and its effects and not the keyed
    // read.
    auto hp = Corvel::Objects::LifeAPI::GetHitPoints(*scene.player->Value());
    float value = 100.0f;
    auto frame = [&] {
        value = NextHitPoints(value);
        hp->SetValue(value);
        Engine::Runtime::Step(0.02f);
    };
    // 200 frames run through the whole cycle of hit points, so every text the loop will show has
    // been set once before counting starts.
    for (int i = 0; i < 200; ++i) frame(); // the sticks' fades end, the buffers reach their size
    // With a dead counter the totals would stay at zero and the check for no allocations would
    // pass without proving anything. After this error the loop below runs no iterations.
    if (AllocationCounter::Total() == 0) state.SkipWithError("the allocation counter is not installed");

    std::size_t steadyAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Total();
        frame();
        // Adds up only what each frame allocates, which leaves out the benchmark library's own
        // work between frames.
        steadyAllocations += AllocationCounter::Total() - before;
    }
    // Gathered after the loop, because building the list of components would add to the time and
    // the count.
    state.counters["components"] = static_cast<double>(scene.hud->GameObject()->GetComponentsInChildren<Engine::Component>(true).size());
    state.counters["steady_allocations"] = static_cast<double>(steadyAllocations);
    // The counter is a total over all iterations, so a single allocation anywhere in the run fails
    // the benchmark.
    if (steadyAllocations != 0) state.SkipWithError("steady-state HUD frames allocated");
    // The presenter finishes while the context, HUD and hero still exist; the reset comes after.
    presenter.OnFinishGame();
    Engine::Runtime::Reset();
}

// The baseline to subtract from the HUD frame: the same context and player, but no HUD, no
// presenter and no change of hit points. BuildScene cannot fail without the HUD, so its result is
// not read.
void FrameWithoutHud(benchmark::State& state)
{
    Engine::Runtime::Reset();
    Scene scene;
    BuildScene(scene, false);
    for (int i = 0; i < 200; ++i) Engine::Runtime::Step(0.02f);
    for (auto _ : state) Engine::Runtime::Step(0.02f);
    Engine::Runtime::Reset();
}

// The health text's own work: format and set, as the presenter does per change.
void HealthTextDirectly(benchmark::State& state)
{
    Engine::Runtime::Reset();
    auto text = Engine::GameObject::Create("Text")->AddComponent<Engine::UI::Text>();
    float value = 100.0f;
    for (auto _ : state) {
        value = NextHitPoints(value);
        // No precision is given, so fmt writes the shortest digits that read back as the same
        // float. Rounding in the repeated subtraction makes some texts longer: the first is 99.3,
        // the second 98.600006.
        text->SetText(fmt::format("{0}/{1}", value, 100.0f));
        benchmark::DoNotOptimize(text->GetText().data());
    }
    Engine::Runtime::Reset();
}

} // namespace

BENCHMARK(HudFrameWithOneHitPointChange);
BENCHMARK(FrameWithoutHud);
BENCHMARK(HealthTextDirectly);

BENCHMARK_MAIN();
