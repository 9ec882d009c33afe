/*
 * Gathers the camp's listeners so that one object can start and finish them. The setters fill it
 * in, and the Start and Finish helpers take the engine's base pointer with a name, so unrelated
 * types share one path. Some members are only observed through weak pointers and must be kept
 * alive elsewhere; the others are owned here.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampDeactivatedDialogSaver.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Camp/CampUncompleteRelatedQuestInstaller.h"
#include "Game/Meta/DialogSystem/DialogPointsController.h"
#include "Game/Meta/Quests/CampLocationQuestSaveObserver.h"
#include "Game/Meta/WorldMap/WorldMapModule.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

// Starts and finishes the camp's services in a fixed order, each guarded on its own: a failing
// one is logged under its field name and the next still runs. A member without the start (or
// finish) role counts as missing.
class CampListenerInstaller : public virtual Modules::Gameplay::IGameStartListener,
                              public virtual Modules::Gameplay::IGameFinishListener {
public:
    using ListenerPtr = std::shared_ptr<Modules::Gameplay::IGameListener>;

    CampListenerInstaller();

    void OnStartGame() override;
    void OnFinishGame() override;

    // The interface type alone promises neither a start nor a finish role, so the role has to be
    // found at run time.
    void SetHeroesView(const std::shared_ptr<Modules::Gameplay::IGameListener>& view) { _heroesView = view; }
    void SetDialogPointsController(const std::shared_ptr<DialogPointsController>& c) { _dialogPointsController = c; }
    void SetHospitalBuilding(const std::shared_ptr<HospitalBuilding>& b) { _hospitalBuilding = b; }
    void SetCampHudView(const std::shared_ptr<CampHudView>& v) { _campHudView = v; }
    void SetCampBuildingService(const std::shared_ptr<CampBuildingService>& s) { _campBuildingService = s; }
    // Taken by value and kept: unlike the weak members, this one stays alive while the installer
    // holds it.
    void SetCampDeactivatedDialogSaver(std::shared_ptr<CampDeactivatedDialogSaver> s) { _campDeactivatedDialogSaver = std::move(s); }
    void SetCampTutorialSaveObserver(ListenerPtr o) { _campTutorialSaveObserver = std::move(o); }
    void SetCampLocationQuestSaveObserver(std::shared_ptr<CampLocationQuestSaveObserver> o) {
        _campLocationQuestSaveObserver = std::move(o);
    }
    void SetWorldMapModule(const std::shared_ptr<WorldMapModule>& m) { _worldMapModule = m; }

    static void Register(Engine::TypeBuilder<CampListenerInstaller> type);

private:
    // A weak field has to be locked before it is passed here; an expired one arrives as null.
    static void Start(const Engine::ObjectPtr& member, std::string_view name);
    static void Finish(const Engine::ObjectPtr& member, std::string_view name);

    std::weak_ptr<Modules::Gameplay::IGameListener> _heroesView;
    std::weak_ptr<DialogPointsController> _dialogPointsController;
    std::weak_ptr<HospitalBuilding> _hospitalBuilding;
    // Its OnStartGame reaches the upgrade window's presenter only if the HUD's Init has already
    // run.
    std::weak_ptr<CampHudView> _campHudView;
    std::weak_ptr<CampBuildingService> _campBuildingService;
    std::shared_ptr<CampDeactivatedDialogSaver> _campDeactivatedDialogSaver;
    ListenerPtr _campTutorialSaveObserver;
    std::shared_ptr<CampLocationQuestSaveObserver> _campLocationQuestSaveObserver;
    std::weak_ptr<WorldMapModule> _worldMapModule;
    // Has no setter, and its class takes the start role only, so by the rule above it would count
    // as missing at a finish.
    std::shared_ptr<CampUncompleteRelatedQuestInstaller> _campUncompleteRelatedQuestInstaller;
};

} // namespace Game::Meta
