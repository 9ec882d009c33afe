/*
 * Chooses which of the car's models is active when the component starts. Start reads the saved
 * building upgrades and looks for the entry whose Id matches the wired config, and ShowLevel
 * switches the models over. Without a save manager or a readable record, level 0 is shown.
 */
#include "Game/Gameplay/InteractiveObjects/MissionEnd/MissionFinishCar.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/AppContext.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradesData.h"
#include "Modules/BaseUI/Wired.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace Game::Gameplay {

using Corvel::Contexts::AppContextAPI;
using Modules::BaseUI::AliveOrNull;

void MissionFinishCar::Start() {
    auto app = ::App::AppContext::Instance();
    auto manager = app ? AppContextAPI::GetSaveLoadManager(*app) : nullptr;
    if (!manager) {
        ShowLevel(0);
        return;
    }
    Engine::Log::Info("Repository " + GameObject()->Name());
    Meta::BuildingUpgradesData data;
    bool found = false;
    try {
        found = manager->GameRepository().TryGetData(data);
    } catch (const std::exception& error) {
        // A damaged record reads as none, like a missing one.
        Engine::Log::Error(std::string("MissionFinishCar: ") + error.what());
    }
    if (!found) {
        ShowLevel(0);
        return;
    }
    // From here on there is no fallback to level 0: without a building list, or without a matching
    // entry in range, the models keep the state they already have. With three models, levels 0 to
    // 2 are accepted and a saved 3 is skipped.
    if (!data.BuildingData) return;
    const int count = static_cast<int>(_levels.size());
    for (const auto& entry : *data.BuildingData)
        if (_upgradeConfig && entry.Id == _upgradeConfig->Id && entry.Level >= 0 && entry.Level < count) ShowLevel(entry.Level);
}

void MissionFinishCar::ShowLevel(int level) {
    for (const auto& entry : _levels)
        if (auto object = AliveOrNull(entry)) object->SetActive(false);
    // A level out of range, such as -1, leaves all models hidden.
    if (level < 0 || level >= static_cast<int>(_levels.size())) return;
    if (auto object = AliveOrNull(_levels[static_cast<std::size_t>(level)])) object->SetActive(true);
}

void MissionFinishCar::Register(Engine::TypeBuilder<MissionFinishCar> type) {
    type.Field("upgradeConfig", &MissionFinishCar::_upgradeConfig).Field("levels", &MissionFinishCar::_levels);
}

namespace {
const Engine::TypeRegistration<MissionFinishCar> s_type{"Game::Gameplay::MissionFinishCar"};
} // namespace

} // namespace Game::Gameplay
