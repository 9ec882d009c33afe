/*
 * Connects a location quest to the current scene: its pointer, scene events, tracker text and
 * completion check. The scene context is looked up at each use and not stored, and a method that
 * finds it or a needed service absent ends quietly. Start and completion both send their event key
 * through InvokeSceneEvent, which holds the conditions for firing.
 */
#include "Game/Meta/Quests/LocationQuest.h"

#include "Engine/Localization/Localization.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Quests/GlobalQuestController.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"
#include "Game/Meta/Quests/LocationQuestUseCases.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Meta/Quests/QuestSceneEventsService.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Game/Meta/Quests/QuestUseCases.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::QuestsContextAPI;

// The base takes a copy of the pointer before the member moves it; bases are initialised first, so
// the copy is never empty because of the move.
LocationQuest::LocationQuest(std::shared_ptr<LocationQuestConfig> config) : Quest(config), _config(std::move(config)) {}

void LocationQuest::OnStart() {
    LocationQuestUseCases::ShowPointer(_config->TrackPointKey, _config->TrackPointOffset);
    InvokeSceneEvent(_config->OnStartEventsKey);
}

// A kind that overrides this has to call it, as HeroStatLocationQuest does, or the pointer stays
// and the completion event is not fired.
void LocationQuest::OnComplete() {
    LocationQuestUseCases::HidePointer();
    InvokeSceneEvent(_config->OnCompleteEventsKey);
}

void LocationQuest::InvokeSceneEvent(const std::string& eventKey) {
    // An empty key means the config asks for no event.
    if (eventKey.empty()) return;
    const auto context = QuestSceneContext::Current();
    if (!context) return;
    // Nothing fires while quests are restored or started before the game starts.
    const auto controller = QuestsContextAPI::GetGlobalQuestController(*context);
    if (!controller || !controller->GameIsStarted()) return;
    // The scene is compared only for quests bound to one scene; the others fire wherever the
    // player is.
    if (_config->IsCompleteOnOneScene &&
        App::LoadSceneService::GetCurrentSceneIndex() != static_cast<int>(_config->CompleteSceneType)) {
        P::Log("Wrong scene: " + Id() + " (" + eventKey + ")");
        return;
    }
    const auto events = QuestsContextAPI::GetQuestSceneEventsService(*context);
    if (!events) return;
    const Engine::UI::UIEvent<>* sceneEvent = events->Find(eventKey);
    // A key with no entry in this scene's events service is passed over without a log line.
    if (!sceneEvent) return;
    P::Log("LocationQuest event: " + eventKey);
    sceneEvent->Invoke();
}

void LocationQuest::OnShowTrackText() {
    P::Log(this, "Set text to quest view = " + Name_LocalizationKey());
    const auto context = QuestSceneContext::Current();
    if (!context) return;
    // The name is translated at the moment it is shown; the quest itself keeps only the key.
    if (const auto tracker = GameContextAPI::GetQuestTrackerView(*context))
        tracker->SetText(Engine::Localization::Instance().GetText(Name_LocalizationKey()));
}

void LocationQuest::OnStopTrack() {
    const auto context = QuestSceneContext::Current();
    if (!context) return;
    if (const auto tracker = GameContextAPI::GetQuestTrackerView(*context)) tracker->SetText("");
}

// The location test comes first, so the kind's own CanCompleteQuest is not run when the location
// already rules completion out.
bool LocationQuest::CanComplete() { return QuestUseCases::CanCompleteOnLocation(_config.get()) && CanCompleteQuest(); }

} // namespace Game::Meta
