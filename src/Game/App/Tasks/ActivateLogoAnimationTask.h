#pragma once

#include "Game/App/LoadingTask.h"

namespace App {

// Plays the scene's logo animation, when the scene has one, and gives it time to run.
class ActivateLogoAnimationTask : public LoadingTask {
public:
    static constexpr float DELAY_BEFORE = 0.4f;
    static constexpr float ANIMATION_TIME = 3.2f;

    Engine::Task<Result> Do() override;
};

} // namespace App
