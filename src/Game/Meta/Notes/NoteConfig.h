#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"

namespace Game::Meta {

// One collectable note: its picture and the keys of where it was found, its category, its
// title and its text. Ids are unique over all categories.
class NoteConfig : public virtual Engine::Object {
public:
    std::string Id;
    std::shared_ptr<Engine::Sprite> Icon;
    std::string Location_LocalizationKey;
    std::string Category_LocalizationKey;
    std::string Name_LocalizationKey;
    std::string Description_LocalizationKey;

    static void Register(Engine::TypeBuilder<NoteConfig> type);
};

} // namespace Game::Meta
