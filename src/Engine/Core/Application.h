#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Delegate.h"

namespace Engine {

// What the game hands to the system. OpenURL passes a link to the handler the platform layer
// sets (a window build opens web links in the browser); every link is also recorded, which is
// all that happens headless. The state is a runtime service, so Runtime::Reset clears it.
class Application {
public:
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();
    static void SetOpenURLHandler(Action<std::string> handler);
};

} // namespace Engine
