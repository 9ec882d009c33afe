/*
 * Completes a quest once a camp building reaches a configured level. CanCompleteQuest looks the
 * building up through the current scene context and stores it weakly; OnStart reads that stored
 * building, so the lookup has to run before the start. OnStart subscribes to the building's level
 * and then tests the present value, later changes arrive in OnLevelChanged, and OnComplete drops
 * the subscription.
 */
#include "Game/Meta/Quests/CheckCampBuildingLevel_LocationQuest.h"

#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Quests/CheckCampBuildingLevelService.h"
#include "Game/Meta/Quests/QuestCallbacks.h"
#include "Game/Meta/Quests/QuestSceneContext.h"

namespace Game::Meta {

using Corvel::Contexts::QuestsContextAPI;

static const Engine::TypeRegistration<CheckCampBuildingLevel_LocationQuestConfig> s_type{
    "Game::Meta::CheckCampBuildingLevel_LocationQuestConfig"};

void CheckCampBuildingLevel_LocationQuestConfig::Register(Engine::TypeBuilder<CheckCampBuildingLevel_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>()
        .Field("CampBuildingType", &CheckCampBuildingLevel_LocationQuestConfig::CampBuildingType)
        .Field("CampBuildingLevel", &CheckCampBuildingLevel_LocationQuestConfig::CampBuildingLevel);
}

std::shared_ptr<LocationQuest> CheckCampBuildingLevel_LocationQuestConfig::CreateQuest() {
    return std::make_shared<CheckCampBuildingLevel_LocationQuest>(SelfAs<CheckCampBuildingLevel_LocationQuestConfig>());
}

// The base is initialized before the member, so it reads config before the move empties the
// parameter.
CheckCampBuildingLevel_LocationQuest::CheckCampBuildingLevel_LocationQuest(
    std::shared_ptr<CheckCampBuildingLevel_LocationQuestConfig> config)
    : LocationQuest(config), _config(std::move(config)) {}

bool CheckCampBuildingLevel_LocationQuest::CanCompleteQuest() {
    // Cleared first, so a failed lookup can't leave the building of an earlier call for OnStart to
    // use.
    _campBuilding.reset();
    const auto context = QuestSceneContext::Current();
    const auto service = context ? QuestsContextAPI::GetCheckCampBuildingLevelService(*context) : nullptr;
    if (!service) return false;
    std::weak_ptr<CampBuilding> building;
    if (!service->TryGetValue(std::string(CampBuildingTypeName(_config->CampBuildingType)), building)) return false;
    _campBuilding = building;
    return Engine::IsAlive(building.lock());
}

void CheckCampBuildingLevel_LocationQuest::OnStart() {
    LocationQuest::OnStart();
    const auto building = _campBuilding.lock();
    if (!Engine::IsAlive(building) || !building->Level()) return;
    const auto& level = building->Level();
    _level = level;
    // Kept in a member because Unsubscribe has to hand the same callback back to the level.
    _onLevelChanged = WeakQuestCallback<&CheckCampBuildingLevel_LocationQuest::OnLevelChanged>(
        std::static_pointer_cast<CheckCampBuildingLevel_LocationQuest>(Self()));
    level->Subscribe(_onLevelChanged);
    // Tested after the subscription is stored, so completing here still finds it to remove. With a
    // need of 3, a building at 3 or 5 completes now and one at 2 waits.
    if (level->Value() >= _config->CampBuildingLevel) Complete();
}

void CheckCampBuildingLevel_LocationQuest::OnComplete() {
    LocationQuest::OnComplete();
    Unsubscribe();
}

void CheckCampBuildingLevel_LocationQuest::OnLevelChanged(int level) {
    // At or above, not equal: a jump from 2 to 4 still meets a need of 3.
    if (level >= _config->CampBuildingLevel) Complete();
}

// A repeated call does nothing more, as the first one empties the weak pointer. A level that went
// with its building is skipped.
void CheckCampBuildingLevel_LocationQuest::Unsubscribe() {
    if (const auto level = _level.lock()) level->Unsubscribe(_onLevelChanged);
    _level.reset();
    _onLevelChanged = nullptr;
}

} // namespace Game::Meta
