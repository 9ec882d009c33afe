#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/RegularMissions/RegularMissionModuleConfig.h"

namespace Game::Gameplay {

// An authoring tool: shows one module of a location with one module that may stand before it and
// one that may follow it, joined at their exits; the steppers walk the location's modules and the
// two candidate lists, wrapping round.
class ModuleConnectionChecker : public Engine::Component {
public:
    using Module = std::shared_ptr<RegularMissionModuleConfig>;

    void NextModuleToCheck();
    void PreviousModuleToCheck();
    void NextPreviousModule();
    void PreviousPreviousModule();
    void NextNextModule();
    void PreviousNextModule();

    // Whether a candidate may stand directly before, or directly after, the checked module.
    static bool CanPrecede(const RegularMissionModuleConfig& candidate, const RegularMissionModuleConfig& checked);
    static bool CanFollow(const RegularMissionModuleConfig& candidate, const RegularMissionModuleConfig& checked);

    const std::string& CurrentModuleName() const noexcept { return _currentModuleName; }
    const std::shared_ptr<Engine::GameObject>& ModuleToCheck() const noexcept { return _moduleToCheck; }
    const std::shared_ptr<Engine::GameObject>& PreviousModule() const noexcept { return _previousModule; }
    const std::shared_ptr<Engine::GameObject>& NextModule() const noexcept { return _nextModule; }
    int PreviousModulesCount() const noexcept { return _previousModulesCount; }
    int NextModulesCount() const noexcept { return _nextModulesCount; }

    void SetLocationConfig(std::shared_ptr<RegularMissionLocationConfig> config) { _locationConfig = std::move(config); }

    static void Register(Engine::TypeBuilder<ModuleConnectionChecker> type);

protected:
    void Start() override;

private:
    void ShowModuleToCheck();
    void ShowPreviousModule();
    void ShowNextModule();
    std::shared_ptr<Engine::GameObject> Spawn(const Module& module);
    static int Wrap(int index, int count) { return count == 0 ? 0 : ((index % count) + count) % count; }

    std::shared_ptr<RegularMissionLocationConfig> _locationConfig;
    std::string _currentModuleName;
    std::shared_ptr<Engine::GameObject> _moduleToCheck;
    int _moduleToCheckIndex = 0;
    std::shared_ptr<Engine::GameObject> _previousModule;
    std::vector<Module> _previousModules_List;
    int _previousModuleIndex = 0;
    int _previousModulesCount = 0;
    std::shared_ptr<Engine::GameObject> _nextModule;
    std::vector<Module> _nextModules_List;
    int _nextModuleIndex = 0;
    int _nextModulesCount = 0;
};

} // namespace Game::Gameplay
