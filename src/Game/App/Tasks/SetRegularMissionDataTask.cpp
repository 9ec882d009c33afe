/*
 * Gets a generated mission ready to play, in an order that matters: the currency request settles
 * first, then the location is generated, and the spawn point is moved last because its height
 * comes from the finished location. Waiting is done by polling a flag once a frame. A missing
 * service throws out of the task through TaskServices::Require, while a planning error ends it
 * with a failed Result and leaves a separate coroutine to load the camp.
 */
#include "Game/App/Tasks/SetRegularMissionDataTask.h"

#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tasks/NextFrame.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/Tasks/TaskServices.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationGenerator.h"
#include "Game/Meta/WorldMap/DailyHardCurrencyManager.h"

namespace App {

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::GameContextAPI;

static const Engine::TypeRegistration<SetRegularMissionDataTask> s_type{"App::SetRegularMissionDataTask",
                                                                        [](auto type) { type.template Base<LoadingTask>(); }};

namespace {

// The loader refuses a new load while a run goes on: the camp is loaded once this run is over.
Engine::Task<> LoadCampHubAfterRun(std::weak_ptr<LoadSceneService> scenes) {
    for (;;) {
        // Locking again on each pass lets the wait end quietly, with no camp load, once the
        // service is gone.
        const auto service = scenes.lock();
        if (!service) co_return;
        // A service without a loader counts as idle, so the camp is loaded at once.
        if (!service->Loader() || !service->Loader()->IsLoading()) {
            service->LoadCampHub();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

} // namespace

Engine::Task<Result> SetRegularMissionDataTask::Do() {
    const std::shared_ptr<Game::Meta::DailyHardCurrencyManager> currency =
        AppContextAPI::GetDailyHardCurrencyManager(TaskServices::RequireAppContext());
    TaskServices::Require(currency, "The daily hard-currency manager").GetRandomCurrency_Request();
    while (currency->LoadingInProgress) co_await Engine::NextFrame();

    const std::shared_ptr<Game::Gameplay::RegularMissionLocationGenerator> generator =
        Game::Gameplay::RegularMissionLocationGenerator::Instance();
    TaskServices::Require(generator, "The regular-mission generator").StartGeneration();
    // A mission whose modules cannot be planned is not played: the squad goes back to the camp.
    if (!generator->GenerationError().empty()) {
        // Not awaited: the loader's run cannot end before this task returns, so waiting here for
        // that end would never finish.
        LoadCampHubAfterRun(AppContextAPI::GetLoadSceneService(TaskServices::RequireAppContext()));
        co_return Result::Fail(generator->GenerationError());
    }
    while (generator->GenerationInProgress()) co_await Engine::NextFrame();

    const auto context = Game::Core::Player::GameContext::Instance();
    const auto spawner = GameContextAPI::GetPlayerSpawner(TaskServices::Require(context, "The gameplay context"));
    const auto spawnPoint = TaskServices::Require(spawner, "The player spawner").SpawnPoint();
    const auto& location = TaskServices::Require(generator->GeneratedLocation(), "The generated location");
    Engine::Vector3 position = TaskServices::Require(spawnPoint, "The spawn point").Position();
    // Only the height changes; x and z stay as placed. With BottomOfLocation at 3 the result is
    // 0.2 - 3 = -2.8.
    position.y = SPAWN_HEIGHT - location.BottomOfLocation;
    spawnPoint->SetPosition(position);
    co_return Result::Success();
}

} // namespace App
