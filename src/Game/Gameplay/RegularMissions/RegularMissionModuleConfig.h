#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/RegularMissions/ModuleType.h"
#include "Game/Utils/SceneField.h"

namespace Engine {
class ReadContext;
}

namespace Game::Gameplay {

// One location module: an additive scene of a stretch of street, yard or building, with what the
// planner and the loader need to know of it. Each location's modules derive from it with their own
// edge looks.
class RegularMissionModuleConfig : public virtual Engine::Object {
public:
    Gameplay::ModuleType ModuleType = Gameplay::ModuleType::Start;
    ::SceneField SceneField;
    std::shared_ptr<Engine::ObjectTemplate> ModuleTemplate;
    bool IsBlockout = false;
    // How much higher the exit lies than the entrance.
    float EndHeight = 0.0f;
    // The lowest point relative to the entrance.
    float Bottom = 0.0f;
    float Length = 0.0f;
    // One piece of a longer mission or merge: a module of its own type follows.
    bool IsCompositeModule = false;
    // When false, loading waits after this module until the next-module door opens.
    bool GenerateNextModule = true;
    bool ClearAllPreviousModules = false;
    int InventoriesCount = 0;

    // The left and the right edge looks, as integers.
    virtual int GetModuleVisualType() const = 0;
    virtual int GetNextModuleVisualType() const = 0;

    // The asset's name: its file's name without the extension when it is a file of its own, else
    // empty.
    const std::string& Name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void OnAfterDeserialize(const Engine::ReadContext& context);
    static void Register(Engine::TypeBuilder<RegularMissionModuleConfig> type);

private:
    std::string _name;
};

// The city location's modules.
class Zuzuveve_RegularMissionModuleConfig : public RegularMissionModuleConfig {
public:
    Zuzuveve_ModuleVisualType ModuleVisualType = Zuzuveve_ModuleVisualType::Grass;
    Zuzuveve_ModuleVisualType NextModuleVisualType = Zuzuveve_ModuleVisualType::Grass;

    int GetModuleVisualType() const override { return static_cast<int>(ModuleVisualType); }
    int GetNextModuleVisualType() const override { return static_cast<int>(NextModuleVisualType); }

    static void Register(Engine::TypeBuilder<Zuzuveve_RegularMissionModuleConfig> type);
};

// Every module of one location and how many complete missions a chain holds.
class RegularMissionLocationConfig : public virtual Engine::Object {
public:
    int MissionModulesCount = 1;
    std::vector<std::shared_ptr<RegularMissionModuleConfig>> Modules;

    static void Register(Engine::TypeBuilder<RegularMissionLocationConfig> type);
};

} // namespace Game::Gameplay
