/*
 * Wraps another saver to keep a version number in the state and to upgrade older states on load. A
 * load passes the wrapped saver's failures on, reads the stored version, then fetches, applies and
 * unloads one patch per missing version, in rising order. The patches edit the loaded map in
 * place, and the result reaches the file only with a later save.
 */
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"

#include <charconv>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Game/Utils/P.h"

namespace Modules::SaveSystem {

using Extensions::Result;

namespace {
constexpr const char* ABSENT_STATE_ERROR = "PatchGameStateSaver<color=#FF2400>_gameState is null!!!</color>";

// Takes the whole text or nothing: "12" passes, while "", "12a", " 12", "-1" and a number too
// large for int are rejected. The output may be changed even on false, for "12a" to 12, so use it
// only after true.
bool ParseVersion(const std::string& text, int& version) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, version);
    return ec == std::errc() && ptr == end && !text.empty() && version >= 0;
}
} // namespace

PatchGameStateSaver::PatchGameStateSaver(int version, std::shared_ptr<IGameStateSaver> gameStateSaver,
                                         std::shared_ptr<IPatchCatalog> patchCatalog)
    : _version(version), _gameStateSaver(std::move(gameStateSaver)), _patchCatalog(std::move(patchCatalog)) {
    if (!_gameStateSaver) throw Engine::ArgumentNullException("gameStateSaver");
    if (!_patchCatalog) throw Engine::ArgumentNullException("patchCatalog");
    Game::P::Log(fmt::format("<color=#FF00F6>PatchGameStateSaver Version: </color>{0}", _version));
}

Engine::Task<Result<>> PatchGameStateSaver::SaveState(GameStatePtr state) {
    // Writes into the caller's own map, so the stamp also shows in the state held in memory. A
    // null state goes on to the wrapped saver unstamped.
    if (state) (*state)[VERSION_KEY] = std::to_string(_version);
    co_return co_await _gameStateSaver->SaveState(std::move(state));
}

Engine::Task<Result<GameStatePtr>> PatchGameStateSaver::LoadState() {
    Game::P::Log("<color=#FF2400>PatchGameStateSaver LoadState</color>");
    Result<GameStatePtr> loaded = co_await _gameStateSaver->LoadState();
    // A failure that carries a state is handed on whole, without patches or a stamp; the next save
    // stamps it.
    if (!loaded.Success || !loaded.Value) {
        if (!loaded.Value) Game::P::LogError(ABSENT_STATE_ERROR);
        if (loaded.Success) loaded = Result<GameStatePtr>::FromFailed("The saver gave no state.");
        co_return loaded;
    }
    GameStatePtr state = std::move(loaded.Value);
    if (state->empty()) {
        // A new state: nothing in it is older than this build.
        (*state)[VERSION_KEY] = std::to_string(_version);
        co_return Result<GameStatePtr>::FromSuccess(std::move(state));
    }

    // A non-empty state without a version record counts as version 0, so its patches start at 1.
    int version = 0;
    if (auto it = state->find(VERSION_KEY); it != state->end() && !ParseVersion(it->second, version)) {
        std::string error = fmt::format("The save version \"{0}\" is not a number.", it->second);
        Game::P::LogError("PatchGameStateSaver<color=#FF2400>" + error + "</color>");
        co_return Result<GameStatePtr>::FromFailed(std::move(error));
    }
    // With "2" stored and _version 4, patches 3 and 4 run; a state at or above _version runs none.
    // The loop itself leaves the version record alone.
    while (version < _version) {
        ++version;
        Game::P::Log(fmt::format("<color=#FF00F6>PatchGameStateSaver Version: </color>{0}/{1}", version, _version));
        Result<std::shared_ptr<IPatch>> patch = co_await _patchCatalog->LoadPatch(version);
        if (!patch.Success || !patch.Value) {
            Game::P::LogError(fmt::format("PatchGameStateSaver<color=#FF2400>Patch is not found!!! Version: </color>{0}/{1}",
                                          version, _version));
            co_return Result<GameStatePtr>::FromFailed(fmt::format("Patch of version {0} is not found!", version));
        }
        bool failed = false;
        std::string failure;
        try {
            co_await patch.Value->Apply(*state);
        } catch (const std::exception& e) {
            failed = true;
            failure = e.what();
        }
        // Placed after the try block so that the patch is unloaded whether Apply returned or
        // threw. The state of a failed patch may be half edited, so it is not given back.
        _patchCatalog->UnloadPatch(patch.Value);
        if (failed) {
            std::string error = fmt::format("Patch of version {0} failed: {1}", version, failure);
            Game::P::LogError("PatchGameStateSaver<color=#FF2400>" + error + "</color>");
            co_return Result<GameStatePtr>::FromFailed(std::move(error));
        }
    }
    co_return Result<GameStatePtr>::FromSuccess(std::move(state));
}

bool PatchGameStateSaver::HasState() { return _gameStateSaver->HasState(); }

void PatchGameStateSaver::ClearState() { _gameStateSaver->ClearState(); }

} // namespace Modules::SaveSystem
