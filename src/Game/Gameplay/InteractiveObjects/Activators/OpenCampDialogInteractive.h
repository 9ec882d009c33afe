/*
 * Keeps two independent lists, characters to open and dialog ids to add, that one public call puts
 * into effect.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/DialogSystem/CharactersNames.h"

// Opens camp characters and adds camp dialogs when called, then saves the game.
class OpenCampDialogInteractive : public Engine::Component {
public:
    void Activate();

    // Replaces both lists instead of adding to them; an empty vector clears its list.
    void Set(std::vector<Game::Meta::CharactersNames> characters, std::vector<std::string> dialogs) {
        _openedCharacters = std::move(characters);
        _openedDialogsId = std::move(dialogs);
    }

    static void Register(Engine::TypeBuilder<OpenCampDialogInteractive> type);

private:
    std::vector<Game::Meta::CharactersNames> _openedCharacters;
    std::vector<std::string> _openedDialogsId;
};
