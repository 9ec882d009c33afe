/*
 * Plans the module chain of a regular mission from the location's configuration. Modules are first
 * sorted into pools by type and left edge; GenerateLocation then walks from a start module,
 * drawing each follower from the pool that matches the current right edge, until it draws an end
 * or reaches the step limit. Draws also add up the length, heights and inventory count of the
 * chain. FindMissingModules uses the same pools to try all possible paths without drawing, so a
 * caller can learn of a gap before GenerateLocation would throw on it.
 */
#include "Game/Gameplay/RegularMissions/RegularMissionLocationSetter.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/ReadContext.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

void RegularMissionModuleConfig::OnAfterDeserialize(const Engine::ReadContext& context) {
    // An empty path marks the object at the root of its file, which takes its name from the file:
    // "maps/Merge01.json" gives "Merge01". The name matters later, because used modules are
    // recognised by it.
    if (context.PathText().empty()) _name = std::filesystem::path(context.FileName()).stem().string();
}

void RegularMissionModuleConfig::Register(Engine::TypeBuilder<RegularMissionModuleConfig> type) {
    type.Field("ModuleType", &RegularMissionModuleConfig::ModuleType)
        .Field("SceneField", &RegularMissionModuleConfig::SceneField)
        .Field("ModuleTemplate", &RegularMissionModuleConfig::ModuleTemplate)
        .Field("IsBlockout", &RegularMissionModuleConfig::IsBlockout)
        .Field("EndHeight", &RegularMissionModuleConfig::EndHeight)
        .Field("Bottom", &RegularMissionModuleConfig::Bottom)
        .Field("Length", &RegularMissionModuleConfig::Length)
        .Field("IsCompositeModule", &RegularMissionModuleConfig::IsCompositeModule)
        .Field("GenerateNextModule", &RegularMissionModuleConfig::GenerateNextModule)
        .Field("ClearAllPreviousModules", &RegularMissionModuleConfig::ClearAllPreviousModules)
        .Field("InventoriesCount", &RegularMissionModuleConfig::InventoriesCount);
}

void Zuzuveve_RegularMissionModuleConfig::Register(Engine::TypeBuilder<Zuzuveve_RegularMissionModuleConfig> type) {
    // Base brings in the fields of the general module, so the two edge looks are all that is added
    // here.
    type.Base<RegularMissionModuleConfig>()
        .Field("ModuleVisualType", &Zuzuveve_RegularMissionModuleConfig::ModuleVisualType)
        .Field("NextModuleVisualType", &Zuzuveve_RegularMissionModuleConfig::NextModuleVisualType);
}

void RegularMissionLocationConfig::Register(Engine::TypeBuilder<RegularMissionLocationConfig> type) {
    type.Field("MissionModulesCount", &RegularMissionLocationConfig::MissionModulesCount)
        .Field("Modules", &RegularMissionLocationConfig::Modules);
}

namespace {
const Engine::TypeRegistration<RegularMissionModuleConfig> s_module{"Game::Gameplay::RegularMissionModuleConfig"};
const Engine::TypeRegistration<Zuzuveve_RegularMissionModuleConfig> s_zuzuveve{
    "Game::Gameplay::Zuzuveve_RegularMissionModuleConfig"};
const Engine::TypeRegistration<RegularMissionLocationConfig> s_location{"Game::Gameplay::RegularMissionLocationConfig"};
} // namespace

// Stores its arguments and plans nothing yet. A null configuration is accepted here;
// FindMissingModules reports it as text, while GenerateLocation throws.
RegularMissionLocationSetter::RegularMissionLocationSetter(std::shared_ptr<RegularMissionLocationConfig> config,
                                                           int missionsCount)
    : _regularMissionLocationConfig(std::move(config)), _missionsCount(missionsCount) {}

// Takes a chain that is already arranged and computes its totals. The given order counts, since
// heights build up from module to module; null entries add nothing.
RegularMissionLocationSetter::RegularMissionLocationSetter(const std::vector<Module>& modules) : GeneratedModules(modules) {
    for (const Module& module : GeneratedModules)
        if (module) Accumulate(*module);
}

// Searches the pool's entries in turn and gives null for an absent key. The pointer leads into the
// pool, so it should be used before the pool grows.
std::vector<RegularMissionLocationSetter::Module>* RegularMissionLocationSetter::Find(Pool& pool, int key) {
    for (auto& [look, modules] : pool)
        if (look == key) return &modules;
    return nullptr;
}

const std::vector<RegularMissionLocationSetter::Module>* RegularMissionLocationSetter::Find(const Pool& pool, int key) {
    for (const auto& [look, modules] : pool)
        if (look == key) return &modules;
    return nullptr;
}

// For lookups that must succeed: an absent edge look ends planning with an exception instead of a
// null.
const std::vector<RegularMissionLocationSetter::Module>& RegularMissionLocationSetter::At(const Pool& pool, int key) {
    for (const auto& [look, modules] : pool)
        if (look == key) return modules;
    throw Engine::KeyNotFoundException(fmt::format("The given key '{0}' was not present in the dictionary.", key));
}

