#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Game/Meta/DialogSystem/AllCampDialogsConfig.h"
#include "Game/Meta/DialogSystem/CampDialogsSaveData.h"
#include "Game/Meta/DialogSystem/CharactersNames.h"

namespace Game::Meta {

// The game-wide camp-dialog state of a gameplay scene (game context key 34): the characters
// that joined the camp, the waiting, held and retired dialogs. Misuse is logged, never thrown.
class CampDialogsController : public virtual Engine::Object {
public:
    std::shared_ptr<Meta::AllCampDialogsConfig> AllCampDialogsConfig;
    std::shared_ptr<CampDialogsSaveData> SaveData = std::make_shared<CampDialogsSaveData>();

    // Raised when a waiting dialog was held; the camp saves on it.
    Engine::Signal<> OnDialogDeactivated;

    void OpenCharacter(CharactersNames character);
    void RemoveCharacter(CharactersNames character);
    const std::vector<CharactersNames>& OpenedCharacters() const { return SaveData->OpenedHeroes; }

    // Appends a configured dialog as waiting, unless the list holds it already.
    void AddCampDialog(const std::string& dialogId);
    // Puts the dialog first in the list as waiting (whatever the configuration says).
    void AddCampDialogToStart(const std::string& dialogId);
    void AddRemovedCampDialog(const std::string& dialogId);
    // Marks the first entry of that id held.
    void DeactivateCampDialog(const std::string& dialogId);
    // After a mission: retires the held dialogs, makes their follow-ups wait, and saves.
    void RemoveDeactivatedCampDialogs();
};

} // namespace Game::Meta
