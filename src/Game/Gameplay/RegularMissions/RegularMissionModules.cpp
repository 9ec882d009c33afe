/*
 * Builds a mission location at run time out of additive module scenes, one after another. The
 * generator plans the whole chain first, prepares loot and background from its totals, then loads
 * the first scene; from there control passes back and forth, since a module's Start reports to the
 * generator, which places it, remembers its exit and loads the next scene. The chain pauses at a
 * module that does not ask for a follower, until a door's Activate resumes it, and stops at the
 * end of the plan or on a failed load. The generator's module index and next position carry the
 * state between these calls.
 */
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Tasks/NextFrame.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/SceneLoader.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Player/CameraSystem/SmoothCameraController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/RegularMissions/LightProbesAnchorsManager.h"
#include "Game/Gameplay/RegularMissions/RegularMissionBackgroundGenerator.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationGenerator.h"
#include "Game/Gameplay/RegularMissions/RegularMissionModule.h"
#include "Game/Gameplay/RegularMissions/RegularMissionNextModuleDoor.h"
#include "Game/Gameplay/RegularMissions/RegularMissionTeleportOnNewModule.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::CoreAPI;
using Modules::BaseUI::AliveOrNull;

// ---------------------------------------------------------------- generator

void RegularMissionLocationGenerator::StartGeneration() {
    _generatedLocation = std::make_shared<RegularMissionLocationSetter>(
        _locationConfig, _locationConfig ? _locationConfig->MissionModulesCount : 0);
    // A plan that fails half-way would leave the mission without modules.
    _generationError = _generatedLocation->FindMissingModules();
    // Nothing else has been set up at this point: with a planning error there is no loot manager,
    // no background and no module, only the stored error text.
    if (!_generationError.empty()) return;
    if (_generatedLocation->GeneratedModules.empty()) _generatedLocation->GenerateLocation();

    // The loot has to be ready before the first scene loads, because modules take their share from
    // this manager in their own Start. Its size is the container total of the planned chain.
    _lootManager = std::make_shared<RegularMissionLootManager>(_generatedLocation->InventoriesCount);
    if (_lootConfig) _lootManager->GenerateLootForLocation(*_lootConfig);
    if (_premiumCurrencyItem) _lootManager->AddLootForLocation(Meta::Loot(_premiumCurrencyItem, PREMIUM_CURRENCY_COUNT));

    if (auto background = AliveOrNull(_backgroundGenerator)) background->StartGeneration(_generatedLocation->LocationLength);

    const float bottom = _generatedLocation->BottomOfLocation;
    // The bottom is zero or negative, so subtracting it lifts the chain. With a bottom of -6 the
    // first entrance lies at 6 + FIRST_MODULE_HEIGHT, which puts the chain's lowest point at
    // exactly FIRST_MODULE_HEIGHT.
    _nextModulePosition = Engine::Vector3(0.0f, -bottom + FIRST_MODULE_HEIGHT, 0.0f);
    if (auto spawn = AliveOrNull(_playerSpawnPosition)) {
        // Only the height changes, by the same lift as the first module, so the spawn point keeps
        // its x and z and its height relative to the entrance does not depend on the plan.
        Engine::Vector3 position = spawn->Position();
        position.y = -bottom + SPAWN_POINT_HEIGHT;
        spawn->SetPosition(position);
    }
    GenerateNextModule();
}

// Moves the index one module on and requests its scene. It returns before the module is placed;
// the rest happens in NewModuleSpawned once the scene's module starts.
void RegularMissionLocationGenerator::GenerateNextModule() {
    _generationInProgress = true;
    const int count = _generatedLocation ? static_cast<int>(_generatedLocation->GeneratedModules.size()) : 0;
    // The module being left is recorded here, before the index moves. The newest module is
    // therefore never in _loadedScenes, and a module that clears its predecessors does not unload
    // itself. A negative index means that there is nothing to record yet.
    if (_currentModule >= 0 && _currentModule < count) {
        const auto& finished = _generatedLocation->GeneratedModules[static_cast<std::size_t>(_currentModule)];
        _loadedScenes.push_back(finished ? finished->SceneField.SceneName() : std::string());
    }
    _currentModule += 1;
    // With 5 modules, the call made after index 4 records that last scene, moves the index to 5
    // and ends here.
    if (_currentModule >= count) {
        StopGeneration();
        return;
    }
    const auto& module = _generatedLocation->GeneratedModules[static_cast<std::size_t>(_currentModule)];
    const std::string sceneName = module ? module->SceneField.SceneName() : std::string();
    P::Log("Load module: " + sceneName);
    // The chain goes on only from a module's start, so a scene that does not load would leave the
    // loading task waiting for ever: it ends this stretch instead.
    auto operation = App::SceneLoader::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
    if (!operation) {
        OnModuleLoadFailed(sceneName);
        return;
    }
    // The callback holds the generator weakly, so a pending load neither keeps it alive nor calls
    // into one that is gone. A successful load needs no action here, since the module's Start
    // carries the chain on.
    std::weak_ptr<RegularMissionLocationGenerator> self = std::static_pointer_cast<RegularMissionLocationGenerator>(shared_from_this());
    operation->Then([self, sceneName](const std::shared_ptr<Engine::Scene>& scene) {
        auto generator = self.lock();
        if (!scene && Engine::IsAlive(generator)) generator->OnModuleLoadFailed(sceneName);
    });
}

