/*
 * Registers the quest scene types by name, fills a context with quest services and drives the
 * quest pointer. The two installers do the filling: one adds five scene registries, the other adds
 * the quest controller with its manager, the tracker view and the pointer. The pointer functions
 * take the opposite path, asking QuestSceneContext for the current context on each call and
 * reading the services back from it. They keep no state of their own, so a call made before
 * installation finds no context and shows nothing.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Quests/ActivateQuestSystem.h"
#include "Game/Meta/Quests/CheckCampBuildingLevelService.h"
#include "Game/Meta/Quests/GlobalQuestController.h"
#include "Game/Meta/Quests/GlobalQuestInstaller.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/LocationQuestDebugStarter.h"
#include "Game/Meta/Quests/LocationQuestUseCases.h"
#include "Game/Meta/Quests/PointerController.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Meta/Quests/QuestSceneEventsService.h"
#include "Game/Meta/Quests/QuestServicesInstaller.h"
#include "Game/Meta/Quests/QuestStartListener.h"
#include "Game/Meta/Quests/QuestTrackPointsService.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Game/Meta/Quests/SceneEntityService.h"
#include "Game/Meta/Quests/SceneEventsComponent.h"
#include "Game/Meta/Quests/TaskCompleterService.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::QuestsContextAPI;

// Shortens the C++ type only; the registered strings below still spell out the full template name.
template <class T>
using Registry = IQuestInteractiveObjectsService<T>;

// Each registry needs its whole family registered: the dictionary, the base template for that
// element type, and the concrete service. Objects like these are built top to bottom within one
// source file, so the dictionary comes before the types that build on it.
static const Engine::TypeRegistration<Game::Utils::SerializedDictionary<std::string, Engine::UI::UIEvent<>>> s_eventsDictionary{
    "Game::Utils::SerializedDictionary<std::string, Engine::UI::UIEvent<>>"};
static const Engine::TypeRegistration<Registry<Engine::UI::UIEvent<>>> s_eventsBase{
    "Game::Meta::IQuestInteractiveObjectsService<Engine::UI::UIEvent<>>"};
static const Engine::TypeRegistration<QuestSceneEventsService> s_events{"Game::Meta::QuestSceneEventsService"};

// The elements from here on are weak references, unlike the events above, which are held by value.
// A key can therefore outlive its object, and a reader has to lock the element after finding it.
static const Engine::TypeRegistration<Game::Utils::SerializedDictionary<std::string, std::weak_ptr<Corvel::Entities::SceneEntity>>>
    s_entitiesDictionary{"Game::Utils::SerializedDictionary<std::string, std::weak_ptr<Corvel::Entities::SceneEntity>>"};
static const Engine::TypeRegistration<Registry<std::weak_ptr<Corvel::Entities::SceneEntity>>> s_entitiesBase{
    "Game::Meta::IQuestInteractiveObjectsService<std::weak_ptr<Corvel::Entities::SceneEntity>>"};
static const Engine::TypeRegistration<SceneEntityService> s_entities{"Game::Meta::SceneEntityService"};

static const Engine::TypeRegistration<Game::Utils::SerializedDictionary<std::string, std::weak_ptr<Engine::Transform>>> s_pointsDictionary{
    "Game::Utils::SerializedDictionary<std::string, std::weak_ptr<Engine::Transform>>"};
static const Engine::TypeRegistration<Registry<std::weak_ptr<Engine::Transform>>> s_pointsBase{
    "Game::Meta::IQuestInteractiveObjectsService<std::weak_ptr<Engine::Transform>>"};
static const Engine::TypeRegistration<QuestTrackPointsService> s_points{"Game::Meta::QuestTrackPointsService"};

static const Engine::TypeRegistration<Game::Utils::SerializedDictionary<std::string, std::weak_ptr<CampBuilding>>> s_buildingsDictionary{
    "Game::Utils::SerializedDictionary<std::string, std::weak_ptr<Game::Meta::CampBuilding>>"};
static const Engine::TypeRegistration<Registry<std::weak_ptr<CampBuilding>>> s_buildingsBase{
    "Game::Meta::IQuestInteractiveObjectsService<std::weak_ptr<Game::Meta::CampBuilding>>"};
static const Engine::TypeRegistration<CheckCampBuildingLevelService> s_buildings{"Game::Meta::CheckCampBuildingLevelService"};

// This family has a fourth member, the interface that its dictionary elements point to.
static const Engine::TypeRegistration<ITaskCompleter> s_taskCompleter{"Game::Meta::ITaskCompleter"};
static const Engine::TypeRegistration<Game::Utils::SerializedDictionary<std::string, std::weak_ptr<ITaskCompleter>>> s_tasksDictionary{
    "Game::Utils::SerializedDictionary<std::string, std::weak_ptr<Game::Meta::ITaskCompleter>>"};
static const Engine::TypeRegistration<Registry<std::weak_ptr<ITaskCompleter>>> s_tasksBase{
    "Game::Meta::IQuestInteractiveObjectsService<std::weak_ptr<Game::Meta::ITaskCompleter>>"};
static const Engine::TypeRegistration<TaskCompleterService> s_tasks{"Game::Meta::TaskCompleterService"};

static const Engine::TypeRegistration<QuestServicesInstaller> s_servicesInstaller{"Game::Meta::QuestServicesInstaller"};
static const Engine::TypeRegistration<GlobalQuestInstaller> s_questInstaller{"Game::Meta::GlobalQuestInstaller"};
static const Engine::TypeRegistration<QuestStartListener> s_startListener{"Game::Meta::QuestStartListener"};
static const Engine::TypeRegistration<LocationQuestDebugStarter> s_debugStarter{"Game::Meta::LocationQuestDebugStarter"};
static const Engine::TypeRegistration<SceneEventsComponent> s_sceneEvents{"Game::Meta::SceneEventsComponent"};
static const Engine::TypeRegistration<ActivateQuestSystem> s_activate{"Game::Meta::ActivateQuestSystem"};

namespace {
// Runs its constructor during static initialisation, which makes StartQuests callable by name
// before any scene can ask for it.
struct Calls {
    Calls() { Engine::UI::UICalls::Add<&ActivateQuestSystem::StartQuests>("StartQuests"); }
};
const Calls s_calls;

// A weak field counts as empty both when it was never set and when its object is gone, so an
// expired reference is searched for again. A live reference is left alone, which lets scene data
// or a setter choose a particular object over the search result.
template <class T>
void FindWhenEmpty(std::weak_ptr<T>& field) {
    if (!field.lock()) field = Engine::FindObjectOfType<T>();
}
} // namespace

// Each string pairs a data name with a member, so a member can be renamed while its string stays
// the same.
void QuestServicesInstaller::Register(Engine::TypeBuilder<QuestServicesInstaller> type) {
    type.Field("questSceneEventsService", &QuestServicesInstaller::_questSceneEventsService)
        .Field("sceneEntityService", &QuestServicesInstaller::_sceneEntityService)
        .Field("questTrackPointsService", &QuestServicesInstaller::_questTrackPointsService)
        .Field("checkCampBuildingLevelService", &QuestServicesInstaller::_checkCampBuildingLevelService)
        .Field("taskCompleterService", &QuestServicesInstaller::_taskCompleterService);
}

// May be called repeatedly: a later call searches only for the fields that are still empty.
void QuestServicesInstaller::SetupAllServices() {
    FindWhenEmpty(_questSceneEventsService);
    FindWhenEmpty(_sceneEntityService);
    FindWhenEmpty(_questTrackPointsService);
    FindWhenEmpty(_checkCampBuildingLevelService);
    FindWhenEmpty(_taskCompleterService);
}

// The search has to come first, because each field is locked right after it. A registry that is
// still not found locks to null, and that null is what its Add call receives.
void QuestServicesInstaller::Install(Corvel::Contexts::IContext& context) {
    SetupAllServices();
    QuestsContextAPI::AddQuestSceneEventsService(context, _questSceneEventsService.lock());
    QuestsContextAPI::AddSceneEntityService(context, _sceneEntityService.lock());
    QuestsContextAPI::AddQuestTrackPointsService(context, _questTrackPointsService.lock());
    QuestsContextAPI::AddCheckCampBuildingLevelService(context, _checkCampBuildingLevelService.lock());
    QuestsContextAPI::AddTaskCompleterService(context, _taskCompleterService.lock());
}

void GlobalQuestInstaller::Register(Engine::TypeBuilder<GlobalQuestInstaller> type) {
    type.Field("globalQuestController", &GlobalQuestInstaller::_globalQuestController)
        .Field("pointerControllerInstaller", &GlobalQuestInstaller::_pointerControllerInstaller)
        .Field("questTrackerView", &GlobalQuestInstaller::_questTrackerView);
}

// The parts are independent: without a controller, the tracker view and the pointer are still
// installed.
void GlobalQuestInstaller::Install(Corvel::Contexts::IContext& context) {
    if (const auto controller = _globalQuestController.lock()) {
        QuestsContextAPI::AddGlobalQuestController(context, controller);
        // The same controller goes in twice, once to be looked up and once as a system of the
        // context; the cast shares ownership rather than making a second object.
        context.AddSystem(std::static_pointer_cast<Corvel::Contexts::ISystem>(controller));
        // The manager belongs to the controller, so it can only be added inside this branch.
        QuestsContextAPI::AddGlobalQuestManager(context, controller->GlobalQuestManager());
    }
    GameContextAPI::AddQuestTrackerView(context, _questTrackerView.lock());
    // A nested installer, run by hand so that the pointer lands in the same context.
    if (_pointerControllerInstaller) _pointerControllerInstaller->Install(context);
}

void QuestStartListener::OnStartGame() {
    if (const auto controller = _questController.lock()) controller->OnStartGame();
}

// Every failure ends in HidePointer: no context, no registry, an unknown key or a point whose
// transform is gone. The pointer thus never stays at the previous quest's spot when the new key
// cannot be resolved.
void LocationQuestUseCases::ShowPointer(const std::string& key, const Engine::Vector3& offset) {
    const auto context = QuestSceneContext::Current();
    const auto points = context ? QuestsContextAPI::GetQuestTrackPointsService(*context) : nullptr;
    std::weak_ptr<Engine::Transform> point;
    if (points && points->TryGetValue(key, point))
        if (const auto transform = point.lock()) {
            ShowPointer(*transform, offset);
            return;
        }
    HidePointer();
}

// Takes the position once, so the pointer does not follow a transform that moves later. A point at
// (10, 0, 5) with offset (0, 2, 0) puts it at (10, 2, 5).
void LocationQuestUseCases::ShowPointer(const Engine::Transform& point, const Engine::Vector3& offset) {
    const auto context = QuestSceneContext::Current();
    const auto pointer = context ? GameContextAPI::GetPointerController(*context) : nullptr;
    if (!pointer) return;
    // Placed before it is shown, so that it does not appear at its old spot first.
    pointer->SetPoint(point.Position() + offset);
    pointer->Show();
}

// Does nothing without a context or a pointer, so callers need not check whether a gameplay scene
// is loaded.
void LocationQuestUseCases::HidePointer() {
    const auto context = QuestSceneContext::Current();
    if (const auto pointer = context ? GameContextAPI::GetPointerController(*context) : nullptr) pointer->Hide();
}

} // namespace Game::Meta
