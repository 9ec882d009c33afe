/*
 * Declares a behaviour whose sound lists come from data and whose private handlers are called by
 * events. It remembers a single entity, so one object serves one entity at a time.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Audio/AudioListConfig.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A forward declaration is enough for the weak_ptr member; code that calls the dispatcher needs
// the full header.
class AnimatorDispatcher;

// The Infected's sounds: death, every hit, the bite's "attack" event and the start of a wind-up.
// Data: "deathList", "takeDamageList", "attackList", "aggressiveList".
class InfectedAudioBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                     public virtual Corvel::Entities::IEntityDispose {
public:
    // Pair with Dispose for the same entity, because the subscriptions made here point at this
    // object.
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<InfectedAudioBehaviour> type) {
        type.Field("deathList", &InfectedAudioBehaviour::_deathList)
            .Field("takeDamageList", &InfectedAudioBehaviour::_takeDamageList)
            .Field("attackList", &InfectedAudioBehaviour::_attackList)
            .Field("aggressiveList", &InfectedAudioBehaviour::_aggressiveList);
    }

private:
    void OnDeath();
    void OnTakeDamage(std::shared_ptr<DamageData> damage);
    void OnAttack();
    void OnPreparingAttack(bool isPreparing);

    std::shared_ptr<Game::Core::AudioListConfig> _deathList;
    std::shared_ptr<Game::Core::AudioListConfig> _takeDamageList;
    std::shared_ptr<Game::Core::AudioListConfig> _attackList;
    std::shared_ptr<Game::Core::AudioListConfig> _aggressiveList;
    // Not owned, and null until Init; it must stay valid for as long as the handlers are
    // subscribed.
    Corvel::Entities::IEntity* _entity = nullptr;
    // Weak, so this behaviour does not keep the dispatcher alive.
    std::weak_ptr<AnimatorDispatcher> _dispatcher;
};

} // namespace Game::Gameplay
