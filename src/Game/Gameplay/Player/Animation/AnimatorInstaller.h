#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Core::Player {

// Adds its animator under VisualAPI.Animator, never replacing a value there. Data: "animator".
class AnimatorInstaller : public virtual Corvel::Entities::IEntityInstaller {
public:
    AnimatorInstaller() = default;
    explicit AnimatorInstaller(std::shared_ptr<Engine::Animation::Animator> animator) : _animator(std::move(animator)) {}

    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<AnimatorInstaller> type);

private:
    std::shared_ptr<Engine::Animation::Animator> _animator;
};

} // namespace Game::Core::Player