void RegularMissionLocationGenerator::OnModuleLoadFailed(const std::string& sceneName) {
    P::LogError("Module scene " + sceneName + " is not loaded!");
    StopGeneration();
}

// Called from a module's Start. The root is moved before the exit is read, so that the stored
// position is the exit's place in the assembled chain and not the authored one. Without a root or
// an exit that step is skipped, and without an exit the previous position stays in force.
void RegularMissionLocationGenerator::NewModuleSpawned(RegularMissionModule& module,
                                                       const std::shared_ptr<RegularMissionModuleConfig>& config) {
    if (auto root = module.Module()) root->SetPosition(_nextModulePosition);
    if (config && config->ClearAllPreviousModules) ClearAllModules();
    if (auto exit = module.NextModuleSpawnPosition()) _nextModulePosition = exit->Position();
    const bool generateNext = config && config->GenerateNextModule;
    _generationInProgress = generateNext;
    const int count = _generatedLocation ? static_cast<int>(_generatedLocation->GeneratedModules.size()) : 0;
    // For the last module the index is still below the count, so a module that asks for a follower
    // goes through GenerateNextModule once more, which finds the end and stops. A missing config
    // counts as not asking.
    if (_currentModule < count && generateNext)
        GenerateNextModule();
    else
        StopGeneration();
}

// The list is emptied after unloading so that a later clear does not unload the same scenes again.
void RegularMissionLocationGenerator::ClearAllModules() {
    for (const std::string& scene : _loadedScenes) App::SceneLoader::UnloadScene(scene);
    _loadedScenes.clear();
}

// Shared end of a stretch, whether the chain waits for a door, is complete or failed to load. The
// navigation mesh is built here, once per stretch, instead of after each module.
void RegularMissionLocationGenerator::StopGeneration() {
    P::Log("Generator: stop generation!");
    _generationInProgress = false;
    PauseGeneration.Invoke();
    if (auto navMesh = AliveOrNull(_navMesh)) navMesh->BuildNavMesh();
}

void RegularMissionLocationGenerator::Register(Engine::TypeBuilder<RegularMissionLocationGenerator> type) {
    type.Field("locationConfig", &RegularMissionLocationGenerator::_locationConfig)
        .Field("lootConfig", &RegularMissionLocationGenerator::_lootConfig)
        .Field("premiumCurrencyItem", &RegularMissionLocationGenerator::_premiumCurrencyItem)
        .Field("backgroundGenerator", &RegularMissionLocationGenerator::_backgroundGenerator)
        .Field("navMesh", &RegularMissionLocationGenerator::_navMesh)
        .Field("playerSpawnPosition", &RegularMissionLocationGenerator::_playerSpawnPosition);
}

// ---------------------------------------------------------------- module

void RegularMissionModule::Start() {
    auto root = Module();
    // Taken before the report to the generator, which moves the root. The probe manager gets both
    // the authored and the placed position, while the volume's corner points are read after the
    // move.
    const Engine::Vector3 authored = root ? root->Position() : Engine::Vector3::Zero();
    if (auto generator = RegularMissionLocationGenerator::Instance()) generator->NewModuleSpawned(*this, _config);

    auto manager = LightProbesAnchorsManager::Instance();
    auto start = AliveOrNull(_lightVolume_StartPoint);
    auto end = AliveOrNull(_lightVolume_EndPoint);
    if (manager && root && start && end)
        manager->AddNewLightProbeGroupInfo(authored, root->Position(), start->Position(), end->Position());

    SetLoot();
    SetGameplayPreset();
}

namespace {
// The object a loot container is switched on and off through.
Engine::GameObject* ContainerParent(const Meta::SceneInventory& container) {
    // A container without a parent object is switched on and off itself.
    Engine::GameObject* parent = container.GameObject()->ParentObject();
    return parent ? parent : container.GameObject().get();
}
} // namespace

// First switches off surplus containers at random, then fills the ones left on. A module with no
// list at all is skipped silently, whereas a dead entry in a list is logged.
void RegularMissionModule::SetLoot() {
    if (!_inventories) return;
    const auto& containers = *_inventories;
    const int count = static_cast<int>(containers.size());
    // Each round switches off at most one container. With 5 containers and 2 to spawn there are 3
    // rounds; if a round starts at 4 and that one is already off, it tries 0, then 1, and so on.
    // Wrapping round means an active container is found if one is left, and the round ends after
    // count steps otherwise. When the list is no longer than the wanted number, no round runs.
    for (int off = 0; off < count - _inventoriesCountToSpawn; ++off) {
        const int start = Engine::Random::Range(0, count);
        for (int step = 0; step < count; ++step) {
            auto container = AliveOrNull(containers[static_cast<std::size_t>((start + step) % count)]);
            if (!container) continue;
            Engine::GameObject* parent = ContainerParent(*container);
            if (!parent->ActiveSelf()) continue;
            parent->SetActive(false);
            break;
        }
    }
    auto generator = RegularMissionLocationGenerator::Instance();
    for (const auto& entry : containers) {
        auto container = AliveOrNull(entry);
        if (!container) {
            P::LogError("Missing inventory in inventories list on module: " + GameObject()->Name());
            continue;
        }
        // Containers that are off or have an item list of their own are passed over before
        // GetNextInventoryLoot is called, so they use up no portion of the planned loot.
        if (!ContainerParent(*container)->ActiveSelf() || container->InventoryItemsList()) continue;
        if (!generator || !generator->LootManager()) continue;
        for (const auto& item : generator->LootManager()->GetNextInventoryLoot())
            if (item) container->Inventory()->AddItems(item, 1);
    }
}

