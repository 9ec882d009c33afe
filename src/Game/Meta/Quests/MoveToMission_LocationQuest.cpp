/*
 * Completes a quest when the camp's world map reports a move to the configured point. Starting the
 * quest subscribes a callback to the presenter's OnMissionMoved signal, each reported point id is
 * compared with MissionKey, and a match asks the quest to complete, which ends the subscription.
 */
#include "Game/Meta/Quests/MoveToMission_LocationQuest.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Quests/QuestCallbacks.h"
#include "Game/Meta/WorldMap/WorldMapModule.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

static const Engine::TypeRegistration<MoveToMission_LocationQuestConfig> s_type{"Game::Meta::MoveToMission_LocationQuestConfig"};

void MoveToMission_LocationQuestConfig::Register(Engine::TypeBuilder<MoveToMission_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>().Field("MissionKey", &MoveToMission_LocationQuestConfig::MissionKey);
}

std::shared_ptr<LocationQuest> MoveToMission_LocationQuestConfig::CreateQuest() {
    return std::make_shared<MoveToMission_LocationQuest>(SelfAs<MoveToMission_LocationQuestConfig>());
}

MoveToMission_LocationQuest::MoveToMission_LocationQuest(std::shared_ptr<MoveToMission_LocationQuestConfig> config)
    : LocationQuest(config), _moveToMission_LocationConfig(std::move(config)) {}

// The answer depends only on the points manager existing, not on MissionKey or on where the squad
// is.
bool MoveToMission_LocationQuest::CanCompleteQuest() { return WorldMapPointsManager::Instance() != nullptr; }

void MoveToMission_LocationQuest::OnStart() {
    LocationQuest::OnStart();
    // Outside the camp, or when the module or presenter is absent, the quest stays started but
    // hears no travel.
    if (!App::LoadSceneService::IsCampScene()) return;
    const auto camp = CampContext::Instance();
    const auto module = camp ? Corvel::Contexts::CampContextAPI::GetWorldMapModule(*camp) : nullptr;
    if (!module || !module->LocationViewPresenter()) return;
    _onMissionMoved = WeakQuestCallback<&MoveToMission_LocationQuest::MissionMoved>(
        std::static_pointer_cast<MoveToMission_LocationQuest>(Self()));
    // Kept so that OnComplete unsubscribes from the same presenter that was subscribed to; weak,
    // so the quest does not prolong its life.
    _presenter = module->LocationViewPresenter();
    module->LocationViewPresenter()->OnMissionMoved.Subscribe(_onMissionMoved);
}

// A completed quest no longer hears travels.
void MoveToMission_LocationQuest::OnComplete() {
    LocationQuest::OnComplete();
    if (const auto presenter = _presenter.lock(); presenter && _onMissionMoved) presenter->OnMissionMoved.Unsubscribe(_onMissionMoved);
    _presenter.reset();
    _onMissionMoved = nullptr;
}

void MoveToMission_LocationQuest::MissionMoved(std::string pointId) {
    P::Log("MoveOnMission: " + pointId);
    // The ids must match exactly, including case; travel to another point leaves the quest
    // waiting.
    if (pointId == _moveToMission_LocationConfig->MissionKey) TryComplete();
}

} // namespace Game::Meta
