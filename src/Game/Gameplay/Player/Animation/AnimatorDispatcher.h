#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"

namespace Game::Gameplay {

// Relays the named events of an animation state machine to subscribed callbacks: the handlers of
// a name run in subscription order; handlers added or removed during a dispatch take effect from
// the next one; an exception from a handler ends the dispatch and reaches the caller.
class AnimatorDispatcher : public Engine::Component {
public:
    using Handler = Engine::Action<>;

    // The same handler may be listed twice, and is then called twice.
    void SubscribeOnEvent(std::string_view eventName, const Handler& handler);
    // Removes the first equal handler of the name; an unknown name is ignored.
    void UnsubscribeOnEvent(std::string_view eventName, const Handler& handler);
    // Called with the animation event's text.
    void ReceiveEvent(std::string_view eventName);

private:
    using Handlers = std::vector<Handler>;
    // Copy on write, so a dispatch walks the list it started with.
    std::unordered_map<std::string, std::shared_ptr<const Handlers>> _dictionary;
};

} // namespace Game::Gameplay
