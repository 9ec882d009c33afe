#include "Game/App/Tasks/SetRegularMissionDataTask.h"

#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tasks/NextFrame.h"
#include "Game/App/Tasks/TaskServices.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationGenerator.h"

namespace App {

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::GameContextAPI;

static const Engine::TypeRegistration<SetRegularMissionDataTask> s_type{"App::SetRegularMissionDataTask",
                                                                        [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> SetRegularMissionDataTask::Do() {
    const std::shared_ptr<Game::Meta::DailyHardCurrencyManager> currency =
        AppContextAPI::GetDailyHardCurrencyManager(TaskServices::RequireAppContext());
    TaskServices::Require(currency, "The daily hard-currency manager").GetRandomCurrency_Request();
    while (currency->LoadingInProgress) co_await Engine::NextFrame();

    const std::shared_ptr<Game::Gameplay::RegularMissionLocationGenerator> generator =
        Game::Gameplay::RegularMissionLocationGenerator::Instance();
    TaskServices::Require(generator, "The regular-mission generator").StartGeneration();
    while (generator->GenerationInProgress()) co_await Engine::NextFrame();

    const auto context = Game::Core::Player::GameContext::Instance();
    const auto spawner = GameContextAPI::GetPlayerSpawner(TaskServices::Require(context, "The gameplay context"));
    const auto spawnPoint = TaskServices::Require(spawner, "The player spawner").SpawnPoint();
    const auto& location = TaskServices::Require(generator->GeneratedLocation(), "The generated location");
    Engine::Vector3 position = TaskServices::Require(spawnPoint, "The spawn point").Position();
    position.y = SPAWN_HEIGHT - location.BottomOfLocation;
    spawnPoint->SetPosition(position);
    co_return Result::Success();
}

} // namespace App
