#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Despawns the enemy through the scene's enemy service 3 s after its dead flag turns true: it
// leaves the active set at once and its object is destroyed later.
class EnemyDeathBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    static constexpr float DESPAWN_DELAY = 3.0f;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<EnemyDeathBehaviour>) {}

private:
    void OnDeadChanged(bool isDead);

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
