/*
 * Runs one dialog place from setup to the talk. Setup stores the dialog, shows the button and puts
 * up the figures; a tap starts the dialog text and then deactivates the place. Deactivating drops
 * the dialog and reports it to the scene's controller, which marks it as held. SetupDialog must
 * therefore come before SetIsActive, which acts on the dialog and figures already there.
 */
#include "Game/Meta/DialogSystem/CampDialogPlace.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/DialogSystem/CampDialogUniqueSceneController.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;

static const Engine::TypeRegistration<CampDialogPlace> s_place{"Game::Meta::CampDialogPlace"};
static const Engine::TypeRegistration<CampDialogUniqueSceneController> s_unique{"Game::Meta::CampDialogUniqueSceneController"};
static const bool s_calls = (Engine::UI::UICalls::Add<&CampDialogPlace::StartDialog_Button>("StartDialog_Button"), true);

void CampDialogPlace::Register(Engine::TypeBuilder<CampDialogPlace> type) {
    type.Field("DialogButton", &CampDialogPlace::_dialogButton)
        .Field("NewDialogIcon", &CampDialogPlace::_newDialogIcon)
        .Field("Points", &CampDialogPlace::_points);
}

void CampDialogPlace::SetupDialog(const std::shared_ptr<CampDialogDataConfig>& config) {
    _dialogConfig = config;
    if (const auto button = AliveOrNull(_dialogButton)) button->SetActive(true);
    if (const auto icon = AliveOrNull(_newDialogIcon); icon && config && !config->IsEmptyDialog) icon->SetActive(true);
}

void CampDialogPlace::DestroyModels() {
    for (const auto& model : _models)
        if (Engine::IsAlive(model)) Engine::Destroy(model);
    // Figures destroyed elsewhere are skipped above, but their pointers are dropped here too.
    _models.clear();
}

void CampDialogPlace::SetupModels(const std::vector<std::shared_ptr<Engine::ObjectTemplate>>& models) {
    DestroyModels();
    // A template without a point of its own is left out.
    for (std::size_t i = 0; i < models.size() && i < _points.size(); ++i) {
        // Indexes pair templates with points, not with _models: if point 0 is gone, template 1
        // still stands at point 1 but becomes _models[0].
        const auto point = AliveOrNull(_points[i]);
        if (!models[i] || !point) continue;
        if (auto model = models[i]->Instantiate(point)) _models.push_back(std::move(model));
    }
}

void CampDialogPlace::SetIsActive(bool isActive) {
    for (const auto& model : _models) {
        if (!Engine::IsAlive(model)) continue;
        if (const auto unique = model->GetComponent<CampDialogUniqueSceneController>()) isActive ? unique->Activate() : unique->Deactivate();
    }
    // Switching on only tells the figures; the button and mark stay as SetupDialog left them.
    if (!isActive) Deactivate();
}

void CampDialogPlace::Deactivate() {
    if (const auto button = AliveOrNull(_dialogButton)) button->SetActive(false);
    if (const auto icon = AliveOrNull(_newDialogIcon)) icon->SetActive(false);
    // The place lets go of its dialog before the controller is called, because that call raises
    // OnDialogDeactivated and listeners should find the place already empty. A second Deactivate
    // stops at the null check.
    const auto config = std::move(_dialogConfig);
    _dialogConfig = nullptr;
    if (!config) return;
    const auto context = QuestSceneContext::Current();
    const auto controller = context ? Corvel::Contexts::GameContextAPI::GetCampDialogsController(*context) : nullptr;
    if (!controller) return;
    // A held dialog placed again keeps its state: only a waiting one turns held.
    const auto& active = controller->SaveData->ActiveDialogs;
    const auto entry = std::find_if(active.begin(), active.end(), [&](const CampDialogSaveData& d) { return d.Id == config->Id; });
    // With {"a", false} in the list, placing "a" again clears the button and mark but raises no
    // event.
    if (entry != active.end() && !entry->IsActive) return;
    controller->DeactivateCampDialog(config->Id);
}

void CampDialogPlace::StartDialog_Button() {
    if (!_dialogConfig) return;
    // Has to come before Deactivate, which clears the config the key is read from.
    if (const auto manager = DialogManager::Instance()) manager->StartDialog(_dialogConfig->Dialog_LocalizationKey);
    Deactivate();
}

void CampDialogPlace::ResetPlace() {
    // Deactivate leaves the figures standing, so they are removed separately.
    DestroyModels();
    Deactivate();
}

} // namespace Game::Meta
