#pragma once

#include <string_view>

#include "Engine/Core/Component.h"

namespace App {

// Lets configured buttons ask the app context's scene service for a level or the camp (UI calls
// "LoadScene" with the scene name as the call's text, and "LoadCampHub"). Without an app context
// (a scene run on its own) the requests do nothing.
class LoadComponent : public Engine::Component {
public:
    // LoadLevel of the scene service with that scene name.
    void LoadScene(std::string_view sceneName);
    // A build index is not a way to ask for a level: nothing happens.
    void LoadScene(int buildIndex);
    void LoadCampHub();
};

} // namespace App
