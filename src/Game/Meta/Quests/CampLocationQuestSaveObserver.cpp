/*
 * Saves the game whenever a location quest starts or completes. OnStartGame finds the current
 * scene's quest manager and subscribes to its two events, and both handlers call AppSaver;
 * OnFinishGame and the destructor unsubscribe.
 */
#include "Game/Meta/Quests/CampLocationQuestSaveObserver.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/QuestSceneContext.h"

namespace Game::Meta {

static const Engine::TypeRegistration<CampLocationQuestSaveObserver> s_type{"Game::Meta::CampLocationQuestSaveObserver"};

namespace {
using LocationAction = Engine::Action<std::shared_ptr<LocationQuest>>;
}

CampLocationQuestSaveObserver::~CampLocationQuestSaveObserver() { Unsubscribe(); }

void CampLocationQuestSaveObserver::OnStartGame() {
    // Runs before the manager is replaced, because afterwards the old one could no longer be
    // reached to remove the handlers. It also keeps a repeated start from saving twice per event.
    Unsubscribe();
    const auto context = QuestSceneContext::Current();
    _globalQuestManager = context ? Corvel::Contexts::QuestsContextAPI::GetGlobalQuestManager(*context) : nullptr;
    // With no scene context or manager nothing is subscribed, and Unsubscribe later returns early
    // on the null pointer.
    if (!_globalQuestManager) return;
    _globalQuestManager->OnLocationQuestCompleted.Subscribe(
        LocationAction::Bind<&CampLocationQuestSaveObserver::OnLocationQuestCompleted>(this));
    _globalQuestManager->OnLocationQuestStarted.Subscribe(
        LocationAction::Bind<&CampLocationQuestSaveObserver::OnLocationQuestStarted>(this));
}

void CampLocationQuestSaveObserver::OnFinishGame() { Unsubscribe(); }

// The manager pointer is kept, so the destructor repeats these calls after OnFinishGame.
void CampLocationQuestSaveObserver::Unsubscribe() {
    if (!_globalQuestManager) return;
    _globalQuestManager->OnLocationQuestStarted.Unsubscribe(
        LocationAction::Bind<&CampLocationQuestSaveObserver::OnLocationQuestStarted>(this));
    _globalQuestManager->OnLocationQuestCompleted.Unsubscribe(
        LocationAction::Bind<&CampLocationQuestSaveObserver::OnLocationQuestCompleted>(this));
}

void CampLocationQuestSaveObserver::OnLocationQuestCompleted(std::shared_ptr<LocationQuest>) { App::SaveSystem::AppSaver::Save(); }

void CampLocationQuestSaveObserver::OnLocationQuestStarted(std::shared_ptr<LocationQuest>) { App::SaveSystem::AppSaver::Save(); }

} // namespace Game::Meta
