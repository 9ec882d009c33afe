/*
 * Builds a small gameplay scene around the quest controller, so that tests can run quests through
 * the same installers and context as the game. BuildScene makes the objects and wires them,
 * StartScene runs the step in which the context initialises its systems, and StartGame then sends
 * the signal that starts waiting quests; they are called in that order. The parts made by
 * BuildScene are kept as members for the tests to inspect, and the lookups go through the
 * controller's manager.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Quests/GlobalQuestConfigService.h"
#include "Game/Meta/Quests/GlobalQuestController.h"
#include "Game/Meta/Quests/GlobalQuestInstaller.h"
#include "Game/Meta/Quests/PointerController.h"
#include "Game/Meta/Quests/QuestServicesInstaller.h"
#include "Game/Meta/Quests/QuestStartListener.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstaller.h"
#include "QuestTestSupport.h"

namespace QuestTesting {

// A gameplay scene with the quest installers, as scene data composes it: the controller and its
// configuration, the tracker, the pointer's marker and arrow, and the registries, which the
// services installer finds in the scene.
class QuestSceneTest : public QuestTest {
protected:
    void BuildScene(std::vector<std::shared_ptr<GlobalQuestConfig>> configs) {
        auto service = std::make_shared<GlobalQuestConfigService>();
        service->Configs = std::move(configs);
        // Opened before the first object and closed when the function returns, so all the objects
        // are created and wired within one scope.
        Engine::ConstructionScope scope;
        auto questsObject = Engine::GameObject::Create("Quests");
        controller = questsObject->AddComponent<GlobalQuestController>();
        controller->SetConfigService(service);
        // The three registries are not handed to any installer below; they only have to be present
        // in the scene.
        sceneEvents = questsObject->AddComponent<QuestSceneEventsService>();
        points = questsObject->AddComponent<QuestTrackPointsService>();
        tasks = questsObject->AddComponent<TaskCompleterService>();

        auto trackerObject = Engine::GameObject::Create("Tracker");
        label = trackerObject->AddComponent<Engine::UI::Text>();
        tracker = trackerObject->AddComponent<QuestTrackerView>();
        tracker->SetTextLabel(label);

        marker = Engine::GameObject::Create("Marker")->Transform();
        arrow = Engine::GameObject::Create("Arrow")->Transform();
        // The marker and the arrow are set on the controller that the installer owns, and the
        // quest installer then receives that same installer.
        auto pointerInstaller = std::make_shared<PointerControllerInstaller>();
        pointerInstaller->Controller()->SetPointer(marker);
        pointerInstaller->Controller()->SetDynamicPointer(arrow);

        auto questInstaller = std::make_shared<GlobalQuestInstaller>();
        questInstaller->SetGlobalQuestController(controller);
        questInstaller->SetPointerControllerInstaller(pointerInstaller);
        questInstaller->SetQuestTrackerView(tracker);

        auto contextObject = Engine::GameObject::Create("GameContext");
        auto installer = contextObject->AddComponent<Corvel::Contexts::SceneContextInstaller>();
        // The nesting is context, scene installer, then the two quest installers. The context gets
        // its list last, when all the parts they refer to have been wired.
        installer->SetInstallers({questInstaller, std::make_shared<QuestServicesInstaller>()});
        context = contextObject->AddComponent<Game::Core::Player::GameContext>();
        context->SetInstallers({installer});
    }

    // The scene's start: the context initialises its systems (the trees are built).
    void StartScene() { Step(); }

    void StartGame() {
        // The listener is a local that is called by hand and lives only for this one signal. It
        // needs the controller, so BuildScene must have run.
        QuestStartListener listener;
        listener.SetQuestController(controller);
        listener.OnStartGame();
    }

    // The reference belongs to the present scene. A test that builds another scene has to ask
    // again and not keep the old one.
    GlobalQuestManager& Manager() { return *controller->GlobalQuestManager(); }
    std::shared_ptr<PointerController> Pointer() { return Corvel::Contexts::GameContextAPI::GetPointerController(*context); }
    // Searches all the global quests by the location quest's id alone. An unknown id marks the
    // test as failed but does not stop it.
    std::shared_ptr<LocationQuest> LocationQuestOf(const std::string& id) {
        std::shared_ptr<LocationQuest> quest;
        EXPECT_TRUE(Manager().TryGetLocationQuest(id, quest)) << id;
        return quest;
    }

    // All of these are empty until BuildScene has run, and a second call replaces every one of
    // them.
    std::shared_ptr<GlobalQuestController> controller;
    std::shared_ptr<QuestSceneEventsService> sceneEvents;
    std::shared_ptr<QuestTrackPointsService> points;
    std::shared_ptr<TaskCompleterService> tasks;
    std::shared_ptr<Engine::UI::Text> label;
    std::shared_ptr<QuestTrackerView> tracker;
    std::shared_ptr<Engine::Transform> marker;
    std::shared_ptr<Engine::Transform> arrow;
    std::shared_ptr<Game::Core::Player::GameContext> context;
};

} // namespace QuestTesting
