/*
 * Shows one location module between a module that can come before it and one that can come after,
 * and lets interface calls step through all three choices. ShowModuleToCheck rebuilds both
 * candidate lists from the connection rules and then places the neighbours against the checked
 * module, so the neighbour steps depend on its having run. Beside it stand small scene components:
 * a chain whose started modules share one static spawn position, a random material choice and a
 * world time request. Static objects at the end register the types and bind the call names.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/SceneLoader.h"
#include "Game/Gameplay/RegularMissions/ModuleConnectionChecker.h"
#include "Game/Gameplay/RegularMissions/ModuleController.h"
#include "Game/Gameplay/RegularMissions/RandomMaterial.h"
#include "Game/Gameplay/RegularMissions/RegularMissionModule.h"
#include "Game/Gameplay/RegularMissions/t_GetTime.h"
#include "Modules/BaseUI/Wired.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Game::Gameplay {

using Modules::BaseUI::AliveOrNull;

// ---------------------------------------------------------------- connection checker

bool ModuleConnectionChecker::CanPrecede(const RegularMissionModuleConfig& p, const RegularMissionModuleConfig& m) {
    // The edges are compared before the types, so a pair whose types could connect is still
    // refused when p's right edge differs from m's left edge.
    if (p.GetNextModuleVisualType() != m.GetModuleVisualType()) return false;
    switch (m.ModuleType) {
    case Gameplay::ModuleType::Mission:
        // A composite mission continues in another mission module, while a merge leads into a
        // mission only when it is not composite.
        return (p.ModuleType == Gameplay::ModuleType::Mission && p.IsCompositeModule) ||
               (p.ModuleType == Gameplay::ModuleType::Merge && !p.IsCompositeModule);
    case Gameplay::ModuleType::Merge:
        return (p.ModuleType == Gameplay::ModuleType::Merge && p.IsCompositeModule) ||
               (p.ModuleType == Gameplay::ModuleType::Mission && !p.IsCompositeModule) || p.ModuleType == Gameplay::ModuleType::Start;
    case Gameplay::ModuleType::End:
        return p.ModuleType == Gameplay::ModuleType::Merge;
    case Gameplay::ModuleType::Start:
        return false;
    }
    return false;
}

// Looks forward from m: a start leads to a merge, and a composite mission or merge to another
// module of its own type. With m a plain mission whose right edge is 1, n is accepted if it is a
// merge whose left edge is 1.
bool ModuleConnectionChecker::CanFollow(const RegularMissionModuleConfig& n, const RegularMissionModuleConfig& m) {
    if (n.GetModuleVisualType() != m.GetNextModuleVisualType()) return false;
    switch (m.ModuleType) {
    case Gameplay::ModuleType::Start:
        return n.ModuleType == Gameplay::ModuleType::Merge;
    case Gameplay::ModuleType::Mission:
        return n.ModuleType == (m.IsCompositeModule ? Gameplay::ModuleType::Mission : Gameplay::ModuleType::Merge);
    case Gameplay::ModuleType::Merge:
        if (m.IsCompositeModule) return n.ModuleType == Gameplay::ModuleType::Merge;
        // Both types are accepted because no mission count is known here;
        // RegularMissionLocationSetter chooses between them by its count when it plans a chain.
        return n.ModuleType == Gameplay::ModuleType::Mission || n.ModuleType == Gameplay::ModuleType::End;
    case Gameplay::ModuleType::End:
        return false;
    }
    return false;
}

void ModuleConnectionChecker::Start() { ShowModuleToCheck(); }

// Gives null for a missing module, a module without a template or a failed instantiation. Callers
// can go on with that null, since RootOf and ExitOf accept it.
std::shared_ptr<Engine::GameObject> ModuleConnectionChecker::Spawn(const Module& module) {
    if (!module || !module->ModuleTemplate) return nullptr;
    auto instance = module->ModuleTemplate->Instantiate(Transform());
    if (!instance) return nullptr;
    // A shown module must not report to a generator.
    if (auto component = instance->GetComponentInChildren<RegularMissionModule>(true)) component->SetEnabled(false);
    return instance;
}

// A null result means there is no instance, no module component in it or no root set on it; the
// placing code then leaves the position alone.
static std::shared_ptr<Engine::Transform> RootOf(const std::shared_ptr<Engine::GameObject>& instance) {
    auto module = instance ? instance->GetComponentInChildren<RegularMissionModule>(true) : nullptr;
    return module ? module->Module() : nullptr;
}

static std::shared_ptr<Engine::Transform> ExitOf(const std::shared_ptr<Engine::GameObject>& instance) {
    auto module = instance ? instance->GetComponentInChildren<RegularMissionModule>(true) : nullptr;
    return module ? module->NextModuleSpawnPosition() : nullptr;
}

// Rebuilds the whole view from the configuration. Without a configuration, or with an empty module
// list, the old instances are removed and nothing takes their place.
void ModuleConnectionChecker::ShowModuleToCheck() {
    if (Engine::IsAlive(_moduleToCheck)) Engine::DestroyImmediate(_moduleToCheck);
    _moduleToCheck.reset();
    _previousModules_List.clear();
    _nextModules_List.clear();
    // Both positions return to 0 because they point into lists that are about to be rebuilt for
    // another module.
    _previousModuleIndex = _nextModuleIndex = 0;
    _previousModulesCount = _nextModulesCount = 0;
    const int count = _locationConfig ? static_cast<int>(_locationConfig->Modules.size()) : 0;
    if (count > 0) {
        // The step methods let the index run past either end, to count or to -1, and rely on this
        // Wrap to bring it back before it is used as a subscript.
        _moduleToCheckIndex = Wrap(_moduleToCheckIndex, count);
        const Module& checked = _locationConfig->Modules[static_cast<std::size_t>(_moduleToCheckIndex)];
        _moduleToCheck = Spawn(checked);
        if (_moduleToCheck) {
            _currentModuleName = _moduleToCheck->Name();
            // The checked module has to be moved before the neighbours are shown, because they are
            // placed from its root and exit positions.
            if (auto root = RootOf(_moduleToCheck)) root->SetPosition(Transform()->Position());
        }
        // The checked module is itself among the candidates, so one that can connect to itself,
        // such as a composite merge with equal edges, appears in both of its lists.
        for (const Module& candidate : _locationConfig->Modules) {
            if (!candidate || !checked) continue;
            if (CanPrecede(*candidate, *checked)) _previousModules_List.push_back(candidate);
            if (CanFollow(*candidate, *checked)) _nextModules_List.push_back(candidate);
        }
        _previousModulesCount = static_cast<int>(_previousModules_List.size());
        _nextModulesCount = static_cast<int>(_nextModules_List.size());
    }
    // Called even with empty lists, since these two methods also remove the neighbours left from
    // the module shown before.
    ShowPreviousModule();
    ShowNextModule();
}

void ModuleConnectionChecker::ShowPreviousModule() {
    if (Engine::IsAlive(_previousModule)) Engine::DestroyImmediate(_previousModule);
    _previousModule.reset();
    if (_previousModules_List.empty()) return;
    _previousModule = Spawn(_previousModules_List[static_cast<std::size_t>(Wrap(_previousModuleIndex, _previousModulesCount))]);
    auto checkedRoot = RootOf(_moduleToCheck);
    auto root = RootOf(_previousModule);
    auto exit = ExitOf(_previousModule);
    // Moves the root so that the exit lands on the checked root. With the root at x 2, its exit at
    // 12 and the checked root at 50, the root goes to 50 + (2 - 12) = 40 and the exit, 10 further
    // on, to 50.
    if (checkedRoot && root && exit) root->SetPosition(checkedRoot->Position() + (root->Position() - exit->Position()));
}

void ModuleConnectionChecker::ShowNextModule() {
    if (Engine::IsAlive(_nextModule)) Engine::DestroyImmediate(_nextModule);
    _nextModule.reset();
    if (_nextModules_List.empty()) return;
    _nextModule = Spawn(_nextModules_List[static_cast<std::size_t>(Wrap(_nextModuleIndex, _nextModulesCount))]);
    auto checkedExit = ExitOf(_moduleToCheck);
    auto root = RootOf(_nextModule);
    // No offset is needed in this direction: a following module starts with its root exactly at
    // the exit of the one before.
    if (checkedExit && root) root->SetPosition(checkedExit->Position());
}

void ModuleConnectionChecker::NextModuleToCheck() {
    ++_moduleToCheckIndex;
    ShowModuleToCheck();
}

void ModuleConnectionChecker::PreviousModuleToCheck() {
    --_moduleToCheckIndex;
    ShowModuleToCheck();
}

// Replaces the neighbour alone. The lists and the checked module stay as the last
// ShowModuleToCheck left them, and the new index is stored already wrapped.
void ModuleConnectionChecker::NextPreviousModule() {
    _previousModuleIndex = Wrap(_previousModuleIndex + 1, _previousModulesCount);
    ShowPreviousModule();
}

void ModuleConnectionChecker::PreviousPreviousModule() {
    _previousModuleIndex = Wrap(_previousModuleIndex - 1, _previousModulesCount);
    ShowPreviousModule();
}

void ModuleConnectionChecker::NextNextModule() {
    _nextModuleIndex = Wrap(_nextModuleIndex + 1, _nextModulesCount);
    ShowNextModule();
}

void ModuleConnectionChecker::PreviousNextModule() {
    _nextModuleIndex = Wrap(_nextModuleIndex - 1, _nextModulesCount);
    ShowNextModule();
}

void ModuleConnectionChecker::Register(Engine::TypeBuilder<ModuleConnectionChecker> type) {
    type.Field("locationConfig", &ModuleConnectionChecker::_locationConfig)
        .Field("moduleToCheckIndex", &ModuleConnectionChecker::_moduleToCheckIndex);
}

// ---------------------------------------------------------------- plain chain, decoration, hook

void ModuleController::Start() {
    // The static position is shared by the started modules, so their order of starting is their
    // order in the chain.
    Transform()->SetPosition(s_moduleSpawnPosition);
    // The exit is read after the move, so that a point which moves with the module gives its new
    // place. Without a live exit the shared position stays, and the next module starts at the same
    // spot.
    if (auto next = AliveOrNull(_nextModuleSpawnPosition)) s_moduleSpawnPosition = next->Position();
}

void ModuleController::SpawnNextModule() {
    if (_scenes.empty()) return;
    // The index is used unchecked below, so the draw relies on Range leaving out its upper bound;
    // the test above keeps the range from being empty.
    const int index = Engine::Random::Range(0, static_cast<int>(_scenes.size()));
    App::SceneLoader::LoadScene(_scenes[static_cast<std::size_t>(index)], Engine::LoadSceneMode::Additive);
}

void ModuleController::Register(Engine::TypeBuilder<ModuleController> type) {
    type.Field("nextModuleSpawnPosition", &ModuleController::_nextModuleSpawnPosition).Field("scenes", &ModuleController::_scenes);
}

// Draws once, at the start. A renderer that is gone or an empty material list leaves the current
// material as it is.
void RandomMaterial::Start() {
    auto renderer = AliveOrNull(_renderer);
    if (!renderer || _materials.empty()) return;
    renderer->SetMaterial(_materials[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_materials.size())))]);
}

void RandomMaterial::Register(Engine::TypeBuilder<RandomMaterial> type) {
    type.Field("renderer", &RandomMaterial::_renderer).Field("materials", &RandomMaterial::_materials);
}

// Passes the request on and returns nothing to the caller; without a live time service the call
// has no effect.
void t_GetTime::GetWorldtime() {
    if (auto service = Modules::SaveSystem::TimeService::Instance()) service->GetWorldTime_Request();
}

namespace {
// These objects do their work in their constructors, during static initialization, so nothing has
// to call them.
const Engine::TypeRegistration<ModuleConnectionChecker> s_checker{"Game::Gameplay::ModuleConnectionChecker"};
const Engine::TypeRegistration<ModuleController> s_controller{"Game::Gameplay::ModuleController"};
const Engine::TypeRegistration<RandomMaterial> s_material{"Game::Gameplay::RandomMaterial"};
const Engine::TypeRegistration<t_GetTime> s_time{"Game::Gameplay::t_GetTime"};
// The comma operator runs the Add calls from left to right and the closing true becomes the value,
// so one static bool is enough to make all the bindings.
const bool s_calls = (Engine::UI::UICalls::Add<&ModuleController::SpawnNextModule>("SpawnNextModule"),
                      Engine::UI::UICalls::Add<&t_GetTime::GetWorldtime>("GetWorldtime"),
                      Engine::UI::UICalls::Add<&ModuleConnectionChecker::NextModuleToCheck>("NextModuleToCheck"),
                      Engine::UI::UICalls::Add<&ModuleConnectionChecker::PreviousModuleToCheck>("PreviousModuleToCheck"),
                      Engine::UI::UICalls::Add<&ModuleConnectionChecker::NextPreviousModule>("NextPreviousModule"),
                      Engine::UI::UICalls::Add<&ModuleConnectionChecker::PreviousPreviousModule>("PreviousPreviousModule"),
                      Engine::UI::UICalls::Add<&ModuleConnectionChecker::NextNextModule>("NextNextModule"),
                      Engine::UI::UICalls::Add<&ModuleConnectionChecker::PreviousNextModule>("PreviousNextModule"), true);
} // namespace

} // namespace Game::Gameplay
