#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Game/Meta/DialogSystem/CampDialogDataConfig.h"
#include "Game/Meta/DialogSystem/CampDialogPlace.h"

namespace Game::Meta {

class CampDialogsController;

// Places candidate dialogs at the camp's places in list order: the first fitting candidate takes
// its places and characters.
class CampDialogUseCases {
public:
    CampDialogUseCases() = delete;

    using PlaceDictionary = std::map<CampDialogPlaceType, std::shared_ptr<CampDialogPlace>>;

    static void AllocateDialogs(const std::vector<std::shared_ptr<CampDialogDataConfig>>* activatedDialogs,
                                const PlaceDictionary* places, const std::vector<CharactersNames>& openCharacters,
                                CampDialogsController* controller);
    // None of the places is used.
    static bool CheckDialogPlace(const std::vector<CampDialogPlaceType>& places, const std::set<CampDialogPlaceType>& usedPlaces);
    // Every character is open and none is used.
    static bool CheckHeroes(const std::vector<CharactersNames>& characters, const std::set<CharactersNames>& usedCharacters,
                            const std::vector<CharactersNames>& openCharacters);
};

} // namespace Game::Meta
