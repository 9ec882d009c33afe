/*
 * Decides which dialogs stand at the camp's five places. ShowDialogs builds one list, the saved
 * active dialogs first and random fillers after them, and passes it with the living places and the
 * opened heroes to CampDialogUseCases::AllocateDialogs. The two Force methods first add dialogs
 * through the CampDialogsController and then run the same placement again. That controller holds
 * the save data and the configuration used here, so without it nothing is placed.
 */
#include "Game/Meta/DialogSystem/DialogPointsController.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/DialogSystem/CampDialogUseCases.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Utils/P.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;

static const Engine::TypeRegistration<DialogPointsController> s_type{"Game::Meta::DialogPointsController"};

// Scene data wires the places under these names, so they have to match it.
void DialogPointsController::Register(Engine::TypeBuilder<DialogPointsController> type) {
    type.Field("bus_DialogPlace", &DialogPointsController::_bus_DialogPlace)
        .Field("armory_DialogPlace", &DialogPointsController::_armory_DialogPlace)
        .Field("assemblyStation_DialogPlace", &DialogPointsController::_assemblyStation_DialogPlace)
        .Field("infirmary_DialogPlace", &DialogPointsController::_infirmary_DialogPlace)
        .Field("pickup_DialogPlace", &DialogPointsController::_pickup_DialogPlace)
        .Field("emptyDialogsConfig", &DialogPointsController::_emptyDialogsConfig);
}

void DialogPointsController::SetPlaces(const std::shared_ptr<CampDialogPlace>& bus, const std::shared_ptr<CampDialogPlace>& armory,
                                       const std::shared_ptr<CampDialogPlace>& assemblyStation,
                                       const std::shared_ptr<CampDialogPlace>& infirmary, const std::shared_ptr<CampDialogPlace>& pickup) {
    _bus_DialogPlace = bus;
    _armory_DialogPlace = armory;
    _assemblyStation_DialogPlace = assemblyStation;
    _infirmary_DialogPlace = infirmary;
    _pickup_DialogPlace = pickup;
}

// Looks the controller up on first need and keeps it once found. A null result is not kept, so a
// call made before the quest scene context exists is simply retried by the next one.
std::shared_ptr<CampDialogsController> DialogPointsController::Controller() {
    if (!_campDialogsController)
        if (const auto context = QuestSceneContext::Current())
            _campDialogsController = Corvel::Contexts::GameContextAPI::GetCampDialogsController(*context);
    return _campDialogsController;
}

void DialogPointsController::OnStartGame() {
    if (!IsOn()) return;
    Controller();
    // Weak, so the delayed callback does not keep this component alive and does nothing once it is
    // destroyed. ShowDialogs checks IsOn again, so being disabled at that moment also cancels the
    // second placement.
    std::weak_ptr<DialogPointsController> weak = std::static_pointer_cast<DialogPointsController>(shared_from_this());
    ZARN::StaticMethods::RoutineHelper::WaitForFrame(
        [weak] {
            if (const auto self = weak.lock(); Engine::IsAlive(self)) self->ShowDialogs();
        },
        2);
    ShowDialogs();
}

void DialogPointsController::ShowDialogs() {
    if (!IsOn()) return;
    P::Log("Show dialogs");
    // Cleared before the save data is checked, so after a failed call ActivatedDialogs is empty
    // rather than out of date.
    _activatedDialogs.clear();
    const auto controller = Controller();
    if (!controller || !controller->SaveData) {
        P::LogError("SaveData is null");
        return;
    }
    const auto& config = controller->AllCampDialogsConfig;
    for (const auto& dialog : controller->SaveData->ActiveDialogs) {
        P::Log("Activated dialog add: " + dialog.Id);
        // Without a configuration a null is added for each active dialog, so code that reads this
        // list has to expect null entries.
        _activatedDialogs.push_back(config ? config->Find(dialog.Id) : nullptr);
    }
    if (_emptyDialogsConfig) {
        const auto& fillers = _emptyDialogsConfig->Dialogs();
        const int count = static_cast<int>(fillers.size());
        // Draws as many fillers as the configuration holds, each independently, so some may repeat
        // and others be left out: A, B, C may give B, B, A. The index is valid because Range is
        // relied on to exclude its upper bound.
        for (int i = 0; i < count; ++i) _activatedDialogs.push_back(fillers[static_cast<std::size_t>(Engine::Random::Range(0, count))]);
    }
    CampDialogUseCases::PlaceDictionary places;
    const std::pair<CampDialogPlaceType, const std::weak_ptr<CampDialogPlace>*> wired[] = {
        {CampDialogPlaceType::Bus, &_bus_DialogPlace},
        {CampDialogPlaceType::Armory, &_armory_DialogPlace},
        {CampDialogPlaceType::AssemblyStation, &_assemblyStation_DialogPlace},
        {CampDialogPlaceType::Infirmary, &_infirmary_DialogPlace},
        {CampDialogPlaceType::Pickup, &_pickup_DialogPlace},
    };
    // An unset or destroyed place gets no entry, so the allocation is offered living places alone.
    for (const auto& [type, place] : wired)
        if (const auto alive = AliveOrNull(*place)) places[type] = alive;
    // A copy: placing a held dialog may log through the controller but never changes the list.
    const std::vector<CharactersNames> opened = controller->SaveData->OpenedHeroes;
    // The list goes in by address, so the allocation works on _activatedDialogs itself, and
    // ActivatedDialogs returns whatever it leaves there.
    CampDialogUseCases::AllocateDialogs(&_activatedDialogs, &places, opened, controller.get());
}

void DialogPointsController::ForceReplaceDialog(const std::shared_ptr<CampDialogDataConfig>& config) {
    if (!IsOn() || !config) return;
    if (const auto controller = Controller()) controller->AddCampDialogToStart(config->Id);
    ShowDialogs();
}

void DialogPointsController::ForceShowDialogs(const std::vector<std::shared_ptr<CampDialogDataConfig>>& configs) {
    if (!IsOn()) return;
    if (const auto controller = Controller())
        for (auto it = configs.rbegin(); it != configs.rend(); ++it)
            if (*it) controller->AddCampDialogToStart((*it)->Id);
    ShowDialogs();
}

void DialogPointsController::OpenBusAccidentHeroes() {
    if (!IsOn()) return;
    // No placement is started from here, so the opened heroes are taken into account by the next
    // ShowDialogs.
    if (const auto controller = Controller()) {
        controller->OpenCharacter(CharactersNames::Cheryl);
        controller->OpenCharacter(CharactersNames::Lisa);
    }
}

void DialogPointsController::OpenDialogCharacter(CharactersNames character) {
    if (!IsOn()) return;
    if (const auto controller = Controller()) controller->OpenCharacter(character);
}

} // namespace Game::Meta
