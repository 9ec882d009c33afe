/*
 * Equips an enemy to be alerted by other enemies and by sounds, and handles both alerts. The
 * installer puts the two events and the IsNotified flag on the entity first, then adds the
 * behaviours, which look those up by entity in Init. Both behaviours write the same target
 * variable but under different rules: an alert from an enemy replaces the target, while a sound
 * only fills an empty one.
 */
#include <memory>

#include "Engine/Data/TypeRegistration.h"

#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/AudioAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/EnemyNotifyAudioBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/NotifyEnemyBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/NotifyEnemyInstaller.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Events/Event.h"

namespace Game::Enemy {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;

void NotifyEnemyInstaller::Install(IEntity& entity) {
    AIAPI::AddNotifyEnemyAction(entity, std::make_shared<Corvel::Elements::Event<EnemyNotifyData>>());
    AIAPI::AddIsNotified(entity, std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false));
    // This is the installer's own variable, not a new one like those above, so a second entity set
    // up by the same installer is handed the same object.
    AIAPI::AddNotifyRadius(entity, _notifyRadius);
    Corvel::Objects::AudioAPI::AddNotifyAudioAction(entity,
                                                    std::make_shared<Corvel::Elements::Event<Game::Core::AudioData>>());
    entity.AddBehaviour(std::make_shared<NotifyEnemyBehaviour>());
    entity.AddBehaviour(std::make_shared<EnemyNotifyAudioBehaviour>());
}

void NotifyEnemyBehaviour::Init(IEntity& entity) {
    _targetEntity = AIAPI::GetTargetEntity(entity);
    _isNotified = AIAPI::GetIsNotified(entity);
    if (auto notify = AIAPI::GetNotifyEnemyAction(entity))
        notify->Subscribe(Engine::Action<EnemyNotifyData>::Bind<&NotifyEnemyBehaviour::OnNotified>(this));
}

void NotifyEnemyBehaviour::Dispose(IEntity& entity) {
    // Binds the same method and object as Init, so the event can match the subscription to remove.
    if (auto notify = AIAPI::GetNotifyEnemyAction(entity))
        notify->Unsubscribe(Engine::Action<EnemyNotifyData>::Bind<&NotifyEnemyBehaviour::OnNotified>(this));
}

void NotifyEnemyBehaviour::OnNotified(EnemyNotifyData data) {
    // The flag goes first, so anything reacting to the new target already finds it true.
    if (_isNotified) _isNotified->SetValue(true);
    if (_targetEntity) _targetEntity->SetValue(std::move(data.Target));
}

void EnemyNotifyAudioBehaviour::Init(IEntity& entity) {
    _targetEntity = AIAPI::GetTargetEntity(entity);
    _isFirstFindTarget = AIAPI::GetIsFirstFindTarget(entity);
    if (auto notify = Corvel::Objects::AudioAPI::GetNotifyAudioAction(entity))
        notify->Subscribe(Engine::Action<Game::Core::AudioData>::Bind<&EnemyNotifyAudioBehaviour::OnNotified>(this));
}

void EnemyNotifyAudioBehaviour::OnNotified(Game::Core::AudioData data) {
    // An enemy that already has a target ignores sounds, so a noise never makes it switch.
    if (data.Source != Game::Gameplay::DamageSource::Player || !_targetEntity || _targetEntity->Value()) return;
    auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return;
    auto player = Corvel::Contexts::GameContextAPI::GetPlayer(*context);
    if (!player || !player->Value()) return;
    _targetEntity->SetValue(player->Value());
    if (_isFirstFindTarget) _isFirstFindTarget->SetValue(true);
}

static const Engine::TypeRegistration<NotifyEnemyInstaller> s_installer{"Game::Enemy::NotifyEnemyInstaller"};
static const Engine::TypeRegistration<Corvel::Elements::Event<EnemyNotifyData>> s_notifyEvent{
    "Corvel::Elements::Event<Game::Enemy::EnemyNotifyData>"};

} // namespace Game::Enemy
