/*
 * Tracks how far the player has come in a level and restores that progress. In play, a check point
 * raises its signal, the controller finds its position in the list, stores that index and saves.
 * On loading, the save loader puts the index back into the controller, and game start then
 * completes the check points up to it, each raising its save-setup event. The index must therefore
 * be set before OnStartGame, since setting it completes nothing by itself.
 */
#include "Game/_Dev/CheckPoints/CheckPointsController.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/_Dev/CheckPoints/AfterParkArea_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/CheckPointSaveLoader.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay::CheckPoints {

using Modules::BaseUI::AliveOrNull;

// ---------------------------------------------------------------- check point

void CheckPoint::ActivateCheckPoint() {
    // Set before the signal, so listeners already see the check point as activated.
    _isActivated = true;
    // shared_from_this yields the base type, hence the cast; the component must be owned by a
    // shared_ptr when this runs.
    OnCheckPointActivated.Invoke(std::static_pointer_cast<CheckPoint>(shared_from_this()));
}

void CheckPoint::OnComplete() {
    GameObject()->SetActive(false);
    _onSaveSetup.Invoke();
}

void CheckPoint::Register(Engine::TypeBuilder<CheckPoint> type) {
    type.Field("point", &CheckPoint::_point)
        .Field("IsActivated", &CheckPoint::_isActivated)
        .Field("onSaveSetup", &CheckPoint::_onSaveSetup);
}

// ---------------------------------------------------------------- controller

void CheckPointsController::OnStartGame() {
    // Subscribed before the replay below, so an activation raised by an applier during it is
    // already heard.
    for (const auto& entry : CheckPoints)
        if (auto checkPoint = AliveOrNull(entry)) checkPoint->OnCheckPointActivated.Subscribe(ActivatedHandler());
    // The index is passed by value, so a change to the stored one during the replay does not alter
    // how far it goes.
    CompleteCheckPoint(_checkPointIndex);
}

void CheckPointsController::OnFinishGame() {
    for (const auto& entry : CheckPoints)
        if (auto checkPoint = AliveOrNull(entry)) checkPoint->OnCheckPointActivated.Unsubscribe(ActivatedHandler());
}

void CheckPointsController::CompleteCheckPoint(int index) {
    if (!HasCheckPoints()) return;
    P::Log(fmt::format("Complete check point with index = {0}", index));
    // Clamped to the list: with 3 check points an index of 5 gives last = 2, and all three are
    // completed. An index of -1 stays -1 and the loop does not run.
    const int last = std::min(index, static_cast<int>(CheckPoints.size()) - 1);
    // Ascending order matters, because later appliers build on the state left by earlier ones. A
    // destroyed check point is skipped without shifting the others.
    for (int i = 0; i <= last; ++i)
        if (auto checkPoint = AliveOrNull(CheckPoints[static_cast<std::size_t>(i)])) checkPoint->OnComplete();
}

void CheckPointsController::OnCheckPointActivated(const std::shared_ptr<CheckPoint>& checkPoint) {
    for (std::size_t i = 0; i < CheckPoints.size(); ++i) {
        // An expired entry locks to null and so never matches the live check point; if one is
        // listed twice, the first position counts.
        if (CheckPoints[i].lock() != checkPoint) continue;
        // Stored before the save, because ConvertToData reads the index from this controller. It
        // is overwritten even by a lower one: reaching 1 after 3 stores 1.
        _checkPointIndex = static_cast<int>(i);
        P::Log(fmt::format("Check point {0} with index {1} has been activated.", checkPoint->GameObject()->Name(), i));
        App::SaveSystem::AppSaver::Save();
        return;
    }
    // A check point outside the list has no index, so nothing is stored or saved.
    P::LogWarning("Please add check point " + checkPoint->GameObject()->Name() + " to check points list.");
}

