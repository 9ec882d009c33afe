#pragma once

#include <memory>

#include "Engine/Core/Subscription.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A plain physics body's answer to a push request: the flattened velocity change, when its push
// conditions hold. Data: "collider", "entityCollider" (kept for configuration; not read).
class CommonPushBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<CommonPushBehaviour> type);

private:
    void OnPush(Engine::Vector3 direction);

    std::shared_ptr<Engine::Physics::Collider> _collider;
    std::shared_ptr<Engine::Physics::Collider> _entityCollider;
    Corvel::Entities::IEntity* _entity = nullptr;
    Engine::Subscription _onPush;
};

} // namespace Game::Gameplay
