/*
 * Checks the app-wide context: which object becomes the instance, what the installer puts into it
 * and in what order, which files its save managers write, and how a failing action is contained.
 * Contexts come either bare from MakeContext or from a JSON template through the creator; a test
 * that needs content runs Installer on one and reads the values back through AppContextAPI. The
 * main asset database, the localization instance and the list of shown offers are shared by the
 * whole process, so the fixture resets them around each test.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppContextCreator.h"
#include "Game/App/AppContextInstaller.h"
#include "Game/App/AppUseCases.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/Settings/LanguageSaveLoader.h"
#include "Game/App/Settings/SettingsSaveLoader.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OfferSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OffersUI.h"
#include "Game/Meta/WorldMap/DailyHardCurrencyManager.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"
#include "Modules/SaveSystem/Patches/ResourcesPatchCatalog.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Support/SaveFixture.h"

using App::AppContext;
using Corvel::Contexts::AppContextAPI;
using Modules::SaveSystem::SaveLoadManager;

namespace {

// Installing reads this table: the installer test expects its two languages afterwards, in this
// order.
constexpr const char* TABLE = R"({"Languages": ["English", "Russian"], "Texts": {"UI.Start": {"English": "Start"}}})";

class AppContextTest : public EngineTesting::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        files = std::make_shared<Engine::MemoryAssetSource>();
        files->Set("Localization/Localization.json", TABLE);
        Engine::AssetDatabase::SetMain(std::make_shared<Engine::AssetDatabase>(files));
        // Drops whatever table an earlier test loaded, so that the languages come from the files
        // set up above.
        Engine::Localization::Instance().Reset();
    }
    void TearDown() override {
        SaveFixture::TearDown();
        Engine::Localization::Instance().Reset();
        Engine::AssetDatabase::SetMain(nullptr);
        // ShownOffers hands out a reference to one shared list, so names written by a test would
        // otherwise be seen by the next.
        Game::Meta::Camp::OffersUI::ShownOffers().clear();
    }

    // Builds new services on each call, so two installed contexts never share a scene service or
    // settings object.
    static std::shared_ptr<App::AppContextInstaller> Installer() {
        return std::make_shared<App::AppContextInstaller>(std::make_shared<App::LoadSceneService>(),
                                                          std::make_shared<Modules::SaveSystem::SaveLoadSettings>());
    }

    // The context has no installers of its own, so it starts empty. It takes its place as the
    // instance while the component is being added, without waiting for a Step.
    static std::shared_ptr<AppContext> MakeContext(const std::string& name) {
        auto object = Engine::GameObject::Create(name);
        return object->AddComponent<AppContext>();
    }

    std::shared_ptr<Engine::MemoryAssetSource> files;
};

// Covers the three ways an action can go wrong: an empty one gives a warning, an engine exception
// gives an error with its message and type name, and a thrown value that is no exception gives an
// error with fixed text.
TEST_F(AppContextTest, SafeExecuteRunsTheActionAndLogsAMissingOrFailingOneWithoutPassingItOn) {
    int runs = 0;
    App::AppUseCases::SafeExecute(Engine::Action<>([&runs] { ++runs; }), "_campHudView");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log->Entries().empty());

    App::AppUseCases::SafeExecute(Engine::Action<>(), "_worldMapModule");
    EXPECT_EQ(log->Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{"[Safety] Action for system '_worldMapModule' is null"});
    EXPECT_TRUE(log->Messages(Engine::LogLevel::Error).empty());

    // Clears the earlier warning, so the log from here on belongs to the two failing actions.
    log->Clear();
    EXPECT_NO_THROW(App::AppUseCases::SafeExecute(
        Engine::Action<>([] { throw Engine::InvalidOperationException("no squad"); }), "_checkPointsController"));
    // An int carries neither a message nor a type to print; this shows that the catch is not
    // limited to exception classes.
    EXPECT_NO_THROW(App::AppUseCases::SafeExecute(Engine::Action<>([] { throw 7; }), "_playerInventoryViewPresenter"));
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"[Safety] System '_checkPointsController' failed: no squad\n"
                                        "Engine::InvalidOperationException",
                                        "[Safety] System '_playerInventoryViewPresenter' failed: an exception of an "
                                        "unknown type\n(unknown)"}));
}

TEST_F(AppContextTest, TheFirstAppContextIsTheInstanceKeptAcrossLoadsAndALaterOneRemovesItself) {
    EXPECT_FALSE(AppContext::Instance());
    auto first = MakeContext("App");
    EXPECT_EQ(AppContext::Instance(), first);
    EXPECT_TRUE(first->IsInstalled());
    EXPECT_EQ(first->GameObject()->Scene()->Name(), "DontDestroyOnLoad");

    // The later context is turned away at once and stays uninstalled, but its object lives until
    // the next frame, hence the Step before the check.
    auto second = MakeContext("Copy");
    EXPECT_FALSE(second->IsInstalled());
    EXPECT_EQ(AppContext::Instance(), first);
    Step();
    EXPECT_FALSE(Engine::IsAlive(second->GameObject()));
    EXPECT_EQ(AppContext::Instance(), first);

    // Destroying the holder frees the place immediately, so the next context can take it without a
    // frame in between.
    Engine::DestroyImmediate(first->GameObject());
    EXPECT_FALSE(AppContext::Instance());
    auto third = MakeContext("Again");
    EXPECT_EQ(AppContext::Instance(), third);
}

TEST_F(AppContextTest, TheInstallerFillsTheContextInItsOrder) {
    Corvel::Contexts::Context context("App");
    std::vector<std::string> journal;
    // Subscribed before Install, as additions made earlier would be missed. Each line is written
    // at the moment a value goes in, so it records which loaders a save manager held right then
    // and not what it holds in the end.
    context.OnValueAdded().Subscribe(Engine::Action<int, const Engine::ObjectPtr&>(
        [&journal](int key, const Engine::ObjectPtr& value) {
            std::string line = std::to_string(key);
            if (auto manager = std::dynamic_pointer_cast<SaveLoadManager>(value)) {
                if (manager->Contains<Game::Settings::SettingsSaveLoader>()) line += " settings";
                if (manager->Contains<Game::Settings::LanguageSaveLoader>()) line += " language";
                if (manager->Contains<Game::Meta::Camp::OfferSaveLoader>()) line += " offers";
            }
            journal.push_back(line);
        }));
    auto installer = Installer();
    installer->Install(context);

    // The numbers are the context keys in the order of adding. The offers manager goes in with its
    // loader already present. No line says "settings" or "language", although the settings manager
    // contains both loaders below, so those are added after it has been put into the context.
    EXPECT_EQ(journal, (std::vector<std::string>{"18", "22", "62", "63 offers", "61"}));
    auto service = AppContextAPI::GetLoadSceneService(context);
    ASSERT_TRUE(service);
    EXPECT_TRUE(context.HasSystem(service));
    auto settings = AppContextAPI::GetSettingsSaveLoadManager(context);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->Contains<Game::Settings::SettingsSaveLoader>());
    EXPECT_TRUE(settings->Contains<Game::Settings::LanguageSaveLoader>());
    EXPECT_TRUE(AppContextAPI::GetDailyHardCurrencyManager(context));
    // The game and the settings have separate managers, so saving one does not save the other.
    EXPECT_NE(AppContextAPI::GetSaveLoadManager(context), settings);
    EXPECT_EQ(Engine::Localization::Instance().Languages(), (std::vector<std::string>{"English", "Russian"}));
}

TEST_F(AppContextTest, TheSaveManagersWriteTheirOwnFilesAndTheOffersFileKeepsTheShownOffers) {
    auto appContext = MakeContext("App");
    Installer()->Install(*appContext);
    // Saving takes the offers from this shared list, so it has to be filled before Save runs.
    Game::Meta::Camp::OffersUI::ShownOffers() = {"starter", "weekend"};
    auto offers = AppContextAPI::GetOffersSaveLoadManager(*appContext);
    ASSERT_TRUE(Run(offers->Save()).Success);
    ASSERT_TRUE(Run(AppContextAPI::GetSaveLoadManager(*appContext)->Save()).Success);
    // File writes may still be pending when Save has returned, so the checks for existing files
    // must wait for them.
    Engine::FileSystem::WaitForPendingOperations();
    EXPECT_TRUE(std::filesystem::exists(DataFile("offers.save")));
    EXPECT_TRUE(std::filesystem::exists(DataFile("game.save")));
    // The settings manager was never told to save, so its file must be absent; this shows that the
    // other two keep to their own files.
    EXPECT_FALSE(std::filesystem::exists(DataFile("settings.save")));

    // Emptied so that the names compared at the end can only have come from the file.
    Game::Meta::Camp::OffersUI::ShownOffers().clear();
    // A separate manager, built by hand on the same file name, reads the file back. This proves
    // that the offers are in the file itself and not just remembered by the manager that saved
    // them.
    auto again = std::make_shared<SaveLoadManager>(std::make_shared<Modules::SaveSystem::PatchGameStateSaver>(
        0, std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("offers.save"),
        std::make_shared<Modules::SaveSystem::ResourcesPatchCatalog>("SettingPatches", "OffersSavePatchV")));
    again->AddSaveLoader(std::make_shared<Game::Meta::Camp::OfferSaveLoader>());
    ASSERT_TRUE(Run(again->Load()).Success);
    EXPECT_EQ(Game::Meta::Camp::OffersUI::ShownOffers(), (std::vector<std::string>{"starter", "weekend"}));
}

TEST_F(AppContextTest, TheCreatorMakesTheContextFromItsTemplateOnlyWhileThereIsNone) {
    auto appTemplate = std::make_shared<Engine::ObjectTemplate>();
    // The root is set directly, so no template file is needed. The context refers to its installer
    // component by id, and that component runs the app installer inside it.
    appTemplate->SetRoot(Engine::Json::parse(R"({
        "name": "AppContext",
        "components": [
            {"$type": "App::AppContext", "installers": [{"$ref": "installers"}]},
            {"$type": "Corvel::Contexts::SceneContextInstaller", "$id": "installers", "installers": [
                {"$type": "App::AppContextInstaller",
                 "loadSceneService": {"$type": "App::LoadSceneService"},
                 "saveLoadSettings": {"$type": "Modules::SaveSystem::SaveLoadSettings", "SettingSaveVersion": 2}}
            ]}
        ]})"));
    auto object = Engine::GameObject::Create("Boot");
    auto creator = object->AddComponent<App::AppContextCreator>();
    creator->SetTemplate(appTemplate);

    // The spawn and the installation are complete when the call returns; the checks below need no
    // frame in between.
    creator->TrySpawn();
    auto context = AppContext::Instance();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->Name(), "AppContext");
    EXPECT_TRUE(AppContextAPI::GetLoadSceneService(*context));
    EXPECT_TRUE(AppContextAPI::GetOffersSaveLoadManager(*context));

    // With an instance present this leaves things as they are: after a frame the instance is the
    // same and the scene that survives loads still has one root.
    creator->TrySpawn();
    Step();
    EXPECT_EQ(AppContext::Instance(), context);
    EXPECT_EQ(Engine::SceneManager::DontDestroyOnLoadScene()->RootCount(), 1);
}

} // namespace
