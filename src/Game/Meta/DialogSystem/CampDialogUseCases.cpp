/*
 * Shares out the camp's places among candidate dialogs in one pass. A candidate needs all its
 * places free and all its characters open and free; once set up, it blocks them for the rest of
 * the list. Earlier entries therefore win, and nothing is moved later to make room.
 */
#include "Game/Meta/DialogSystem/CampDialogUseCases.h"

#include <algorithm>
#include <string>

#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

bool CampDialogUseCases::CheckDialogPlace(const std::vector<CampDialogPlaceType>& places, const std::set<CampDialogPlaceType>& usedPlaces) {
    return std::none_of(places.begin(), places.end(), [&](CampDialogPlaceType place) { return usedPlaces.contains(place); });
}

bool CampDialogUseCases::CheckHeroes(const std::vector<CharactersNames>& characters, const std::set<CharactersNames>& usedCharacters,
                                     const std::vector<CharactersNames>& openCharacters) {
    // A character named twice in one dialog does not clash with itself, since the used set grows
    // only after a dialog is placed.
    for (const CharactersNames character : characters) {
        if (std::find(openCharacters.begin(), openCharacters.end(), character) == openCharacters.end()) return false;
        if (usedCharacters.contains(character)) return false;
    }
    return true;
}

void CampDialogUseCases::AllocateDialogs(const std::vector<std::shared_ptr<CampDialogDataConfig>>* activatedDialogs,
                                         const PlaceDictionary* places, const std::vector<CharactersNames>& openCharacters,
                                         CampDialogsController* controller) {
    if (!activatedDialogs || !places) {
        P::LogError("Activated dialogs or dialog places is nill!!!");
        return;
    }
    std::set<CampDialogPlaceType> usedPlaces;
    std::set<CharactersNames> usedCharacters;
    // Example: A wants Bus and Armory, B wants Armory, C wants Pickup. A is set up at Bus, B is
    // refused because A keeps Armory free, and C gets Pickup.
    for (const auto& candidate : *activatedDialogs) {
        // An id missing from the configuration has no config: nothing to place.
        if (!candidate || candidate->DialogPlaces.empty()) continue;
        if (!CheckDialogPlace(candidate->DialogPlaces, usedPlaces)) continue;
        if (!CheckHeroes(candidate->Characters, usedCharacters, openCharacters)) continue;
        // Only the first place has to exist in the scene; the others are just reserved.
        const CampDialogPlaceType first = candidate->DialogPlaces.front();
        const auto found = places->find(first);
        if (found == places->end() || !Engine::IsAlive(found->second)) {
            P::LogError(std::string("Can't find dialog place on scene: ") + ToString(first));
            // Leaves before the sets are filled, so a candidate that could not be placed blocks
            // nobody.
            continue;
        }
        const auto& place = found->second;
        place->SetupDialog(candidate);
        place->SetupModels(candidate->Models);
        if (controller) {
            const auto& active = controller->SaveData->ActiveDialogs;
            const auto entry = std::find_if(active.begin(), active.end(), [&](const CampDialogSaveData& d) { return d.Id == candidate->Id; });
            // Needs the dialog and figures set up first. A held dialog keeps its figures but loses
            // button and mark; one that is not in the list, such as a filler, stays as set up.
            if (entry != active.end()) place->SetIsActive(entry->IsActive);
        }
        usedPlaces.insert(candidate->DialogPlaces.begin(), candidate->DialogPlaces.end());
        usedCharacters.insert(candidate->Characters.begin(), candidate->Characters.end());
    }
}

} // namespace Game::Meta
