/*
 * Turns the camp's building upgrades into a save record and back. Saving walks the controller's
 * upgrades and stamps the record with the current time. Loading finds each entry's building by id,
 * gives the level to both the building and its upgrade object, restores the two countdowns and
 * then takes off the time spent offline. A record without a list goes to the defaults instead. The
 * static objects at the end register the record's fields with the engine's type data.
 */
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeSaveLoader.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/RealtimeUseCases.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

void BuildingUpgradeSaveLoader::SetupData(BuildingUpgradeController& controller, const BuildingUpgradesData& data) {
    // An absent list differs from an empty one: an empty list passes this test and the loop below
    // simply does nothing.
    if (!data.BuildingData) {
        Game::P::LogWarning("BuildingUpgradesData пуст или не содержит BuildingData — загружаем по-умолчанию");
        SetupByDefault(controller);
        return;
    }
    // Worked out once before the loop, so every building loses the same number of seconds.
    const float offline = RealtimeUseCases::CalculateOfflineTimeInSeconds(data.LastSavedTime);
    for (const BuildingUpgradeData& entry : *data.BuildingData) {
        BuildingUpgradeController::Entry found;
        // An unknown id skips only its own entry; the remaining buildings still load.
        if (!controller.TryGetUpgrade(entry.Id, found)) {
            Game::P::LogWarning("Апгрейд с Id='" + entry.Id + "' не найден — сбрасываем уровень в 0");
            continue;
        }
        auto& [building, upgrade] = found;
        // Together with the check below this keeps the level in 0..MaxLevel: -2 becomes 0, and 7
        // with a maximum of 5 becomes 5.
        int level = std::max(0, entry.Level);
        if (level > upgrade->MaxLevel()) {
            // A configuration that lost levels: its rewards would not be found.
            Game::P::LogWarning(fmt::format("Building '{0}' was saved at level {1}, above its maximum {2}: loaded at {2}.",
                                            entry.Id, level, upgrade->MaxLevel()));
            level = upgrade->MaxLevel();
        }
        // Must come before the timer is restored, because the building's SetupLevel sets the
        // countdown progress back to 0 and would wipe the saved remaining time.
        building->SetupLevel(level);
        building->IsUpgrading = entry.IsUpgrading;
        // Completion is not in the record. It is cleared before the offline seconds are taken off,
        // since those may run the countdown out.
        building->IsCompleted = false;
        // Above level 0 this also runs the rewards of that level, so loading a building is more
        // than copying numbers.
        upgrade->SetupLevel(level);

        BuildTimerComponent& timer = *building->TimerComponent();
        // A duration of at least 0 keeps the clamp's bounds in order, which std::clamp requires. A
        // saved 900 remaining of 600 loads as 600.
        const float duration = std::max(0.0f, entry.Duration);
        timer.SetTime(duration, std::clamp(entry.RemainingTime, 0.0f, duration), entry.IsUpgrading);
        const float adsDuration = std::max(0.0f, entry.AdsDuration);
        timer.AdsCountdown()->SetDuration(adsDuration);
        timer.AdsCountdown()->SetTime(std::clamp(entry.AdsRemainingTime, 0.0f, adsDuration));
        // The ad cooldown starts whatever the build state is, while the build countdown depends on
        // IsUpgrading.
        timer.AdsCountdown()->Start();
        // Comes last because it reduces the times just restored: 600 seconds left and 450 offline
        // leave 150.
        timer.SyncrhonizeTime(offline);
    }
}

BuildingUpgradesData BuildingUpgradeSaveLoader::ConvertToData(BuildingUpgradeController& controller) {
    BuildingUpgradesData data;
    data.LastSavedTime = RealtimeUseCases::GetTime();
    // Creates the list even when there are no buildings, so the record is not taken for one
    // without data when loaded.
    data.BuildingData.emplace();
    data.BuildingData->reserve(controller.GetUpgrades().size());
    for (const auto& [building, upgrade] : controller.GetUpgrades()) {
        const BuildTimerComponent& timer = *building->TimerComponent();
        // The values follow the member order of BuildingUpgradeData. Swapping two floats, such as
        // duration and remaining time, would still compile.
        data.BuildingData->push_back({upgrade->Id(), upgrade->Level(), timer.GetDuration(), timer.GetTime(), building->IsUpgrading,
                                      timer.AdsCountdown()->GetDuration(), timer.AdsCountdown()->GetTime()});
    }
    return data;
}

void BuildingUpgradeSaveLoader::SetupByDefault(BuildingUpgradeController& controller) {
    for (const auto& [building, upgrade] : controller.GetUpgrades()) {
        building->SetupLevel(0);
        building->IsUpgrading = false;
        building->TimerComponent()->Reset();
        building->TimerComponent()->AdsCountdown()->Reset();
    }
}

// Gives null when there is no camp context, instead of dereferencing it.
std::shared_ptr<BuildingUpgradeController> BuildingUpgradeSaveLoader::GetService() {
    auto camp = CampContext::Instance();
    return camp ? Corvel::Contexts::CampContextAPI::GetBuildingUpgradeController(*camp) : nullptr;
}

// Runs during static initialisation. The quoted names are separate from the members, so renaming a
// member does not rename its field.
static const Engine::TypeRegistration<BuildingUpgradeData> s_entry{"Game::Meta::BuildingUpgradeData", [](auto type) {
    type.Field("Id", &BuildingUpgradeData::Id)
        .Field("Level", &BuildingUpgradeData::Level)
        .Field("Duration", &BuildingUpgradeData::Duration)
        .Field("RemainingTime", &BuildingUpgradeData::RemainingTime)
        .Field("IsUpgrading", &BuildingUpgradeData::IsUpgrading)
        .Field("AdsDuration", &BuildingUpgradeData::AdsDuration)
        .Field("AdsRemainingTime", &BuildingUpgradeData::AdsRemainingTime);
}};
static const Engine::TypeRegistration<BuildingUpgradesData> s_record{"Game::Meta::BuildingUpgradesData", [](auto type) {
    type.Field("LastSavedTime", &BuildingUpgradesData::LastSavedTime).Field("BuildingData", &BuildingUpgradesData::BuildingData);
}};

} // namespace Game::Meta