void RegularMissionLocationSetter::SortModulesByTypeAndVisual() {
    // Both planning and the gap check call this, in either order; a second pass would add every
    // module twice and distort the draws.
    if (_isSorted) return;
    std::string text = "Location visual types:";
    if (!_regularMissionLocationConfig) throw Engine::NullReferenceException("The location has no configuration.");
    // Set after the configuration test, so a call that throws does not leave the empty pools
    // marked as sorted.
    _isSorted = true;
    for (const Module& module : _regularMissionLocationConfig->Modules) {
        if (!module) continue;
        const Gameplay::ModuleType type = module->ModuleType;
        const int key = module->GetModuleVisualType();
        Pool* pool = nullptr;
        const char* label = nullptr;
        switch (type) {
        case Gameplay::ModuleType::Start:
            // Start modules need no key, because nothing comes before them whose edge they would
            // have to match.
            _startModules.push_back(module);
            continue;
        case Gameplay::ModuleType::Mission:
            pool = &_missionModules;
            label = "\n -Mission ";
            break;
        case Gameplay::ModuleType::Merge:
            pool = &_mergeModules;
            label = "\n -Merge ";
            break;
        case Gameplay::ModuleType::End:
            pool = &_endModules;
            label = "\n -End ";
            break;
        }
        // A type value outside the enum matches no case above, and such a module is left out of
        // the pools.
        if (pool == nullptr) continue;
        if (std::vector<Module>* list = Find(*pool, key)) {
            list->push_back(module);
        } else {
            // An entry is created together with its first module, so a key that is present always
            // has at least one module to draw. The log names a look once, when it first appears.
            pool->push_back({key, {module}});
            text += label + std::to_string(key);
        }
    }
    P::Log(text);
}

// Draws a module, preferring names not used before in this location, and books it at once in the
// used list and the totals. Callers must therefore put the result into the chain, in the order of
// drawing.
RegularMissionLocationSetter::Module RegularMissionLocationSetter::GetRandomModule(const std::vector<Module>& modules) {
    const int count = static_cast<int>(modules.size());
    if (count == 0) throw Engine::ArgumentOutOfRangeException("Index was out of range: the module list is empty.");
    const int start = Engine::Random::Range(0, count);
    Module chosen;
    // Goes once around the list from a random start and stops at the first unused name. With three
    // modules and start 1, a used module 1 gives way to module 2, then to module 0.
    for (int step = 0; step < count && !chosen; ++step) {
        const Module& candidate = modules[static_cast<std::size_t>((start + step) % count)];
        // Names are compared, not objects, so two configurations with the same name count as one
        // module.
        const bool used = std::any_of(_usedModules.begin(), _usedModules.end(),
                                      [&](const Module& m) { return m->Name() == candidate->Name(); });
        if (!used) chosen = candidate;
    }
    // Every name in the list has been used, so a repeat is allowed and the random start decides
    // which; a chain can thus be longer than the set of modules.
    if (!chosen) chosen = modules[static_cast<std::size_t>(start)];
    _usedModules.push_back(chosen);
    Accumulate(*chosen);
    P::Log(chosen->Name());
    return chosen;
}

void RegularMissionLocationSetter::Accumulate(const RegularMissionModuleConfig& module) {
    // Bottom is relative to the module's own entry, so it is added to the height before EndHeight
    // changes it. At height 3, a module with Bottom -5 and EndHeight 2 reaches down to -2, and the
    // next one begins at 5.
    BottomOfLocation = std::min(BottomOfLocation, _absoluteHeight + module.Bottom);
    _absoluteHeight += module.EndHeight;
    LocationLength += module.Length;
    InventoriesCount += module.InventoriesCount;
}

RegularMissionLocationSetter::Module RegularMissionLocationSetter::GetNextModule(const Pool& selfTypeModules,
                                                                                 const Pool& nextTypeModules,
                                                                                 int nextModuleVisualType, bool isComposite) {
    // A composite module is continued by one of its own type; otherwise the chain moves on to the
    // next type.
    const Pool& pool = isComposite ? selfTypeModules : nextTypeModules;
    const bool present = std::any_of(pool.begin(), pool.end(), [&](const auto& entry) { return entry.first == nextModuleVisualType; });
    // The looks that do exist are logged first, because the lookup below throws for a missing one
    // and its message names just the wanted key.
    if (!present) {
        std::string keys;
        for (const auto& entry : pool) keys += std::to_string(entry.first) + "  ";
        P::Log(keys);
    }
    Module next = GetRandomModule(At(pool, nextModuleVisualType));
    GeneratedModules.push_back(next);
    return next;
}

