/*
 * Awaits the start of the online services and turns a thrown std::exception into a failed result
 * carrying its text.
 */
#include "Game/App/Tasks/InitializeServicesTask.h"

#include <exception>
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Services/OnlineServices.h"
#include "Game/Utils/P.h"

namespace App {

static const Engine::TypeRegistration<InitializeServicesTask> s_type{"App::InitializeServicesTask",
                                                                     [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> InitializeServicesTask::Do() {
    Game::P::Log("Начинаем инициализацию онлайн-сервисов...");
    // A flag marks the failure because an exception's text may be empty. The text is copied, since
    // the exception does not outlive its handler.
    bool failed = false;
    std::string error;
    try {
        co_await Engine::OnlineServices::InitializeAsync();
    } catch (const std::exception& e) {
        failed = true;
        error = e.what();
    }
    if (failed) {
        Game::P::LogError("Ошибка инициализации онлайн-сервисов: " + error);
        co_return Result::Fail(error);
    }
    Game::P::Log("Онлайн-сервисы успешно инициализированы");
    co_return Result::Success();
}

} // namespace App
