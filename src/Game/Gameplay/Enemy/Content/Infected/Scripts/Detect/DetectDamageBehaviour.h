#pragma once

#include <memory>

#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Enemy {

// A hit by the player or one of its effects makes an unaware enemy target the active hero at once.
class DetectDamageBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                    public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;
    using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

    void OnTakeDamage(DamagePtr damage);

private:
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> _targetEntity;
};

} // namespace Game::Enemy
