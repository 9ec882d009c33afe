/*
 * Declares the per-frame behaviour that passes the hero and a line object to the aim line drawing.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

class t_Line;

// Draws the hero's aim line every frame. Data: "line".
class AimLineRenderingBehaviour : public virtual Corvel::Entities::IEntityUpdate {
public:
    AimLineRenderingBehaviour() = default;
    explicit AimLineRenderingBehaviour(const std::shared_ptr<t_Line>& line) : _line(line) {}

    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    static void Register(Engine::TypeBuilder<AimLineRenderingBehaviour> type);

private:
    // Held weakly, so the line may disappear first; OnUpdate locks it and draws nothing when it is
    // gone.
    std::weak_ptr<t_Line> _line;
};

} // namespace Game::Gameplay
