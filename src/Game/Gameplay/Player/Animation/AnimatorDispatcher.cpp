#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay {

void AnimatorDispatcher::SubscribeOnEvent(std::string_view eventName, const Handler& handler) {
    auto& list = _dictionary[std::string(eventName)];
    auto next = list ? std::make_shared<Handlers>(*list) : std::make_shared<Handlers>();
    next->push_back(handler);
    list = std::move(next);
}

void AnimatorDispatcher::UnsubscribeOnEvent(std::string_view eventName, const Handler& handler) {
    auto found = _dictionary.find(std::string(eventName));
    if (found == _dictionary.end() || !found->second) return;
    const Handlers& current = *found->second;
    auto at = std::find(current.begin(), current.end(), handler);
    if (at == current.end()) return;
    auto next = std::make_shared<Handlers>(current);
    next->erase(next->begin() + (at - current.begin()));
    found->second = std::move(next);
}

void AnimatorDispatcher::ReceiveEvent(std::string_view eventName) {
    auto found = _dictionary.find(std::string(eventName));
    if (found == _dictionary.end() || !found->second) return;
    const std::shared_ptr<const Handlers> snapshot = found->second;
    for (const Handler& handler : *snapshot) handler();
}

static const Engine::TypeRegistration<AnimatorDispatcher> s_type{"Game::Gameplay::AnimatorDispatcher"};

} // namespace Game::Gameplay
