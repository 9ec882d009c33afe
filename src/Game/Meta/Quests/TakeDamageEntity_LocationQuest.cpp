/*
 * Completes a location quest when a scene entity takes damage, or at the start if that entity is
 * already dead. CanCompleteQuest looks the entity up by the config's key and stores it; OnStart
 * only reads that stored result, so the check has to run before the start. After that, a damage
 * event or the death flag leads to Complete, and OnComplete drops the subscription.
 */
#include "Game/Meta/Quests/TakeDamageEntity_LocationQuest.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Meta/Quests/QuestCallbacks.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Meta/Quests/SceneEntityService.h"

namespace Game::Meta {

using Corvel::Contexts::QuestsContextAPI;
using Corvel::Objects::LifeAPI;

static const Engine::TypeRegistration<TakeDamageEntity_LocationQuestConfig> s_type{"Game::Meta::TakeDamageEntity_LocationQuestConfig"};

void TakeDamageEntity_LocationQuestConfig::Register(Engine::TypeBuilder<TakeDamageEntity_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>().Field("SceneEntityKey", &TakeDamageEntity_LocationQuestConfig::SceneEntityKey);
}

std::shared_ptr<LocationQuest> TakeDamageEntity_LocationQuestConfig::CreateQuest() {
    return std::make_shared<TakeDamageEntity_LocationQuest>(SelfAs<TakeDamageEntity_LocationQuestConfig>());
}

// The base is constructed before _config, so it takes a copy of the pointer and only then is the
// parameter moved from.
TakeDamageEntity_LocationQuest::TakeDamageEntity_LocationQuest(std::shared_ptr<TakeDamageEntity_LocationQuestConfig> config)
    : LocationQuest(config), _config(std::move(config)) {}

bool TakeDamageEntity_LocationQuest::CanCompleteQuest() {
    // Cleared first, so a failed lookup can't leave the entity of an earlier call for OnStart to
    // use.
    _sceneEntity = nullptr;
    const auto context = QuestSceneContext::Current();
    if (!context) return false;
    const auto service = QuestsContextAPI::GetSceneEntityService(*context);
    if (!service) return false;
    std::weak_ptr<Corvel::Entities::SceneEntity> entity;
    if (!service->TryGetValue(_config->SceneEntityKey, entity)) return false;
    _sceneEntity = entity.lock();
    return Engine::IsAlive(_sceneEntity);
}

void TakeDamageEntity_LocationQuest::OnStart() {
    LocationQuest::OnStart();
    if (!Engine::IsAlive(_sceneEntity)) return;
    _takeDamage = LifeAPI::GetTakeDamageAction(*_sceneEntity);
    if (_takeDamage) {
        _onTakeDamage = WeakQuestCallback<&TakeDamageEntity_LocationQuest::OnTakeDamage>(
            std::static_pointer_cast<TakeDamageEntity_LocationQuest>(Self()));
        _takeDamage->Subscribe(_onTakeDamage);
    }
    // A dead entity may never send another damage event, so the flag is read once here instead of
    // waiting for one.
    const auto isDead = LifeAPI::GetIsDead(*_sceneEntity);
    if (isDead && isDead->Value()) Complete();
}

void TakeDamageEntity_LocationQuest::OnComplete() {
    LocationQuest::OnComplete();
    if (_takeDamage) _takeDamage->Unsubscribe(_onTakeDamage);
    _takeDamage = nullptr;
}

void TakeDamageEntity_LocationQuest::OnTakeDamage(std::shared_ptr<Game::Gameplay::DamageData>) { Complete(); }

} // namespace Game::Meta
