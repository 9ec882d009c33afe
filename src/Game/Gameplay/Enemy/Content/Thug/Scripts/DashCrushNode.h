#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The crush after a dash into an obstacle: IsCrushing and the "Crush" trigger on the first tick,
// RUNNING for duration seconds; IsCrushing is cleared when the node is disabled.
class DashCrushNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    DashCrushNode(std::string name, float duration) : EntityBehaviourNode(std::move(name)), _duration(duration) {}

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnEnable(Corvel::Entities::IEntity& source) override;
    void OnDisable(Corvel::Entities::IEntity& source) override;

private:
    float _duration = 0.5f;
    float _timer = 0.0f;
};

} // namespace Game::Gameplay
