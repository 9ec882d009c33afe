#include "Game/App/Tasks/WaitAdsManagerIsReadyTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/WaitUntil.h"
#include "Game/Ads/AdsManager.h"

namespace App {

static const Engine::TypeRegistration<WaitAdsManagerIsReadyTask> s_type{"App::WaitAdsManagerIsReadyTask",
                                                                        [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> WaitAdsManagerIsReadyTask::Do() {
    co_await Engine::WaitUntil([] { return Game::Ads::AdsManager::Ready(); });
    co_return Result::Success();
}

} // namespace App
