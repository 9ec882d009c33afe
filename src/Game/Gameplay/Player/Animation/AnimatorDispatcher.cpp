/*
 * Routes animation events by name to subscribed handlers, then to observers that receive every
 * name. The animator calls OnAnimationEvent, which passes the event's string parameter to
 * ReceiveEvent. Handler and observer lists are shared pointers copied on write: a dispatch holds
 * its own reference, so subscribing or unsubscribing from inside a handler is allowed and takes
 * effect from the next event.
 */
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"

#include <algorithm>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay {

using AnimationEventHandler = Engine::Animation::Animator::EventHandler;

namespace {

// The list to change: the stored one itself unless a dispatch is walking it (it holds a
// reference too), so steady subscribe and unsubscribe reuse its storage.
template <class List>
List& Writable(std::shared_ptr<List>& list) {
    // A count of 1 means only the dispatcher holds the list, and it is changed in place. During
    // ReceiveEvent the count is at least 2, so a copy replaces the stored list and the running
    // loop keeps the old one.
    if (!list) list = std::make_shared<List>();
    else if (list.use_count() > 1) list = std::make_shared<List>(*list);
    return *list;
}

} // namespace

// Duplicates are kept: a handler subscribed twice to one name is called twice and needs two
// unsubscribes.
void AnimatorDispatcher::SubscribeOnEvent(std::string_view eventName, const Handler& handler) {
    auto found = _dictionary.find(eventName);
    // The name is looked up as a view first, so a std::string is built only for a name not seen
    // before.
    if (found == _dictionary.end()) found = _dictionary.emplace(std::string(eventName), nullptr).first;
    Writable(found->second).push_back(handler);
}

void AnimatorDispatcher::UnsubscribeOnEvent(std::string_view eventName, const Handler& handler) {
    auto found = _dictionary.find(eventName);
    if (found == _dictionary.end() || !found->second) return;
    // The search runs on the current list before Writable, so an absent handler never causes a
    // copy.
    const Handlers& current = *found->second;
    // An index rather than an iterator, because Writable may put a copy in place of the list, and
    // an iterator into the old one could not be used to erase from it.
    const auto at = std::find(current.begin(), current.end(), handler) - current.begin();
    if (at == static_cast<std::ptrdiff_t>(current.size())) return;
    Handlers& handlers = Writable(found->second);
    handlers.erase(handlers.begin() + at);
}

void AnimatorDispatcher::SubscribeOnAllEvent(const Observer& observer) {
    if (!observer) return;
    // Unlike named handlers, an observer is held at most once, so one unsubscribe is enough.
    if (_observers && std::find(_observers->begin(), _observers->end(), observer) != _observers->end()) return;
    Writable(_observers).push_back(observer);
}

void AnimatorDispatcher::UnSubscribeOnAllEvent(const Observer& observer) {
    if (!_observers) return;
    const auto at = std::find(_observers->begin(), _observers->end(), observer) - _observers->begin();
    if (at == static_cast<std::ptrdiff_t>(_observers->size())) return;
    Observers& observers = Writable(_observers);
    observers.erase(observers.begin() + at);
}

void AnimatorDispatcher::ReceiveEvent(std::string_view eventName) {
    // Both lists are read before any handler runs.
    std::shared_ptr<const Handlers> handlers;
    // Copying the pointer raises the use count that Writable checks. A handler removed during this
    // pass is therefore still called in it, and one added waits for the next event.
    if (auto found = _dictionary.find(eventName); found != _dictionary.end()) handlers = found->second;
    std::shared_ptr<const Observers> observers = _observers;
    if (handlers)
        for (const Handler& handler : *handlers) handler();
    // Observers run even when the name has no handlers.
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
    // Awake and Start both come here; once an animator is held, this stops a second subscription
    // that would deliver each event twice.
    if (_animator.lock()) return;
    auto animator = GetComponent<Engine::Animation::Animator>();
    if (!animator) return;
    animator->SubscribeEvent(FUNCTION_NAME, AnimationEventHandler::Bind<&AnimatorDispatcher::OnAnimationEvent>(this));
    _animator = animator;
    ReserveControllerEvents(*animator);
}

// An empty list routes an event as no list does, so making them early changes nothing else. A
// list a dispatch walks is left as it is.
void AnimatorDispatcher::ReserveControllerEvents(const Engine::Animation::Animator& animator) {
    const auto& controller = animator.RuntimeAnimatorController();
    if (!controller) return;
    for (const auto& state : controller->States()) {
        if (!state.motion) continue;
        for (const auto& event : state.motion->Events()) {
            // Clip events meant for other functions never reach this dispatcher, so no list is
            // made for them.
            if (event.functionName != FUNCTION_NAME) continue;
            auto found = _dictionary.find(event.stringParameter);
            if (found == _dictionary.end()) found = _dictionary.emplace(event.stringParameter, nullptr).first;
            if (!found->second) found->second = std::make_shared<Handlers>();
            // Reserving may move the elements, which would break a loop walking the list, hence
            // only when nobody else holds it.
            if (found->second.use_count() == 1) found->second->reserve(HANDLERS_RESERVED);
        }
    }
}

void AnimatorDispatcher::OnDestroy() {
    // The animator may already be gone, in which case there is nothing to unsubscribe from.
    if (auto animator = _animator.lock())
        animator->UnsubscribeEvent(FUNCTION_NAME,
                                   AnimationEventHandler::Bind<&AnimatorDispatcher::OnAnimationEvent>(this));
    _animator.reset();
}

static const Engine::TypeRegistration<AnimatorDispatcher> s_type{"Game::Gameplay::AnimatorDispatcher"};

} // namespace Game::Gameplay