void RegularMissionLocationSetter::GenerateLocation() {
    SortModulesByTypeAndVisual();
    Module current = GetRandomModule(_startModules);
    GeneratedModules.push_back(current);
    // The key is always the right edge of the current module, which the follower's left edge must
    // match.
    int key = current->GetNextModuleVisualType();
    int missions = 0;
    for (int step = 0;; ++step) {
        // Pools can lead round in circles, for example through a composite merge that keeps
        // meeting another, so the number of steps is limited. The chain drawn so far is kept and
        // logged.
        if (step == MAX_STEPS) {
            P::LogError("Generation of regular mission is StackOverflow!");
            break;
        }
        const Gameplay::ModuleType type = current->ModuleType;
        if (type == Gameplay::ModuleType::End) break;
        if (type == Gameplay::ModuleType::Start) {
            current = GetRandomModule(At(_mergeModules, key));
            GeneratedModules.push_back(current);
        } else if (type == Gameplay::ModuleType::Mission) {
            const bool wasComposite = current->IsCompositeModule;
            current = GetNextModule(_missionModules, _mergeModules, key, wasComposite);
            // A mission made of several modules counts once, at its closing plain module: a
            // composite mission followed by a plain one adds 1, not 2.
            if (!wasComposite) missions += 1;
        } else {
            // With one mission wanted, a chain without composites is start, merge, mission, merge,
            // end: the first merge sees 0 missions and the second sees 1. A composite merge
            // ignores this choice and is followed by a merge.
            const Pool& follower = missions == _missionsCount ? _endModules : _missionModules;
            current = GetNextModule(_mergeModules, follower, key, current->IsCompositeModule);
        }
        key = current->GetNextModuleVisualType();
    }
    LogLocationInfo();
}

// Returns the first gap found, or an empty text when every reachable module has a follower. It
// draws nothing, so used modules and totals stay untouched for the planning that comes after.
std::string RegularMissionLocationSetter::FindMissingModules() {
    if (!_regularMissionLocationConfig) return "The regular mission has no location configuration";
    SortModulesByTypeAndVisual();
    if (_startModules.empty()) return "The location has no Start module";

    // Every module a draw can reach, with the whole missions planned before it; missions only
    // count up to the wanted number (after it a merge leads to an end) and not at all when that
    // number is never reached.
    struct State {
        // The mission count belongs to the state because the same plain merge needs a mission
        // module at one count and an end module at another.
        Module module;
        int missions;
        bool operator==(const State&) const = default;
    };
    std::vector<State> seen;
    std::vector<State> open;
    for (const Module& start : _startModules) open.push_back({start, 0});
    while (!open.empty()) {
        // Copied before the pop, since the module reference below has to stay valid while
        // followers are pushed onto the same list.
        const State state = open.back();
        open.pop_back();
        // Skipping known states is what ends the search when modules lead back to each other.
        if (std::find(seen.begin(), seen.end(), state) != seen.end()) continue;
        seen.push_back(state);
        const RegularMissionModuleConfig& module = *state.module;
        const Pool* pool = nullptr;
        const char* kind = nullptr;
        int missions = state.missions;
        switch (module.ModuleType) {
        case Gameplay::ModuleType::Start:
            pool = &_mergeModules;
            kind = "Merge";
            break;
        case Gameplay::ModuleType::Mission:
            pool = module.IsCompositeModule ? &_missionModules : &_mergeModules;
            kind = module.IsCompositeModule ? "Mission" : "Merge";
            // With a wanted number of -1, min(0 + 1, -1) would give -1 and make the next merge
            // look for an end that GenerateLocation would never choose. The test for a positive
            // number prevents this.
            if (!module.IsCompositeModule && _missionsCount > 0) missions = std::min(missions + 1, _missionsCount);
            break;
        case Gameplay::ModuleType::Merge:
            if (module.IsCompositeModule) {
                pool = &_mergeModules;
                kind = "Merge";
            } else if (missions == _missionsCount) {
                pool = &_endModules;
                kind = "End";
            } else {
                pool = &_missionModules;
                kind = "Mission";
            }
            break;
        case Gameplay::ModuleType::End:
            continue;
        }
        if (pool == nullptr) continue;
        const int key = module.GetNextModuleVisualType();
        const std::vector<Module>* followers = Find(*pool, key);
        if (followers == nullptr)
            return fmt::format("The location has no {0} module whose left edge is {1}, to follow '{2}'", kind, key, module.Name());
        // All followers are tried, not one at random, because planning may draw any of them. The
        // search order affects just which gap is reported first.
        for (const Module& follower : *followers) open.push_back({follower, missions});
    }
    return {};
}

// Expects a finished plan, since it prints the totals gathered during the draws and then the
// module names in chain order.
void RegularMissionLocationSetter::LogLocationInfo() const {
    std::string text = fmt::format("Location info:\n-StartHeight = {0}\n-LocationLength = {1}\n-InventoriesCount = {2}\n\nModules:",
                                   BottomOfLocation, LocationLength, InventoriesCount);
    for (const Module& module : GeneratedModules) text += "\n" + module->Name();
    P::Log(text);
}

} // namespace Game::Gameplay
