#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay {

using AnimationEventHandler = Engine::Animation::Animator::EventHandler;

void AnimatorDispatcher::SubscribeOnEvent(std::string_view eventName, const Handler& handler) {
    auto found = _dictionary.find(eventName);
    if (found == _dictionary.end()) found = _dictionary.emplace(std::string(eventName), nullptr).first;
    auto next = found->second ? std::make_shared<Handlers>(*found->second) : std::make_shared<Handlers>();
    next->push_back(handler);
    found->second = std::move(next);
}

void AnimatorDispatcher::UnsubscribeOnEvent(std::string_view eventName, const Handler& handler) {
    auto found = _dictionary.find(eventName);
    if (found == _dictionary.end() || !found->second) return;
    const Handlers& current = *found->second;
    auto at = std::find(current.begin(), current.end(), handler);
    if (at == current.end()) return;
    auto next = std::make_shared<Handlers>(current);
    next->erase(next->begin() + (at - current.begin()));
    found->second = std::move(next);
}

void AnimatorDispatcher::SubscribeOnAllEvent(const Observer& observer) {
    if (!observer) return;
    if (_observers && std::find(_observers->begin(), _observers->end(), observer) != _observers->end()) return;
    auto next = _observers ? std::make_shared<Observers>(*_observers) : std::make_shared<Observers>();
    next->push_back(observer);
    _observers = std::move(next);
}

void AnimatorDispatcher::UnSubscribeOnAllEvent(const Observer& observer) {
    if (!_observers) return;
    auto at = std::find(_observers->begin(), _observers->end(), observer);
    if (at == _observers->end()) return;
    auto next = std::make_shared<Observers>(*_observers);
    next->erase(next->begin() + (at - _observers->begin()));
    _observers = std::move(next);
}

void AnimatorDispatcher::ReceiveEvent(std::string_view eventName) {
    // Both lists are read before any handler runs.
    std::shared_ptr<const Handlers> handlers;
    if (auto found = _dictionary.find(eventName); found != _dictionary.end()) handlers = found->second;
    std::shared_ptr<const Observers> observers = _observers;
    if (handlers)
        for (const Handler& handler : *handlers) handler();
    if (observers)
        for (const Observer& observer : *observers) observer(eventName);
}

void AnimatorDispatcher::OnAnimationEvent(const Engine::Animation::AnimationEvent& animationEvent) {
    ReceiveEvent(animationEvent.stringParameter);
}

void AnimatorDispatcher::Awake() { ListenToAnimator(); }

// Again at the start, for an animator added to the object after the dispatcher.
void AnimatorDispatcher::Start() { ListenToAnimator(); }

void AnimatorDispatcher::ListenToAnimator() {
    if (_animator.lock()) return;
    auto animator = GetComponent<Engine::Animation::Animator>();
    if (!animator) return;
    animator->SubscribeEvent(FUNCTION_NAME, AnimationEventHandler::Bind<&AnimatorDispatcher::OnAnimationEvent>(this));
    _animator = animator;
}

void AnimatorDispatcher::OnDestroy() {
    if (auto animator = _animator.lock())
        animator->UnsubscribeEvent(FUNCTION_NAME,
                                   AnimationEventHandler::Bind<&AnimatorDispatcher::OnAnimationEvent>(this));
    _animator.reset();
}

static const Engine::TypeRegistration<AnimatorDispatcher> s_type{"Game::Gameplay::AnimatorDispatcher"};

} // namespace Game::Gameplay
