#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Engine::Animation {
class Animator;
}

namespace Game::Gameplay {

// One second after init replays the animator's current state from a random normalised time in
// [0, 4], so that enemies of one template do not move in step.
class RandomizeStartAnimationBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    static constexpr float DELAY = 1.0f;
    static constexpr float MAX_NORMALIZED_TIME = 4.0f;

    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<RandomizeStartAnimationBehaviour>) {}

private:
    std::weak_ptr<Engine::Animation::Animator> _animator;
};

} // namespace Game::Gameplay
