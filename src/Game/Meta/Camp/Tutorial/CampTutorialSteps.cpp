/*
 * Runs six camp tutorial steps as chains of event handlers, on top of small lookups that fetch the
 * player, inventories, HUDs, dialogs and tips from shared contexts. OnStart arms the first link; a
 * handler typically removes itself, swaps the tip and arms the next link, until the step reports
 * completion and the move to the next step. Player input, the tip on screen and the camp storage
 * are shared between steps, so the order of stopping, resuming, hiding and notifying matters.
 * Handlers are bound to the step object, so what is still armed has to be removed in OnDestroy.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/GameEngine/PlayerControl.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingView.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStepUseCases.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_Build.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_GoToWorldMapMission.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_InfirmaryBuildFinished.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_InfirmaryHeal.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_StartDialog.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_UpgradeHero.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/DetailHeroInfoView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Tutorials/TutorialTipsController.h"
#include "Game/Meta/WorldMap/WorldMapViewPresenter.h"
#include "Game/Utils/P.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Modules/Extensions/TweenUseCases.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using GameEngine::PlayerControl;
using Routines = ZARN::StaticMethods::RoutineHelper;
using UseCases = CampTutorialStepUseCases;

namespace {

// Gives the object only while the engine still counts it as alive, and null otherwise, so a
// handler can fetch and test a scene object in one condition. Inventories and the upgrade
// presenter go through plain lock() instead.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    return Engine::AliveOrNull(weak);
}

// A tip that is not wired or is already gone is skipped silently, so a chain still advances when
// one of its stages has no tip.
void ShowTip(const std::weak_ptr<StartTutorialTip>& tip) {
    if (const auto alive = Alive(tip)) alive->ShowTip();
}

} // namespace

// ---- what the scripts reach

std::shared_ptr<Corvel::Entities::IEntity> CampTutorialStepUseCases::Player() {
    // The context hands out a reactive variable and not the player itself, so the player is read
    // anew at each call. Null comes back when the context or the variable is missing.
    const auto context = Core::Player::GameContext::Instance();
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Corvel::Entities::EntityPtr>> player;
    if (!context || !GameContextAPI::TryGetPlayer(*context, player) || !player) return nullptr;
    return player->Value();
}

// Fetches the moving flag of whoever is the player now. It is null without a player, or when the
// entity offers no such flag. The steps treat null like standing still, so they do not wait for a
// stop that could not be reported.
std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> CampTutorialStepUseCases::PlayerMoving() {
    const auto player = Player();
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> moving;
    if (player) CoreAPI::TryGetIsMoving(*player, moving);
    return moving;
}

// A missing flag reads as not moving, the same rule the steps apply when they use the variable
// itself.
bool CampTutorialStepUseCases::IsPlayerMoving() {
    const auto moving = PlayerMoving();
    return moving && moving->Value();
}

// Null without a game context or an inventory in it. HoldsMaterials counts null as not carrying
// enough.
InventoryPtr CampTutorialStepUseCases::PlayerInventory() {
    const auto context = Core::Player::GameContext::Instance();
    InventoryPtr inventory;
    if (context) GameContextAPI::TryGetInventory(*context, inventory);
    return inventory;
}

// The camp's store, separate from what the player carries. The heal and level-up steps put their
// items here, while the build step counts the carried inventory.
InventoryPtr CampTutorialStepUseCases::CampStorage() {
    const auto camp = CampContext::Instance();
    InventoryPtr storage;
    if (camp) CampContextAPI::TryGetStorage(*camp, storage);
    return storage;
}

// The HUD is tested for being alive and not just for null, because a shared pointer can outlast
// the engine object behind it.
std::shared_ptr<CampHudView> CampTutorialStepUseCases::CampHud() {
    const auto camp = CampContext::Instance();
    std::shared_ptr<CampHudView> hud;
    if (camp) CampContextAPI::TryGetCampHudView(*camp, hud);
    return Engine::IsAlive(hud) ? hud : nullptr;
}

std::shared_ptr<CampNavigationView> CampTutorialStepUseCases::CampNavigation() {
    const auto camp = CampContext::Instance();
    std::shared_ptr<CampNavigationView> navigation;
    if (camp) CampContextAPI::TryGetCampNavigationView(*camp, navigation);
    return Engine::IsAlive(navigation) ? navigation : nullptr;
}

// Comes from the game context, unlike CampHud, which comes from the camp context. The run button
// is reached through this one and the world map button through the other.
std::shared_ptr<Gameplay::HudView> CampTutorialStepUseCases::BattleHud() {
    const auto context = Core::Player::GameContext::Instance();
    std::shared_ptr<Gameplay::HudView> hud;
    if (context) GameContextAPI::TryGetHudView(*context, hud);
    return Engine::IsAlive(hud) ? hud : nullptr;
}

std::shared_ptr<DialogManager> CampTutorialStepUseCases::Dialogs() { return DialogManager::Instance(); }

// Returns a pointer to a signal inside the tips controller, so it is valid only as long as that
// controller lives: fetch it in each handler and do not store it. The signal is one for all tips,
// which is why a handler must remove itself before the next tip's handler is added; otherwise one
// click would drive two links of a chain.
Engine::Signal<>* CampTutorialStepUseCases::TipContinued() {
    const auto tips = TutorialTipsController::Instance();
    return tips ? &tips->OnClickToContinueButtonClicked : nullptr;
}

// Hides whichever tip is up, without naming it. Handlers that swap tips call this before ShowTip,
// since the reverse order would take down the new tip.
void CampTutorialStepUseCases::HideCurrentTip() {
    if (const auto tips = TutorialTipsController::Instance()) tips->HideTip();
}

// Changes the stored data of the hero, not the entity in play; SetPlayerHitPoints does the latter.
// If the context, the controller, the hero's data or its stats are missing, nothing is changed and
// the caller is not told.
void CampTutorialStepUseCases::SetRomanHitPoints(float hitPoints) {
    const auto context = Core::Player::GameContext::Instance();
    std::shared_ptr<Gameplay::HeroesController> heroes;
    if (!context || !HeroesContextAPI::TryGetHeroesController(*context, heroes) || !heroes) return;
    std::shared_ptr<Gameplay::HeroData> roman;
    if (heroes->TryGetHeroData(Gameplay::HeroesId::Roman, roman) && roman && roman->CommonStats)
        roman->CommonStats->HitPoints->SetValue(hitPoints);
}

// Writes to the entity that is the player at this moment, whichever hero that is. Without a player
// or a hit point value it does nothing.
void CampTutorialStepUseCases::SetPlayerHitPoints(float hitPoints) {
    const auto player = Player();
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> value;
    if (player && LifeAPI::TryGetHitPoints(*player, value) && value) value->SetValue(hitPoints);
}

// ---- talk to the survivor

void CampTutorialStep_StartDialog::OnStart() {
    // Subscribed before anything else can happen, because the dialog may open during the very
    // touch that finishes the step.
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Subscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_StartDialog::OnDialogEnd>(this));
    // The button is locked now and hidden by HideWorldMapButton after the dialog.
    // CampTutorialStep_GoToWorldMapMission unlocks and shows it again.
    if (const auto hud = UseCases::CampHud())
        if (const auto button = hud->OpenWorldMapButton()) button->Lock();
    if (const auto navigation = UseCases::CampNavigation()) navigation->DeactivateAll();
    if (const auto button = Alive(_lisaButtonEvent))
        button->OnEntered.Subscribe(Engine::Action<>::Bind<&CampTutorialStep_StartDialog::OnButtonZoneEntered>(this));
    if (const auto hud = UseCases::BattleHud()) hud->LockRunButton();
}

// Freezes the player on entering the zone and leads to OnPlayerStopped: at once if the player
// already stands, otherwise through OnMovingChanged. OnEntered stays subscribed until Disarm, so a
// further entry passes through here again.
void CampTutorialStep_StartDialog::OnButtonZoneEntered() {
    PlayerControl::StopPlayerInput();
    // The dialog button takes no presses while the player is still coming to a halt;
    // OnPlayerStopped turns it on again.
    if (const auto group = Alive(_dialogButton_CanvasGroup)) group->SetInteractable(false);
    const auto moving = UseCases::PlayerMoving();
    if (!moving || !moving->Value()) {
        OnPlayerStopped();
        return;
    }
    // Removal works with an Action built afresh from the same method and object, so no handle has
    // to be kept. Removing before adding leaves a single subscription even if the zone is entered
    // twice during one walk. The same pair of calls serves the same end throughout these steps.
    const auto handler = Engine::Action<bool>::Bind<&CampTutorialStep_StartDialog::OnMovingChanged>(this);
    moving->Unsubscribe(handler);
    moving->Subscribe(handler);
}

// A change to true is ignored and the wait goes on. The first false removes the subscription, so
// later walking does not lead back here.
void CampTutorialStep_StartDialog::OnMovingChanged(bool moving) {
    if (moving) return;
    if (const auto value = UseCases::PlayerMoving())
        value->Unsubscribe(Engine::Action<bool>::Bind<&CampTutorialStep_StartDialog::OnMovingChanged>(this));
    OnPlayerStopped();
}

void CampTutorialStep_StartDialog::OnPlayerStopped() {
    if (const auto group = Alive(_dialogButton_CanvasGroup)) group->SetInteractable(true);
    ShowTip(_startTutorialTip);
    if (const auto button = Alive(_lisaButtonEvent)) {
        // The player may stop in the zone more than once before touching, so the old listener is
        // removed first and one touch runs OnTouch once.
        const auto handler = Engine::Action<>::Bind<&CampTutorialStep_StartDialog::OnTouch>(this);
        button->OnTouch_Event.RemoveListener(handler);
        button->OnTouch_Event.AddListener(handler);
    }
}

// Ends the step. The listener is dropped before the notification, so a second touch cannot report
// completion again.
void CampTutorialStep_StartDialog::OnTouch() {
    if (const auto button = Alive(_lisaButtonEvent))
        button->OnTouch_Event.RemoveListener(Engine::Action<>::Bind<&CampTutorialStep_StartDialog::OnTouch>(this));
    NotifyAboutCompleteAndMoveNext();
    UseCases::HideCurrentTip();
    // The touch may have opened the step's dialog, which holds the input until it closes.
    if (!IsOwnDialogOpen()) PlayerControl::ResumePlayerInput();
}

// All conditions must hold: a dialog is open, its key is this step's, and its type is not
// AutoDialog. For an AutoDialog the answer is false even while it is open, so OnTouch gives the
// input back straight away.
bool CampTutorialStep_StartDialog::IsOwnDialogOpen() const {
    const auto dialogs = UseCases::Dialogs();
    return dialogs && dialogs->IsDialogOpen() && dialogs->DialogLocalizationKey() == _dialogId &&
           dialogs->CurrentDialogData().DialogType != "AutoDialog";
}

// The ends of other dialogs are ignored and leave the subscription in place. The step's own dialog
// is handled once.
void CampTutorialStep_StartDialog::OnDialogEnd(std::string dialogId) {
    if (dialogId != _dialogId) return;
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_StartDialog::OnDialogEnd>(this));
    // The button is hidden two frames later, not inside the dialog-end event.
    Routines::WaitForFrame(Later<&CampTutorialStep_StartDialog::HideWorldMapButton>(), 2);
    // The same value goes to the hero's stored stats and to the player entity, so the two agree.
    // The field defaults to 0, so the wired data has to supply a real amount.
    UseCases::SetRomanHitPoints(_romanHealth);
    UseCases::SetPlayerHitPoints(_romanHealth);
}

void CampTutorialStep_StartDialog::HideWorldMapButton() {
    if (const auto hud = UseCases::CampHud())
        if (const auto button = hud->OpenWorldMapButton()) button->Hide();
}

// A dialog the finishing touch opened still sets the hit points when it ends (its end handler
// then leaves by itself).
void CampTutorialStep_StartDialog::OnStop() { Disarm(IsOwnDialogOpen()); }

// Unlike OnStop, this drops the dialog listener even with the dialog still open, because the
// object the handler is bound to is going away.
void CampTutorialStep_StartDialog::OnDestroy() { Disarm(false); }

// Removes whatever may still be armed, at whichever link the step was left. With keepDialogEnd
// true only OnDialogEnd survives: for example, the touch opens the step's dialog, the step is
// stopped, and the hit points are still set when that dialog closes.
void CampTutorialStep_StartDialog::Disarm(bool keepDialogEnd) {
    if (const auto dialogs = UseCases::Dialogs(); dialogs && !keepDialogEnd)
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_StartDialog::OnDialogEnd>(this));
    if (const auto button = Alive(_lisaButtonEvent)) {
        button->OnEntered.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_StartDialog::OnButtonZoneEntered>(this));
        button->OnTouch_Event.RemoveListener(Engine::Action<>::Bind<&CampTutorialStep_StartDialog::OnTouch>(this));
    }
    if (const auto moving = UseCases::PlayerMoving())
        moving->Unsubscribe(Engine::Action<bool>::Bind<&CampTutorialStep_StartDialog::OnMovingChanged>(this));
}

// Binds data names to fields. The strings are independent of the C++ identifiers, so renaming a
// member leaves the data name as it is, while changing a string breaks the match with data saved
// under the old one.
void CampTutorialStep_StartDialog::Register(Engine::TypeBuilder<CampTutorialStep_StartDialog> type) {
    type.Base<TutorialStepController>()
        .Field("lisaButtonEvent", &CampTutorialStep_StartDialog::_lisaButtonEvent)
        .Field("startTutorialTip", &CampTutorialStep_StartDialog::_startTutorialTip)
        .Field("dialogId", &CampTutorialStep_StartDialog::_dialogId)
        .Field("dialogButton_CanvasGroup", &CampTutorialStep_StartDialog::_dialogButton_CanvasGroup)
        .Field("romanHealth", &CampTutorialStep_StartDialog::_romanHealth);
}

// ---- finish the build

void CampTutorialStep_InfirmaryBuildFinished::OnStart() { CheckVisit(); }

// If the player is already inside, the entry event may have passed, so the handler is called
// directly. Otherwise the step waits for OnEntered.
void CampTutorialStep_InfirmaryBuildFinished::CheckVisit() {
    const auto building = Alive(_campBuilding);
    if (!building) return;
    if (building->IsVisiting()) {
        OnBuildingEntered();
        return;
    }
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnBuildingEntered>(this);
    building->OnEntered.Unsubscribe(handler);
    building->OnEntered.Subscribe(handler);
    _isVisitingOnStart = true;
}

// Handles one entry: it removes its own subscription, stops the input and then goes to CheckBuild,
// directly for a standing player or by way of OnMovingChanged for a walking one.
void CampTutorialStep_InfirmaryBuildFinished::OnBuildingEntered() {
    const auto building = Alive(_campBuilding);
    if (!building) return;
    // The upgrade button is off from here until ShowFinishTip, so the player cannot confirm before
    // the tip is up.
    building->DeactivateUpgradeButton();
    building->OnEntered.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnBuildingEntered>(this));
    PlayerControl::StopPlayerInput();
    building->OnEnter();
    const auto moving = UseCases::PlayerMoving();
    if (!moving || !moving->Value()) {
        CheckBuild();
        return;
    }
    // Without a direct call to CheckBuild on this path, the stop of the player is the only thing
    // that carries the chain on.
    const auto handler = Engine::Action<bool>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnMovingChanged>(this);
    moving->Unsubscribe(handler);
    moving->Subscribe(handler);
}

void CampTutorialStep_InfirmaryBuildFinished::OnMovingChanged(bool moving) {
    if (moving) return;
    if (const auto value = UseCases::PlayerMoving())
        value->Unsubscribe(Engine::Action<bool>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnMovingChanged>(this));
    // OnEnter was already called on arrival, while the player was moving; it is called again now
    // that the player stands still.
    if (const auto building = Alive(_campBuilding)) building->OnEnter();
    // A player who walked in gets one more second after stopping before the check. One who stood
    // still on entry gets the check at once.
    Routines::WaitForSecond(Later<&CampTutorialStep_InfirmaryBuildFinished::CheckBuild>(), 1.0f);
}

// Picks the path by the time left. With 0 the build has run out and the tip is shown now; with 12
// seconds left, ShowFinishTip is hooked to the countdown and runs when it completes. The building
// is expected to have a timer with a countdown.
void CampTutorialStep_InfirmaryBuildFinished::CheckBuild() {
    const auto building = Alive(_campBuilding);
    if (!building) return;
    const auto& countdown = building->TimerComponent()->Countdown();
    // Zero counts as finished: a countdown that has already run out cannot be relied on to report
    // completion once more, so subscribing then could leave the step waiting.
    if (countdown->GetTime() <= 0.0f) {
        ShowFinishTip();
        return;
    }
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::ShowFinishTip>(this);
    countdown->OnCompleted.Unsubscribe(handler);
    countdown->OnCompleted.Subscribe(handler);
}

// Runs either straight from CheckBuild or as the countdown's listener. It removes the countdown
// subscription in both cases; on the direct path there is simply none to remove.
void CampTutorialStep_InfirmaryBuildFinished::ShowFinishTip() {
    const auto building = Alive(_campBuilding);
    if (!building) return;
    building->TimerComponent()->Countdown()->OnCompleted.Unsubscribe(
        Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::ShowFinishTip>(this));
    ShowTip(_finishBuildTip);
    // Turns the button switched off in OnBuildingEntered back on; from here the chain waits for
    // the player to confirm the upgrade.
    building->ActivateUpgradeButton();
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnUpgradeFinished>(this);
    building->OnUpgradeFinished.Unsubscribe(handler);
    building->OnUpgradeFinished.Subscribe(handler);
}

// Gives back the input stopped in OnBuildingEntered and closes the step.
void CampTutorialStep_InfirmaryBuildFinished::OnUpgradeFinished() {
    PlayerControl::ResumePlayerInput();
    if (const auto building = Alive(_campBuilding))
        building->OnUpgradeFinished.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnUpgradeFinished>(this));
    UseCases::HideCurrentTip();
    // This comes last because the next step may start within the call, stop the input and show its
    // own tip. Resuming or hiding after it could undo that.
    NotifyAboutCompleteAndMoveNext();
}

void CampTutorialStep_InfirmaryBuildFinished::OnDestroy() { Disarm(); }

// The step can be destroyed at any link, so every subscription the chain can make is removed,
// whether or not it was reached. This relies on removing an absent handler having no effect.
void CampTutorialStep_InfirmaryBuildFinished::Disarm() {
    if (const auto building = Alive(_campBuilding)) {
        building->OnEntered.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnBuildingEntered>(this));
        building->OnUpgradeFinished.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnUpgradeFinished>(this));
        building->TimerComponent()->Countdown()->OnCompleted.Unsubscribe(
            Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::ShowFinishTip>(this));
    }
    // The moving flag belongs to the player and not to the building, so it is released even when
    // the building is already gone.
    if (const auto moving = UseCases::PlayerMoving())
        moving->Unsubscribe(Engine::Action<bool>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnMovingChanged>(this));
}

// Only wired references are bound here; the building can also be supplied in code through
// SetCampBuilding.
void CampTutorialStep_InfirmaryBuildFinished::Register(Engine::TypeBuilder<CampTutorialStep_InfirmaryBuildFinished> type) {
    type.Base<TutorialStepController>()
        .Field("campBuilding", &CampTutorialStep_InfirmaryBuildFinished::_campBuilding)
        .Field("finishBuildTip", &CampTutorialStep_InfirmaryBuildFinished::_finishBuildTip);
}

// ---- build the infirmary

void CampTutorialStep_Build::OnStart() {
    // The presenter is not among the registered fields; it is taken from the camp HUD here. If the
    // HUD is missing, the exit button of the upgrade window is left alone later on.
    if (const auto hud = UseCases::CampHud()) _campBuildingUpgradePresenter = hud->BuildingUpgradePresenter();
    const auto building = Alive(_campBuilding);
    // The zone is locked only when the materials are missing at the start. Spending them later
    // does not lock it again, since the inventory is listened to only after a lock.
    if (building && !HoldsMaterials()) {
        building->LockInteraction();
        // The player may still gather the materials: the zone opens as soon as they are carried.
        if (const auto inventory = UseCases::PlayerInventory()) {
            // Two inventory signals are followed, and either one leads to the same recount.
            const auto counted = Engine::Action<int>::Bind<&CampTutorialStep_Build::OnInventoryCountChanged>(this);
            inventory->OnCountChanged.Unsubscribe(counted);
            inventory->OnCountChanged.Subscribe(counted);
            const auto changed = Engine::Action<InventoryItemPtr, int, int>::Bind<&CampTutorialStep_Build::OnInventoryItemCountChanged>(this);
            inventory->OnItemCountChanged.Unsubscribe(changed);
            inventory->OnItemCountChanged.Subscribe(changed);
            // Kept so that UnlockZone unsubscribes from this object, even if the context should
            // hand out another inventory by then.
            _listenedInventory = inventory;
        }
        // Set only after a lock made here, so UnlockZone does not open a zone that this step never
        // closed.
        _lockedZone = building;
    }
    // The visit is watched even while the zone is locked, so the chain is ready as soon as the
    // zone opens.
    CheckVisit();
}

// Compares the carried amount with the required one. With a count of 10, carrying 7 gives false
// and the zone is locked; carrying 10 or more gives true. A missing inventory gives false.
bool CampTutorialStep_Build::HoldsMaterials() const {
    const auto inventory = UseCases::PlayerInventory();
    // Without a configured material there is nothing to gather, so the answer is true and the zone
    // is not locked. This is decided before the inventory is looked at, so it holds without one
    // too.
    if (!_necessaryMaterialConfig || !_necessaryMaterialConfig->Item()) return true;
    return inventory && inventory->GetItemCount(_necessaryMaterialConfig->Item()) >= _count;
}

// The number passed in is ignored: the amount of the one needed material is read from the
// inventory again.
void CampTutorialStep_Build::OnInventoryCountChanged(int) {
    if (HoldsMaterials()) UnlockZone();
}

// The changed item is not compared with the needed one; the recount settles that. The 0 is a
// filler that the callee does not read.
void CampTutorialStep_Build::OnInventoryItemCountChanged(InventoryItemPtr, int, int) { OnInventoryCountChanged(0); }

// Undoes what OnStart armed and can be called repeatedly: both pointers are reset, so a second
// call finds nothing to release. It runs when the materials are complete and again from OnStop, so
// the zone does not stay locked after the step.
void CampTutorialStep_Build::UnlockZone() {
    if (const auto inventory = _listenedInventory.lock()) {
        inventory->OnCountChanged.Unsubscribe(Engine::Action<int>::Bind<&CampTutorialStep_Build::OnInventoryCountChanged>(this));
        inventory->OnItemCountChanged.Unsubscribe(
            Engine::Action<InventoryItemPtr, int, int>::Bind<&CampTutorialStep_Build::OnInventoryItemCountChanged>(this));
    }
    _listenedInventory.reset();
    if (const auto zone = Alive(_lockedZone)) zone->UnlockInteraction();
    _lockedZone.reset();
}

bool CampTutorialStep_Build::IsInventoryShown() const {
    // The inventory screen tells whether it is shown once it is a view.
    const auto view = std::dynamic_pointer_cast<Modules::BaseUI::BaseUIView>(_inventoryView);
    // The cast gives null for a missing view and for a class that does not derive from BaseUIView;
    // both count as not shown.
    return Engine::IsAlive(view) && view->IsShow();
}

// Runs from OnStart and again from _revisitTimer, so it must cope with being repeated. A player
// still inside goes straight to OnBuildingEntered; one who left in the meantime is awaited through
// OnEntered.
void CampTutorialStep_Build::CheckVisit() {
    const auto building = Alive(_campBuilding);
    if (!building) return;
    if (building->IsVisiting()) {
        OnBuildingEntered();
        return;
    }
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_Build::OnBuildingEntered>(this);
    building->OnEntered.Unsubscribe(handler);
    building->OnEntered.Subscribe(handler);
    _isVisitingOnStart = true;
}

// Has two ways on. With the inventory open it closes the screen and tries the visit again after a
// delay; otherwise it goes on to the build tip. Both ways end with the input stopped and OnEnter
// called on the building.
void CampTutorialStep_Build::OnBuildingEntered() {
    const auto building = Alive(_campBuilding);
    if (!building) return;
    // Off until ShowBuildTip, so the player cannot open the upgrade window before the step listens
    // for the click.
    building->DeactivateUpgradeButton();
    P::Log(this, "OnBuildingEntered");
    // The tip has to wait while the inventory screen is up. OnEntered is not unsubscribed on this
    // branch, so a fresh entry during the delay is still noticed.
    if (IsInventoryShown()) {
        P::Log(this, "OnBuildingEntered. Inventory Show");
        if (_playerInventoryViewPresenter) _playerInventoryViewPresenter->OnCloseButtonClicked();
        // A repeated entry restarts the delay instead of leaving two timers running. With the
        // default 0.5, an entry 0.3 seconds into the wait moves the next check to 0.5 seconds
        // after that entry.
        _revisitTimer.Kill();
        _revisitTimer = Modules::Extensions::TweenUseCases::Timer(_showTutorialAfterClosingInventoryDelay)
                            .OnComplete(Later<&CampTutorialStep_Build::CheckVisit>());
    } else {
        // The visit is accepted on this branch, so further entries must not start the tips over.
        building->OnEntered.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_Build::OnBuildingEntered>(this));
        // A standing player, or one without a moving flag, sees the tip at once; a walking one
        // sees it through OnMovingChanged.
        const auto moving = UseCases::PlayerMoving();
        if (!moving || !moving->Value()) {
            ShowBuildTip();
        } else {
            const auto handler = Engine::Action<bool>::Bind<&CampTutorialStep_Build::OnMovingChanged>(this);
            moving->Unsubscribe(handler);
            moving->Subscribe(handler);
        }
    }
    // Shared by both branches, so the player is held in place during the inventory delay as well.
    PlayerControl::StopPlayerInput();
    building->OnEnter();
}

void CampTutorialStep_Build::OnMovingChanged(bool moving) {
    if (moving) return;
    if (const auto value = UseCases::PlayerMoving())
        value->Unsubscribe(Engine::Action<bool>::Bind<&CampTutorialStep_Build::OnMovingChanged>(this));
    // The tip comes a second after the player has stopped, so it is not shown in the middle of the
    // arrival.
    Routines::WaitForSecond(Later<&CampTutorialStep_Build::ShowBuildTip>(), 1.0f);
}

// Shows where to press and makes the upgrade button usable again. The click is followed only if
// the building has a view with that button; otherwise the method ends after the tip and the
// activation.
void CampTutorialStep_Build::ShowBuildTip() {
    const auto building = Alive(_campBuilding);
    if (!building) return;
    ShowTip(_buildButtonTip);
    building->ActivateUpgradeButton();
    const auto view = building->View();
    const auto button = view ? view->UpgradeButton() : nullptr;
    if (!button) return;
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_Build::OnUpgradeButtonClicked>(this);
    button->OnClicked.Unsubscribe(handler);
    button->OnClicked.Subscribe(handler);
    // Remembered so that OnUpgradeStarted and OnDestroy can unsubscribe without going through the
    // building's view again.
    _listenedUpgradeButton = button;
}

// Moves the guidance from the building's button to the upgrade window. The click subscription
// stays until the upgrade really starts, so another click shows the hints again.
void CampTutorialStep_Build::OnUpgradeButtonClicked() {
    UseCases::HideCurrentTip();
    ShowTip(_startBuildButtonTip);
    if (const auto finger = Alive(_fingerWiggleAnimator)) finger->ShowAnimation();
    // With the exit disabled the player has to start the build to leave the window.
    // OnUpgradeStarted enables it again.
    if (const auto presenter = _campBuildingUpgradePresenter.lock()) presenter->DisableExitButton();
    if (const auto building = Alive(_campBuilding)) {
        // A repeated click comes through here again, so the old subscription is removed first and
        // one start is handled once.
        const auto handler = Engine::Action<>::Bind<&CampTutorialStep_Build::OnUpgradeStarted>(this);
        building->OnUpgradeStarted.Unsubscribe(handler);
        building->OnUpgradeStarted.Subscribe(handler);
    }
}

// Takes down the hints, gives the window its exit back and then pauses the upgrade that has just
// started, so the build does not run on during the closing dialog.
void CampTutorialStep_Build::OnUpgradeStarted() {
    UseCases::HideCurrentTip();
    if (const auto finger = Alive(_fingerWiggleAnimator)) finger->HideAnimation();
    if (const auto presenter = _campBuildingUpgradePresenter.lock()) presenter->EnableExitButton();
    if (const auto button = Alive(_listenedUpgradeButton))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_Build::OnUpgradeButtonClicked>(this));
    const auto building = Alive(_campBuilding);
    if (building) {
        building->OnUpgradeStarted.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_Build::OnUpgradeStarted>(this));
        // Paired with PlayUpgrade in OnDialogEnd.
        building->StopUpgrade();
    }
    // Only completion is reported here; the move to the next step follows in OnDialogEnd. The two
    // are separate so that a dialog can run in between.
    NotifyAboutComplete();
    if (const auto dialogs = UseCases::Dialogs()) {
        const auto handler = Engine::Action<std::string>::Bind<&CampTutorialStep_Build::OnDialogEnd>(this);
        dialogs->OnDialogEnd.Unsubscribe(handler);
        dialogs->OnDialogEnd.Subscribe(handler);
    }
}

void CampTutorialStep_Build::OnDialogEnd(std::string dialogId) {
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_Build::OnDialogEnd>(this));
    // The upgrade held by StopUpgrade goes on when the step's own dialog has ended.
    if (dialogId == _dialogId)
        if (const auto building = Alive(_campBuilding)) building->PlayUpgrade();
    // Dialogs hold the input and release it on closing, so it is stopped again before the next
    // step begins. No handler of this step resumes it; CampTutorialStep_InfirmaryBuildFinished
    // does so when the upgrade is confirmed.
    PlayerControl::StopPlayerInput();
    NotifyAboutMoveNext();
}

// Releases the entry listener and the lock. The listeners armed later in the chain are left for
// OnDestroy.
void CampTutorialStep_Build::OnStop() {
    if (_isVisitingOnStart)
        if (const auto building = Alive(_campBuilding))
            building->OnEntered.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_Build::OnBuildingEntered>(this));
    UnlockZone();
}

// Starts with OnStop, whose work may be done twice without effect, then removes the links that
// OnStop leaves alone.
void CampTutorialStep_Build::OnDestroy() {
    OnStop();
    // A pending revisit would otherwise call CheckVisit on a step that is being destroyed.
    _revisitTimer.Kill();
    if (const auto moving = UseCases::PlayerMoving())
        moving->Unsubscribe(Engine::Action<bool>::Bind<&CampTutorialStep_Build::OnMovingChanged>(this));
    if (const auto button = Alive(_listenedUpgradeButton))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_Build::OnUpgradeButtonClicked>(this));
    if (const auto building = Alive(_campBuilding))
        building->OnUpgradeStarted.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_Build::OnUpgradeStarted>(this));
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_Build::OnDialogEnd>(this));
}

// The inventory presenter and view are not bound here and come from SetInventory. Without them the
// inventory counts as not shown.
void CampTutorialStep_Build::Register(Engine::TypeBuilder<CampTutorialStep_Build> type) {
    type.Base<TutorialStepController>()
        .Field("campBuilding", &CampTutorialStep_Build::_campBuilding)
        .Field("buildButtonTip", &CampTutorialStep_Build::_buildButtonTip)
        .Field("startBuildButtonTip", &CampTutorialStep_Build::_startBuildButtonTip)
        .Field("necessaryMaterialConfig", &CampTutorialStep_Build::_necessaryMaterialConfig)
        .Field("count", &CampTutorialStep_Build::_count)
        .Field("fingerWiggleAnimator", &CampTutorialStep_Build::_fingerWiggleAnimator)
        .Field("showTutorialAfterClosingInventoryDelay", &CampTutorialStep_Build::_showTutorialAfterClosingInventoryDelay)
        .Field("dialogId", &CampTutorialStep_Build::_dialogId);
}

// ---- heal a hero

void CampTutorialStep_InfirmaryHeal::OnStart() {
    // Makes sure there is a kit to use. With none in the camp storage one is added; with three
    // already there nothing is added. Restarting the step therefore does not pile up kits as long
    // as one is left.
    const auto storage = UseCases::CampStorage();
    if (storage && _kitItemConfig && _kitItemConfig->Item()) {
        const auto& id = _kitItemConfig->Item()->Id();
        // Items are matched by id, not by pointer, because InstantiateItem makes objects distinct
        // from the config's own item. Empty entries are skipped.
        const bool held = std::any_of(storage->Items().begin(), storage->Items().end(),
                                      [&id](const InventoryItemPtr& item) { return item && item->Id() == id; });
        if (!held) storage->AddItems(_kitItemConfig->InstantiateItem(), 1);
    }
    // Healing is switched off two frames after the start, not at once.
    Routines::WaitForFrame(Later<&CampTutorialStep_InfirmaryHeal::DisableHealing>(), 2);
    // Lowers the stored value so that the kit has something to restore. The player entity is not
    // touched here, unlike in CampTutorialStep_StartDialog.
    UseCases::SetRomanHitPoints(ROMAN_HIT_POINTS);
    CheckVisit();
}

// The common building behind the hospital, or null if either of the two is gone. The visit, level
// and opening events are on that building, while healing is on the hospital's model.
std::shared_ptr<CampBuilding> CampTutorialStep_InfirmaryHeal::Building() const {
    const auto hospital = Alive(_hospitalBuilding);
    auto building = hospital ? hospital->CampBuilding() : nullptr;
    return Engine::IsAlive(building) ? building : nullptr;
}

// Stops healing through the hospital's model. OnItemConsumed turns it on again once a kit has been
// used.
void CampTutorialStep_InfirmaryHeal::DisableHealing() {
    if (const auto hospital = Alive(_hospitalBuilding)) hospital->Model()->Disable();
}

// Starts the tips at once only if the building is built and the player is inside. At level 0 the
// step subscribes even if the player stands there, and waits for a later entry.
void CampTutorialStep_InfirmaryHeal::CheckVisit() {
    const auto building = Building();
    if (!building) return;
    if (building->Level()->Value() > 0 && building->IsVisiting()) {
        OnBuildingEntered();
        return;
    }
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnBuildingEntered>(this);
    building->OnEntered.Unsubscribe(handler);
    building->OnEntered.Subscribe(handler);
    _isVisitingOnStart = true;
}

// Checks the level again because an entry can happen while the building is still at level 0; such
// an entry is ignored. OnEntered is not unsubscribed here, so a later entry, after the build, is
// still noticed.
void CampTutorialStep_InfirmaryHeal::OnBuildingEntered() {
    const auto building = Building();
    // Once the screen has been opened the tips run on; walking in again does not start them over.
    if (!building || building->Level()->Value() <= 0 || _opened) return;
    PlayerControl::StopPlayerInput();
    // Off until the building has been opened, so that the upgrade window does not get in the way
    // of the opening tip.
    building->DeactivateUpgradeButton();
    Routines::WaitForFrame(Later<&CampTutorialStep_InfirmaryHeal::ShowOpenBuildingTip>(), 2);
    // Each entry before the opening passes here, so the removal keeps a single subscription and
    // the tips start once.
    const auto handler = Engine::Action<CampPlaceType>::Bind<&CampTutorialStep_InfirmaryHeal::OnBuildingOpened>(this);
    building->OnOpened.Unsubscribe(handler);
    building->OnOpened.Subscribe(handler);
}

// The building may be opened during the two frames before this runs. The flag then keeps the
// opening tip from covering the one that OnBuildingOpened has shown.
void CampTutorialStep_InfirmaryHeal::ShowOpenBuildingTip() {
    if (!_opened) ShowTip(_openBuildingTip);
}

// Starts the chain of tips that the player continues by clicking: healing, the queue, the kits.
// The place type is not looked at.
void CampTutorialStep_InfirmaryHeal::OnBuildingOpened(CampPlaceType) {
    const auto building = Building();
    if (!building) return;
    // From here on a new entry no longer restarts the chain, and a pending opening tip is dropped.
    _opened = true;
    building->OnOpened.Unsubscribe(Engine::Action<CampPlaceType>::Bind<&CampTutorialStep_InfirmaryHeal::OnBuildingOpened>(this));
    building->ActivateUpgradeButton();
    UseCases::HideCurrentTip();
    ShowTip(_healingHeroesTip);
    if (const auto continued = UseCases::TipContinued())
        continued->Subscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnHealingHeroesTipContinued>(this));
}

// One link of the tip chain. It leaves the shared signal before the next link joins, so each click
// advances one tip.
void CampTutorialStep_InfirmaryHeal::OnHealingHeroesTipContinued() {
    const auto continued = UseCases::TipContinued();
    if (continued) continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnHealingHeroesTipContinued>(this));
    UseCases::HideCurrentTip();
    ShowTip(_heroesQueueTip);
    if (continued) continued->Subscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnHeroesQueueTipContinued>(this));
}

void CampTutorialStep_InfirmaryHeal::OnHeroesQueueTipContinued() {
    const auto continued = UseCases::TipContinued();
    if (continued) continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnHeroesQueueTipContinued>(this));
    UseCases::HideCurrentTip();
    ShowTip(_kitsTip);
    // The kit button is off while its tip is being read, so a kit cannot be used before
    // OnKitsTipContinued listens for it.
    if (const auto button = Alive(_useKitButton)) button->Deactivate();
    if (continued) continued->Subscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnKitsTipContinued>(this));
}

// The last link driven by a click on a tip. From here the step waits for a kit to be used, so it
// follows the storage instead of the tip signal.
void CampTutorialStep_InfirmaryHeal::OnKitsTipContinued() {
    if (const auto continued = UseCases::TipContinued())
        continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnKitsTipContinued>(this));
    ShowTip(_useKitsTip);
    if (const auto finger = Alive(_fingerWiggleAnimator)) finger->ShowAnimation();
    if (const auto button = Alive(_useKitButton)) button->Activate();
    if (const auto storage = UseCases::CampStorage()) {
        const auto handler = Engine::Action<InventoryItemPtr>::Bind<&CampTutorialStep_InfirmaryHeal::OnItemConsumed>(this);
        storage->OnItemConsumed.Unsubscribe(handler);
        storage->OnItemConsumed.Subscribe(handler);
        // OnItemConsumed and OnDestroy unsubscribe from this object, not from whatever storage the
        // context holds by then.
        _listenedStorage = storage;
    }
}

// Finishes the healing part. Using any other item is ignored and the step goes on waiting; ids are
// compared because the used item need not be the config's own object.
void CampTutorialStep_InfirmaryHeal::OnItemConsumed(InventoryItemPtr item) {
    if (!item || !_kitItemConfig || !_kitItemConfig->Item() || item->Id() != _kitItemConfig->Item()->Id()) return;
    // Ends the stop made in OnBuildingEntered; the player was held through all the tips.
    PlayerControl::ResumePlayerInput();
    if (const auto hospital = Alive(_hospitalBuilding)) hospital->Model()->Enable();
    UseCases::HideCurrentTip();
    if (const auto finger = Alive(_fingerWiggleAnimator)) finger->HideAnimation();
    // Completion is reported here, while moving on waits for the finishing dialog.
    NotifyAboutComplete();
    if (const auto storage = _listenedStorage.lock())
        storage->OnItemConsumed.Unsubscribe(Engine::Action<InventoryItemPtr>::Bind<&CampTutorialStep_InfirmaryHeal::OnItemConsumed>(this));
    _listenedStorage.reset();
    if (const auto dialogs = UseCases::Dialogs()) {
        const auto handler = Engine::Action<std::string>::Bind<&CampTutorialStep_InfirmaryHeal::OnDialogEnd>(this);
        dialogs->OnDialogEnd.Unsubscribe(handler);
        dialogs->OnDialogEnd.Subscribe(handler);
    }
}

// Other dialogs may end first; they are ignored and the subscription stays until the finishing one
// ends.
void CampTutorialStep_InfirmaryHeal::OnDialogEnd(std::string dialogId) {
    if (dialogId != _finishDialogId) return;
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_InfirmaryHeal::OnDialogEnd>(this));
    NotifyAboutMoveNext();
}

// Nothing to release when the player was inside a built infirmary at the start, since OnEntered
// was not subscribed then.
void CampTutorialStep_InfirmaryHeal::OnStop() {
    if (!_isVisitingOnStart) return;
    if (const auto building = Building())
        building->OnEntered.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnBuildingEntered>(this));
}

// Any of the tip, storage and dialog links may be armed at this moment, so all of them are
// removed, after OnStop has released the entry listener.
void CampTutorialStep_InfirmaryHeal::OnDestroy() {
    OnStop();
    if (const auto building = Building())
        building->OnOpened.Unsubscribe(Engine::Action<CampPlaceType>::Bind<&CampTutorialStep_InfirmaryHeal::OnBuildingOpened>(this));
    if (const auto continued = UseCases::TipContinued()) {
        continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnHealingHeroesTipContinued>(this));
        continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnHeroesQueueTipContinued>(this));
        continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryHeal::OnKitsTipContinued>(this));
    }
    if (const auto storage = _listenedStorage.lock())
        storage->OnItemConsumed.Unsubscribe(Engine::Action<InventoryItemPtr>::Bind<&CampTutorialStep_InfirmaryHeal::OnItemConsumed>(this));
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_InfirmaryHeal::OnDialogEnd>(this));
}

// The flags for the visit and the opening, and the storage being listened to, are run-time state
// and are left out of the data.
void CampTutorialStep_InfirmaryHeal::Register(Engine::TypeBuilder<CampTutorialStep_InfirmaryHeal> type) {
    type.Base<TutorialStepController>()
        .Field("hospitalBuilding", &CampTutorialStep_InfirmaryHeal::_hospitalBuilding)
        .Field("openBuildingTip", &CampTutorialStep_InfirmaryHeal::_openBuildingTip)
        .Field("healingHeroesTip", &CampTutorialStep_InfirmaryHeal::_healingHeroesTip)
        .Field("heroesQueueTip", &CampTutorialStep_InfirmaryHeal::_heroesQueueTip)
        .Field("kitsTip", &CampTutorialStep_InfirmaryHeal::_kitsTip)
        .Field("useKitsTip", &CampTutorialStep_InfirmaryHeal::_useKitsTip)
        .Field("useKitButton", &CampTutorialStep_InfirmaryHeal::_useKitButton)
        .Field("fingerWiggleAnimator", &CampTutorialStep_InfirmaryHeal::_fingerWiggleAnimator)
        .Field("kitItemConfig", &CampTutorialStep_InfirmaryHeal::_kitItemConfig)
        .Field("finishDialogId", &CampTutorialStep_InfirmaryHeal::_finishDialogId);
}

// ---- go to the first mission

void CampTutorialStep_GoToWorldMapMission::OnStart() {
    // The camp's other screens are out of reach during this step, which leads to the world map
    // alone.
    if (const auto navigation = UseCases::CampNavigation()) navigation->HideAll();
    if (const auto hud = UseCases::CampHud())
        if (const auto button = hud->OpenWorldMapButton()) {
            // Reverses CampTutorialStep_StartDialog, which locked the button and later hid it;
            // both have to be undone before the player can press it.
            button->Unlock();
            button->Show();
        }
    const auto dialogs = UseCases::Dialogs();
    // If the dialog has already been shown, its end may be past and waiting for it could last
    // forever, so the tip is shown directly.
    if (dialogs && dialogs->IsDialogShowed(_dialogId)) {
        ShowOpenWorldMapTip();
        return;
    }
    if (dialogs) {
        const auto handler = Engine::Action<std::string>::Bind<&CampTutorialStep_GoToWorldMapMission::OnDialogEnd>(this);
        dialogs->OnDialogEnd.Unsubscribe(handler);
        dialogs->OnDialogEnd.Subscribe(handler);
    }
}

// Reacts to the one dialog this step waits for, then leaves the signal, so the tip is shown once.
void CampTutorialStep_GoToWorldMapMission::OnDialogEnd(std::string dialogId) {
    if (dialogId != _dialogId) return;
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_GoToWorldMapMission::OnDialogEnd>(this));
    ShowOpenWorldMapTip();
}

// Reached at once from OnStart or after the dialog. The chain then hangs on the click of the map
// button.
void CampTutorialStep_GoToWorldMapMission::ShowOpenWorldMapTip() {
    ShowTip(_openWorldMapTip);
    if (const auto button = Alive(_worldMapButton)) {
        const auto handler = Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnWorldMapButtonClicked>(this);
        button->OnClicked.Unsubscribe(handler);
        button->OnClicked.Subscribe(handler);
    }
}

// Follows the button's click without opening the map itself; the step only guards the screen and
// waits before the next tip.
void CampTutorialStep_GoToWorldMapMission::OnWorldMapButtonClicked() {
    if (const auto button = Alive(_worldMapButton))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnWorldMapButtonClicked>(this));
    UseCases::HideCurrentTip();
    if (const auto module = Alive(_worldMapModule)) {
        // The player cannot close the map before choosing a point; OnPointSelected gives the close
        // button back.
        module->MapViewPresenter()->DeactivateCloseButton();
        module->LockSquadView();
    }
    // Any earlier timer is dropped, so the info tip is scheduled once. With the default 2.0 it
    // appears two seconds after the click.
    _openWorldMapTimer.Kill();
    _openWorldMapTimer = Modules::Extensions::TweenUseCases::Timer(_openWorldMapDuration)
                             .OnComplete(Later<&CampTutorialStep_GoToWorldMapMission::ShowWorldMapInfoTip>());
}

void CampTutorialStep_GoToWorldMapMission::ShowWorldMapInfoTip() {
    ShowTip(_worldMapInfoTip);
    if (const auto continued = UseCases::TipContinued())
        continued->Subscribe(Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnWorldMapInfoTipContinued>(this));
}

// Looks up the active point only now, when the map has been open for a while, and points the next
// tip at it.
void CampTutorialStep_GoToWorldMapMission::OnWorldMapInfoTipContinued() {
    if (const auto continued = UseCases::TipContinued())
        continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnWorldMapInfoTipContinued>(this));
    UseCases::HideCurrentTip();
    const auto points = Alive(_worldMapPointsManager);
    const auto point = points ? points->GetActivePoint() : nullptr;
    // Without an active point there is nothing to highlight or listen to, so the chain ends here
    // with the tip hidden.
    if (!Engine::IsAlive(point)) return;
    if (const auto tip = Alive(_pointOnMapTip)) {
        // The target is known only at run time and has to be set before the tip is shown.
        tip->SetLightWorldObject(point->Transform());
        tip->ShowTip();
    }
    // Kept for OnPointSelected and Disarm, because the manager could name a different active point
    // later.
    _worldMapPointObject = point;
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnPointSelected>(this);
    point->OnPointSelected.Unsubscribe(handler);
    point->OnPointSelected.Subscribe(handler);
}

// Returns the close button as soon as a point is chosen, then explains the start of the mission in
// the last tip.
void CampTutorialStep_GoToWorldMapMission::OnPointSelected() {
    ActivateCloseButton();
    if (const auto point = Alive(_worldMapPointObject))
        point->OnPointSelected.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnPointSelected>(this));
    UseCases::HideCurrentTip();
    ShowTip(_startMissionTip);
    if (const auto continued = UseCases::TipContinued())
        continued->Subscribe(Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnStartMissionTipContinued>(this));
}

// The end of the chain is the click on the last tip; the step does not wait for the mission itself
// to start.
void CampTutorialStep_GoToWorldMapMission::OnStartMissionTipContinued() {
    if (const auto continued = UseCases::TipContinued())
        continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnStartMissionTipContinued>(this));
    UseCases::HideCurrentTip();
    NotifyAboutCompleteAndMoveNext();
    ActivateCloseButton();
}

// Called from the last two links, so the close button comes back even if the chain goes no further
// than choosing the point.
void CampTutorialStep_GoToWorldMapMission::ActivateCloseButton() {
    if (const auto module = Alive(_worldMapModule)) module->MapViewPresenter()->ActivateCloseButton();
}

void CampTutorialStep_GoToWorldMapMission::OnStop() { Disarm(); }

// Also drops the delayed map tip, so the timer does not call back into a step that is going away.
void CampTutorialStep_GoToWorldMapMission::OnDestroy() {
    Disarm();
    _openWorldMapTimer.Kill();
}

// Covers every listener of the chain. OnStop and OnDestroy both call it, so it has to tolerate
// being run twice.
void CampTutorialStep_GoToWorldMapMission::Disarm() {
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_GoToWorldMapMission::OnDialogEnd>(this));
    if (const auto button = Alive(_worldMapButton))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnWorldMapButtonClicked>(this));
    // Both tip links are removed, because the signal is shared and a leftover handler would react
    // to clicks on the tips of later steps.
    if (const auto continued = UseCases::TipContinued()) {
        continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnWorldMapInfoTipContinued>(this));
        continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnStartMissionTipContinued>(this));
    }
    if (const auto point = Alive(_worldMapPointObject))
        point->OnPointSelected.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_GoToWorldMapMission::OnPointSelected>(this));
}

void CampTutorialStep_GoToWorldMapMission::Register(Engine::TypeBuilder<CampTutorialStep_GoToWorldMapMission> type) {
    type.Base<TutorialStepController>()
        .Field("openWorldMapTip", &CampTutorialStep_GoToWorldMapMission::_openWorldMapTip)
        .Field("worldMapButton", &CampTutorialStep_GoToWorldMapMission::_worldMapButton)
        .Field("openWorldMapDuration", &CampTutorialStep_GoToWorldMapMission::_openWorldMapDuration)
        .Field("worldMapInfoTip", &CampTutorialStep_GoToWorldMapMission::_worldMapInfoTip)
        .Field("pointOnMapTip", &CampTutorialStep_GoToWorldMapMission::_pointOnMapTip)
        .Field("startMissionTip", &CampTutorialStep_GoToWorldMapMission::_startMissionTip)
        .Field("worldMapPointsManager", &CampTutorialStep_GoToWorldMapMission::_worldMapPointsManager)
        .Field("worldMapModule", &CampTutorialStep_GoToWorldMapMission::_worldMapModule)
        .Field("dialogId", &CampTutorialStep_GoToWorldMapMission::_dialogId);
}

// ---- level a hero up

void CampTutorialStep_UpgradeHero::OnStart() {
    // The tip is shown even if the navigation turns out to be missing; the listener below needs
    // the screen.
    ShowTip(_clickHeroUpgradeWindowTip);
    const auto navigation = UseCases::CampNavigation();
    _navigationView = navigation;
    if (!navigation) return;
    // Only the heroes screen and the hospital stay reachable, which keeps the player near the path
    // of this step.
    navigation->DeactivateAllExcept({CampScreenType::HeroUpgrade, CampScreenType::Hospital});
    const auto found = navigation->Screens().find(CampScreenType::HeroUpgrade);
    // The screen may be absent from the map or already destroyed; both end as null, and the chain
    // then goes no further.
    const auto screen = found != navigation->Screens().end() ? Alive(found->second.CampScreenView) : nullptr;
    _heroUpgradeView = screen;
    if (!screen) return;
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnHeroScreenShown>(this);
    screen->OnShow.Unsubscribe(handler);
    screen->OnShow.Subscribe(handler);
}

// Asks the strip for the selected hero's view anew at each call, since the selection can change
// between two links.
std::shared_ptr<HeroUpgrades::SelectedHeroView> CampTutorialStep_UpgradeHero::SelectedHero() const {
    const auto heroes = Alive(_heroesView);
    auto selected = heroes ? heroes->GetSelectedHeroView() : nullptr;
    return Engine::IsAlive(selected) ? selected : nullptr;
}

// Walks from the selected hero to the detail window and on to its level-up window. If any of them
// is missing or no longer alive, the result is null.
std::shared_ptr<UpgradeHeroLevelView> CampTutorialStep_UpgradeHero::LevelView() const {
    const auto selected = SelectedHero();
    const auto detail = selected ? selected->GetDetailHeroInfoView() : nullptr;
    auto levelView = Engine::IsAlive(detail) ? detail->GetUpgradeHeroLevelView() : nullptr;
    return Engine::IsAlive(levelView) ? levelView : nullptr;
}

// Leaves OnShow at once, so coming back to the screen later does not start the tips over.
void CampTutorialStep_UpgradeHero::OnHeroScreenShown() {
    if (const auto screen = Alive(_heroUpgradeView))
        screen->OnShow.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnHeroScreenShown>(this));
    UseCases::HideCurrentTip();
    ShowTip(_allHeroesTip);
    // The strip is held still while its tip is read; OnAllHeroesTipContinued releases it.
    if (const auto heroes = Alive(_heroesView)) heroes->SetScrollInteractable(false);
    if (const auto continued = UseCases::TipContinued())
        continued->Subscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnAllHeroesTipContinued>(this));
}

// Turns from the whole strip to the selected hero. Scrolling is released before the checks, so it
// comes back even when no hero is selected.
void CampTutorialStep_UpgradeHero::OnAllHeroesTipContinued() {
    if (const auto continued = UseCases::TipContinued())
        continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnAllHeroesTipContinued>(this));
    if (const auto heroes = Alive(_heroesView)) heroes->SetScrollInteractable(true);
    UseCases::HideCurrentTip();
    ShowTip(_detailInfoTip);
    const auto selected = SelectedHero();
    if (!selected) return;
    selected->HighlightDetailButton();
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnDetailInfoShown>(this);
    selected->OnDetailedInfoShow.Unsubscribe(handler);
    selected->OnDetailedInfoShow.Subscribe(handler);
    // The very view that was highlighted and subscribed to, so OnDetailInfoShown and Disarm act on
    // it even if another hero is selected meanwhile.
    _listenedSelectedHero = selected;
}

// Takes the highlight off the hero's button and waits for the level-up window of the hero selected
// now.
void CampTutorialStep_UpgradeHero::OnDetailInfoShown() {
    if (const auto selected = Alive(_listenedSelectedHero)) {
        selected->UnHighlightDetailButton();
        selected->OnDetailedInfoShow.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnDetailInfoShown>(this));
    }
    _listenedSelectedHero.reset();
    UseCases::HideCurrentTip();
    ShowTip(_openUpgradeTip);
    const auto levelView = LevelView();
    if (!levelView) return;
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnLevelViewShown>(this);
    levelView->OnShow.Unsubscribe(handler);
    levelView->OnShow.Subscribe(handler);
    // Stays set after the window has opened, because ShowSliderTip and OnExpSliderChanged use the
    // same view.
    _listenedLevelView = levelView;
}

void CampTutorialStep_UpgradeHero::OnLevelViewShown() {
    const auto levelView = Alive(_listenedLevelView);
    if (!levelView) return;
    levelView->OnShow.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnLevelViewShown>(this));
    UseCases::HideCurrentTip();
    // The slider tip waits for as long as the window's own effect lasts, as the view reports it.
    Routines::WaitForSecond(Later<&CampTutorialStep_UpgradeHero::ShowSliderTip>(), levelView->EffectDuration());
}

// Gives the player the experience items and points at the slider. The items are added whatever the
// storage already holds, unlike the med kit in CampTutorialStep_InfirmaryHeal, which is added only
// when missing. With the default, four are added on each call.
void CampTutorialStep_UpgradeHero::ShowSliderTip() {
    ShowTip(_sliderUpgradeTip);
    const auto storage = UseCases::CampStorage();
    if (storage && _expItemConfig && _expItemConfig->Item() && _expectedUsedItemCount > 0)
        storage->AddItems(_expItemConfig->InstantiateItem(), _expectedUsedItemCount);
    if (const auto finger = Alive(_fingerTutorial)) finger->SetActive(true);
    if (const auto finger = Alive(_sliderFinger)) finger->ShowAnimation();
    // If Disarm ran during the effect, the pointer has been reset and no new subscription is made.
    if (const auto levelView = Alive(_listenedLevelView)) {
        const auto handler = Engine::Action<float>::Bind<&CampTutorialStep_UpgradeHero::OnExpSliderChanged>(this);
        levelView->OnExpSliderChanged.Unsubscribe(handler);
        levelView->OnExpSliderChanged.Subscribe(handler);
    }
}

// Called for every move of the slider and waits for one particular fill. At 0.5 it returns and
// keeps listening; at 0.8 it moves the hint to the level-up button. A full slider at 1.0 does not
// count either.
void CampTutorialStep_UpgradeHero::OnExpSliderChanged(float value) {
    P::Log(this, fmt::format("OnAddExpValueChanged {0}", value));
    // Fills are floats built up by steps, so they are compared with a tolerance and not with ==.
    if (!Engine::Mathf::Approximately(value, EXPECTED_FILL)) return;
    if (const auto finger = Alive(_fingerTutorial)) finger->SetActive(false);
    if (const auto finger = Alive(_sliderFinger)) finger->HideAnimation();
    const auto handler = Engine::Action<float>::Bind<&CampTutorialStep_UpgradeHero::OnExpSliderChanged>(this);
    const auto levelView = Alive(_listenedLevelView);
    if (levelView) levelView->OnExpSliderChanged.Unsubscribe(handler);
    if (const auto slider = Alive(_addExpSlider)) slider->OnValueChanged().RemoveListener(handler);
    UseCases::HideCurrentTip();
    ShowTip(_upgradeTip);
    const auto button = levelView ? levelView->LevelUpgradeButton() : nullptr;
    // Without a living button the tip is shown but no click can be followed, so the chain stops
    // here.
    if (!Engine::IsAlive(button)) return;
    const auto clicked = Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnLevelUpgradeClicked>(this);
    button->OnClicked.Unsubscribe(clicked);
    button->OnClicked.Subscribe(clicked);
    _listenedLevelButton = button;
}

// Reports the step complete on the click itself; the closing dialog then decides when to move on.
void CampTutorialStep_UpgradeHero::OnLevelUpgradeClicked() {
    if (const auto button = Alive(_listenedLevelButton))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnLevelUpgradeClicked>(this));
    _listenedLevelButton.reset();
    UseCases::HideCurrentTip();
    NotifyAboutComplete();
    // Makes sure healing runs again after the step, through the same model that
    // CampTutorialStep_InfirmaryHeal switches off and on.
    if (const auto hospital = Alive(_hospitalBuilding)) hospital->Model()->Enable();
    if (const auto dialogs = UseCases::Dialogs()) {
        const auto handler = Engine::Action<std::string>::Bind<&CampTutorialStep_UpgradeHero::OnDialogEnd>(this);
        dialogs->OnDialogEnd.Unsubscribe(handler);
        dialogs->OnDialogEnd.Subscribe(handler);
    }
}

void CampTutorialStep_UpgradeHero::OnDialogEnd(std::string dialogId) {
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_UpgradeHero::OnDialogEnd>(this));
    if (dialogId == _dialogId) NotifyAboutMoveNext();
}

// The dialog listener is left in place, so a closing dialog still open when the step stops can
// report the move to the next step.
void CampTutorialStep_UpgradeHero::OnStop() { Disarm(); }

// Here the dialog listener goes as well, since its target is about to disappear.
void CampTutorialStep_UpgradeHero::OnDestroy() {
    Disarm();
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_UpgradeHero::OnDialogEnd>(this));
}

// Releases each link through the pointer stored when it was armed. The pointers are reset at the
// end, so a second call, from OnDestroy after OnStop, has little left to do.
void CampTutorialStep_UpgradeHero::Disarm() {
    if (const auto screen = Alive(_heroUpgradeView))
        screen->OnShow.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnHeroScreenShown>(this));
    if (const auto continued = UseCases::TipContinued())
        continued->Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnAllHeroesTipContinued>(this));
    if (const auto selected = Alive(_listenedSelectedHero))
        selected->OnDetailedInfoShow.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnDetailInfoShown>(this));
    if (const auto levelView = Alive(_listenedLevelView)) {
        levelView->OnShow.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnLevelViewShown>(this));
        levelView->OnExpSliderChanged.Unsubscribe(Engine::Action<float>::Bind<&CampTutorialStep_UpgradeHero::OnExpSliderChanged>(this));
    }
    if (const auto button = Alive(_listenedLevelButton))
        button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_UpgradeHero::OnLevelUpgradeClicked>(this));
    _listenedSelectedHero.reset();
    _listenedLevelView.reset();
    _listenedLevelButton.reset();
}

// The pointers named for listening, and the screen found in OnStart, are filled while the step
// runs and are not part of the data.
void CampTutorialStep_UpgradeHero::Register(Engine::TypeBuilder<CampTutorialStep_UpgradeHero> type) {
    type.Base<TutorialStepController>()
        .Field("heroesView", &CampTutorialStep_UpgradeHero::_heroesView)
        .Field("clickHeroUpgradeWindowTip", &CampTutorialStep_UpgradeHero::_clickHeroUpgradeWindowTip)
        .Field("allHeroesTip", &CampTutorialStep_UpgradeHero::_allHeroesTip)
        .Field("detailInfoTip", &CampTutorialStep_UpgradeHero::_detailInfoTip)
        .Field("openUpgradeTip", &CampTutorialStep_UpgradeHero::_openUpgradeTip)
        .Field("sliderUpgradeTip", &CampTutorialStep_UpgradeHero::_sliderUpgradeTip)
        .Field("addExpSlider", &CampTutorialStep_UpgradeHero::_addExpSlider)
        .Field("expItemConfig", &CampTutorialStep_UpgradeHero::_expItemConfig)
        .Field("fingerTutorial", &CampTutorialStep_UpgradeHero::_fingerTutorial)
        .Field("sliderFinger", &CampTutorialStep_UpgradeHero::_sliderFinger)
        .Field("expectedUsedItemCount", &CampTutorialStep_UpgradeHero::_expectedUsedItemCount)
        .Field("upgradeTip", &CampTutorialStep_UpgradeHero::_upgradeTip)
        .Field("hospitalBuilding", &CampTutorialStep_UpgradeHero::_hospitalBuilding)
        .Field("dialogId", &CampTutorialStep_UpgradeHero::_dialogId);
}

// ---- registrations

static const Engine::TypeRegistration<CampTutorialStep_StartDialog> s_startDialog{"Game::Meta::CampTutorialStep_StartDialog"};
// Like the other registrations here, this is a constant at namespace level, so its constructor
// does the work and nothing calls it by name. The name string does not follow a rename of the
// class.
static const Engine::TypeRegistration<CampTutorialStep_InfirmaryBuildFinished> s_buildFinished{
    "Game::Meta::CampTutorialStep_InfirmaryBuildFinished"};
static const Engine::TypeRegistration<CampTutorialStep_Build> s_build{"Game::Meta::CampTutorialStep_Build"};
static const Engine::TypeRegistration<CampTutorialStep_InfirmaryHeal> s_heal{"Game::Meta::CampTutorialStep_InfirmaryHeal"};
static const Engine::TypeRegistration<CampTutorialStep_GoToWorldMapMission> s_mission{"Game::Meta::CampTutorialStep_GoToWorldMapMission"};
static const Engine::TypeRegistration<CampTutorialStep_UpgradeHero> s_upgradeHero{"Game::Meta::CampTutorialStep_UpgradeHero"};

} // namespace Game::Meta
