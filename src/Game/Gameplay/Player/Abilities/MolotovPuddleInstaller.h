/*
 * Declares the installer for the burning puddle, which takes its collider from data and its
 * molotov numbers from a nested value installer.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/Player/Abilities/MolotovValueInstaller.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// The fire puddle's collider and its molotov numbers. Data: "collider".
class MolotovPuddleInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<MolotovPuddleInstaller> type) {
        type.Field("collider", &MolotovPuddleInstaller::_collider);
    }

    std::weak_ptr<Engine::Physics::Collider> _collider;

private:
    // Not a data field: it is created with the installer, so it exists even when the data names
    // just the collider.
    std::shared_ptr<MolotovValueInstaller> _molotovValueInstaller = std::make_shared<MolotovValueInstaller>();
};

} // namespace Game::Gameplay
