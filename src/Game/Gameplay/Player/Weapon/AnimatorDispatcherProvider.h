#pragma once

#include <memory>

#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Forwards every animation event of one dispatcher to another while its entity lives (the hero's
// gun animator to the weapon, the weapon to a detail).
class AnimatorDispatcherProvider final : public virtual Corvel::Entities::IEntityInit,
                                         public virtual Corvel::Entities::IEntityDispose {
public:
    AnimatorDispatcherProvider(std::shared_ptr<AnimatorDispatcher> source, std::shared_ptr<AnimatorDispatcher> target)
        : _sourceDispatcher(std::move(source)), _targetDispatcher(std::move(target)) {}

    void Init(Corvel::Entities::IEntity&) override {
        if (_sourceDispatcher && _targetDispatcher) _sourceDispatcher->SubscribeOnAllEvent(Receiver());
    }
    void Dispose(Corvel::Entities::IEntity&) override {
        if (_sourceDispatcher && _targetDispatcher) _sourceDispatcher->UnSubscribeOnAllEvent(Receiver());
    }

private:
    AnimatorDispatcher::Observer Receiver() const {
        return AnimatorDispatcher::Observer::Bind<&AnimatorDispatcher::ReceiveEvent>(_targetDispatcher.get());
    }

    std::shared_ptr<AnimatorDispatcher> _sourceDispatcher;
    std::shared_ptr<AnimatorDispatcher> _targetDispatcher;
};

} // namespace Game::Gameplay
