#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"

#include <fmt/format.h>

#include "Engine/Files/FileSystem.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Modules/SaveSystem/SaveBody.h"

namespace Modules::SaveSystem {

using Extensions::Result;

BinaryAesGameStateSaver::BinaryAesGameStateSaver(std::string fileName)
    : _savePath(Engine::FileSystem::PersistentDataPath() + "/"),
      _sFileName(std::move(fileName)),
      _savePathFull(_savePath + _sFileName) {}

Engine::Task<Result<>> BinaryAesGameStateSaver::SaveState(GameStatePtr state) {
    if (!state) co_return Result<>::FromFailed("There is no state to save.");
    // Serialised and encrypted now: the write holds a snapshot of the state at the call.
    Engine::Bytes cipher;
    try {
        cipher = AesEncryptionUtils::Encrypt(SaveBody::Write(*state));
    } catch (const std::exception& e) {
        Game::P::LogError(fmt::format("BinaryAesGameStateSaver<color=#FF2400> SaveState failed: {0}</color>", e.what()));
        co_return Result<>::FromFailed(e.what());
    }
    Engine::FileResult written = co_await Engine::FileSystem::WriteAllBytesAsync(_savePathFull, std::move(cipher));
    if (!written.Success) co_return Result<>::FromFailed(written.Error);
    co_return Result<>::Completed();
}

Engine::Task<Result<GameStatePtr>> BinaryAesGameStateSaver::LoadState() {
    if (!Engine::FileSystem::Exists(_savePathFull)) {
        Game::P::LogError("Файл сохранения не найден: " + _savePathFull);
        auto empty = std::make_shared<GameState>();
        co_await SaveState(empty);
        co_return Result<GameStatePtr>::FromSuccess(empty);
    }
    Engine::FileReadResult read = co_await Engine::FileSystem::ReadAllBytesAsync(_savePathFull);
    if (!read.Success) co_return Result<GameStatePtr>::FromFailed(read.Error);

    std::string reason;
    auto state = std::make_shared<GameState>();
    SaveBody::ReadStatus status = SaveBody::ReadStatus::Damaged;
    try {
        Engine::Bytes body = AesEncryptionUtils::Decrypt(read.Data);
        status = SaveBody::Read(body, *state, reason);
    } catch (const CryptographicException& e) {
        reason = e.what();
    }
    if (status == SaveBody::ReadStatus::Ok) co_return Result<GameStatePtr>::FromSuccess(state);
    if (status == SaveBody::ReadStatus::NewerFormat) {
        std::string error = fmt::format("The save file {0} cannot be read by this build: {1}.", _savePathFull, reason);
        Game::P::LogError("BinaryAesGameStateSaver<color=#FF2400>" + error + " It is kept as it is.</color>");
        co_return Result<GameStatePtr>::FromFailed(std::move(error));
    }

    const std::string keptPath = _savePathFull + DAMAGED_SUFFIX;
    Engine::FileResult kept = co_await Engine::FileSystem::WriteAllBytesAsync(keptPath, read.Data);
    std::string error = fmt::format("The save file {0} is damaged: {1}.", _savePathFull, reason);
    if (!kept.Success) {
        // Without a copy aside, the file itself must survive: no state, so no save replaces it.
        Game::P::LogError("BinaryAesGameStateSaver<color=#FF2400>" + error +
                          " It could not be copied aside, so it is kept as it is and saves are refused.</color>");
        co_return Result<GameStatePtr>::FromFailed(std::move(error));
    }
    Game::P::LogError("BinaryAesGameStateSaver<color=#FF2400>" + error + " It is kept as " + keptPath +
                      "; the game goes on from an empty state and the next save writes a new file.</color>");
    co_return Result<GameStatePtr>{false, std::move(error), std::make_shared<GameState>()};
}

bool BinaryAesGameStateSaver::HasState() { return Engine::FileSystem::Exists(_savePathFull); }

void BinaryAesGameStateSaver::ClearState() {
    if (Engine::FileSystem::Exists(_savePathFull)) Engine::FileSystem::Delete(_savePathFull);
}

void BinaryAesGameStateSaver::ClearSaveFile() {
    ClearFilePath("game.save");
    ClearFilePath("settings.save");
}

void BinaryAesGameStateSaver::ClearFilePath(const std::string& fileName) {
    const std::string path = Engine::FileSystem::DataFilePath(fileName);
    if (Engine::FileSystem::Exists(path))
        Engine::FileSystem::Delete(path);
    else
        Game::P::LogWarning("The save file does not exist: " + path);
}

} // namespace Modules::SaveSystem
