/*
 * Groups notes under one heading and icon; the order of Notes is the order in which the journal
 * lists the cards.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/Notes/NoteConfig.h"

namespace Game::Meta {

// A journal category with its notes in journal order.
class NoteCategoryConfig : public virtual Engine::Object {
public:
    std::shared_ptr<Engine::Sprite> CategoryIcon;
    std::string Id;
    // Heading of the journal's category card. The reading screen takes its category line from the
    // note's own key instead, so the two are set separately.
    std::string Category_LocalizationKey;
    std::vector<std::shared_ptr<NoteConfig>> Notes;

    static void Register(Engine::TypeBuilder<NoteCategoryConfig> type);
};

} // namespace Game::Meta
