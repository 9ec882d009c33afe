/*
 * Saves the game data and then the settings, one after the other, and folds both outcomes into one
 * Result. A missing manager or a failed result from the first save does not stop the second. A
 * missing app context ends the call before either.
 */
#include "Game/App/SaveSystem/AppSaver.h"

#include "Engine/Core/Log.h"
#include "Game/App/AppContext.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace App::SaveSystem {

using Modules::SaveSystem::Extensions::Result;

Engine::Task<Result<>> AppSaver::Save() {
    Engine::Log::Info("SaveGame");
    std::shared_ptr<AppContext> context = AppContext::Instance();
    if (!context) {
        Game::P::LogError("AppSaver: there is no app context, nothing is saved.");
        co_return Result<>::FromFailed("There is no app context.");
    }
    auto game = Corvel::Contexts::AppContextAPI::GetSaveLoadManager(*context);
    auto settings = Corvel::Contexts::AppContextAPI::GetSettingsSaveLoadManager(*context);
    // Replaced only by a failure, so a successful result means that both managers were there and
    // both saves succeeded.
    Result<> result = Result<>::Completed();
    if (game) {
        Result<> saved = co_await game->Save();
        if (!saved.Success) result = saved;
    } else {
        Game::P::LogError("AppSaver: the app context has no game save manager.");
        result = Result<>::FromFailed("The app context has no game save manager.");
    }
    if (settings) {
        Result<> saved = co_await settings->Save();
        // The first failure wins: when both saves fail, the caller gets the game's error, not the
        // settings' one.
        if (!saved.Success && result.Success) result = saved;
    } else {
        Game::P::LogError("AppSaver: the app context has no settings save manager.");
        if (result.Success) result = Result<>::FromFailed("The app context has no settings save manager.");
    }
    co_return result;
}

} // namespace App::SaveSystem
