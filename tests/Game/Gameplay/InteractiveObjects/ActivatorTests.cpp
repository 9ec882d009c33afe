/*
 * Runs the level's trigger objects inside a small simulated scene and checks what they report to
 * the outside. Listeners push short words into a shared journal, so one comparison covers which
 * events fired, how often and in what order. The fixtures register their services in the game
 * context first and create the objects that depend on them afterwards. A test then steps the
 * scene, moves the player or calls the object directly, and compares the journal, sprites, texts
 * and played sounds. Several tests repeat a call on purpose, because what a second call does is
 * part of the behaviour under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ByItemActivator.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ByItemActivatorView.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ElectricityPanel.h"
#include "Game/Gameplay/InteractiveObjects/Activators/EnemyDeathTrigger.h"
#include "Game/Gameplay/InteractiveObjects/Activators/InfectedNewbieInDoors.h"
#include "Game/Gameplay/InteractiveObjects/Activators/OpenCampDialogInteractive.h"
#include "Game/Gameplay/InteractiveObjects/TouchButtonByClass_Event.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/InventoryItem.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "LevelObjectFixture.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace LevelObjectTesting {

// A hero that is alive: what the squad needs to make it active.
class HeroLifeInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    // The flag is a fresh reactive value for each installed entity, so heroes built from the same
    // template do not share their life state.
    void Install(Corvel::Entities::IEntity& entity) override {
        Corvel::Objects::LifeAPI::AddIsDead(entity, std::make_shared<Corvel::Elements::ReactiveBool>(false));
    }
};
// The registered name has to equal the "$type" string in the hero template below, since that
// string is how the JSON names this class.
static const Engine::TypeRegistration<HeroLifeInstaller> s_heroLife{"LevelObjectTesting::HeroLifeInstaller"};

} // namespace LevelObjectTesting

namespace {

using namespace LevelObjectTesting;
using Corvel::Contexts::GameContextAPI;
using Game::Gameplay::HeroesId;
using Game::Meta::HeroUpgrades::HeroClass;

// The class numbers of the hero configurations (Tactic 0, Pyromancer 1).
constexpr HeroClass TACTIC = static_cast<HeroClass>(0);
constexpr HeroClass PYROMANCER = static_cast<HeroClass>(1);

// The squad of the level, with Roman (Tactic) and Felix (Pyromancer) configured.
class ClassButtonTest : public LevelTest {
protected:
    // The order matters: the configurations go into the context before the spawner and squad are
    // created, and both of those get a step before heroes are added. The button comes last, when
    // there is already an active hero to compare its class with.
    void SetUp() override {
        LevelTest::SetUp();
        auto configs = std::make_shared<Game::Gameplay::HeroPrefabConfigs>();
        for (auto [id, heroClass] : {std::pair{HeroesId::Roman, TACTIC}, std::pair{HeroesId::Felix, PYROMANCER}}) {
            auto config = std::make_shared<Game::Gameplay::HeroPrefabConfig>();
            config->Class = heroClass;
            config->Hero = std::make_shared<Engine::ObjectTemplate>();
            // The pipeline refers to the installer by the id "life", although the component
            // carrying that id stands later in the list. Renaming one side without the other
            // breaks the link, and the hero would lack its life flag.
            config->Hero->SetRoot(Engine::Json::parse(R"({"name": "Hero", "components": [
                {"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "life"}]},
                {"$type": "LevelObjectTesting::HeroLifeInstaller", "$id": "life"}]})"));
            configs->HeroConfigs()[id] = config;
        }
        auto service = std::make_shared<Game::Gameplay::GameConfigService>();
        service->HeroPrefabConfigs = configs;
        GameContextAPI::AddGameConfigService(*context, service);
        auto services = Engine::GameObject::Create("Services");
        auto spawner = services->AddComponent<Game::Gameplay::PlayerSpawner>();
        squad = services->AddComponent<Game::Gameplay::Squad>();
        spawner->SetSquad(squad);
        GameContextAPI::AddPlayerSpawner(*context, spawner);
        GameContextAPI::AddSquad(*context, squad);
        // Gives the spawner and squad a step with the context filled before the first hero is
        // requested.
        Step();
        squad->AddHero(HeroesId::Roman, 0);
        squad->AddHero(HeroesId::Felix, 1);
        // Slot 0 holds the Tactic hero while the button below asks for the Pyromancer, so every
        // test of this fixture starts with the wrong class active.
        squad->SwitchHero(0);

        auto object = Engine::GameObject::Create("Trap button");
        button = object->AddComponent<TouchButtonByClass_Event>();
        button->SetHeroClass(PYROMANCER);
        visual = Engine::GameObject::Create("Visual");
        button->SetVisual(visual);
        // The listeners and the task action write different words, so the journal also shows the
        // order between events and task completion.
        button->OnTouch_Event.AddListener([this] { journal.push_back("touch"); });
        button->WrongClass_Event.AddListener([this] { journal.push_back("wrong"); });
        button->Succes_Event.AddListener([this] { journal.push_back("success"); });
        // The action is set before any touch. The second test shows that one set after completion
        // is not run.
        button->SetOnCompleteTaskAction([this] { journal.push_back("task"); });
        Step();
    }

    std::shared_ptr<Game::Gameplay::Squad> squad;
    std::shared_ptr<TouchButtonByClass_Event> button;
    std::shared_ptr<Engine::GameObject> visual;
};

TEST_F(ClassButtonTest, AWrongClassRaisesTouchAndWrongClassOnlyAndMayRepeat) {
    EXPECT_FALSE(visual->ActiveSelf());  // hidden at registration
    button->OnTouch();                    // outside: ignored
    EXPECT_TRUE(journal.empty());
    // The button was created without a position, so moving the player to the origin puts the hero
    // at it. The visual appearing confirms that the player is now in range.
    MovePlayer({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(visual->ActiveSelf());
    button->OnTouch();
    // The repeated touch gives the same pair of words again: a wrong class neither completes the
    // button nor blocks it.
    button->OnTouch();
    EXPECT_EQ(journal, (std::vector<std::string>{"touch", "wrong", "touch", "wrong"}));
    EXPECT_FALSE(button->IsComplete());
    MovePlayer({10.0f, 0.0f, 0.0f});
    EXPECT_FALSE(visual->ActiveSelf());
}

TEST_F(ClassButtonTest, TheRightClassSucceedsAndCompletesTheTaskOnce) {
    MovePlayer({0.0f, 0.0f, 0.0f});
    // Slot 1 is the Pyromancer, so the switch alone turns the same button from refusing to
    // accepting.
    squad->SwitchHero(1);
    button->OnTouch();
    // The second touch adds "touch" and "success" but no second "task": the events repeat, the
    // completion does not.
    button->OnTouch();
    EXPECT_EQ(journal, (std::vector<std::string>{"touch", "success", "task", "touch", "success"}));
    EXPECT_TRUE(button->IsComplete());
    button->SetOnCompleteTaskAction([this] { journal.push_back("late"); });
    button->OnTouch();
    // On the first success the task action ran after the success event, so a late action that did
    // run would have left "late" as the last entry.
    EXPECT_EQ(journal.back(), "success");  // a late action is never run
}

// --- item activator

class ItemActivatorTest : public LevelTest {
protected:
    // There is no step at the end of this setup, so a test can fill the inventory or change the
    // activator before its first frame.
    void SetUp() override {
        LevelTest::SetUp();
        config = std::make_shared<Game::Meta::InventoryItemConfig>();
        auto item = std::make_shared<Game::Meta::InventoryItem>();
        item->SetId("Fuse");
        // The rarity decides which frame sprite the view picks; the first test expects the one
        // named "rare".
        item->SetRarity(Game::Meta::ItemRarity::Rare);
        item->MetaData().Icon = std::make_shared<Engine::Sprite>("Fuse.icon");
        config->SetItem(item);
        inventory = std::make_shared<Game::Meta::Inventory>();
        GameContextAPI::AddInventory(*context, inventory);
        auto configs = std::make_shared<Game::Gameplay::GameConfigService>();
        // Left at its default values, so the tests can compare the count's colour with that of
        // another default-built config.
        configs->ItemViewRarityConfig = std::make_shared<Game::Meta::ItemViewRarityConfig>();
        GameContextAPI::AddGameConfigService(*context, configs);

        auto viewObject = Engine::GameObject::Create("View");
        view = viewObject->AddComponent<ByItemActivatorView>();
        icon = Engine::GameObject::Create("Icon")->AddComponent<Engine::UI::Image>();
        frame = Engine::GameObject::Create("Frame")->AddComponent<Engine::UI::Image>();
        count = Engine::GameObject::Create("Count")->AddComponent<Engine::UI::Text>();
        view->SetWidgets(icon, frame, count);
        std::vector<std::shared_ptr<Engine::Sprite>> rarities;
        // The list runs from the lowest rarity to the highest, and the view picks from it by the
        // item's rarity. Reordering the names would give the item a different frame.
        for (const char* name : {"common", "uncommon", "rare", "epic", "legendary"}) rarities.push_back(std::make_shared<Engine::Sprite>(name));
        view->SetItemRarities(rarities);

        activator = Engine::GameObject::Create("Activator")->AddComponent<ByItemActivator>();
        activator->SetView(view);
        // The 3 is the number of items needed, which the view shows after the slash, as in "1/3".
        activator->SetItemsToActivate({config, 3, 0});
        activator->OnActivate().AddListener([this] { journal.push_back("activate"); });
        activator->OnInactive().AddListener([this] { journal.push_back("inactive"); });
        activator->SetOnCompleteTaskAction([this] { journal.push_back("task"); });
    }

    std::shared_ptr<Game::Meta::InventoryItemConfig> config;
    std::shared_ptr<Game::Meta::Inventory> inventory;
    std::shared_ptr<ByItemActivatorView> view;
    std::shared_ptr<Engine::UI::Image> icon, frame;
    std::shared_ptr<Engine::UI::Text> count;
    std::shared_ptr<ByItemActivator> activator;
};

TEST_F(ItemActivatorTest, TooFewItemsShowTheCountInRedAndOnlyRaiseInactive) {
    // One item against a need of three is the failing case; it is added before the step so that
    // the activator starts with it in place.
    inventory->AddItems(*config, 1);
    Step();
    EXPECT_EQ(icon->Sprite()->Name(), "Fuse.icon");
    EXPECT_EQ(frame->Sprite()->Name(), "rare");
    // The count text and its colour are checked only after the player has come to the activator,
    // while the icon and frame are already set after the first step.
    MovePlayer({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(count->GetText(), "1/3");
    EXPECT_EQ(count->Color(), Game::Meta::ItemViewRarityConfig{}.RedNotEnoughColor);
    EXPECT_FALSE(activator->CanActivate());
    activator->TryToActivate();
    EXPECT_EQ(journal, (std::vector<std::string>{"inactive"}));
    // A refused attempt takes nothing: the single item is still there.
    EXPECT_EQ(inventory->GetItemCount(config->InstantiateItem()), 1);
    EXPECT_FALSE(activator->IsComplete());
}

TEST_F(ItemActivatorTest, ExactlyEnoughItemsActivateTakingThemOrKeepingThem) {
    // Both passes use the same activator, so the second one also covers activating an activator
    // that is already complete.
    for (bool remove : {true, false}) {
        SCOPED_TRACE(remove);
        journal.clear();
        // Tops the stock up to exactly three. The first pass adds 3 - 0 = 3, they are taken, and
        // the second pass again adds 3 - 0 = 3.
        inventory->AddItems(*config, 3 - inventory->GetItemCount(config->InstantiateItem()));
        activator->SetRemovePlayerItems(remove);
        Step();
        activator->TryToActivate();
        // In the removing pass the inventory is already empty here, yet the label still reads
        // "3/3": it keeps the count that allowed the activation.
        EXPECT_EQ(count->GetText(), "3/3");
        EXPECT_EQ(count->Color(), Game::Meta::ItemViewRarityConfig{}.GreenEnoughColor);
        EXPECT_EQ(inventory->GetItemCount(config->InstantiateItem()), remove ? 0 : 3);
        // "task" belongs to the first pass only because completion is reported once, not because
        // items were removed. The activation event itself is raised in both passes.
        EXPECT_EQ(journal, remove ? (std::vector<std::string>{"activate", "task"}) : (std::vector<std::string>{"activate"}));
        EXPECT_TRUE(activator->IsComplete());
    }
}

// --- panel, enemy death, the infected behind the door, camp dialogs

TEST_F(LevelTest, TheElectricityPanelIgnoresCallsWhileWrongAndAfterSuccess) {
    auto panelObject = Engine::GameObject::Create("Panel");
    auto light = panelObject->AddComponent<Engine::Rendering::SpriteRenderer>();
    auto panel = panelObject->AddComponent<ElectricityPanel>();
    panel->SetLightPanel(light);
    panel->SetStates(std::make_shared<Engine::Sprite>("active"), std::make_shared<Engine::Sprite>("wrong"),
                     std::make_shared<Engine::Sprite>("success"));
    auto clip = [](const char* name) { return std::make_shared<Engine::Audio::AudioClip>(name); };
    panel->SetSounds(clip("active.sfx"), clip("wrong.sfx"), clip("success.sfx"));
    // The wrong state lasts 1.0. The 55 steps further down come to about 1.1 at roughly 0.02 a
    // step, which is just past it.
    panel->SetWrongDelay(1.0f);
    Step();
    panel->Wrong();
    EXPECT_EQ(light->Sprite()->Name(), "wrong");
    EXPECT_TRUE(panel->IsWrong());
    panel->Succes();  // ignored while wrong
    // A second wrong call during the delay must not play the sound again, so the list below holds
    // a single entry.
    panel->Wrong();
    EXPECT_EQ(Played(), (std::vector<std::pair<std::string, float>>{{"wrong.sfx", 1.0f}}));
    Steps(55);
    EXPECT_FALSE(panel->IsWrong());
    EXPECT_EQ(light->Sprite()->Name(), "active");
    panel->Succes();
    // Success is final: this call changes neither the sprite nor the list of sounds.
    panel->Wrong();
    EXPECT_EQ(light->Sprite()->Name(), "success");
    EXPECT_TRUE(panel->IsActivated());
    // "active.sfx" is missing from the earlier list and present here, so the panel is silent when
    // it starts and the sound belongs to what follows the wrong delay. The volume is 1.0 because
    // the panel stands at the listener.
    EXPECT_EQ(Played(), (std::vector<std::pair<std::string, float>>{{"wrong.sfx", 1.0f}, {"active.sfx", 1.0f}, {"success.sfx", 1.0f}}));

    // Heard up to 20 units from the camera (here the listener at the origin), fading by squared distance.
    Engine::Audio::AudioSystem::Current().ClearPlayed();
    auto far = Engine::GameObject::Create("Far")->AddComponent<ElectricityPanel>();
    // At half the range the volume is 1 - (10 / 20)² = 0.75.
    far->Transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // Only the success clip is given, since these panels are never put into another state by the
    // test.
    far->SetSounds(nullptr, nullptr, clip("far.sfx"));
    auto beyond = Engine::GameObject::Create("Beyond")->AddComponent<ElectricityPanel>();
    // At exactly 20 units the same formula gives 1 - 1 = 0, and the expected list shows that such
    // a sound is left out rather than played at zero volume.
    beyond->Transform()->SetPosition({20.0f, 0.0f, 0.0f});
    beyond->SetSounds(nullptr, nullptr, clip("beyond.sfx"));
    far->Succes();
    beyond->Succes();
    EXPECT_EQ(Played(), (std::vector<std::pair<std::string, float>>{{"far.sfx", 0.75f}}));
}

TEST_F(LevelTest, TheEnemyDeathTriggerFiresOnceAndTheInfectedBehindTheDoorBreaksOutOnAnyHit) {
    auto enemy = Corvel::Entities::SceneEntity::Instantiate("Enemy");
    auto death = std::make_shared<Corvel::Elements::Event<>>();
    // The death event and the damage action are added to the entity before the step, so both are
    // there when the two scripts start and look for them.
    Corvel::Objects::LifeAPI::AddDeathEvent(*enemy, death);
    using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;
    auto takeDamage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
    Corvel::Objects::LifeAPI::AddTakeDamageAction(*enemy, takeDamage);
    auto trigger = Engine::GameObject::Create("Trigger")->AddComponent<EnemyDeathTrigger>();
    trigger->SetEnemy(enemy);
    trigger->IsDeadEvent().AddListener([this] { journal.push_back("dead"); });

    Engine::ObjectTemplate infectedTemplate;
    // The controller declares the "Death" parameter that the script sets and the test reads back;
    // the names have to agree.
    infectedTemplate.SetRoot(Engine::Json::parse(R"({"name": "Infected", "components": [{"$type": "Engine::Animation::Animator",
        "controller": {"$type": "Engine::Animation::AnimatorController", "parameters": [{"name": "Death", "type": 4}]}}]})"));
    auto infected = infectedTemplate.Instantiate();
    auto animator = infected->GetComponent<Engine::Animation::Animator>();
    auto sphere = infected->AddComponent<Engine::Physics::SphereCollider>();
    auto head = Engine::GameObject::Create("Head")->AddComponent<Engine::Rendering::SpriteRenderer>();
    auto door = Engine::GameObject::Create("Door");
    auto physicDoor = Engine::GameObject::Create("PhysicDoor");
    // The two doors start in opposite states, the plain one on and the physical one off, so the
    // swap is visible on both.
    physicDoor->SetActive(false);
    auto script = infected->AddComponent<InfectedNewbieInDoors>();
    script->Set(enemy, animator, sphere, head, std::make_shared<Engine::Sprite>("dead head"), door, physicDoor);
    Step();

    // A hit with 0 damage is enough, so the reaction depends on the hit itself and not on the
    // amount.
    takeDamage->Invoke(std::make_shared<Game::Gameplay::DamageData>(0.0f, Game::Gameplay::DamageSource::Player, Game::Gameplay::DamageType::Default));
    EXPECT_TRUE(animator->GetBool("Death"));
    EXPECT_FALSE(sphere->Enabled());
    EXPECT_EQ(head->Sprite()->Name(), "dead head");
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_TRUE(physicDoor->ActiveSelf());
    // Switched back on by hand, so a second reaction to the next hit would show by hiding the door
    // again.
    door->SetActive(true);
    takeDamage->Invoke(std::make_shared<Game::Gameplay::DamageData>(5.0f, Game::Gameplay::DamageSource::Player, Game::Gameplay::DamageType::Default));
    EXPECT_TRUE(door->ActiveSelf());  // once

    death->Invoke();
    death->Invoke();
    // One entry after two death events, and none from the two hits before them: the trigger
    // listens to death, not to damage.
    EXPECT_EQ(journal, (std::vector<std::string>{"dead"}));
    EXPECT_TRUE(trigger->IsDeadSeen());
}

TEST_F(LevelTest, OpeningCampDialogsOpensTheCharactersAndDialogsInOrder) {
    auto campDialogs = std::make_shared<Game::Meta::CampDialogsController>();
    auto all = std::make_shared<Game::Meta::AllCampDialogsConfig>();
    // The ids are registered in the order a, b while the opener asks for b, a, so the result shows
    // whose order is kept.
    for (const char* id : {"talk.a", "talk.b"}) all->CampDialogs[id] = std::make_shared<Game::Meta::CampDialogDataConfig>();
    campDialogs->AllCampDialogsConfig = all;
    GameContextAPI::AddCampDialogsController(*context, campDialogs);
    auto opener = Engine::GameObject::Create("Opener")->AddComponent<OpenCampDialogInteractive>();
    opener->Set({Game::Meta::CharactersNames::Basil, Game::Meta::CharactersNames::Alice}, {"talk.b", "talk.a"});
    // No step is taken first: the opener finds the controller in the context when it is activated.
    opener->Activate();
    EXPECT_EQ(campDialogs->SaveData->OpenedHeroes,
              (std::vector<Game::Meta::CharactersNames>{Game::Meta::CharactersNames::Basil, Game::Meta::CharactersNames::Alice}));
    // An assertion rather than an expectation, because the lines below index the first two entries
    // and must not run on a shorter list.
    ASSERT_EQ(campDialogs->SaveData->ActiveDialogs.size(), 2u);
    EXPECT_EQ(campDialogs->SaveData->ActiveDialogs[0].Id, "talk.b");
    EXPECT_EQ(campDialogs->SaveData->ActiveDialogs[1].Id, "talk.a");
}

} // namespace
