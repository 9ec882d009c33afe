/*
 * Installs a gameplay context from hand-built installers and checks which values and systems end
 * up in it. MakeInstaller builds the services and keeps them in the fixture, MakeContext runs the
 * installers, and the tests compare what the context returns with the kept objects. Installer
 * order matters twice: it fixes the order of the systems, and a player record added earlier is
 * kept. The last test leaves the context aside and drives the listener installers directly, using
 * a journal to show who was called and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Player/Input/PlayerWeaponInputController.h"
#include "Game/Gameplay/Player/Squad/HeroSwitchEffectsApplier.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/Squad/SwitchPlayerObserver.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/GameContextInstaller.h"
#include "Game/Gameplay/Player/System/GameLevelInstaller.h"
#include "Game/Gameplay/Player/System/GameListenerInstallers.h"
#include "Game/Gameplay/Player/System/GunDetailService.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/System/PlayerInfo.h"
#include "Game/Gameplay/Player/System/PlayerInfoInstaller.h"
#include "Game/Gameplay/Player/System/ReactiveEntityInstaller.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Gameplay/Player/Weapon/BloodDecalSpawner.h"
#include "Game/Meta/Camp/CampBuildings/Armory/IGunDetailService.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Game::Gameplay::GameContextInstaller;

namespace {

class ContextInstallerTest : public EngineTesting::EngineTest {
protected:
    // A context that installs with the given installers when its component is added.
    std::shared_ptr<Game::Core::Player::GameContext> MakeContext(
        std::vector<std::shared_ptr<Corvel::Contexts::SceneContextInstallerBase>> installers)
    {
        // The object is made inactive before the component is added, so the installers are in
        // place when Install is called by hand. On an active object the context could install
        // itself first, without them.
        auto object = GameObject::Create("GameContext");
        object->SetActive(false);
        auto context = object->AddComponent<Game::Core::Player::GameContext>();
        context->SetInstallers(std::move(installers));
        context->SetControlState(false);
        context->Install();
        return context;
    }

    // Builds an installer with its main services set and stores each one in a fixture field. The
    // navigation surface, the noise controller and the gun details are left unset, so a test that
    // needs them adds them before the context installs. A second call would overwrite the stored
    // fields.
    std::shared_ptr<GameContextInstaller> MakeInstaller()
    {
        auto object = GameObject::Create("Installers");
        auto installer = object->AddComponent<GameContextInstaller>();
        config = std::make_shared<Game::Gameplay::GameConfigService>();
        installer->SetConfigService(config);
        squad = object->AddComponent<Game::Gameplay::Squad>();
        installer->SetSquad(squad);
        heroes = object->AddComponent<Game::Gameplay::HeroesController>();
        installer->SetHeroesController(heroes);
        spawner = object->AddComponent<Game::Gameplay::PlayerSpawner>();
        installer->SetPlayerSpawner(spawner);
        dialogs = std::make_shared<Game::Meta::AllCampDialogsConfig>();
        installer->SetAllCampDialogsConfig(dialogs);
        return installer;
    }

    // These hold what the last MakeInstaller call created, so that a test can check that the
    // context returns the same objects and not merely equal ones.
    std::shared_ptr<Game::Gameplay::GameConfigService> config;
    std::shared_ptr<Game::Gameplay::Squad> squad;
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<Game::Gameplay::PlayerSpawner> spawner;
    std::shared_ptr<Game::Meta::AllCampDialogsConfig> dialogs;
};

// An installer component in front of the gameplay context installer.
class PlayerInfoFirst : public Corvel::Contexts::SceneContextInstallerBase {
public:
    // Adds its own record and then runs the regular player info step, which meets a key that is
    // already taken. The record is kept so the test can recognise it afterwards.
    void Install(Corvel::Contexts::IContext& context) override {
        record = std::make_shared<Game::Core::PlayerInfo>();
        GameContextAPI::AddPlayerInfo(context, record);
        Game::Core::PlayerInfoInstaller().Install(context);
    }
    std::shared_ptr<Game::Core::PlayerInfo> record;
};

} // namespace

TEST_F(ContextInstallerTest, TheGameplayInstallerRegistersItsServicesAndSystems)
{
    auto surfaceObject = GameObject::Create("NavMesh");
    // The surface has to exist before the context installs, since the installer looks for one in
    // the scene at that moment.
    auto surface = surfaceObject->AddComponent<Nav::NavMeshSurface>();
    auto installer = MakeInstaller();
    auto details = std::make_shared<Game::Meta::GunDetailsConfigService>();
    // Set before MakeContext, because the gun-detail step copies this holder into the config
    // service during the install.
    installer->GunDetailInstaller()->SetDetailsConfigService(details);
    auto noize = std::make_shared<PlayerNoizeController>();
    installer->SetPlayerNoizeController(noize);
    auto context = MakeContext({installer});

    EXPECT_EQ(GameContextAPI::GetGameConfigService(*context), config);
    EXPECT_EQ(GameContextAPI::GetSquad(*context), squad);
    EXPECT_EQ(HeroesContextAPI::GetHeroesController(*context), heroes);
    EXPECT_EQ(GameContextAPI::GetPlayerSpawner(*context), spawner);
    // No player record was supplied, so this one was made by the installer, and it starts at level
    // 1.
    EXPECT_EQ(GameContextAPI::GetPlayerInfo(*context)->Level()->Value(), 1);
    EXPECT_EQ(GameContextAPI::GetCampDialogsController(*context)->AllCampDialogsConfig, dialogs);
    EXPECT_NE(GameContextAPI::GetUIService(*context), nullptr);
    // The gun-detail step writes into the holder of the first step and adds a service with a
    // list for every gun kind and slot.
    EXPECT_EQ(config->GunDetailsConfigService, details);
    // The context hands out the interface. The cast gives access to GetDetails, and the assertion
    // below stops the test before a null result is used.
    auto detailService = std::dynamic_pointer_cast<Game::Meta::GunDetailService>(
        Corvel::Contexts::CampContextAPI::GetGunDetailService(*context));
    ASSERT_NE(detailService, nullptr);
    // A known kind and slot has a list from the start, here an empty one, so callers need no check
    // for a missing entry.
    EXPECT_TRUE(detailService->GetDetails(Game::Gameplay::GunType::SWG, Game::Gameplay::GunDetailType::Device).empty());
    // The cast forces in a gun kind of 3, which has no entry. An unknown kind must throw rather
    // than give back an empty list.
    EXPECT_THROW(detailService->GetDetails(static_cast<Game::Gameplay::GunType>(3), Game::Gameplay::GunDetailType::Barrel),
                 Engine::ArgumentOutOfRangeException);
    // Empty fields are registered as empty values.
    EXPECT_TRUE(context->HasValue(GameContextAPI::BloodDecalSpawner));
    // The getter alone would not tell a key holding null from a key that was never added, so
    // HasValue is checked as well.
    EXPECT_EQ(GameContextAPI::GetBloodDecalSpawner(*context), nullptr);
    EXPECT_TRUE(context->HasValue(GameContextAPI::LoseViewPresenter));
    // No surface configured: the scene's first one is taken and kept.
    EXPECT_EQ(GameContextAPI::GetNavMeshSurface(*context), surface);
    // The found surface is also written back to the installer, whose own field was empty before.
    EXPECT_EQ(installer->NavMeshSurface(), surface);

    EXPECT_EQ(GameContextAPI::GetEnemyService(*context), installer->EnemyServiceInstaller()->Service());
    // The systems in the order of the steps: switch effects, switch observer, heroes, camera
    // noise, enemies.
    std::vector<Corvel::Contexts::SystemPtr> systems(context->Systems().begin(), context->Systems().end());
    // This must be an assertion, since the lines below index up to systems[4] and a shorter list
    // would be read out of range.
    ASSERT_EQ(systems.size(), 5u);
    EXPECT_NE(std::dynamic_pointer_cast<Game::Gameplay::HeroSwitchEffectsApplier>(systems[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Game::Gameplay::SwitchPlayerObserver>(systems[1]), nullptr);
    // Both sides are compared as pointers to the system interface, so the check is that the very
    // same object was added.
    EXPECT_EQ(systems[2], std::dynamic_pointer_cast<Corvel::Contexts::ISystem>(heroes));
    EXPECT_EQ(systems[3], std::dynamic_pointer_cast<Corvel::Contexts::ISystem>(noize));
    // The enemy installer is itself the system, while the service it created is registered as a
    // value.
    EXPECT_EQ(systems[4], std::dynamic_pointer_cast<Corvel::Contexts::ISystem>(installer->EnemyServiceInstaller()));
}

TEST_F(ContextInstallerTest, WithoutAnySurfaceTheNavigationKeyHoldsNothing)
{
    auto context = MakeContext({MakeInstaller()});
    // Nothing in this scene has a surface, so the search finds none. The key is still added, and a
    // reader gets null instead of a missing key.
    EXPECT_TRUE(context->HasValue(GameContextAPI::NavMeshSurface));
    EXPECT_EQ(GameContextAPI::GetNavMeshSurface(*context), nullptr);
}

TEST_F(ContextInstallerTest, ThePlayerRecordOfTheFirstInstallerStays)
{
    auto first = GameObject::Create("First")->AddComponent<PlayerInfoFirst>();
    // The order in the list is the point here: the first installer fills the key, and the gameplay
    // installer after it must leave that record alone.
    auto context = MakeContext({first, MakeInstaller()});
    EXPECT_EQ(GameContextAPI::GetPlayerInfo(*context), first->record);
}

namespace {

// Does nothing as an input handler, but is also an init system, so the level installer can add it
// to the systems as well as register it as a value.
struct Handler : public virtual Game::Core::IInputHandler, public virtual Corvel::Contexts::IInitSystem {
    std::shared_ptr<Engine::Input::InputActionAsset> InputActionAsset() const override { return nullptr; }
    void Activate() override {}
    void Deactivate() override {}
    void Init(Corvel::Contexts::IContext&) override {}
};

// Uses the real controller and adds the init interface, so that it too can be found as a system.
struct WeaponInput : public Game::Core::PlayerWeaponInputController, public virtual Corvel::Contexts::IInitSystem {
    void Init(Corvel::Contexts::IContext&) override {}
};

} // namespace

TEST_F(ContextInstallerTest, TheLevelInstallerReplacesTheInputHandlerAndAddsBothAsSystems)
{
    // With no installers the context starts without systems of its own, so the two counted below
    // come from the level installer.
    auto context = MakeContext({});
    auto old = std::make_shared<Handler>();
    // Fills the key first, so the install has to replace a value and not just add one.
    GameContextAPI::SetPlayerInputHandler(*context, old);
    auto handler = std::make_shared<Handler>();
    auto weapon = std::make_shared<WeaponInput>();
    Game::Core::GameLevelInstaller installer;
    installer.SetPlayerInputHandler(handler);
    installer.SetPlayerWeaponInputController(weapon);
    installer.Install(*context);

    EXPECT_EQ(GameContextAPI::GetPlayerInputHandler(*context), handler);
    EXPECT_EQ(GameContextAPI::GetPlayerWeaponInputController(*context), weapon);
    std::vector<Corvel::Contexts::SystemPtr> systems(context->Systems().begin(), context->Systems().end());
    // The old handler was only set as a value and is not among the systems, which leaves the new
    // handler and the weapon controller.
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0], std::dynamic_pointer_cast<Corvel::Contexts::ISystem>(handler));
    EXPECT_EQ(systems[1], std::dynamic_pointer_cast<Corvel::Contexts::ISystem>(weapon));

    // The installer takes the key together with the variable to store. The variable holds no
    // entity yet, and the check is only that the key now returns the variable itself.
    Game::Core::ReactiveEntityInstaller player(GameContextAPI::Player, std::make_shared<Game::Core::ReactiveEntityInstaller::EntityVariable>());
    player.Install(*context);
    EXPECT_NE(GameContextAPI::GetPlayer(*context), nullptr);
}

namespace {

struct Member : public virtual Modules::Gameplay::IGameStartListener, public virtual Modules::Gameplay::IGameFinishListener {
    // The journal is held by reference and must outlive the member. With fails set, the start
    // throws before it writes, so it leaves no entry. The finish call ignores the flag.
    Member(std::string name, std::vector<std::string>& journal, bool fails = false) : name(std::move(name)), journal(journal), fails(fails) {}
    void OnStartGame() override {
        if (fails) throw std::runtime_error("broken");
        journal.push_back("start " + name);
    }
    void OnFinishGame() override { journal.push_back("finish " + name); }
    std::string name;
    std::vector<std::string>& journal;
    bool fails;
};

// Listens to the start alone, so the finish round has to pass over it without an error.
struct StartOnly : public virtual Modules::Gameplay::IGameStartListener {
    explicit StartOnly(std::vector<std::string>& journal) : journal(journal) {}
    void OnStartGame() override { journal.push_back("start upgrades"); }
    std::vector<std::string>& journal;
};

} // namespace

TEST_F(ContextInstallerTest, ListenerInstallersRunEveryMemberInOrderWhateverOneDoes)
{
    std::vector<std::string> journal;
    // Three of the slots are filled below. The check points controller and the inventory presenter
    // stay empty and account for the two messages about null actions.
    Game::Gameplay::GameListenerInstallers listeners;
    listeners.SetHeroUpgradeListener(std::make_shared<StartOnly>(journal));
    listeners.SetGunDetailsApplier(std::make_shared<Member>("details", journal, true));
    listeners.SetSquadHeroListener(std::make_shared<Member>("squad", journal));

    listeners.OnStartGame();
    // The details member threw before writing anything, and the squad member after it still ran.
    // One failure must not end the round.
    EXPECT_EQ(journal, (std::vector<std::string>{"start upgrades", "start squad"}));
    ASSERT_EQ(log->Messages().size(), 3u);
    EXPECT_EQ(log->Messages()[0], "[Safety] Action for system '_checkPointsController' is null");
    EXPECT_EQ(log->Messages()[1], "[Safety] Action for system '_playerInventoryViewPresenter' is null");
    // Only the beginning is compared, so the message may carry more text after the exception's own
    // words.
    EXPECT_EQ(log->Messages()[2].rfind("[Safety] System '_gunDetailsApplier' failed: broken", 0), 0u);

    journal.clear();
    listeners.OnFinishGame();
    // The details member would write an entry if it were called, since its flag affects only the
    // start. Of the three listeners set here, the finish therefore reaches the squad one alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"finish squad"}));
}
