/*
 * Waits, starts the logo animation if an activator exists, and succeeds either way: about 3.6
 * seconds with one, 0.4 without.
 */
#include "Game/App/Tasks/ActivateLogoAnimationTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/WaitForSeconds.h"
#include "Game/Gameplay/Player/UI/LogoAnimationActivator.h"

namespace App {

static const Engine::TypeRegistration<ActivateLogoAnimationTask> s_type{"App::ActivateLogoAnimationTask",
                                                                        [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> ActivateLogoAnimationTask::Do() {
    co_await Engine::WaitForSeconds(DELAY_BEFORE);
    // Looked up after the delay, so an activator that appears during it still counts.
    if (auto activator = Game::Gameplay::LogoAnimationActivator::Instance()) {
        activator->Activate();
        co_await Engine::WaitForSeconds(ANIMATION_TIME);
    }
    co_return Result::Success();
}

} // namespace App
