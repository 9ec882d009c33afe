/*
 * Turns a game state into one JSON object of string members and back, going through the preference
 * store under a single key. Saving replaces the whole text, while loading builds a fresh map that
 * reaches the caller only once each member has proved to be a string. Failures come back as failed
 * results, and those of a load are logged as well.
 */
#include "Modules/SaveSystem/PreferencesGameStateSaver.h"

#include <nlohmann/json.hpp>

#include "Engine/Data/Json.h"
#include "Engine/Preferences/Preferences.h"
#include "Game/Utils/P.h"

namespace Modules::SaveSystem {

using Extensions::Result;

namespace {
constexpr const char* ABSENT_STATE_ERROR = "PreferencesGameStateSaver<color=#FF2400>_gameState is null!!!</color>";
}

Engine::Task<Result<>> PreferencesGameStateSaver::SaveState(GameStatePtr state) {
    if (!state) co_return Result<>::FromFailed("There is no state to save.");
    Engine::Json json = Engine::Json::object();
    for (const auto& [key, value] : *state) json[key] = value;
    Engine::Preferences::SetString(GAME_STATE_KEY, json.dump());
    co_return Result<>::Completed();
}

Engine::Task<Result<GameStatePtr>> PreferencesGameStateSaver::LoadState() {
    Game::P::LogWarning("<color=#FF2400>PreferencesGameStateSaver LoadState</color>");
    if (!Engine::Preferences::HasKey(GAME_STATE_KEY)) {
        Game::P::LogError(ABSENT_STATE_ERROR);
        co_return Result<GameStatePtr>::Failed();
    }
    // Key order is not kept: the state is a map.
    const nlohmann::json json = nlohmann::json::parse(Engine::Preferences::GetString(GAME_STATE_KEY), nullptr, false);
    auto state = std::make_shared<GameState>();
    // The parse is told not to throw, so broken text gives a discarded value, for which is_object
    // is false. An empty object passes and loads as an empty state.
    bool valid = json.is_object();
    if (valid)
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (!it->is_string()) {
                valid = false;
                break;
            }
            (*state)[it.key()] = it->get<std::string>();
        }
    if (!valid) {
        Game::P::LogError(ABSENT_STATE_ERROR);
        co_return Result<GameStatePtr>::FromFailed("The preference GameState is not a state.");
    }
    co_return Result<GameStatePtr>::FromSuccess(std::move(state));
}

bool PreferencesGameStateSaver::HasState() { return Engine::Preferences::HasKey(GAME_STATE_KEY); }

void PreferencesGameStateSaver::ClearState() {
    Game::P::Log("Clear save");
    Engine::Preferences::DeleteAll();
}

} // namespace Modules::SaveSystem
