#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Core {

// Start listeners that scene data lists in a game-cycle listener component.

// Marks where the quests start with the game; it has nothing to do.
class GameQuestManagerStarter : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override {}
    static void Register(Engine::TypeBuilder<GameQuestManagerStarter>) {}
};

// Hands the player the controls when play starts.
class MovementSceneStarter : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override;
    static void Register(Engine::TypeBuilder<MovementSceneStarter>) {}
};

// Saves the whole game when play starts.
class SaveGameListener : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override;
    static void Register(Engine::TypeBuilder<SaveGameListener>) {}
};

} // namespace Game::Core
