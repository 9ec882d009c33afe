#pragma once

#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The timer under key lasts as long as the clip and starts completed. Data: "key", "clip".
class AnimationTimerInitializer final : public virtual Corvel::Entities::IEntityInit {
public:
    AnimationTimerInitializer() = default;
    AnimationTimerInitializer(int key, std::shared_ptr<Engine::Animation::AnimationClip> clip) : _key(key), _clip(std::move(clip)) {}

    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<AnimationTimerInitializer> type) {
        type.Field("key", &AnimationTimerInitializer::_key).Field("clip", &AnimationTimerInitializer::_clip);
    }

private:
    int _key = 0;
    std::shared_ptr<Engine::Animation::AnimationClip> _clip;
};

} // namespace Game::Gameplay
