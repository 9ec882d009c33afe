/*
 * Holds three independent entity behaviours that answer life events: a sound at death, a change of
 * hit points kept within bounds, and a listener for damage records. Each looks up its event in
 * Init and subscribes only if it gets one, then keeps the pointer so that Dispose leaves the same
 * event. Without the event the behaviour stays idle.
 */
#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/AddHitPointsBehaviour.h"
#include "Game/Gameplay/Player/Life/AudioDeathBehaviour.h"
#include "Game/Gameplay/Player/Life/LogDamageBehaviour.h"

namespace Game::Gameplay {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;

void AudioDeathBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _deathEvent = LifeAPI::GetDeathEvent(entity);
    if (_deathEvent) _deathEvent->Subscribe(Engine::Action<>::Bind<&AudioDeathBehaviour::OnDeath>(this));
}

void AudioDeathBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_deathEvent) _deathEvent->Unsubscribe(Engine::Action<>::Bind<&AudioDeathBehaviour::OnDeath>(this));
}

void AudioDeathBehaviour::OnDeath() {
    const auto audio = Core::AudioManager::Instance();
    // Without an audio manager or a sound config the death is silent.
    if (!audio || !_config) return;
    const auto root = CoreAPI::GetTransform(*_entity);
    // An entity without a transform plays its sound at the world origin.
    const Engine::Vector3 position = root ? root->Position() : Engine::Vector3::Zero();
    // The source is Player whichever entity died.
    audio->PlaySound(Core::AudioData(_config->GetRandom(), 1.0f, position, _notifyRadius, DamageSource::Player), true, nullptr);
}

void AudioDeathBehaviour::Register(Engine::TypeBuilder<AudioDeathBehaviour> type) {
    type.Field("notifyRadius", &AudioDeathBehaviour::_notifyRadius).Field("config", &AudioDeathBehaviour::_config);
}

void AddHitPointsBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _hitPoints = LifeAPI::GetHitPoints(entity);
    _maxHitPoints = LifeAPI::GetMaxHitPoints(entity);
    _addHitPointsAction = LifeAPI::GetAddHitPointsAction(entity);
    if (_addHitPointsAction) _addHitPointsAction->Subscribe(Engine::Action<float>::Bind<&AddHitPointsBehaviour::OnAddHitPoints>(this));
}

void AddHitPointsBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_addHitPointsAction) _addHitPointsAction->Unsubscribe(Engine::Action<float>::Bind<&AddHitPointsBehaviour::OnAddHitPoints>(this));
}

void AddHitPointsBehaviour::OnAddHitPoints(float amount) {
    if (!_hitPoints || !_maxHitPoints) return;
    // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when
    // its bounds are reversed. At 8 of 10, adding 5 gives 13 and stores 10; a negative amount
    // lowers the points, but not below 0. The write goes through the reactive variable, so
    // DeathBehaviour can react to it.
    _hitPoints->SetValue(std::clamp(_hitPoints->Value() + amount, 0.0f, std::max(0.0f, _maxHitPoints->Value())));
}

void LogDamageBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _takeDamageEvent = LifeAPI::GetTakeDamageEvent(entity);
    if (_takeDamageEvent)
        _takeDamageEvent->Subscribe(Engine::Action<std::shared_ptr<DamageData>>::Bind<&LogDamageBehaviour::OnTakeDamage>(this));
}

void LogDamageBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_takeDamageEvent)
        _takeDamageEvent->Unsubscribe(Engine::Action<std::shared_ptr<DamageData>>::Bind<&LogDamageBehaviour::OnTakeDamage>(this));
}

namespace {
// Nothing refers to these constants by name; they are here for what their construction does during
// static initialisation.
const Engine::TypeRegistration<AudioDeathBehaviour> s_audioDeath{"Game::Gameplay::AudioDeathBehaviour"};
const Engine::TypeRegistration<AddHitPointsBehaviour> s_addHitPoints{"Game::Gameplay::AddHitPointsBehaviour"};
const Engine::TypeRegistration<LogDamageBehaviour> s_logDamage{"Game::Gameplay::LogDamageBehaviour"};
} // namespace

} // namespace Game::Gameplay
