/*
 * Checks how the camp is put together: which values and systems its installers register, which
 * save loaders they add, and how its listeners are started and finished. The fixture provides an
 * app context holding a save manager, and the save installers reach that manager through the app
 * context, not through the context they are given. Tests of the missing app case destroy that
 * object first. Recording helpers, a probe installer and a journal of listener calls, make the
 * order of events visible.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Game/App/AppContext.h"
#include "Game/App/GameInfoSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/DialogSystem/DialogPointsController.h"
#include "Game/_Dev/CheckPoints/CheckPointSaveLoader.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInventorySaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalSaveLoader.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"
#include "Game/_Dev/Shop/Scripts/ShopSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Storage/PlayerInventorySaveLoader.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/DialogSystem/CampDialogDataSaveLoader.h"
#include "Game/Meta/Notes/NotesSaveLoader.h"
#include "Game/Meta/Camp/CampContextInstaller.h"
#include "Game/Meta/Camp/CampListenerInstaller.h"
#include "Game/Meta/Camp/GameSaveInstaller.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveLoader.h"
#include "Game/Meta/Inventory/Craft/CraftSlotsSaveLoader.h"
#include "Game/Meta/Quests/GlobalQuestsSaveLoader.h"
#include "Game/Meta/WorldMap/DailyHardCurrencySaveLoader.h"
#include "Game/_Dev/Shop/Scripts/ShopView.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Modules/SaveSystem/Time/TimeSaveLoader.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Support/EngineTest.h"

namespace {

using namespace Game::Meta;
using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::QuestsContextAPI;
using Engine::GameObject;

// The text of a type name differs between compilers. That does no harm, because expected and
// actual names both come from typeid in the same build.
template <class T>
std::string NameOf() { return typeid(T).name(); }

class CampCompositionTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto appObject = GameObject::Create("AppContext");
        app = appObject->AddComponent<App::AppContext>();
        app->SetControlState(false);
        app->Install();
        // The test keeps its own pointer to the manager, so the loader list can still be read
        // after the app context is destroyed.
        manager = std::make_shared<Modules::SaveSystem::SaveLoadManager>(
            std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("game.save"));
        AppContextAPI::AddSaveLoadManager(*app, manager);
    }

    // Dereferencing the pointer makes typeid report the concrete loader class instead of the
    // interface it is held by.
    std::vector<std::string> LoaderNames() const {
        std::vector<std::string> names;
        for (const auto& loader : manager->SaveLoaders()) names.push_back(typeid(*loader).name());
        return names;
    }

    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test that does not scan the whole message.
    bool StartsAnyLine(const std::string& prefix) const {
        for (const auto& message : log->Messages())
            if (message.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Counts save requests by their exact log message; they are logged even when nothing can be
    // written.
    long Saves() const {
        const auto messages = log->Messages();
        return std::count(messages.begin(), messages.end(), std::string("SaveGame"));
    }

    std::shared_ptr<App::AppContext> app;
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> manager;
};

// Records whether the camp context could be found while installers run.
class ProbeInstaller : public Corvel::Contexts::SceneContextInstallerBase {
public:
    void Install(Corvel::Contexts::IContext&) override { sawInstance = CampContext::Instance() != nullptr; }
    // Starts as true, so a probe that never ran fails the check for false instead of passing
    // unnoticed.
    bool sawInstance = true;
};

TEST_F(CampCompositionTest, TheCampContextInstallsItsValuesAndSystemsBeforeItCanBeFound)
{
    std::shared_ptr<CampContext> context;
    std::shared_ptr<ProbeInstaller> probe;
    std::shared_ptr<CampBuildingService> service;
    std::shared_ptr<BuildingUpgradeController> controller;
    std::shared_ptr<CampHudView> hud;
    std::shared_ptr<CampNavigationView> navigation;
    auto tutorial = std::make_shared<CampTutorial>();
    auto dialogPoints = std::make_shared<DialogPointsController>();
    {
        // All components are added and wired while the scope is open, so the installers find their
        // fields filled when the context installs.
        Engine::ConstructionScope scope;
        auto campObject = GameObject::Create("Camp");
        service = campObject->AddComponent<CampBuildingService>();
        controller = campObject->AddComponent<BuildingUpgradeController>();
        hud = campObject->AddComponent<CampHudView>();
        navigation = campObject->AddComponent<CampNavigationView>();
        // The navigation view is handed to the HUD view alone, yet it is expected in the context
        // below, so it gets registered by way of the HUD view.
        hud->SetNavigationView(navigation);
        auto installer = campObject->AddComponent<CampContextInstaller>();
        installer->SetCampBuildingService(service);
        installer->SetCampTutorial(tutorial);
        installer->SetDialogPointsController(dialogPoints);
        installer->GetBuildingUpgradeInstaller()->SetUpgradeController(controller);
        installer->GetCampViewInstaller()->SetCampHudView(hud);
        probe = campObject->AddComponent<ProbeInstaller>();
        context = campObject->AddComponent<CampContext>();
        // The probe comes last and still must not find the instance, which shows that the context
        // is published after the whole list has run.
        context->SetInstallers({installer, probe});
    }
    EXPECT_FALSE(probe->sawInstance);
    EXPECT_EQ(CampContext::Instance(), context);

    EXPECT_EQ(CampContextAPI::GetCampBuildingService(*context), service);
    EXPECT_EQ(CampContextAPI::GetBuildingUpgradeController(*context), controller);
    EXPECT_EQ(CampContextAPI::GetCampHudView(*context), hud);
    EXPECT_EQ(CampContextAPI::GetCampNavigationView(*context), navigation);
    // Quest values live in the same context object as the camp values, just under a different API.
    EXPECT_EQ(QuestsContextAPI::GetDialogPointsController(*context), dialogPoints);
    EXPECT_EQ(CampContextAPI::GetCampTutorial(*context), tutorial);
    // Empty fields still hold their keys, so a later installer cannot take them.
    EXPECT_TRUE(CampContextAPI::HasHospitalBuilding(*context));
    // Adding returns false when the key is taken, even if the value stored under it is null. That
    // makes Has the way to ask about the key, not about a usable value.
    EXPECT_FALSE(CampContextAPI::AddShopView(*context, nullptr));
    EXPECT_FALSE(CampContextAPI::AddShopCheckout(*context, nullptr));
    // The controller and the HUD view are registered twice over: as values to look up and as
    // systems of the context.
    EXPECT_TRUE(context->HasSystem(controller));
    EXPECT_TRUE(context->HasSystem(hud));

    // The tutorial got a fresh state before any step: index -1 over five steps.
    ASSERT_NE(tutorial->State(), nullptr);
    EXPECT_EQ(tutorial->State()->CurrentStepIndex(), -1);
    EXPECT_EQ(tutorial->State()->StepCount(), 5);

    // Destroying the object must also reset the static instance, or later code would find a camp
    // that is gone.
    Engine::DestroyImmediate(context->GameObject());
    EXPECT_EQ(CampContext::Instance(), nullptr);
}

TEST_F(CampCompositionTest, AValueAlreadyInTheCampContextIsKept)
{
    auto earlier = std::make_shared<DialogPointsController>();
    Corvel::Contexts::Context context;
    QuestsContextAPI::AddDialogPointsController(context, earlier);
    auto installer = std::make_shared<CampContextInstaller>();
    installer->SetDialogPointsController(std::make_shared<DialogPointsController>());
    // The installer works on a bare context with its other fields unset. It finds the dialog
    // points key taken and leaves the earlier controller there instead of replacing it or failing.
    installer->Install(context);
    EXPECT_EQ(QuestsContextAPI::GetDialogPointsController(context), earlier);
}

TEST_F(CampCompositionTest, GameSaveLoadersComeInTheirFixedOrderOncePerScene)
{
    // The nine gameplay records, then the camp's (each later camp loader at its own place).
    const std::vector<std::string> expected{
        NameOf<App::GameInfoSaveLoader>(), NameOf<CampDialogDataSaveLoader>(), NameOf<GlobalQuestsSaveLoader>(),
        NameOf<Game::Gameplay::CheckPoints::CheckPointSaveLoader>(), NameOf<Modules::SaveSystem::TimeSaveLoader>(),
        NameOf<PlayerInventorySaveLoader>(), NameOf<NotesSaveLoader>(), NameOf<HeroUpgrades::HeroesSaveLoader>(),
        NameOf<DailyHardCurrencySaveLoader>(), NameOf<BuildingUpgradeSaveLoader>(), NameOf<CampStorageInventorySaveLoader>(),
        NameOf<HospitalSaveLoader>(), NameOf<CraftSlotsSaveLoader>(), NameOf<ShopSaveLoader>()};
    // Two separate contexts feed one list, nine loaders from the first installer and five from the
    // second. Swapping the two Install calls would change the order.
    Corvel::Contexts::Context gameplay, camp;
    GameSaveInstaller{}.Install(gameplay);
    CampSaveInstaller{}.Install(camp);
    // Comparing whole vectors catches a wrong order, a missing loader and a duplicate alike.
    EXPECT_EQ(LoaderNames(), expected);

    // A scene change empties the list; the next camp fills it again, not on top.
    manager->ClearLoaders();
    GameSaveInstaller{}.Install(gameplay);
    CampSaveInstaller{}.Install(camp);
    EXPECT_EQ(LoaderNames(), expected);
}

TEST_F(CampCompositionTest, WithoutTheAppContextNoLoaderIsAdded)
{
    // Both installers must put up with the missing app context and leave the manager untouched,
    // without throwing.
    Engine::DestroyImmediate(app->GameObject());
    Corvel::Contexts::Context context;
    GameSaveInstaller{}.Install(context);
    CampSaveInstaller{}.Install(context);
    EXPECT_TRUE(manager->SaveLoaders().empty());
}

// ---- listeners

std::vector<std::string>* s_journal = nullptr;

// Stands in for a camp part and writes its start and finish calls to the journal. Base decides
// which setter accepts it. The listener interfaces are inherited virtually, so a Base that also
// inherits them virtually shares one copy and the conversion to the interface stays unambiguous.
template <class Base>
class Journalled : public Base,
                   public virtual Modules::Gameplay::IGameStartListener,
                   public virtual Modules::Gameplay::IGameFinishListener {
public:
    explicit Journalled(std::string name, bool failOnStart = false) : _name(std::move(name)), _failOnStart(failOnStart) {}
    void OnStartGame() override {
        // The entry is written before the exception, so a failed start still shows in the journal.
        // s_journal must point to a live vector before either call.
        s_journal->push_back("start " + _name);
        if (_failOnStart) throw std::runtime_error("no beds");
    }
    void OnFinishGame() override { s_journal->push_back("finish " + _name); }

private:
    std::string _name;
    bool _failOnStart;
};

// Gives Journalled a base for setters that take any listener, where no particular camp class is
// needed.
struct PlainListener : virtual Modules::Gameplay::IGameListener {};

TEST_F(CampCompositionTest, CampListenersStartAndFinishInOrderEachGuardedOnItsOwn)
{
    std::vector<std::string> journal;
    // The static pointer refers to a local vector, so it is set before the first listener call and
    // reset at the end of the test.
    s_journal = &journal;
    auto hud = std::make_shared<Journalled<CampHudView>>("hud");
    auto heroes = std::make_shared<Journalled<PlainListener>>("heroes");
    auto points = std::make_shared<Journalled<DialogPointsController>>("points");
    // The hospital throws from the middle of the sequence, so the three listeners after it show
    // whether one failure stops the rest.
    auto hospital = std::make_shared<Journalled<HospitalBuilding>>("hospital", true);
    auto buildings = std::make_shared<Journalled<CampBuildingService>>("buildings");
    auto tutorial = std::make_shared<Journalled<PlainListener>>("tutorial");
    auto worldMap = std::make_shared<Journalled<WorldMapModule>>("worldMap");

    CampListenerInstaller listeners;
    listeners.SetCampHudView(hud);
    listeners.SetHeroesView(heroes);
    listeners.SetDialogPointsController(points);
    listeners.SetHospitalBuilding(hospital);
    listeners.SetCampBuildingService(buildings);
    listeners.SetCampTutorialSaveObserver(tutorial);
    listeners.SetWorldMapModule(worldMap);
    // The dialog saver and the quest observer are left out: they count as missing.

    listeners.OnStartGame();
    EXPECT_EQ(journal, (std::vector<std::string>{"start hud", "start heroes", "start points", "start hospital",
                                                 "start buildings", "start tutorial", "start worldMap"}));
    // The name in the message is that of the installer's field, not of the listener. Just the
    // beginning is compared, because more text may follow the line break.
    EXPECT_TRUE(StartsAnyLine("[Safety] System '_hospitalBuilding' failed: no beds\n"));
    // A listener that was not set is reported in the log and skipped, while those around it still
    // start.
    EXPECT_TRUE(log->Contains("[Safety] Action for system '_campDeactivatedDialogSaver' is null"));
    EXPECT_TRUE(log->Contains("[Safety] Action for system '_campLocationQuestSaveObserver' is null"));

    journal.clear();
    listeners.OnFinishGame();
    // Finishing reaches four of the seven. Heroes, points and buildings could record a finish too,
    // but the installer does not call them. The hospital is finished even though its start failed.
    EXPECT_EQ(journal, (std::vector<std::string>{"finish hud", "finish hospital", "finish tutorial", "finish worldMap"}));
    s_journal = nullptr;
}

TEST_F(CampCompositionTest, EachDeactivatedCampDialogSavesTheGameBetweenStartAndFinish)
{
    // Saves only log here: without the app context nothing is written.
    Engine::DestroyImmediate(app->GameObject());
    auto gameplay = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    auto dialogs = std::make_shared<CampDialogsController>();
    Corvel::Contexts::GameContextAPI::AddCampDialogsController(*gameplay, dialogs);
    CampDeactivatedDialogSaver saver;
    // The saver exists but has not started, so it must not react yet.
    dialogs->OnDialogDeactivated.Invoke();
    EXPECT_EQ(Saves(), 0);

    saver.OnStartGame();
    saver.OnStartGame(); // a second start does not save twice
    dialogs->OnDialogDeactivated.Invoke();
    EXPECT_EQ(Saves(), 1);
    // Finishing ends the subscription even after two starts, so the next deactivation leaves the
    // count at 1.
    saver.OnFinishGame();
    dialogs->OnDialogDeactivated.Invoke();
    EXPECT_EQ(Saves(), 1);
}

} // namespace
