/*
 * Links a weapon's animation events to a shell particle effect, holding the event dispatcher
 * strongly and the particle system weakly.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Engine::Rendering {
class ParticleSystem;
}

namespace Game::Gameplay {

class AnimatorDispatcher;

// One shell particle per "ejectShell" animation event. Data: "shell_ParticleSystem".
class ShellVFXBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    ShellVFXBehaviour() = default;
    explicit ShellVFXBehaviour(const std::shared_ptr<Engine::Rendering::ParticleSystem>& shells) : _shell_ParticleSystem(shells) {}

    void Init(Corvel::Entities::IEntity& weapon) override;
    void Dispose(Corvel::Entities::IEntity& weapon) override;

    static void Register(Engine::TypeBuilder<ShellVFXBehaviour> type);

private:
    void OnEjectShell();

    // Weak, so this behaviour does not keep the particle system alive. Lock it and check for null
    // at each use, since the scene may have destroyed it before an event arrives.
    std::weak_ptr<Engine::Rendering::ParticleSystem> _shell_ParticleSystem;
    std::shared_ptr<AnimatorDispatcher> _animatorDispatcher;
};

} // namespace Game::Gameplay
