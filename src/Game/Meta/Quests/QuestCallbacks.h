#pragma once

#include <memory>
#include <utility>

namespace Game::Meta {

// A callback into a quest that holds it weakly: scene objects outlive or die before the quest
// tree at will, and some kinds never unsubscribe. Keep the delegate made from it to unsubscribe.
template <auto Member, class Q>
auto WeakQuestCallback(const std::shared_ptr<Q>& quest) {
    return [weak = std::weak_ptr<Q>(quest)](auto... args) {
        if (const auto self = weak.lock()) ((*self).*Member)(std::move(args)...);
    };
}

inline const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace Game::Meta
