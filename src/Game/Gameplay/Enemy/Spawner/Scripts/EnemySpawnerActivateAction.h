#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Game::Gameplay {

// Activates the scene's wave spawner (GameContextAPI.EnemySpawner) when there is one.
class EnemySpawnerActivateAction final : public virtual Corvel::Elements::IAction<> {
public:
    void Invoke() override;

    static void Register(Engine::TypeBuilder<EnemySpawnerActivateAction>) {}
};

} // namespace Game::Gameplay
