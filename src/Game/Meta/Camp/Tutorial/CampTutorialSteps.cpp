#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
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
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_InfirmaryBuildFinished.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep_StartDialog.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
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

template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto object = weak.lock();
    return Engine::IsAlive(object) ? object : nullptr;
}

void ShowTip(const std::weak_ptr<StartTutorialTip>& tip) {
    if (const auto alive = Alive(tip)) alive->ShowTip();
}

} // namespace

// ---- what the scripts reach

std::shared_ptr<Corvel::Entities::IEntity> CampTutorialStepUseCases::Player() {
    const auto context = Core::Player::GameContext::Instance();
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Corvel::Entities::EntityPtr>> player;
    if (!context || !GameContextAPI::TryGetPlayer(*context, player) || !player) return nullptr;
    return player->Value();
}

std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> CampTutorialStepUseCases::PlayerMoving() {
    const auto player = Player();
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> moving;
    if (player) CoreAPI::TryGetIsMoving(*player, moving);
    return moving;
}

bool CampTutorialStepUseCases::IsPlayerMoving() {
    const auto moving = PlayerMoving();
    return moving && moving->Value();
}

InventoryPtr CampTutorialStepUseCases::PlayerInventory() {
    const auto context = Core::Player::GameContext::Instance();
    InventoryPtr inventory;
    if (context) GameContextAPI::TryGetInventory(*context, inventory);
    return inventory;
}

InventoryPtr CampTutorialStepUseCases::CampStorage() {
    const auto camp = CampContext::Instance();
    InventoryPtr storage;
    if (camp) CampContextAPI::TryGetStorage(*camp, storage);
    return storage;
}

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

std::shared_ptr<Gameplay::HudView> CampTutorialStepUseCases::BattleHud() {
    const auto context = Core::Player::GameContext::Instance();
    std::shared_ptr<Gameplay::HudView> hud;
    if (context) GameContextAPI::TryGetHudView(*context, hud);
    return Engine::IsAlive(hud) ? hud : nullptr;
}

std::shared_ptr<DialogManager> CampTutorialStepUseCases::Dialogs() { return DialogManager::Instance(); }

Engine::Signal<>* CampTutorialStepUseCases::TipContinued() {
    const auto tips = TutorialTipsController::Instance();
    return tips ? &tips->OnClickToContinueButtonClicked : nullptr;
}

void CampTutorialStepUseCases::HideCurrentTip() {
    if (const auto tips = TutorialTipsController::Instance()) tips->HideTip();
}

void CampTutorialStepUseCases::SetRomanHitPoints(float hitPoints) {
    const auto context = Core::Player::GameContext::Instance();
    std::shared_ptr<Gameplay::HeroesController> heroes;
    if (!context || !HeroesContextAPI::TryGetHeroesController(*context, heroes) || !heroes) return;
    std::shared_ptr<Gameplay::HeroData> roman;
    if (heroes->TryGetHeroData(Gameplay::HeroesId::Roman, roman) && roman && roman->CommonStats)
        roman->CommonStats->HitPoints->SetValue(hitPoints);
}

void CampTutorialStepUseCases::SetPlayerHitPoints(float hitPoints) {
    const auto player = Player();
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> value;
    if (player && LifeAPI::TryGetHitPoints(*player, value) && value) value->SetValue(hitPoints);
}

// ---- talk to the survivor

void CampTutorialStep_StartDialog::OnStart() {
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Subscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_StartDialog::OnDialogEnd>(this));
    if (const auto hud = UseCases::CampHud())
        if (const auto button = hud->OpenWorldMapButton()) button->Lock();
    if (const auto navigation = UseCases::CampNavigation()) navigation->DeactivateAll();
    if (const auto button = Alive(_lisaButtonEvent))
        button->OnEntered.Subscribe(Engine::Action<>::Bind<&CampTutorialStep_StartDialog::OnButtonZoneEntered>(this));
    if (const auto hud = UseCases::BattleHud()) hud->LockRunButton();
}

void CampTutorialStep_StartDialog::OnButtonZoneEntered() {
    PlayerControl::StopPlayerInput();
    if (const auto group = Alive(_dialogButton_CanvasGroup)) group->SetInteractable(false);
    const auto moving = UseCases::PlayerMoving();
    if (!moving || !moving->Value()) {
        OnPlayerStopped();
        return;
    }
    const auto handler = Engine::Action<bool>::Bind<&CampTutorialStep_StartDialog::OnMovingChanged>(this);
    moving->Unsubscribe(handler);
    moving->Subscribe(handler);
}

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
        const auto handler = Engine::Action<>::Bind<&CampTutorialStep_StartDialog::OnTouch>(this);
        button->OnTouch_Event.RemoveListener(handler);
        button->OnTouch_Event.AddListener(handler);
    }
}

void CampTutorialStep_StartDialog::OnTouch() {
    if (const auto button = Alive(_lisaButtonEvent))
        button->OnTouch_Event.RemoveListener(Engine::Action<>::Bind<&CampTutorialStep_StartDialog::OnTouch>(this));
    NotifyAboutCompleteAndMoveNext();
    UseCases::HideCurrentTip();
    PlayerControl::ResumePlayerInput();
}

void CampTutorialStep_StartDialog::OnDialogEnd(std::string dialogId) {
    if (dialogId != _dialogId) return;
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_StartDialog::OnDialogEnd>(this));
    Routines::WaitForFrame(Later<&CampTutorialStep_StartDialog::HideWorldMapButton>(), 2);
    UseCases::SetRomanHitPoints(_romanHealth);
    UseCases::SetPlayerHitPoints(_romanHealth);
}

