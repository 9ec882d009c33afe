#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Meta {

// One speaking character: its portraits for blocking and for running dialogs, its name key and
// its alternative portraits by key.
class CharacterDialogDataConfig : public virtual Engine::Object {
public:
    std::string Id;
    std::shared_ptr<Engine::Sprite> DialogAvatar;
    std::shared_ptr<Engine::Sprite> AutoDialogAvatar;
    std::string Name_LocalizationKey;
    Game::Utils::SerializedDictionary<std::string, std::shared_ptr<Engine::Sprite>> AdditionalAvatars;

    static void Register(Engine::TypeBuilder<CharacterDialogDataConfig> type);
};

} // namespace Game::Meta
