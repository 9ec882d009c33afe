#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A pushed Imp lets go of its grip point (the push itself is the push behaviour's).
class ImpPushJumpObjectBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ImpPushJumpObjectBehaviour>) {}

private:
    void OnPush();

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