void CampTutorialStep_StartDialog::HideWorldMapButton() {
    if (const auto hud = UseCases::CampHud())
        if (const auto button = hud->OpenWorldMapButton()) button->Hide();
}

void CampTutorialStep_StartDialog::OnStop() { Disarm(); }

void CampTutorialStep_StartDialog::OnDestroy() { Disarm(); }

void CampTutorialStep_StartDialog::Disarm() {
    if (const auto dialogs = UseCases::Dialogs())
        dialogs->OnDialogEnd.Unsubscribe(Engine::Action<std::string>::Bind<&CampTutorialStep_StartDialog::OnDialogEnd>(this));
    if (const auto button = Alive(_lisaButtonEvent)) {
        button->OnEntered.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_StartDialog::OnButtonZoneEntered>(this));
        button->OnTouch_Event.RemoveListener(Engine::Action<>::Bind<&CampTutorialStep_StartDialog::OnTouch>(this));
    }
    if (const auto moving = UseCases::PlayerMoving())
        moving->Unsubscribe(Engine::Action<bool>::Bind<&CampTutorialStep_StartDialog::OnMovingChanged>(this));
}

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

void CampTutorialStep_InfirmaryBuildFinished::OnBuildingEntered() {
    const auto building = Alive(_campBuilding);
    if (!building) return;
    building->DeactivateUpgradeButton();
    building->OnEntered.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnBuildingEntered>(this));
    PlayerControl::StopPlayerInput();
    building->OnEnter();
    const auto moving = UseCases::PlayerMoving();
    if (!moving || !moving->Value()) {
        CheckBuild();
        return;
    }
    const auto handler = Engine::Action<bool>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnMovingChanged>(this);
    moving->Unsubscribe(handler);
    moving->Subscribe(handler);
}

void CampTutorialStep_InfirmaryBuildFinished::OnMovingChanged(bool moving) {
    if (moving) return;
    if (const auto value = UseCases::PlayerMoving())
        value->Unsubscribe(Engine::Action<bool>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnMovingChanged>(this));
    if (const auto building = Alive(_campBuilding)) building->OnEnter();
    Routines::WaitForSecond(Later<&CampTutorialStep_InfirmaryBuildFinished::CheckBuild>(), 1.0f);
}

void CampTutorialStep_InfirmaryBuildFinished::CheckBuild() {
    const auto building = Alive(_campBuilding);
    if (!building) return;
    const auto& countdown = building->TimerComponent()->Countdown();
    if (countdown->GetTime() <= 0.0f) {
        ShowFinishTip();
        return;
    }
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::ShowFinishTip>(this);
    countdown->OnCompleted.Unsubscribe(handler);
    countdown->OnCompleted.Subscribe(handler);
}

void CampTutorialStep_InfirmaryBuildFinished::ShowFinishTip() {
    const auto building = Alive(_campBuilding);
    if (!building) return;
    building->TimerComponent()->Countdown()->OnCompleted.Unsubscribe(
        Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::ShowFinishTip>(this));
    ShowTip(_finishBuildTip);
    building->ActivateUpgradeButton();
    const auto handler = Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnUpgradeFinished>(this);
    building->OnUpgradeFinished.Unsubscribe(handler);
    building->OnUpgradeFinished.Subscribe(handler);
}

void CampTutorialStep_InfirmaryBuildFinished::OnUpgradeFinished() {
    PlayerControl::ResumePlayerInput();
    if (const auto building = Alive(_campBuilding))
        building->OnUpgradeFinished.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnUpgradeFinished>(this));
    UseCases::HideCurrentTip();
    NotifyAboutCompleteAndMoveNext();
}

void CampTutorialStep_InfirmaryBuildFinished::OnDestroy() { Disarm(); }

void CampTutorialStep_InfirmaryBuildFinished::Disarm() {
    if (const auto building = Alive(_campBuilding)) {
        building->OnEntered.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnBuildingEntered>(this));
        building->OnUpgradeFinished.Unsubscribe(Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnUpgradeFinished>(this));
        building->TimerComponent()->Countdown()->OnCompleted.Unsubscribe(
            Engine::Action<>::Bind<&CampTutorialStep_InfirmaryBuildFinished::ShowFinishTip>(this));
    }
    if (const auto moving = UseCases::PlayerMoving())
        moving->Unsubscribe(Engine::Action<bool>::Bind<&CampTutorialStep_InfirmaryBuildFinished::OnMovingChanged>(this));
}

void CampTutorialStep_InfirmaryBuildFinished::Register(Engine::TypeBuilder<CampTutorialStep_InfirmaryBuildFinished> type) {
    type.Base<TutorialStepController>()
        .Field("campBuilding", &CampTutorialStep_InfirmaryBuildFinished::_campBuilding)
        .Field("finishBuildTip", &CampTutorialStep_InfirmaryBuildFinished::_finishBuildTip);
}

// ---- registrations

static const Engine::TypeRegistration<CampTutorialStep_StartDialog> s_startDialog{"Game::Meta::CampTutorialStep_StartDialog"};
static const Engine::TypeRegistration<CampTutorialStep_InfirmaryBuildFinished> s_buildFinished{
    "Game::Meta::CampTutorialStep_InfirmaryBuildFinished"};

} // namespace Game::Meta
