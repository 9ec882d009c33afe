#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Raises AIAPI.IsFirstFindTarget on the enemy's first target (the tree's first-sight reaction),
// optionally targeting the scene's player at spawn. Data: "detectPlayerOnSpawn".
class ChangeTargetBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                    public virtual Corvel::Entities::IEntityDispose {
public:
    ChangeTargetBehaviour() = default;
    explicit ChangeTargetBehaviour(bool detectPlayerOnSpawn) : _detectPlayerOnSpawn(detectPlayerOnSpawn) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ChangeTargetBehaviour> type) {
        type.Field("detectPlayerOnSpawn", &ChangeTargetBehaviour::_detectPlayerOnSpawn);
    }

private:
    void OnTargetChanged(std::shared_ptr<Corvel::Entities::IEntity> target);
    void OnDeadChanged(bool isDead);

    bool _detectPlayerOnSpawn = false;
    Corvel::Entities::IEntity* _entity = nullptr;
    bool _isFirstFindTarget = false;
    // The first change has been seen since Init. The handler stays subscribed until Dispose and
    // ignores later changes: leaving the list inside the change's own raise would copy the list.
    bool _targetChanged = false;
};

} // namespace Game::Gameplay
