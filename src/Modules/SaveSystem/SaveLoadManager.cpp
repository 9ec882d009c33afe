/*
 * Runs a list of loaders against one repository in both directions. Saving walks the loaders
 * first, each putting its record into the repository, and asks the repository to save its state
 * only when the whole walk went through. Loading waits for the repository first and then lets the
 * loaders read from it. Standard exceptions from loaders are caught here and turned into failed
 * results.
 */
#include "Modules/SaveSystem/SaveLoadManager.h"

#include <exception>

#include <fmt/format.h>

#include "Game/Utils/P.h"

namespace Modules::SaveSystem {

using Extensions::Result;

SaveLoadManager::SaveLoadManager(std::shared_ptr<IGameStateSaver> saver)
    : _gameRepository(std::make_shared<Modules::SaveSystem::GameRepository>(std::move(saver))) {}

void SaveLoadManager::AddSaveLoader(std::shared_ptr<ISaveLoader> loader) {
    if (!loader) return;
    _saveLoaders.push_back(std::move(loader));
    ++_listVersion;
}

void SaveLoadManager::ClearLoaders() {
    _saveLoaders.clear();
    ++_listVersion;
}

Engine::Task<Result<>> SaveLoadManager::Save() {
    const unsigned version = _listVersion;
    std::string error;
    try {
        for (std::size_t i = 0; i < _saveLoaders.size(); ++i) {
            // A pointer of its own: a loader that clears the list from within SaveGame stays alive
            // until the call returns.
            std::shared_ptr<ISaveLoader> loader = _saveLoaders[i];
            loader->SaveGame(*_gameRepository);
            if (_listVersion != version)
                throw Engine::InvalidOperationException("The save loaders changed during the save.");
        }
    } catch (const std::exception& e) {
        error = e.what();
        // The text doubles as the failure flag below, so an exception with an empty message must
        // be given some words.
        if (error.empty()) error = "A save loader failed.";
    }
    if (!error.empty()) {
        Game::P::LogError(fmt::format("<color=#FF2400>SaveLoadManager Save failed, the file is not written: {0}</color>", error));
        co_return Result<>::FromFailed(std::move(error));
    }
    // The coroutine frame holds its own share of the repository, so the suspended save does not
    // lean on the manager's member.
    std::shared_ptr<Modules::SaveSystem::GameRepository> repository = _gameRepository;
    co_return co_await repository->SaveState();
}

Engine::Task<Result<>> SaveLoadManager::Load() {
    std::shared_ptr<Modules::SaveSystem::GameRepository> repository = _gameRepository;
    Game::P::Log("<color=#FF2400>SaveLoadManager await1</color>");
    Result<> loaded = co_await repository->LoadState();
    Game::P::Log(fmt::format("<color=#FF2400>SaveLoadManager await2: </color>{0}", _saveLoaders.size()));
    // A separate copy taken before the loaders run, since they can write to the repository. After
    // a loader error the repository is put back to it; what loaders did to their services is not
    // part of it.
    const GameStatePtr loadedState =
        repository->GameState() ? std::make_shared<GameState>(*repository->GameState()) : nullptr;
    std::vector<std::string> loadErrors;
    for (std::size_t i = 0; i < _saveLoaders.size(); ++i) {
        Game::P::Log(fmt::format("<color=#F89D48>SaveLoadManager await for: </color>{0}", i));
        std::shared_ptr<ISaveLoader> loader = _saveLoaders[i];
        try {
            loader->LoadGame(*repository);
        } catch (const std::exception& e) {
            std::string error = fmt::format("{0}: {1}", ShortTypeName(typeid(*loader)), e.what());
            Game::P::LogError("<color=#FF2400>SaveLoadManager load failed in " + error + "</color>");
            loadErrors.push_back(std::move(error));
        }
        Game::P::Log(fmt::format("<color=#F89D48>SaveLoadManager await end: </color>{0}", i));
    }
    if (!loadErrors.empty()) {
        Game::P::LogWarning("Обнаружены ошибки при загрузке. Выполняется откат.");
        if (loadedState) repository->SetState(loadedState);
    }
    Game::P::Log("<color=#FF2400>SaveLoadManager await3</color>");
    Game::P::Log("<color=#FF2400>SaveLoadManager await3 end</color>");
    // A failed read outranks loader errors, though the loaders have run all the same. Otherwise
    // the first loader error is returned and the others are found only in the log.
    if (!loaded.Success) co_return loaded;
    if (!loadErrors.empty()) co_return Result<>::FromFailed(loadErrors.front());
    co_return Result<>::Completed();
}

} // namespace Modules::SaveSystem
