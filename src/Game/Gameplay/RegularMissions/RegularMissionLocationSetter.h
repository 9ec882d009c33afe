#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/RegularMissions/RegularMissionModuleConfig.h"

namespace Game::Gameplay {

// Plans the chain of modules of one generated regular mission: start -> merge -> (mission -> merge)
// x missions -> end, each follower fitting the previous module's right edge, composite pieces
// followed by their own kind, and no module twice while its pool still has an unused one.
class RegularMissionLocationSetter : public virtual Engine::Object {
public:
    using Module = std::shared_ptr<RegularMissionModuleConfig>;
    static constexpr int MAX_STEPS = 100;

    RegularMissionLocationSetter(std::shared_ptr<RegularMissionLocationConfig> config, int missionsCount);
    // A fixed chain, taken as it is, with its totals.
    explicit RegularMissionLocationSetter(const std::vector<Module>& modules);

    // Plans into GeneratedModules and the totals. A follower look that no module of the wanted kind
    // has throws Engine::KeyNotFoundException; an empty pool throws ArgumentOutOfRangeException.
    void GenerateLocation();
    // What planning could miss, for any draw: no configuration, no start module, or a module after
    // which the wanted kind has no module with its right edge's look. Empty when planning cannot
    // fail. Sorts the modules (GenerateLocation then does not sort again).
    std::string FindMissingModules();

    std::vector<Module> GeneratedModules;
    // The lowest point of the chain relative to the first module's entrance; never above 0.
    float BottomOfLocation = 0.0f;
    float LocationLength = 0.0f;
    int InventoriesCount = 0;

private:
    // Look -> modules with that left edge, in the order the looks were first met.
    using Pool = std::vector<std::pair<int, std::vector<Module>>>;

    void SortModulesByTypeAndVisual();
    Module GetRandomModule(const std::vector<Module>& modules);
    Module GetNextModule(const Pool& selfTypeModules, const Pool& nextTypeModules, int nextModuleVisualType,
                         bool isComposite);
    void Accumulate(const RegularMissionModuleConfig& module);
    void LogLocationInfo() const;
    static std::vector<Module>* Find(Pool& pool, int key);
    static const std::vector<Module>* Find(const Pool& pool, int key);
    static const std::vector<Module>& At(const Pool& pool, int key);

    std::shared_ptr<RegularMissionLocationConfig> _regularMissionLocationConfig;
    int _missionsCount = 0;
    std::vector<Module> _startModules;
    Pool _missionModules;
    Pool _mergeModules;
    Pool _endModules;
    std::vector<Module> _usedModules;
    float _absoluteHeight = 0.0f;
    bool _isSorted = false;
};

} // namespace Game::Gameplay
