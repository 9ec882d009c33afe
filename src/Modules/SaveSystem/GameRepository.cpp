/*
 * Keeps one save's records in a shared map and moves the whole map to and from the saver. A load
 * replaces the map; record reads and writes touch memory alone, so a change reaches the saver only
 * through SaveState. A null map marks a load that gave no state, and SaveState then refuses.
 */
#include "Modules/SaveSystem/GameRepository.h"

#include "Engine/Core/Exceptions.h"
#include "Game/Utils/P.h"

namespace Modules::SaveSystem {

using Extensions::Result;

namespace {
constexpr const char* REFUSED_SAVE =
    "The save file was not loaded, so it is kept as it is and this save is refused.";
}

GameRepository::GameRepository(std::shared_ptr<IGameStateSaver> gameStateSaver)
    : _gameState(std::make_shared<Modules::SaveSystem::GameState>()), _gameStateSaver(std::move(gameStateSaver)) {
    if (!_gameStateSaver) throw Engine::ArgumentNullException("gameStateSaver");
}

Engine::Task<Result<>> GameRepository::LoadState() {
    Game::P::Log("GameRepository<color=#1AFFC1> LoadState</color>");
    // The members change only after this await, so an exception from the saver leaves the earlier
    // state and refusal in place.
    Result<GameStatePtr> loaded = co_await _gameStateSaver->LoadState();
    _gameState = loaded.Value;
    // Whether there is a state decides this, not Success: a damaged file that was copied aside
    // fails the load yet brings an empty state, and later saves go through.
    _refusal = _gameState ? std::string() : loaded.Error;
    if (!_gameState) Game::P::LogError(ABSENT_STATE_ERROR);
    Game::P::Log("GameRepository<color=#1AFFC1> LoadState end</color>");
    co_return Result<>{loaded.Success, std::move(loaded.Error)};
}

Engine::Task<Result<>> GameRepository::SaveState() {
    if (!_gameState) {
        Game::P::LogError(ABSENT_STATE_ERROR);
        // Says what is wrong with the file, so the player (or support) can mend it.
        const std::string refused = _refusal.empty() ? std::string(REFUSED_SAVE) : REFUSED_SAVE + (" " + _refusal);
        Game::P::LogError("GameRepository<color=#FF2400> " + refused + "</color>");
        co_return Result<>::FromFailed(refused);
    }
    co_return co_await _gameStateSaver->SaveState(_gameState);
}

void GameRepository::SetState(GameStatePtr state) {
    Game::P::Log("GameRepository SetState");
    _gameState = std::move(state);
    _refusal.clear();
}

bool GameRepository::HasSave() { return _gameStateSaver->HasState(); }

void GameRepository::ClearSave() {
    Game::P::Log("GameRepository ClearState!");
    // Clears the map in place, so holders of the same pointer see it emptied too. A null state
    // becomes an empty one, which lets saves through again.
    if (_gameState)
        _gameState->clear();
    else
        _gameState = std::make_shared<Modules::SaveSystem::GameState>();
    _gameStateSaver->ClearState();
}

bool GameRepository::TryGetRecord(std::string_view name, std::string& json) {
    if (!_gameState) {
        Game::P::LogError(ABSENT_STATE_ERROR);
        return false;
    }
    return FindRecord(name, json);
}

// Leaves json untouched when it returns false.
bool GameRepository::FindRecord(std::string_view name, std::string& json) const {
    if (!_gameState) return false;
    auto it = _gameState->find(std::string(name));
    if (it == _gameState->end()) return false;
    json = it->second;
    return true;
}

void GameRepository::SetRecord(std::string_view name, std::string json) {
    if (!_gameState) {
        Game::P::LogError(ABSENT_STATE_ERROR);
        return;
    }
    (*_gameState)[std::string(name)] = std::move(json);
}

} // namespace Modules::SaveSystem
