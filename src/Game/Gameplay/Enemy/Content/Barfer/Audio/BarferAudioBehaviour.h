/*
 * Declares a behaviour that ties three sound lists to an entity's attack, death and damage, with
 * Init as the entry point and one handler for each occasion.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Audio/AudioListConfig.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The Barfer's sounds: the wind-up's "startAttack" event, the death request and every hit.
// Data: "shootList", "deathList", "takeDamageList".
class BarferAudioBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<BarferAudioBehaviour> type) {
        type.Field("shootList", &BarferAudioBehaviour::_shootList)
            .Field("deathList", &BarferAudioBehaviour::_deathList)
            .Field("takeDamageList", &BarferAudioBehaviour::_takeDamageList);
    }

private:
    void OnStartAttack();
    void OnDeath();
    void OnTakeDamage(std::shared_ptr<DamageData> damage);

    // The lists come from data and stay null when their entry is left out.
    std::shared_ptr<Game::Core::AudioListConfig> _shootList;
    std::shared_ptr<Game::Core::AudioListConfig> _deathList;
    std::shared_ptr<Game::Core::AudioListConfig> _takeDamageList;
    // Non-owning. The handlers are not passed the entity, so this pointer is their only member
    // that leads to it.
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
