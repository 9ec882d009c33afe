/*
 * Completes a quest when a keyed scene entity's hit points change to a threshold or below.
 * CanCompleteQuest finds the entity and keeps a shared pointer to it; OnStart takes the hit-point
 * variable from that entity, so the lookup must have run first. Changes then go to
 * OnHealthChanged, which calls TryComplete, and OnComplete ends the subscription.
 */
#include "Game/Meta/Quests/CheckEntityHealth_LocationQuest.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Meta/Quests/QuestCallbacks.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Meta/Quests/SceneEntityService.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

using Corvel::Contexts::QuestsContextAPI;
using Corvel::Objects::LifeAPI;

static const Engine::TypeRegistration<CheckEntityHealth_LocationQuestConfig> s_type{"Game::Meta::CheckEntityHealth_LocationQuestConfig"};

void CheckEntityHealth_LocationQuestConfig::Register(Engine::TypeBuilder<CheckEntityHealth_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>()
        .Field("EntityKey", &CheckEntityHealth_LocationQuestConfig::EntityKey)
        .Field("NeedHealthPoints", &CheckEntityHealth_LocationQuestConfig::NeedHealthPoints);
}

std::shared_ptr<LocationQuest> CheckEntityHealth_LocationQuestConfig::CreateQuest() {
    return std::make_shared<CheckEntityHealth_LocationQuest>(SelfAs<CheckEntityHealth_LocationQuestConfig>());
}

CheckEntityHealth_LocationQuest::CheckEntityHealth_LocationQuest(std::shared_ptr<CheckEntityHealth_LocationQuestConfig> config)
    : LocationQuest(config), _config(std::move(config)) {}

bool CheckEntityHealth_LocationQuest::CanCompleteQuest() {
    // Dropped first, so a failed lookup leaves no entity from an earlier call behind.
    _sceneEntity = nullptr;
    const auto context = QuestSceneContext::Current();
    const auto service = context ? QuestsContextAPI::GetSceneEntityService(*context) : nullptr;
    if (!service) {
        P::LogError(fmt::format("{0} not found", "SceneEntityService"));
        return false;
    }
    std::weak_ptr<Corvel::Entities::SceneEntity> entity;
    // An unknown key and an expired entity both leave the pointer null, which makes the result
    // false.
    if (service->TryGetValue(_config->EntityKey, entity)) _sceneEntity = entity.lock();
    const bool result = Engine::IsAlive(_sceneEntity);
    P::Log(Id() + " can complete = " + BoolText(result));
    return result;
}

void CheckEntityHealth_LocationQuest::OnStart() {
    LocationQuest::OnStart();
    if (!Engine::IsAlive(_sceneEntity)) return;
    _health = LifeAPI::GetHitPoints(*_sceneEntity);
    if (!_health) return;
    _onHealthChanged = WeakQuestCallback<&CheckEntityHealth_LocationQuest::OnHealthChanged>(
        std::static_pointer_cast<CheckEntityHealth_LocationQuest>(Self()));
    _health->Subscribe(_onHealthChanged);
}

void CheckEntityHealth_LocationQuest::OnComplete() {
    LocationQuest::OnComplete();
    // Null here means that OnStart found no entity or no hit points and so subscribed to nothing.
    if (_health) _health->Unsubscribe(_onHealthChanged);
    _health = nullptr;
}

void CheckEntityHealth_LocationQuest::OnHealthChanged(float health) {
    // The threshold itself counts: with a need of 20, a change to 20 or 15 goes on to TryComplete
    // and one to 20.5 does not.
    if (health <= _config->NeedHealthPoints) TryComplete();
}

} // namespace Game::Meta
