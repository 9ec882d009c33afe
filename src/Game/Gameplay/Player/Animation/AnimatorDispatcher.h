#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Animation/AnimationEvent.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"

namespace Game::Gameplay {

// Routes the animation events of its object's animator to code by event name. Clips call the
// function "ReceiveEvent" with the event name as their text. The handlers of a name run in
// subscription order, then every observer gets the name; handlers and observers added or
// removed during a dispatch take effect from the next one; an exception from a handler ends the
// dispatch and reaches the caller. When it starts listening to its animator it makes a list, with
// room for a few handlers, for every event the animator's controller sends it, so subscribing
// to those events during play allocates nothing.
class AnimatorDispatcher : public Engine::Component {
public:
    using Handler = Engine::Action<>;
    using Observer = Engine::Action<std::string_view>;

    // The animator function name the dispatcher listens to.
    static constexpr std::string_view FUNCTION_NAME = "ReceiveEvent";
    // Room each list made for a controller's event has for handlers.
    static constexpr std::size_t HANDLERS_RESERVED = 4;

    // The same handler may be listed twice, and is then called twice.
    void SubscribeOnEvent(std::string_view eventName, const Handler& handler);
    // Removes the first equal handler of the name; an unknown name is ignored.
    void UnsubscribeOnEvent(std::string_view eventName, const Handler& handler);
    // Observers get every event's name; each is listed once.
    void SubscribeOnAllEvent(const Observer& observer);
    void UnSubscribeOnAllEvent(const Observer& observer);
    void ReceiveEvent(std::string_view eventName);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Handlers = std::vector<Handler>;
    using Observers = std::vector<Observer>;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
    };

    void ListenToAnimator();
    void ReserveControllerEvents(const Engine::Animation::Animator& animator);
    void OnAnimationEvent(const Engine::Animation::AnimationEvent& animationEvent);

    // Copied on write while a dispatch walks them (it holds a reference), so a dispatch walks the
    // lists it started with.
    std::unordered_map<std::string, std::shared_ptr<Handlers>, NameHash, std::equal_to<>> _dictionary;
    std::shared_ptr<Observers> _observers;
    std::weak_ptr<Engine::Animation::Animator> _animator;
};

} // namespace Game::Gameplay
