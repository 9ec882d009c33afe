#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/DialogSystem/AllEmptyDialogsConfig.h"
#include "Game/Meta/DialogSystem/CampDialogPlace.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

// The camp's five dialog places (camp key 48): puts the waiting and held dialogs up by priority
// and fills the rest with fillers. Does nothing while disabled.
class DialogPointsController : public Engine::Component, public virtual Modules::Gameplay::IGameStartListener {
public:
    // A placement now and another two frames later.
    void OnStartGame() override;
    void ShowDialogs();
    void ForceReplaceDialog(const std::shared_ptr<CampDialogDataConfig>& config);
    // Puts them first, in the given order.
    void ForceShowDialogs(const std::vector<std::shared_ptr<CampDialogDataConfig>>& configs);
    void OpenBusAccidentHeroes();
    void OpenDialogCharacter(CharactersNames character);

    const std::vector<std::shared_ptr<CampDialogDataConfig>>& ActivatedDialogs() const noexcept { return _activatedDialogs; }

    // Wiring done in code instead of the scene data.
    void SetPlaces(const std::shared_ptr<CampDialogPlace>& bus, const std::shared_ptr<CampDialogPlace>& armory,
                   const std::shared_ptr<CampDialogPlace>& assemblyStation, const std::shared_ptr<CampDialogPlace>& infirmary,
                   const std::shared_ptr<CampDialogPlace>& pickup);
    void SetEmptyDialogsConfig(std::shared_ptr<AllEmptyDialogsConfig> config) { _emptyDialogsConfig = std::move(config); }

    static void Register(Engine::TypeBuilder<DialogPointsController> type);

private:
    bool IsOn() const { return IsActiveAndEnabled(); }
    std::shared_ptr<CampDialogsController> Controller();

    std::weak_ptr<CampDialogPlace> _bus_DialogPlace;
    std::weak_ptr<CampDialogPlace> _armory_DialogPlace;
    std::weak_ptr<CampDialogPlace> _assemblyStation_DialogPlace;
    std::weak_ptr<CampDialogPlace> _infirmary_DialogPlace;
    std::weak_ptr<CampDialogPlace> _pickup_DialogPlace;
    std::shared_ptr<AllEmptyDialogsConfig> _emptyDialogsConfig;
    std::shared_ptr<CampDialogsController> _campDialogsController;
    std::vector<std::shared_ptr<CampDialogDataConfig>> _activatedDialogs;
};

} // namespace Game::Meta
