/*
 * Offers a camp dialog and completes its quest when that dialog ends. OnStart first consults the
 * dialog save data: a dialog already played completes the quest right away, otherwise it is added
 * or forced in and the quest listens to DialogManager's end signal. OnDialogEnd compares the
 * reported key with the configured one, and OnComplete removes the listener.
 */
#include "Game/Meta/Quests/Dialog_LocationQuest.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/DialogSystem/DialogPointsController.h"
#include "Game/Meta/Quests/QuestCallbacks.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::QuestsContextAPI;

static const Engine::TypeRegistration<Dialog_LocationQuestConfig> s_type{"Game::Meta::Dialog_LocationQuestConfig"};

void Dialog_LocationQuestConfig::Register(Engine::TypeBuilder<Dialog_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>()
        .Field("CampDialogData", &Dialog_LocationQuestConfig::CampDialogData)
        .Field("ForceReplaceDialog", &Dialog_LocationQuestConfig::ForceReplaceDialog);
}

std::shared_ptr<LocationQuest> Dialog_LocationQuestConfig::CreateQuest() {
    return std::make_shared<Dialog_LocationQuest>(SelfAs<Dialog_LocationQuestConfig>());
}

Dialog_LocationQuest::Dialog_LocationQuest(std::shared_ptr<Dialog_LocationQuestConfig> config)
    : LocationQuest(config), _config(std::move(config)) {}

// The manager's end signal is what completes a waiting quest, so one has to exist.
bool Dialog_LocationQuest::CanCompleteQuest() { return DialogManager::Instance() != nullptr; }

void Dialog_LocationQuest::OnStart() {
    LocationQuest::OnStart();
    const auto& dialog = _config->CampDialogData;
    const auto context = QuestSceneContext::Current();
    const auto dialogs = context ? GameContextAPI::GetCampDialogsController(*context) : nullptr;
    // Offering the dialog needs the config, the controller and its save data; if one is missing,
    // the quest still goes on to listen below.
    if (dialog && dialogs && dialogs->SaveData) {
        const auto& saved = *dialogs->SaveData;
        const auto entry = std::find_if(saved.ActiveDialogs.begin(), saved.ActiveDialogs.end(),
                                        [&](const CampDialogSaveData& d) { return d.Id == dialog->Id; });
        // Played already (held or retired): nothing to wait for.
        if (entry != saved.ActiveDialogs.end() && !entry->IsActive) {
            // An entry that is still active doesn't end here but is offered again below.
            TryComplete();
            return;
        }
        // Retired dialogs sit in a list of their own, so being absent from ActiveDialogs doesn't
        // make a dialog new.
        if (std::find(saved.RemovedDialogs.begin(), saved.RemovedDialogs.end(), dialog->Id) != saved.RemovedDialogs.end()) {
            TryComplete();
            return;
        }
        // An unforced dialog is simply added. A forced one goes through the camp's dialog points
        // if a camp exists, and otherwise to the start of the list.
        if (!_config->ForceReplaceDialog) {
            dialogs->AddCampDialog(dialog->Id);
        } else if (const auto camp = CampContext::Instance()) {
            // The points controller is taken from the camp context, not from the quest scene
            // context used above.
            if (const auto points = QuestsContextAPI::GetDialogPointsController(*camp)) points->ForceReplaceDialog(dialog);
        } else {
            dialogs->AddCampDialogToStart(dialog->Id);
        }
    }
    if (const auto manager = DialogManager::Instance()) {
        // The stored callback also tells OnComplete that there is a listener to remove; the early
        // returns above leave it empty.
        _onDialogEnd = WeakQuestCallback<&Dialog_LocationQuest::OnDialogEnd>(std::static_pointer_cast<Dialog_LocationQuest>(Self()));
        manager->OnDialogEnd.Subscribe(_onDialogEnd);
    }
}

void Dialog_LocationQuest::OnComplete() {
    // Not the base: the pointer and the completion event stay as they are.
    const auto manager = DialogManager::Instance();
    // The signal is a member of the manager, so without one there is nothing to unsubscribe from.
    if (!manager) {
        P::LogError("Can't find DialogManager on scene!!!");
        return;
    }
    if (_onDialogEnd) manager->OnDialogEnd.Unsubscribe(_onDialogEnd);
}

void Dialog_LocationQuest::OnDialogEnd(std::string dialogKey) {
    // The end signal is matched on the localization key, while the save data in OnStart is matched
    // on Id; the two can't be swapped.
    const std::string expected = _config->CampDialogData ? _config->CampDialogData->Dialog_LocalizationKey : std::string();
    P::Log("Try complete dialog quest: " + dialogKey + " / " + expected);
    if (dialogKey == expected) TryComplete();
}

} // namespace Game::Meta
