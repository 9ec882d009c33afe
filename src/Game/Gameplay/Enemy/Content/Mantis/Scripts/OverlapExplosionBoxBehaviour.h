#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDebugDraw.h"

namespace Game::Gameplay {

// Debug drawing of the landing strike's reach: a yellow wire box on the entity, half extents
// (ExplosionBoxSize / 2, 0.2, ExplosionBoxSize / 2), through PhysicsUseCases.DebugDrawOverlapBox.
// A behaviour of the entity (so templates list it) whose only role is the debug drawing.
class OverlapExplosionBoxBehaviour final : public virtual Corvel::Entities::IEntityBehaviour,
                                           public virtual Corvel::Entities::IEntityDebugDraw {
public:
    static constexpr Engine::Color YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr float HALF_HEIGHT = 0.2f;

    void OnDebugDraw(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<OverlapExplosionBoxBehaviour>) {}
};

} // namespace Game::Gameplay
