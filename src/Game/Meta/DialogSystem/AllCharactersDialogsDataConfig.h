#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/DialogSystem/CharacterDialogDataConfig.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Meta {

// The speaking characters by the key dialog texts use; "Transmitter" shows parse errors.
class AllCharactersDialogsDataConfig : public virtual Engine::Object {
public:
    Game::Utils::SerializedDictionary<std::string, std::shared_ptr<CharacterDialogDataConfig>> CharactersDialogsData;

    // The character of that key, or null.
    std::shared_ptr<CharacterDialogDataConfig> Find(const std::string& key) const {
        const auto found = CharactersDialogsData.find(key);
        return found == CharactersDialogsData.end() ? nullptr : found->second;
    }

    static void Register(Engine::TypeBuilder<AllCharactersDialogsDataConfig> type);
};

} // namespace Game::Meta
