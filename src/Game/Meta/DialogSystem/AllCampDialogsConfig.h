#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/DialogSystem/CampDialogDataConfig.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Meta {

// Every camp dialog by id; ids that reach the waiting list must be keys here.
class AllCampDialogsConfig : public virtual Engine::Object {
public:
    Game::Utils::SerializedDictionary<std::string, std::shared_ptr<CampDialogDataConfig>> CampDialogs;

    // The dialog of that id, or null.
    std::shared_ptr<CampDialogDataConfig> Find(const std::string& id) const {
        const auto found = CampDialogs.find(id);
        return found == CampDialogs.end() ? nullptr : found->second;
    }

    static void Register(Engine::TypeBuilder<AllCampDialogsConfig> type);
};

} // namespace Game::Meta