void RegularMissionModule::SetGameplayPreset() {
    if (_gameplayPresets.empty()) {
        P::LogError("Module " + GameObject()->Name() + " don't have any gameplay presets!");
        return;
    }
    // The empty list was ruled out above, so the range holds at least index 0. The chosen preset
    // is created with the module's transform as its argument, after the module has been placed.
    const int index = Engine::Random::Range(0, static_cast<int>(_gameplayPresets.size()));
    const auto& preset = _gameplayPresets[static_cast<std::size_t>(index)];
    if (preset) preset->Instantiate(Module());
}

void RegularMissionModule::Register(Engine::TypeBuilder<RegularMissionModule> type) {
    type.Field("Config", &RegularMissionModule::_config)
        .Field("Module", &RegularMissionModule::_module)
        .Field("NextModuleSpawnPosition", &RegularMissionModule::_nextModuleSpawnPosition)
        .Field("bottomPoint", &RegularMissionModule::_bottomPoint)
        .Field("lightVolume_StartPoint", &RegularMissionModule::_lightVolume_StartPoint)
        .Field("lightVolume_EndPoint", &RegularMissionModule::_lightVolume_EndPoint)
        .Field("inventoriesCountToSpawn", &RegularMissionModule::_inventoriesCountToSpawn)
        .Field("inventories", &RegularMissionModule::_inventories)
        .Field("gameplayPresets", &RegularMissionModule::_gameplayPresets);
}

// ---------------------------------------------------------------- door, teleport, finish

void RegularMissionNextModuleDoor::Activate() {
    // Resumes the chain from the module that paused it: the generator records that module's scene
    // and loads the next at the exit it stored.
    if (auto generator = RegularMissionLocationGenerator::Instance()) generator->GenerateNextModule();
}

void RegularMissionTeleportOnNewModule::Start() { StartRoutine(Teleport()); }

// The point and the game context are looked up only after the two frames, as either may have gone
// by then, and the module may still have been at its authored position when this component
// started.
Engine::Routine RegularMissionTeleportOnNewModule::Teleport() {
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    P::Log("Teleport on new module.");
    auto point = AliveOrNull(_teleportPoint);
    auto context = Core::Player::GameContext::Instance();
    if (!point || !context) co_return;
    const Engine::Vector3 position = point->Position();
    if (auto player = GameContextAPI::GetPlayer(*context)) {
        if (auto hero = player->Value()) {
            auto controller = CoreAPI::GetCharacterController(*hero);
            // The controller is off while the transform is written, so it is not driving the hero
            // during the jump. A hero without a controller is just moved.
            if (controller) controller->SetEnabled(false);
            if (auto transform = CoreAPI::GetTransform(*hero)) transform->SetPosition(position);
            if (controller) controller->SetEnabled(true);
        }
    }
    // The camera is placed even when there is no hero. The offset is along the world axes and
    // ignores the point's rotation: a point at (10, 2, 5) puts it at (10, 3, 4).
    if (auto camera = GameContextAPI::GetPlayerCamera(*context))
        camera->TeleportCamera(Engine::Vector3(position.x, position.y + 1.0f, position.z - 1.0f));
}

void RegularMissionTeleportOnNewModule::Register(Engine::TypeBuilder<RegularMissionTeleportOnNewModule> type) {
    type.Field("teleportPoint", &RegularMissionTeleportOnNewModule::_teleportPoint);
}

namespace {
const Engine::TypeRegistration<RegularMissionLocationGenerator> s_generator{"Game::Gameplay::RegularMissionLocationGenerator"};
const Engine::TypeRegistration<RegularMissionModule> s_module{"Game::Gameplay::RegularMissionModule"};
const Engine::TypeRegistration<RegularMissionNextModuleDoor> s_door{"Game::Gameplay::RegularMissionNextModuleDoor"};
const Engine::TypeRegistration<RegularMissionTeleportOnNewModule> s_teleport{"Game::Gameplay::RegularMissionTeleportOnNewModule"};
// The comma expression runs Add for its effect during static initialisation and yields true, which
// gives the constant a value to hold.
const bool s_calls = (Engine::UI::UICalls::Add<&RegularMissionNextModuleDoor::Activate>("Activate"), true);
} // namespace

} // namespace Game::Gameplay
