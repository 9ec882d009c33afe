#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/TweenReservation.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Engine::Animation {
class Animator;
}

namespace Game::Gameplay {

// The scream at a target above (high) or below (low): one of count animations, once the scream
// cooldown has completed. "IsScreaming" is cleared when the scream clip's length has passed
// (the clip of the state named "Scream", from the animator's clip table; at once without one)
// and on abort.
class HighOrLowerScreamNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    static constexpr const char* SCREAM_CLIP = "Scream";

    HighOrLowerScreamNode(std::string name, bool isHigh, int count);

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;
    void OnAbort(Corvel::Entities::IEntity& source) override;

private:
    // What the scream's end clears; the end tween owns it through its completion, so a tween
    // that outlives the node still finds it.
    struct ScreamEnd {
        std::weak_ptr<Engine::Animation::Animator> animator;
        void Run();
    };

    int _count = 0;
    bool _isHigh = false;
    Engine::Tween _screamEnd;
    // Made with the node (when the enemy is set up), so a scream allocates nothing.
    std::shared_ptr<ScreamEnd> _end;
    Engine::Action<> _onScreamEnd;
    Engine::TweenReservation _screamEndRoom;
};

} // namespace Game::Gameplay
