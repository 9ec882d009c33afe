/*
 * Declares the installer that collects a scene's quest registries and hands them to a context.
 * Install runs SetupAllServices before adding anything, so references from data or the setters
 * take precedence and the scene search only fills the gaps.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Quests/CheckCampBuildingLevelService.h"
#include "Game/Meta/Quests/QuestSceneEventsService.h"
#include "Game/Meta/Quests/QuestTrackPointsService.h"
#include "Game/Meta/Quests/SceneEntityService.h"
#include "Game/Meta/Quests/TaskCompleterService.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta {

// Puts the scene's five quest registries into the context (keys 32, 37, 10, 27, 64); a field left
// empty takes the first registry of its kind in the loaded scenes.
class QuestServicesInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;
    // Public, so the search can also be run ahead of Install.
    void SetupAllServices();

    // The setters only store a reference; calling one after Install does not change what the
    // context already holds.
    void SetQuestSceneEventsService(const std::shared_ptr<QuestSceneEventsService>& s) { _questSceneEventsService = s; }
    void SetSceneEntityService(const std::shared_ptr<SceneEntityService>& s) { _sceneEntityService = s; }
    void SetQuestTrackPointsService(const std::shared_ptr<QuestTrackPointsService>& s) { _questTrackPointsService = s; }
    void SetCheckCampBuildingLevelService(const std::shared_ptr<CheckCampBuildingLevelService>& s) {
        _checkCampBuildingLevelService = s;
    }
    void SetTaskCompleterService(const std::shared_ptr<TaskCompleterService>& s) { _taskCompleterService = s; }

    static void Register(Engine::TypeBuilder<QuestServicesInstaller> type);

private:
    // Weak references: the installer does not keep the registries alive, and a destroyed one reads
    // as empty at the next setup.
    std::weak_ptr<QuestSceneEventsService> _questSceneEventsService;
    std::weak_ptr<SceneEntityService> _sceneEntityService;
    std::weak_ptr<QuestTrackPointsService> _questTrackPointsService;
    std::weak_ptr<CheckCampBuildingLevelService> _checkCampBuildingLevelService;
    std::weak_ptr<TaskCompleterService> _taskCompleterService;
};

} // namespace Game::Meta
