/*
 * Holds an entity's resists as plain data and answers lookups on them through the IResistProvider
 * interface.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Resists/IResistProvider.h"
#include "Game/Gameplay/Resists/ResistDictionary.h"

namespace Game::Gameplay {

// The configured resistances of one entity. Data: "Resists".
class ResistProvider : public virtual IResistProvider {
public:
    ResistDictionary Resists;

    // Returns false and sets resist to null when the type has no entry.
    bool TryGetResist(DamageType type, std::shared_ptr<Corvel::Elements::ReactiveFloat>& resist) const override;

    static void Register(Engine::TypeBuilder<ResistProvider> type);
};

} // namespace Game::Gameplay
