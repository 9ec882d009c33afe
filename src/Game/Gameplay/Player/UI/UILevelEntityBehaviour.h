/*
 * Ties a text label to an entity's reactive integer level. The behaviour is built from registered
 * data or with a ready label, and one bound handler takes the level changes between Init and
 * Dispose.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/Text.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The level label over an entity; disabled when the entity has no level.
class UILevelEntityBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    UILevelEntityBehaviour() = default;
    explicit UILevelEntityBehaviour(std::shared_ptr<Engine::UI::Text> levelText) : _levelText(std::move(levelText)) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    // Data supplies the label alone; the level variable is runtime state and is left out here.
    static void Register(Engine::TypeBuilder<UILevelEntityBehaviour> type) { type.Field("levelText", &UILevelEntityBehaviour::_levelText); }

private:
    void OnLevelChanged(int level);
    // Each call binds the same method to this object. The action does not own the object, so it
    // must not be invoked after the object is gone.
    Engine::Action<int> Callback() { return Engine::Action<int>::Bind<&UILevelEntityBehaviour::OnLevelChanged>(this); }

    std::shared_ptr<Engine::UI::Text> _levelText;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<int>> _level;
};

} // namespace Game::Gameplay
