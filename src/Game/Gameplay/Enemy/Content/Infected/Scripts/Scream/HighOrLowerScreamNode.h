#pragma once

#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The scream at a target above (high) or below (low): one of count animations, once the scream
// cooldown has completed. "IsScreaming" is cleared when the scream clip's length has passed
// (the clip of the state named "Scream", from the animator's clip table; at once without one)
// and on abort.
class HighOrLowerScreamNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    static constexpr const char* SCREAM_CLIP = "Scream";

    HighOrLowerScreamNode(std::string name, bool isHigh, int count)
        : EntityBehaviourNode(std::move(name)), _count(count), _isHigh(isHigh) {}

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    int _count = 0;
    bool _isHigh = false;
    Engine::Tween _screamEnd;
};

} // namespace Game::Gameplay
