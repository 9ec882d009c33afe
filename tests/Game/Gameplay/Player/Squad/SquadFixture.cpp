/*
 * Builds the scene the squad tests run in. SetUp clears shared static state and calls MakeScene,
 * which creates the services and publishes them through one context. A test may still swap hero
 * templates in the configs until Load starts the components and hands the records to the heroes
 * controller. Heroes spawned from those templates run HeroInstaller, which puts on the entity the
 * values that the tests and Kill later read back through the generated accessors.
 */
#include "SquadFixture.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"

namespace SquadTesting {

using namespace Corvel::Objects;
using Game::Gameplay::HeroData;

// Needs a child at index 0 for the visual; HeroTemplate supplies exactly one, so adding another
// child before it would change which transform is installed.
void HeroInstaller::Install(Corvel::Entities::IEntity& entity)
{
    auto transform = GameObject()->Transform();
    CoreAPI::AddTransform(entity, transform);
    auto visual = transform->GetChild(0);
    CoreAPI::AddVisualTransform(entity, visual);
    // When the flag is off the entity has no dead value at all, which differs from having one that
    // reads false.
    if (_withDeadFlag) LifeAPI::AddIsDead(entity, std::make_shared<Corvel::Elements::ReactiveBool>(false));
    LifeAPI::AddDeathAction(entity, std::make_shared<Corvel::Elements::Event<>>());
    LifeAPI::AddReviveAction(entity, std::make_shared<Corvel::Elements::Event<>>());
    // Current and maximum hit points are separate objects with the same starting value, so a test
    // can zero the first without touching the second.
    LifeAPI::AddHitPoints(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(_maxHitPoints));
    LifeAPI::AddMaxHitPoints(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(_maxHitPoints));
    AbilitiyAPI::AddAbilityReloadTimer(entity, std::make_shared<Corvel::Elements::Timer>(5.0f, false));
}

// The name has to match the "$type" string in HeroTemplate's JSON. Being static, the registration
// happens before a test parses a template.
static const Engine::TypeRegistration<HeroInstaller> s_heroInstaller{"SquadTesting::HeroInstaller"};

std::shared_ptr<Engine::ObjectTemplate> SquadTest::HeroTemplate(float maxHitPoints, bool withDeadFlag)
{
    auto root = Engine::Json::parse(R"({"name": "Hero",
        "components": [{"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "installer"}]},
                       {"$type": "SquadTesting::HeroInstaller", "$id": "installer"}],
        "children": [{"name": "Visual"}]})");
    // Index 1 is the installer's place in the components array above, so reordering that array
    // breaks these two writes. The keys are the field names given in Register.
    root["components"][1]["maxHitPoints"] = maxHitPoints;
    root["components"][1]["withDeadFlag"] = withDeadFlag;
    auto result = std::make_shared<Engine::ObjectTemplate>();
    result->SetRoot(root);
    return result;
}

void SquadTest::SetUp()
{
    EngineTest::SetUp();
    // The flag is static, so a revive in one test would otherwise carry over into the next.
    Game::Gameplay::Squad::s_IsRevive = false;
    MakeScene();
}

// Can be called again after another scene is loaded: it replaces every fixture member with new
// objects.
void SquadTest::MakeScene()
{
    player = std::make_shared<PlayerVariable>();
    configs = std::make_shared<Game::Gameplay::HeroPrefabConfigs>();
    // Each hero gets its own template object, so a test can replace one without affecting the
    // rest.
    for (const char* id : {Game::Gameplay::HeroesId::Roman, Game::Gameplay::HeroesId::Lisa, Game::Gameplay::HeroesId::Max,
                           Game::Gameplay::HeroesId::Felix}) {
        auto config = std::make_shared<Game::Gameplay::HeroPrefabConfig>();
        config->Hero = HeroTemplate();
        configs->HeroConfigs()[id] = config;
    }
    auto configService = std::make_shared<Game::Gameplay::GameConfigService>();
    configService->HeroPrefabConfigs = configs;

    context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    spawnPoint = Engine::GameObject::Create("SpawnPoint");
    // Away from the origin, so a hero placed here can be told from one left at zero.
    spawnPoint->Transform()->SetPosition({4.0f, 1.0f, 0.0f});
    auto services = Engine::GameObject::Create("Services");
    spawner = services->AddComponent<Game::Gameplay::PlayerSpawner>();
    heroes = services->AddComponent<Game::Gameplay::HeroesController>();
    squad = services->AddComponent<Game::Gameplay::Squad>();
    spawner->SetSpawnPoint(spawnPoint->Transform());
    spawner->SetSquad(squad);

    using Corvel::Contexts::GameContextAPI;
    context->AddValue(GameContextAPI::Player, player);
    GameContextAPI::AddGameConfigService(*context, configService);
    GameContextAPI::AddPlayerSpawner(*context, spawner);
    GameContextAPI::AddSquad(*context, squad);
    Corvel::Contexts::HeroesContextAPI::AddHeroesController(*context, heroes);
}

// A negative index means outside the squad: -1 gives InSquad false and SquadIndex -1, while 0
// gives true and 0.
std::shared_ptr<HeroData> SquadTest::Record(const std::string& id, int squadIndex, int rank)
{
    auto record = std::make_shared<HeroData>();
    record->Id = id;
    record->InSquad = squadIndex >= 0;
    record->SquadIndex = squadIndex;
    record->CommonStats->Rank->SetValue(rank);
    return record;
}

void SquadTest::Load(std::vector<std::shared_ptr<HeroData>> records)
{
    Step(); // the squad resolves its collaborators when it starts
    auto data = std::make_shared<Game::Gameplay::HeroesData>();
    data->Data = std::move(records);
    heroes->SetData(data);
}

// The flag is set before the event fires, so handlers of the death already see the hero as dead.
void SquadTest::Kill(const std::shared_ptr<Corvel::Entities::SceneEntity>& hero)
{
    LifeAPI::GetIsDead(*hero)->SetValue(true);
    LifeAPI::GetDeathAction(*hero)->Invoke();
}

} // namespace SquadTesting
