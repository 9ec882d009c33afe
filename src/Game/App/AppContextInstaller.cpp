/*
 * Builds the app's shared services and hands them to the context through AppContextAPI. Both
 * configured objects are checked before anything is added, so missing configuration leaves the
 * context untouched. The save managers all come from MakeManager and differ only in patch folder,
 * prefix, file name and version; the settings and offers managers also get their save loaders
 * here.
 */
#include "Game/App/AppContextInstaller.h"

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/Settings/LanguageSaveLoader.h"
#include "Game/App/Settings/SettingsSaveLoader.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OfferSaveLoader.h"
#include "Game/Meta/WorldMap/DailyHardCurrencyManager.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"
#include "Modules/SaveSystem/Patches/ResourcesPatchCatalog.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace App {

static const Engine::TypeRegistration<AppContextInstaller> s_type{"App::AppContextInstaller"};

using Corvel::Contexts::AppContextAPI;
using Modules::SaveSystem::SaveLoadManager;

namespace {

// The chain of one save file: encrypted file, version patches from the resources, manager.
std::shared_ptr<SaveLoadManager> MakeManager(const std::string& folder, const std::string& prefix,
                                             const std::string& fileName, int version) {
    auto catalog = std::make_shared<Modules::SaveSystem::ResourcesPatchCatalog>(folder, prefix);
    auto file = std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>(fileName);
    // The patching saver wraps the file saver, so the manager is given only the outer layer and
    // the version and catalog stay out of its sight.
    auto patching = std::make_shared<Modules::SaveSystem::PatchGameStateSaver>(version, file, catalog);
    return std::make_shared<SaveLoadManager>(patching);
}

// Failure here does not throw: without a database or a readable table the function returns and
// Install still completes, with no text loaded.
void ReadLocalisationTable() {
    Engine::AssetDatabase* assets = Engine::AssetDatabase::Main();
    if (!assets) {
        Engine::Log::Error("The localisation table cannot be read: there is no asset database.");
        return;
    }
    const std::string path(Engine::Localization::TABLE_FILE);
    const auto table = assets->ReadDocument(path);
    if (!table) return; // logged by the database
    // The database returns a parsed document while LoadText takes text, so the table is turned
    // back into a string; the display name goes along with it.
    Engine::Localization::Instance().LoadText(table->dump(), Engine::AssetDatabase::DisplayName(path));
}

} // namespace

void AppContextInstaller::Install(Corvel::Contexts::IContext& context) {
    if (!_loadSceneService) throw Engine::NullReferenceException("AppContextInstaller has no scene service.");
    if (!_saveLoadSettings) throw Engine::NullReferenceException("AppContextInstaller has no save settings.");
    const auto& settings = *_saveLoadSettings;

    AppContextAPI::AddLoadSceneService(context, _loadSceneService);
    context.AddSystem(_loadSceneService);

    AppContextAPI::AddSaveLoadManager(
        context, MakeManager(GAME_PATCH_FOLDER, GAME_PATCH_PREFIX, settings.GameSaveFileName, settings.GameSaveVersion));

    auto settingsManager =
        MakeManager(SETTING_PATCH_FOLDER, SETTING_PATCH_PREFIX, settings.SettingSaveFileName, settings.SettingSaveVersion);
    // The loaders may be added after this because the shared pointer still refers to the same
    // manager.
    AppContextAPI::AddSettingsSaveLoadManager(context, settingsManager);
    settingsManager->AddSaveLoader(std::make_shared<Game::Settings::SettingsSaveLoader>());
    settingsManager->AddSaveLoader(std::make_shared<Game::Settings::LanguageSaveLoader>());

    // Offers patches come from the same folder as the settings patches; only the prefix keeps them
    // apart, OffersSavePatchV against SettingSavePatchV.
    auto offersManager =
        MakeManager(SETTING_PATCH_FOLDER, OFFERS_PATCH_PREFIX, settings.OffersSaveFileName, settings.OffersSaveVersion);
    offersManager->AddSaveLoader(std::make_shared<Game::Meta::Camp::OfferSaveLoader>());
    AppContextAPI::AddOffersSaveLoadManager(context, offersManager);

    AppContextAPI::AddDailyHardCurrencyManager(context, std::make_shared<Game::Meta::DailyHardCurrencyManager>());

    ReadLocalisationTable();
}

} // namespace App
