#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A dying Imp lets go of its grip point, so another Imp can take it (its fall is GripDeathBehaviour's).
class GripPointBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<GripPointBehaviour>) {}

private:
    void OnDeath();

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
