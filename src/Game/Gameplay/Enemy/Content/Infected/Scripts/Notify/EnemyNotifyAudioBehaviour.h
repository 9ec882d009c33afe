#pragma once

#include <memory>

#include "Game/Audio/AudioData.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Enemy {

// A player's sound heard by an enemy without a target: it takes the active hero and plays its
// first-find reaction.
class EnemyNotifyAudioBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnNotified(Game::Core::AudioData data);

private:
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> _targetEntity;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isFirstFindTarget;
};

} // namespace Game::Enemy
