#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <mutex>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Files/DataFolderLock.h"
#include "Engine/Files/FileSystem.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/AesEncryptionUtils.h"
#include "Modules/SaveSystem/SaveBody.h"

namespace Modules::SaveSystem {

using Extensions::Result;

// At most one write of the file running and one waiting. The waiting write is queued in the
// file system at once (so reads and checks of the file wait for it) but takes its bytes only
// when it starts: a save asked for meanwhile replaces them and joins its requests. Each request
// completes with the result of the write that carried its state or a newer one.
struct BinaryAesGameStateSaver::WriteQueue {
    using Done = Engine::AsyncResultPtr<Result<>>;
    struct Waiting {
        std::mutex mutex; // the bytes are taken on the file thread
        Engine::Bytes cipher;
        bool started = false;
        std::vector<Done> requests; // main thread only
    };

    std::string path;
    std::shared_ptr<Waiting> waiting; // the write queued and not started, if any

    static Done Request(const std::shared_ptr<WriteQueue>& queue, Engine::Bytes cipher) {
        auto done = std::make_shared<Engine::AsyncResult<Result<>>>();
        if (const std::shared_ptr<Waiting> write = queue->waiting) {
            std::lock_guard lock(write->mutex);
            if (!write->started) {
                write->cipher = std::move(cipher);
                write->requests.push_back(done);
                return done;
            }
        }
        auto write = std::make_shared<Waiting>();
        write->cipher = std::move(cipher);
        write->requests.push_back(done);
        queue->waiting = write;
        Engine::FileSystem::WriteAllBytesAsync(queue->path, [write] {
            std::lock_guard lock(write->mutex);
            write->started = true;
            return std::move(write->cipher);
        })->Then([queue, write](const Engine::FileResult& written) {
            if (queue->waiting == write) queue->waiting.reset();
            const Result<> result = written.Success ? Result<>::Completed() : Result<>::FromFailed(written.Error);
            for (const Done& request : write->requests) request->Complete(result);
        });
        return done;
    }
};

BinaryAesGameStateSaver::BinaryAesGameStateSaver(std::string fileName)
    : _savePath(Engine::FileSystem::PersistentDataPath() + "/"),
      _sFileName(std::move(fileName)),
      _savePathFull(_savePath + _sFileName),
      _writes(std::make_shared<WriteQueue>()) {
    _writes->path = _savePathFull;
}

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
    co_return co_await WriteQueue::Request(_writes, std::move(cipher));
}

Engine::Task<Result<GameStatePtr>> BinaryAesGameStateSaver::LoadState() {
    // Refused with no state: loaders take defaults and every save is refused, so the file (or
    // the other process's saves) stays as it is.
    auto refuse = [this](const std::string& why) {
        std::string error = fmt::format("The save file {0} cannot be loaded: {1}.", _savePathFull, why);
        Game::P::LogError("BinaryAesGameStateSaver<color=#FF2400>" + error + " It is kept as it is and saves are refused.</color>");
        return Result<GameStatePtr>::FromFailed(std::move(error));
    };
    if (std::string busy = Engine::DataFolderLock::Acquire(_savePath); !busy.empty()) co_return refuse(busy);
    switch (Engine::FileSystem::KindOf(_savePathFull)) {
    case Engine::FileSystem::EntryKind::None: {
        // Every first launch comes here: news, not an error.
        Game::P::Log("Файл сохранения не найден: " + _savePathFull);
        auto empty = std::make_shared<GameState>();
        co_await SaveState(empty);
        co_return Result<GameStatePtr>::FromSuccess(empty);
    }
    case Engine::FileSystem::EntryKind::Folder:
        co_return refuse("it is a folder, not a file");
    case Engine::FileSystem::EntryKind::Other:
        co_return refuse("it is not a regular file");
    case Engine::FileSystem::EntryKind::File:
        break;
    }
    Engine::FileReadResult read = co_await Engine::FileSystem::ReadAllBytesAsync(_savePathFull);
    if (!read.Success) co_return refuse(read.Error);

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

    // Each damaged file gets a name of its own: a second damage (a run under another key, say)
    // must not replace the copy of a good save made by the first.
    const std::vector<int> copies = DamagedCopyNumbers();
    const std::string keptPath = DamagedCopyPath(copies.empty() ? 1 : copies.back() + 1);
    Engine::FileResult kept = co_await Engine::FileSystem::WriteAllBytesAsync(keptPath, read.Data);
    std::string error = fmt::format("The save file {0} is damaged: {1}.", _savePathFull, reason);
    if (!kept.Success) {
        // Without a copy aside, the file itself must survive: no state, so no save replaces it.
        Game::P::LogError("BinaryAesGameStateSaver<color=#FF2400>" + error +
                          " It could not be copied aside, so it is kept as it is and saves are refused.</color>");
        co_return Result<GameStatePtr>::FromFailed(std::move(error));
    }
    for (std::size_t i = 0; i + MAX_DAMAGED_COPIES <= copies.size(); ++i)
        Engine::FileSystem::Delete(DamagedCopyPath(copies[i]));
    Game::P::LogError("BinaryAesGameStateSaver<color=#FF2400>" + error + " It is kept as " + keptPath +
                      "; the game goes on from an empty state and the next save writes a new file.</color>");
    co_return Result<GameStatePtr>{false, std::move(error), std::make_shared<GameState>()};
}

std::string BinaryAesGameStateSaver::DamagedCopyPath(int number) const {
    return _savePathFull + DAMAGED_SUFFIX + "." + std::to_string(number);
}

std::vector<int> BinaryAesGameStateSaver::DamagedCopyNumbers() const {
    const std::string prefix = _sFileName + DAMAGED_SUFFIX + ".";
    std::vector<int> numbers;
    for (const std::string& name : Engine::FileSystem::FileNamesIn(_savePath)) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size() && number > 0 && digits.front() != '0' &&
            number < std::numeric_limits<int>::max())
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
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
