#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Game/Meta/DialogSystem/AllCampDialogsConfig.h"
#include "Game/Meta/DialogSystem/CharactersNames.h"

namespace Game::Meta {

// The camp dialogs' configuration and saved state.
class CampDialogsController : public virtual Engine::Object {
public:
    std::shared_ptr<Meta::AllCampDialogsConfig> AllCampDialogsConfig;
    // Raised after a camp dialog turns inactive (the camp saves on it).
    Engine::Signal<> OnDialogDeactivated;

    // Adds the character to the opened ones; one opened already only gets a warning.
    void OpenCharacter(CharactersNames character);
    const std::vector<CharactersNames>& OpenedCharacters() const { return _openedCharacters; }

private:
    std::vector<CharactersNames> _openedCharacters;
};

} // namespace Game::Meta
