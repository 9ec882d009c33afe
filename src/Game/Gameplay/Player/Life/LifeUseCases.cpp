/*
 * Offers operations on the life values of an entity passed in: its health fraction, a forced death
 * and the life time of a puddle. The first two require their main values, while the puddle setup
 * quietly does nothing when a piece is absent.
 */
#include "Game/Gameplay/Player/Life/LifeUseCases.h"

#include <memory>

#include <fmt/format.h>

#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/LogOnce.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Objects::LifeAPI;

float LifeUseCases::GetHealthPercent(const Corvel::Entities::IEntity& entity) {
    const float hitPoints = RequiredValue<Corvel::Elements::IReactiveVariable<float>>(entity, LifeAPI::HitPoints)->Value();
    const float maxHitPoints = RequiredValue<Corvel::Elements::IReactiveVariable<float>>(entity, LifeAPI::MaxHitPoints)->Value();
    // Guards the division below, which would give infinity or NaN. Otherwise 4 of 10 yields 0.4.
    if (maxHitPoints == 0.0f) {
        LogErrorOnce(fmt::format("Max hit points of {0} are 0: its health percent is taken as 0", entity.Name()));
        return 0.0f;
    }
    return hitPoints / maxHitPoints;
}

void LifeUseCases::Death(Corvel::Entities::IEntity& entity) {
    // The request goes first here and the optional event second, the reverse of DeathBehaviour.
    // This method does not itself write the hit points or the dead flag.
    RequiredValue<Corvel::Elements::IEvent<>>(entity, LifeAPI::DeathAction)->Invoke();
    std::shared_ptr<Corvel::Elements::IEvent<>> deathEvent;
    if (LifeAPI::TryGetDeathEvent(entity, deathEvent) && deathEvent) deathEvent->Invoke();
}

void LifeUseCases::TrySetupLifeTime(const Corvel::Entities::IEntity& entity, Corvel::Entities::SceneEntity* puddle) {
    if (puddle == nullptr) return;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> lifeTime;
    if (!LifeAPI::TryGetLifeTime(entity, lifeTime) || !lifeTime) return;
    std::shared_ptr<Corvel::Elements::Timer> lifeTimer;
    if (!LifeAPI::TryGetLifeTimer(*puddle, lifeTimer) || !lifeTimer) return;
    // The duration is set before the restart so that the new run uses the entity's life time.
    lifeTimer->SetDuration(lifeTime->Value());
    lifeTimer->ResetAndStart();
}

} // namespace Game::Gameplay
