#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisAttackFollower.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Drives the follower: it follows the target while the hang timer runs, fixes the spot when the
// timer completes and hides the fix marker on landing. The follower lives detached from the Mantis,
// so it goes when the Mantis is disposed. Data: "mantisAttackFollower".
class MantisJumpTargetFollowBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                              public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    void SetFollower(std::weak_ptr<MantisAttackFollower> follower) { _mantisAttackFollower = std::move(follower); }

    static void Register(Engine::TypeBuilder<MantisJumpTargetFollowBehaviour> type) {
        type.Field("mantisAttackFollower", &MantisJumpTargetFollowBehaviour::_mantisAttackFollower);
    }

private:
    void OnPrepareStarted();
    void OnPrepareCompleted();
    void OnGroundedChanged(bool isGrounded);

    std::weak_ptr<MantisAttackFollower> _mantisAttackFollower;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::Timer> _prepareTimer;
};

} // namespace Game::Gameplay
