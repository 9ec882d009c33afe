#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Audio/AudioListConfig.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The Imp's sounds at its position: death, damage, the melee, shot and jump animation events, and the
// wind-up on a new target. Data: "deathList", "takeDamageList", "meleeAttackList",
// "rangeAttackListConfig", "aggressiveList", "jumpList".
class ImpAudioBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ImpAudioBehaviour> type) {
        type.Field("deathList", &ImpAudioBehaviour::_deathList)
            .Field("takeDamageList", &ImpAudioBehaviour::_takeDamageList)
            .Field("meleeAttackList", &ImpAudioBehaviour::_meleeAttackList)
            .Field("rangeAttackListConfig", &ImpAudioBehaviour::_rangeAttackListConfig)
            .Field("aggressiveList", &ImpAudioBehaviour::_aggressiveList)
            .Field("jumpList", &ImpAudioBehaviour::_jumpList);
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
