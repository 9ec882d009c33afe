#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/DialogSystem/CampDialogPlaceType.h"
#include "Game/Meta/DialogSystem/CharactersNames.h"

namespace Game::Meta {

// One camp dialog: its dialog text's key, where it is performed (the first place; the others are
// kept free meanwhile), who takes part, the figures to put up and the dialogs that follow it.
class CampDialogDataConfig : public virtual Engine::Object {
public:
    std::string Id;
    std::string Dialog_LocalizationKey;
    // A filler, shown without the new mark.
    bool IsEmptyDialog = false;
    std::vector<CampDialogPlaceType> DialogPlaces;
    std::vector<CharactersNames> Characters;
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> Models;
    std::vector<std::string> NextDialogsId;

    static void Register(Engine::TypeBuilder<CampDialogDataConfig> type);
};

} // namespace Game::Meta
