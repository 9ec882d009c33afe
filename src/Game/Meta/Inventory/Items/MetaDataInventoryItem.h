#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Rendering/Sprite.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Game::Meta {

// An item's display texts (localisation keys) and icon.
struct MetaDataInventoryItem {
    std::string Name_LocalizationKey;
    std::string Description_LocalizationKey;
    std::string Info_LocalizationKey;
    std::string Effect_LocalizationKey;
    std::optional<std::vector<std::string>> Locations_LocalizationKey;
    std::shared_ptr<Engine::Sprite> Icon;

    // Keys and icon shared, the locations copied; a missing locations list becomes empty on
    // this object first.
    MetaDataInventoryItem Clone();

    // The three keys as a block: each present key and a line break, one more line break after
    // the description and info slots, trailing white space trimmed.
    std::string GetFormattedDescriptionBlock() const;

    static void Register(Engine::TypeBuilder<MetaDataInventoryItem> type);
};

} // namespace Game::Meta
