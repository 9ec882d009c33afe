#include "Game/Meta/DialogSystem/CampDialogsController.h"

#include <algorithm>
#include <string>

#include "Game/Utils/P.h"

namespace Game::Meta {

void CampDialogsController::OpenCharacter(CharactersNames character) {
    if (std::find(_openedCharacters.begin(), _openedCharacters.end(), character) != _openedCharacters.end()) {
        P::LogWarning(std::string("Current hero is already added: ") + ToString(character));
        return;
    }
    _openedCharacters.push_back(character);
    P::Log(std::string("Add hero: ") + ToString(character));
}

} // namespace Game::Meta
