/*
 * Turns a pattern guard into tree data: Register binds the index key to a field on top of what the
 * base asset registers, and Create makes the node from the loaded asset.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Makes a CanUseSelectionPatternNode. Data: "name", "patternIndex" (-1).
class CanUseSelectionPattern_Asset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(Engine::TypeBuilder<CanUseSelectionPattern_Asset> type) {
        type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>().Field("patternIndex", &CanUseSelectionPattern_Asset::_patternIndex);
    }

protected:
    NodePtr Create(const std::string& name) const override;

private:
    // Pattern indexes start at 0, so the default names no pattern.
    int _patternIndex = -1;
};

} // namespace Game::Gameplay