Engine::Vector3 CheckPointsController::GetCheckPointPosition() const {
    if (_checkPointIndex < 0 || _checkPointIndex >= static_cast<int>(CheckPoints.size())) return Engine::Vector3::Zero();
    auto checkPoint = AliveOrNull(CheckPoints[static_cast<std::size_t>(_checkPointIndex)]);
    auto point = checkPoint ? checkPoint->Point() : nullptr;
    // Zero also stands for a destroyed check point or one without a point, so the result alone
    // does not tell a caller whether a place was found.
    return point ? point->Position() : Engine::Vector3::Zero();
}

void CheckPointsController::FindCheckPoints() {
    // Since position is index, rebuilding the list in found order can change which check point a
    // saved index means.
    CheckPoints.clear();
    for (const auto& checkPoint : Engine::FindObjectsOfType<CheckPoint>(true)) CheckPoints.push_back(checkPoint);
}

void CheckPointsController::Register(Engine::TypeBuilder<CheckPointsController> type) {
    // Only the list is registered; the index travels in CheckPointSaveData.
    type.Field("CheckPoints", &CheckPointsController::CheckPoints);
}

// ---------------------------------------------------------------- save

void CheckPointSaveLoader::SetupData(CheckPointsController& service, const CheckPointSaveData& data) {
    if (!service.HasCheckPoints()) return;
    // The index is one for the whole save: one carried over from a level with more check points
    // than this one names none of this level's.
    if (data.CheckPointIndex >= static_cast<int>(service.CheckPoints.size())) {
        P::LogWarning(fmt::format("Saved check point index {0} is beyond the {1} check points of this level.",
                                  data.CheckPointIndex, service.CheckPoints.size()));
        service.SetupCheckPointIndex(-1);
        return;
    }
    service.SetupCheckPointIndex(data.CheckPointIndex);
}

void CheckPointSaveLoader::SetupByDefault(CheckPointsController& service) { service.SetupCheckPointIndex(-1); }

CheckPointSaveData CheckPointSaveLoader::ConvertToData(CheckPointsController& service) {
    return CheckPointSaveData{service.CheckPointIndex()};
}

std::shared_ptr<CheckPointsController> CheckPointSaveLoader::GetService() {
    auto context = Core::Player::GameContext::Instance();
    // There is no controller to load into or save from without a game context, and the null result
    // says so.
    if (!context) return nullptr;
    return Corvel::Contexts::GameContextAPI::GetCheckPointsController(*context);
}

// ---------------------------------------------------------------- appliers

void AfterParkArea_CheckPointSaveApplier::Apply() {
    for (const auto& entry : _disableObjects)
        if (auto object = AliveOrNull(entry)) object->SetActive(false);
}

void AfterParkArea_CheckPointSaveApplier::Register(Engine::TypeBuilder<AfterParkArea_CheckPointSaveApplier> type) {
    type.Field("disableObjects", &AfterParkArea_CheckPointSaveApplier::_disableObjects);
}

namespace {
const Engine::TypeRegistration<CheckPoint> s_checkPoint{"Game::Gameplay::CheckPoints::CheckPoint"};
const Engine::TypeRegistration<CheckPointsController> s_controller{"Game::Gameplay::CheckPoints::CheckPointsController"};
// The record is a plain struct without a Register method, so its field is described in this
// lambda.
const Engine::TypeRegistration<CheckPointSaveData> s_data{"Game::Gameplay::CheckPoints::CheckPointSaveData", [](auto type) {
    type.Field("CheckPointIndex", &CheckPointSaveData::CheckPointIndex);
}};
const Engine::TypeRegistration<AfterParkArea_CheckPointSaveApplier> s_park{
    "Game::Gameplay::CheckPoints::AfterParkArea_CheckPointSaveApplier"};
// AfterParkArea_CheckPointSaveApplier is not an ICheckPointSaveApplier, so its Apply is added here
// by itself.
const bool s_calls = (Engine::UI::UICalls::Add<&CheckPoint::ActivateCheckPoint>("ActivateCheckPoint"),
                      Engine::UI::UICalls::Add<&CheckPoint::DeactivateCheckPoint>("DeactivateCheckPoint"),
                      Engine::UI::UICalls::Add<&AfterParkArea_CheckPointSaveApplier::Apply>("Apply"), true);
} // namespace

} // namespace Game::Gameplay::CheckPoints
