#pragma once

#include "Engine/Core/Object.h"

namespace App {

// The scene-flow service with its loading pipelines.
class LoadSceneService : public virtual Engine::Object {
public:
    // The build index of the scene the game was last saved in (set from the game-info record).
    int LastSceneIndex() const noexcept { return _lastSceneIndex; }
    void SetLastSceneIndex(int index) noexcept { _lastSceneIndex = index; }

private:
    int _lastSceneIndex = 0;
};

} // namespace App
