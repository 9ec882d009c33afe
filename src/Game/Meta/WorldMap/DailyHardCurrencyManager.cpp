/*
 * Draws a new hard-currency amount once per calendar day, as told by the time service, and carries
 * the record to and from the save. RequestWorldTime subscribes two handlers and asks for the time;
 * whichever answers clears LoadingInProgress and drops both subscriptions. A time that falls on a
 * later day than the stored LastTime replaces the whole record and saves the game. The save loader
 * fills the same record through LoadData, which has to happen before the first answer, or an empty
 * LastTime counts as a new day.
 */
#include "Game/Meta/WorldMap/DailyHardCurrencyManager.h"

#include <chrono>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Game/App/AppContext.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Meta/WorldMap/DailyHardCurrencySaveLoader.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

using Modules::SaveSystem::TimeService;

namespace {

using ErrorHandler = Engine::Signal<>::Callback;
using TimeHandler = Engine::Signal<TimeService::DateTime>::Callback;

// DailyHardCurrencyData has no Register function of its own, so its fields are listed here; the
// quoted names stand apart from the member names and do not follow a rename.
const Engine::TypeRegistration<DailyHardCurrencyData> s_data{"Game::Meta::DailyHardCurrencyData", [](auto type) {
    type.Field("LastTime", &DailyHardCurrencyData::LastTime)
        .Field("Currency", &DailyHardCurrencyData::Currency)
        .Field("FirstMissionPerDay", &DailyHardCurrencyData::FirstMissionPerDay);
}};
const Engine::TypeRegistration<DailyHardCurrencySaveLoader> s_loader{"Game::Meta::DailyHardCurrencySaveLoader"};

} // namespace

void DailyHardCurrencyManager::GetRandomCurrency_Request() {
    Game::P::Log("Request world time");
    LoadingInProgress = false;
}

void DailyHardCurrencyManager::RequestWorldTime() {
    _timeService = TimeService::Instance();
    if (!_timeService) {
        // Without the service no answer can come; fail now rather than leave callers waiting.
        OnWorldTimeError();
        return;
    }
    // The flag and both subscriptions are in place before the request, so an answer that arrives
    // inside the call is still handled and leaves the flag false.
    LoadingInProgress = true;
    _timeService->OnWorldTimeError.Subscribe(ErrorHandler::Bind<&DailyHardCurrencyManager::OnWorldTimeError>(this));
    _timeService->OnWorldTimeUpdated.Subscribe(TimeHandler::Bind<&DailyHardCurrencyManager::OnWorldTimeUpdated>(this));
    _timeService->GetWorldTime_Request();
}

void DailyHardCurrencyManager::OnWorldTimeError() {
    Game::P::LogError("Can't load world time!!!");
    LoadingInProgress = false;
    Unsubscribe();
}

void DailyHardCurrencyManager::OnWorldTimeUpdated(TimeService::DateTime worldTime) {
    Game::P::Log("World time update is succes!");
    LoadingInProgress = false;
    Unsubscribe();
    if (IsNewDay(worldTime)) UpdateDailyCurrency(TimeService::FormatTime(worldTime));
}

void DailyHardCurrencyManager::UpdateDailyCurrency(const std::string& newTime) {
    Game::P::Log("New day started!");
    _dailyHardCurrencyData = {newTime, Engine::Random::Range(MIN_CURRENCY, MAX_CURRENCY), true};
    App::SaveSystem::AppSaver::Save();
}

void DailyHardCurrencyManager::LoadData(std::string lastSaveTime, int currency, bool firstMissionPerDay) {
    _dailyHardCurrencyData = {std::move(lastSaveTime), currency, firstMissionPerDay};
}

void DailyHardCurrencyManager::Unsubscribe() {
    // Reached with no service when RequestWorldTime fails at once through OnWorldTimeError.
    if (!_timeService) return;
    _timeService->OnWorldTimeError.Unsubscribe(ErrorHandler::Bind<&DailyHardCurrencyManager::OnWorldTimeError>(this));
    _timeService->OnWorldTimeUpdated.Unsubscribe(TimeHandler::Bind<&DailyHardCurrencyManager::OnWorldTimeUpdated>(this));
}

bool DailyHardCurrencyManager::IsNewDay(TimeService::DateTime worldTime) const {
    const std::optional<TimeService::DateTime> last = TimeService::ParseTime(_dailyHardCurrencyData.LastTime);
    if (!last) return true;
    // Both times are cut to whole days, so the date counts and not the hours passed: 23:50 then
    // 00:10 is a new day, 09:00 then 23:00 is not, and neither is a world time earlier than the
    // last draw.
    return std::chrono::floor<std::chrono::days>(worldTime) > std::chrono::floor<std::chrono::days>(*last);
}

void DailyHardCurrencySaveLoader::SetupData(DailyHardCurrencyManager& service, const DailyHardCurrencyData& data) {
    service.LoadData(data.LastTime, data.Currency, data.FirstMissionPerDay);
}

DailyHardCurrencyData DailyHardCurrencySaveLoader::ConvertToData(DailyHardCurrencyManager& service) {
    return service.GetSaveData();
}

std::shared_ptr<DailyHardCurrencyManager> DailyHardCurrencySaveLoader::GetService() {
    std::shared_ptr<App::AppContext> context = App::AppContext::Instance();
    if (!context) return nullptr;
    return Corvel::Contexts::AppContextAPI::GetDailyHardCurrencyManager(*context);
}

} // namespace Game::Meta
