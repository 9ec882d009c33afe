#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Audio/AudioListConfig.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A jumping species' sounds at its position: death, damage, the melee, shot ("rangeAttackSound") and
// jump animation events, and the wind-up on a new target. A list left empty plays nothing. Each
// species registers its own type on it, with the lists its data names.
class SpeciesAudioBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    // The lists every species names.
    static void Register(Engine::TypeBuilder<SpeciesAudioBehaviour> type) {
        type.Field("deathList", &SpeciesAudioBehaviour::_deathList)
            .Field("takeDamageList", &SpeciesAudioBehaviour::_takeDamageList)
            .Field("meleeAttackList", &SpeciesAudioBehaviour::_meleeAttackList)
            .Field("aggressiveList", &SpeciesAudioBehaviour::_aggressiveList)
            .Field("jumpList", &SpeciesAudioBehaviour::_jumpList);
    }
    // The shot's list, for a species with a shot (after Register).
    static void RegisterShot(Engine::TypeBuilder<SpeciesAudioBehaviour> type) {
        type.Field("rangeAttackListConfig", &SpeciesAudioBehaviour::_rangeAttackListConfig);
    }

    std::shared_ptr<Game::Core::AudioListConfig> _deathList;
    std::shared_ptr<Game::Core::AudioListConfig> _takeDamageList;
    std::shared_ptr<Game::Core::AudioListConfig> _meleeAttackList;
    std::shared_ptr<Game::Core::AudioListConfig> _rangeAttackListConfig;
    std::shared_ptr<Game::Core::AudioListConfig> _aggressiveList;
    std::shared_ptr<Game::Core::AudioListConfig> _jumpList;

private:
    void OnDeath();
    void OnTakeDamage(std::shared_ptr<DamageData> damage);
    void OnMeleeAttack();
    void OnRangeAttack();
    void OnJump();
    void OnPreparingChanged(bool isPreparing);

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
