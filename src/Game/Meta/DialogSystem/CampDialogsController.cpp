/*
 * Keeps the lists of camp characters and dialogs in SaveData. A dialog enters ActiveDialogs as
 * waiting, turns held through DeactivateCampDialog, and moves to RemovedDialogs in
 * RemoveDeactivatedCampDialogs, which also brings in its follow-ups. List order is priority order,
 * so additions go to the end unless put first on purpose.
 */
#include "Game/Meta/DialogSystem/CampDialogsController.h"

#include <algorithm>
#include <string>

#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

namespace {
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

void CampDialogsController::OpenCharacter(CharactersNames character) {
    auto& opened = SaveData->OpenedHeroes;
    if (std::find(opened.begin(), opened.end(), character) != opened.end()) {
        P::LogWarning(std::string("Current hero is already added: ") + ToString(character));
        return;
    }
    P::Log(std::string("Add hero: ") + ToString(character));
    opened.push_back(character);
}

void CampDialogsController::RemoveCharacter(CharactersNames character) {
    auto& opened = SaveData->OpenedHeroes;
    const auto found = std::find(opened.begin(), opened.end(), character);
    if (found == opened.end()) {
        P::LogWarning(std::string("Can't find hero to remove: ") + ToString(character));
        return;
    }
    P::Log(std::string("Remove hero: ") + ToString(character));
    // Erasing in place keeps the joining order of the others.
    opened.erase(found);
}

void CampDialogsController::AddCampDialog(const std::string& dialogId) {
    if (!AllCampDialogsConfig || !AllCampDialogsConfig->Find(dialogId)) {
        P::LogError("Dialog '" + dialogId + "' is not defined in config");
        return;
    }
    // A retired dialog stays retired, or a loop of follow-ups would bring it back for ever.
    if (Contains(SaveData->RemovedDialogs, dialogId)) {
        P::LogWarning("Dialog '" + dialogId + "' is retired and is not added again");
        return;
    }
    auto& active = SaveData->ActiveDialogs;
    // Held entries count as well, so adding a held dialog does not make it wait again.
    if (std::any_of(active.begin(), active.end(), [&](const CampDialogSaveData& d) { return d.Id == dialogId; })) {
        P::LogWarning("Already have dialog '" + dialogId + "'");
        return;
    }
    active.push_back({dialogId, true});
}

void CampDialogsController::AddCampDialogToStart(const std::string& dialogId) {
    auto& active = SaveData->ActiveDialogs;
    // Old entries go first, held ones included, so the id appears once: a, b, c with "b" becomes
    // b, a, c. The id passed in must not refer to a string inside this list, as erasing moves the
    // entries.
    std::erase_if(active, [&](const CampDialogSaveData& d) { return d.Id == dialogId; });
    P::Log("Add camp dialog to start: " + dialogId);
    std::vector<CampDialogSaveData> list;
    list.reserve(active.size() + 1);
    list.push_back({dialogId, true});
    list.insert(list.end(), active.begin(), active.end());
    active = std::move(list);
    std::string message = "New list: ";
    for (const auto& dialog : active) message += "\n" + dialog.Id;
    P::Log(message);
}

void CampDialogsController::AddRemovedCampDialog(const std::string& dialogId) {
    auto& removed = SaveData->RemovedDialogs;
    if (Contains(removed, dialogId)) {
        P::LogWarning("Current removed camp dialog is already added: " + dialogId);
        return;
    }
    P::Log("Add removed camp dialog: " + dialogId);
    removed.push_back(dialogId);
}

void CampDialogsController::DeactivateCampDialog(const std::string& dialogId) {
    auto& active = SaveData->ActiveDialogs;
    const auto found = std::find_if(active.begin(), active.end(), [&](const CampDialogSaveData& d) { return d.Id == dialogId; });
    if (found == active.end()) {
        P::LogWarning("Can't find active camp dialog to deactivate: " + dialogId);
        return;
    }
    if (!found->IsActive) {
        P::LogWarning("Camp dialog is already deactivated: " + dialogId);
        return;
    }
    P::Log("Deactivate camp dialog: " + dialogId);
    *found = {dialogId, false};
    // Raised after the entry has changed, so a save made by a listener already contains the held
    // state. The refusals above raise nothing.
    OnDialogDeactivated.Invoke();
}

void CampDialogsController::RemoveDeactivatedCampDialogs() {
    P::Log("Remove camp dialogs");
    auto& active = SaveData->ActiveDialogs;
    // Walks backwards, so erasing moves only entries already visited, and follow-ups added at the
    // end are not visited. With a held, b waiting, c held and c followed by d: c goes and d is
    // added, b stays, a goes, leaving b, d. The test comes before the decrement, so the unsigned
    // index stops at 0 without wrapping.
    for (std::size_t i = active.size(); i-- > 0;) {
        if (active[i].IsActive) continue;
        // A copy: adding follow-ups may grow the list.
        const std::string id = active[i].Id;
        P::Log("Remove camp dialog: " + id);
        // Retired before the follow-ups are added, so a dialog that names itself as its follow-up
        // is refused.
        AddRemovedCampDialog(id);
        if (const auto config = AllCampDialogsConfig ? AllCampDialogsConfig->Find(id) : nullptr)
            for (const auto& next : config->NextDialogsId) AddCampDialog(next);
        active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
    }
    (void)App::SaveSystem::AppSaver::Save();
}

} // namespace Game::Meta
