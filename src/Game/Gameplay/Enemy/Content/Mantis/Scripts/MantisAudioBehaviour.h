#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Audio/AudioListConfig.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The Mantis's sounds at its position: death, damage, the melee and jump animation events, and the
// wind-up on a new target. Data: "deathList", "takeDamageList", "meleeAttackList", "aggressiveList",
// "jumpList".
class MantisAudioBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<MantisAudioBehaviour> type) {
        type.Field("deathList", &MantisAudioBehaviour::_deathList)
            .Field("takeDamageList", &MantisAudioBehaviour::_takeDamageList)
            .Field("meleeAttackList", &MantisAudioBehaviour::_meleeAttackList)
            .Field("aggressiveList", &MantisAudioBehaviour::_aggressiveList)
            .Field("jumpList", &MantisAudioBehaviour::_jumpList);
    }

    std::shared_ptr<Game::Core::AudioListConfig> _deathList;
    std::shared_ptr<Game::Core::AudioListConfig> _takeDamageList;
    std::shared_ptr<Game::Core::AudioListConfig> _meleeAttackList;
    std::shared_ptr<Game::Core::AudioListConfig> _aggressiveList;
    std::shared_ptr<Game::Core::AudioListConfig> _jumpList;

private:
    void OnDeath();
    void OnTakeDamage(std::shared_ptr<DamageData> damage);
    void OnMeleeAttack();
    void OnJump();
    void OnPreparingChanged(bool isPreparing);

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
