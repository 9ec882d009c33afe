/*
 * Plays the shipped Evacuation level from its real data files and checks what the player meets on
 * the street: loot containers, radio talks, notes and the dialog texts. SetUp loads the scene and
 * steps it into play; the street's tests then move a probe object along the x axis with Walk,
 * which brings it within reach of the level's zones. They press buttons through Click and read the
 * outcome from scene objects, the shared GameContext and singletons such as DialogManager.
 * Positions, item counts and English texts expected here mirror the assets, so changed level data
 * has to be matched in these checks.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampBuildings/Storage/PlayerInventorySaveLoader.h"
#include "Game/Meta/DialogSystem/AllCharactersDialogsDataConfig.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/SceneInventory/SceneInventory.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"
#include "Game/Meta/Notes/CategoryNoteCardView.h"
#include "Game/Meta/Notes/CategoryNoteViewPresenter.h"
#include "Game/Meta/Notes/NoteCardInfoView.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Game/Meta/Notes/NoteService.h"
#include "Game/Meta/Notes/NoteView.h"
#include "Game/Meta/Quests/GlobalQuestViewPresenter.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"
#include "Game/Meta/Tutorials/TutorialTipUIView.h"
#include "Game/Meta/Tutorials/TutorialTipsController.h"
#include "GameSourceDir.h"
#include "Support/EngineTest.h"
#include "Support/MemoryRepository.h"
#include "Support/TempFolder.h"

namespace {

using Corvel::Contexts::GameContextAPI;
using Game::Meta::DialogManager;

const std::filesystem::path ASSETS = std::filesystem::path(GAME_SOURCE_DIR) / "assets";

// The shipped first level loaded from the build list and played without the app around it; a
// probe stands for the hero where the level's zones look for the player, so a test walks it to a
// place in one frame.
class EvacuationContentTest : public EngineTesting::EngineTest {
protected:
    // The asset database and the layer settings are in place before the scene that relies on them
    // is loaded. A failed ASSERT here ends SetUp early, and the test framework then skips the test
    // body but still runs TearDown.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(data.Path().string());
        Engine::AssetDatabase::SetMain(database);
        Engine::Physics::LayerSettings::Load(*database);
        auto buildList = Engine::BuildList::Load(*database);
        ASSERT_TRUE(buildList);
        buildList->Install(database);
        // The app's start loads the table; the level is played here without it.
        ASSERT_TRUE(Engine::Localization::Instance().LoadFile((ASSETS / "Localization/Localization.json").string()));
        // The titles, names and phrases the tests compare are the English texts of the table.
        ASSERT_TRUE(Engine::Localization::Instance().SetCurrentLanguage("English"));
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Evacuation"));
        // One frame of play has to pass before the checks below: it is also the frame in which the
        // spawn's talk begins.
        Step();
        context = Game::Core::Player::GameContext::Instance();
        ASSERT_NE(context, nullptr);
        ASSERT_TRUE(GameContextAPI::GetGameBootstrapper(*context)->GameCycle().IsPlaying());
        probe = Engine::GameObject::Create("Probe");
        // The probe starts at x = -6, away from the containers, so tests begin with the search
        // button hidden.
        Walk(-6.0f);
    }

    // Pending file operations finish first, while the file system still points at the temporary
    // folder. The engine is torn down next, and just after that are the main database and the file
    // system's path taken away. The folder itself is a member and outlives this call.
    void TearDown() override {
        Engine::FileSystem::WaitForPendingOperations();
        EngineTest::TearDown();
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::FileSystem::Reset();
    }

    // The probe stands at x on the walking line for one frame.
    void Walk(float x) {
        // The probe is handed over again on each walk, so the zones measure from it whatever
        // transform they followed before. A failed ASSERT leaves only Walk, not the test that
        // called it.
        const auto zones = InteractiveController::Instance();
        ASSERT_NE(zones, nullptr);
        zones->Construct(probe->Transform());
        probe->Transform()->SetPosition({x, 1.0f, 0.0f});
        Step();
    }

    // Depth-first search that tests the root itself before its children and returns the first
    // match, so of two objects with one name the earlier branch wins. A null root gives null,
    // which lets calls be nested without a check between them.
    static std::shared_ptr<Engine::GameObject> Descendant(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
        if (!root) return nullptr;
        if (root->Name() == name) return root;
        for (const auto& child : root->Transform()->Children())
            if (auto found = Descendant(child, name)) return found;
        return nullptr;
    }

    // The object at that path of names ("Loot/CarTrunk") in the level.
    static std::shared_ptr<Engine::GameObject> Find(const std::string& root, const std::string& name) {
        // Only the first scene root of that name is searched, and the wanted object may lie at any
        // depth below it: Find("InventoryScreen", "Loot") need not name the parents in between.
        // Null means that either the root or the object was not found.
        for (const auto& object : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (object->Name() == root) return Descendant(object, name);
        return nullptr;
    }

    // Asks for the whole chain of parents, so an object that is active itself under a switched-off
    // parent does not count as shown.
    static bool Shown(const std::shared_ptr<Engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }

    // False covers a missing object, an object without a Button and a button that refuses the
    // click, so ASSERT_TRUE(Click(...)) checks all three at once.
    static bool Click(const std::shared_ptr<Engine::GameObject>& object) {
        const auto button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
        return button && button->Click();
    }

    // An empty string means that no tip is visible, whether the controller, its window or the
    // window's show state is what is lacking. The id is read only while the window shows, so the
    // id of a hidden tip is not reported.
    static std::string ShownTip() {
        const auto tips = Game::Meta::TutorialTipsController::Instance();
        const auto window = tips ? tips->ActiveTipUIView() : nullptr;
        return window && window->IsShow() ? tips->CurrentTipId() : "";
    }

    // "Wood 6, Cloth 2": the entries of an inventory with their unit counts.
    static std::string Contents(const Game::Meta::Inventory& inventory) {
        // The entries keep the inventory's own order, so comparing this text checks the order of
        // the items as well as their counts.
        std::string text;
        for (const auto& item : inventory.Items()) {
            if (!text.empty()) text += ", ";
            text += item->Id() + " " + std::to_string(inventory.GetItemCount(item));
        }
        return text;
    }

    // Needs the context that SetUp stores, and asks it again on each call instead of keeping the
    // inventory.
    std::shared_ptr<Game::Meta::Inventory> Bag() const { return GameContextAPI::GetInventory(*context); }

    TestSupport::TempFolder data;
    // Built with the fixture, before SetUp runs, and shared by the main database setting and the
    // build list.
    std::shared_ptr<Engine::AssetDatabase> database =
        std::make_shared<Engine::AssetDatabase>(std::make_shared<Engine::FolderAssetSource>(ASSETS.string()));
    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<Engine::GameObject> probe;
};

} // namespace

// Follows two containers from the search button to the save record. The button and the loot panel
// are looked up once and reused, since both containers are shown through the same objects.
TEST_F(EvacuationContentTest, TheContainersByTheStreetOpenFromTheSearchButtonAndTheirLootFillsTheBag) {
    const auto search = Find("BattleHud", "SearchButton");
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(Shown(search)) << "no container near the spawn";
    EXPECT_EQ(Bag()->Count(), 0);

    // x = 4 is within reach of the car's boot, which brings up both the loot tip and the search
    // button.
    Walk(4.0f);
    EXPECT_EQ(ShownTip(), "Tutorial.Evacuation.Loot");
    ASSERT_TRUE(Shown(search));
    ASSERT_TRUE(Click(search));
    const auto loot = Find("InventoryScreen", "Loot");
    ASSERT_TRUE(Shown(loot));
    EXPECT_EQ(Descendant(loot, "Title")->GetComponent<Engine::UI::Text>()->GetText(), "Car boot");
    EXPECT_EQ(Contents(*Find("Loot", "CarTrunk")->GetComponent<Game::Meta::SceneInventory>()->Inventory()), "Wood 6, Cloth 2, Bandage 1");
    EXPECT_TRUE(Shown(Find("InventoryScreen", "Bag")));
    EXPECT_EQ(ShownTip(), "") << "opening a container finishes its tip";
    EXPECT_TRUE(Find("TipPlaces", "LootTip")->GetComponent<Game::Meta::StartTutorialTip>()->IsShowed());

    // Taking everything empties the container, which closes the screen.
    ASSERT_TRUE(Click(Descendant(loot, "TakeAll")));
    // The boot lists Wood, Cloth, Bandage; taking from the end puts Bandage into the bag first and
    // Wood last.
    EXPECT_EQ(Contents(*Bag()), "Bandage 1, Cloth 2, Wood 6") << "taken from the last entry up";
    EXPECT_EQ(Find("Loot", "CarTrunk")->GetComponent<Game::Meta::SceneInventory>()->Inventory()->Count(), 0);
    // The view is asked whether it still shows only after these further steps, not straight after
    // the click.
    Steps(50);
    EXPECT_FALSE(Find("InventoryScreen", "Bag")->GetComponent<Game::Meta::InventoryView>()->IsShow());

    Walk(20.0f);
    EXPECT_FALSE(Shown(search)) << "the button goes with the hero";
    Walk(33.0f);
    ASSERT_TRUE(Click(search));
    EXPECT_EQ(Descendant(loot, "Title")->GetComponent<Engine::UI::Text>()->GetText(), "Supply crate");
    // The crate adds 4 wood to the 6 already carried, which raises the existing entry to 10 in its
    // old place; the new kinds, Exp_Small and Metal, go to the end of the bag.
    ASSERT_TRUE(Click(Descendant(loot, "TakeAll")));
    // The street's wood is what the camp's first building asks for.
    EXPECT_EQ(Contents(*Bag()), "Bandage 1, Cloth 2, Wood 10, Exp_Small 1, Metal 3");
    // What the next save writes of the bag.
    TestSupport::MemoryRepository save;
    // The loader finds the bag by itself and writes to a repository in memory, so no save file is
    // involved. The record is compared as text, which makes field order and spacing part of the
    // check.
    Game::Meta::PlayerInventorySaveLoader{}.SaveGame(save);
    EXPECT_EQ(
        save.records.at("PlayerInventoryData"),
        R"({"InventorySize":-1,"Inventory":[{"ItemId":"Bandage","ItemRarity":0,"Count":1},{"ItemId":"Cloth","ItemRarity":0,"Count":2},)"
        R"({"ItemId":"Wood","ItemRarity":0,"Count":10},{"ItemId":"Exp_Small","ItemRarity":1,"Count":1},{"ItemId":"Metal","ItemRarity":0,"Count":3}]})");
    // Without the app around the level, no roster is loaded and nothing is saved; nothing else fails.
    for (const auto& error : log->Messages(Engine::LogLevel::Error))
        EXPECT_TRUE(error.rfind("The roster has no record", 0) == 0 || error.rfind("AppSaver: there is no app context", 0) == 0) << error;
    // Every item the screens described has all its texts.
    for (const auto& warning : log->Messages(Engine::LogLevel::Warning)) EXPECT_NE(warning.rfind("Localization:", 0), 0u) << warning;
}

// Checks both the talk that starts at the spawn and those started by walking, using the manager's
// start and end events as the record of what happened.
TEST_F(EvacuationContentTest, TheRadioTalksOverPlayWhenTheHeroComesByAndEachTalkStartsOnce) {
    const auto manager = DialogManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The listeners are added after SetUp has already started the spawn's talk. That is why
    // Dialog.Evacuation.Start turns up in ended but not in started further down.
    std::vector<std::string> started, ended;
    manager->OnDialogStart.Subscribe(Engine::Action<std::string>([&](std::string key) { started.push_back(key); }));
    manager->OnDialogEnd.Subscribe(Engine::Action<std::string>([&](std::string key) { ended.push_back(key); }));

    // The spawn's talk began with the first frame of play.
    EXPECT_EQ(manager->DialogLocalizationKey(), "Dialog.Evacuation.Start");
    ASSERT_TRUE(manager->IsDialogOpen());
    const auto panel = Find("Dialogs", "AutoDialogView");
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(Shown(Find("Dialogs", "DialogView")));
    EXPECT_EQ(Descendant(panel, "Name")->GetComponent<Engine::UI::Text>()->GetText(), "Lisa");
    EXPECT_TRUE(Shown(Descendant(panel, "Transmitter"))) << "she speaks over the radio";
    EXPECT_FALSE(Find("Talks", "StartTalk")->ActiveSelf()) << "a talk that does not repeat switches its trigger off";
    EXPECT_EQ(Descendant(panel, "Phrase")->GetComponent<Engine::UI::Text>()->GetText(),
              "Roman, it is Lisa. The last convoy leaves from the end of the street.");

    // It runs by itself, phrase after phrase, and ends.
    for (int frame = 0; frame < 2000 && manager->IsDialogOpen(); ++frame) Step();
    // The loop above gives up after 2000 frames, so a talk that never closes fails here with an
    // empty list instead of hanging the test.
    EXPECT_EQ(ended, std::vector<std::string>{"Dialog.Evacuation.Start"});
    EXPECT_TRUE(manager->IsDialogShowed("Dialog.Evacuation.Start"));

    // The probe reaches the bus, moves on and comes back to the same place; a trigger that fired
    // again would add a second Bus entry to started.
    Walk(16.0f);
    Walk(20.0f);
    Walk(16.0f);
    EXPECT_EQ(started, std::vector<std::string>{"Dialog.Evacuation.Bus"}) << "the bus talk starts on the first visit only";
    Walk(47.0f);
    EXPECT_EQ(started, (std::vector<std::string>{"Dialog.Evacuation.Bus", "Dialog.Evacuation.Convoy"}));
}

// Reads two notes through the level's read button, then opens the journal to see them sorted by
// category. Both notes use the same button and the same screen object.
TEST_F(EvacuationContentTest, TheEvacuationOrderUnlocksFromTheReadButtonAndItsScreenPausesUntilClosed) {
    const auto notes = GameContextAPI::GetNoteController(*context);
    ASSERT_NE(notes, nullptr);
    const auto read = Find("BattleHud", "ReadButton");
    std::vector<std::string> readNotes;
    notes->OnNoteReaded.Subscribe(Engine::Action<std::string>([&](std::string id) { readNotes.push_back(id); }));
    const auto bootstrapper = GameContextAPI::GetGameBootstrapper(*context);

    Walk(9.0f);
    EXPECT_EQ(ShownTip(), "Tutorial.Evacuation.Note");
    ASSERT_TRUE(Shown(read));
    // Standing next to the note only offers the button; the click is what unlocks it.
    EXPECT_FALSE(notes->NoteService()->IsNoteUnlocked("Evacuation_Order"));
    ASSERT_TRUE(Click(read));
    EXPECT_TRUE(notes->NoteService()->IsNoteUnlocked("Evacuation_Order"));
    const auto screen = Find("NoteScreen", "NoteView");
    EXPECT_TRUE(screen->GetComponent<Game::Meta::NoteView>()->IsShow());
    EXPECT_EQ(Descendant(screen, "Name")->GetComponent<Engine::UI::Text>()->GetText(), "Evacuation order");
    EXPECT_EQ(Descendant(screen, "Category")->GetComponent<Engine::UI::Text>()->GetText(), "Orders");
    EXPECT_TRUE(bootstrapper->GameCycle().IsPaused());
    EXPECT_EQ(ShownTip(), "");

    // Closing the screen resumes play, and by then exactly one read event has arrived for the
    // note.
    ASSERT_TRUE(Click(Descendant(screen, "Close")));
    EXPECT_EQ(readNotes, std::vector<std::string>{"Evacuation_Order"});
    EXPECT_TRUE(bootstrapper->GameCycle().IsPlaying());

    // The diary page further on is in the other category.
    Walk(37.0f);
    ASSERT_TRUE(Click(read));
    EXPECT_EQ(Descendant(screen, "Category")->GetComponent<Engine::UI::Text>()->GetText(), "Diaries");
    ASSERT_TRUE(Click(Descendant(screen, "Close")));
    // The journal checks below depend on both notes being unlocked, in this order: the order
    // first, the diary page second.
    EXPECT_EQ(notes->NoteService()->UnlockedNotes().size(), 2u);

    // The journal's notes tab lists both under their categories, in the list's order, and opening
    // it reads the first one there.
    ASSERT_TRUE(Click(Find("BattleHud", "QuestButton")));
    const auto journal = Find("BattleHud", "QuestJournal");
    ASSERT_TRUE(Descendant(journal, "Note")->GetComponent<Engine::UI::Toggle>()->Click());
    const auto tab = journal->GetComponent<Game::Meta::GlobalQuestViewPresenter>()->CategoryNoteViewPresenter();
    std::vector<std::string> categories;
    for (const auto& category : tab->CategoryViews()) categories.push_back(category->Category());
    EXPECT_EQ(categories, (std::vector<std::string>{"Orders", "Diaries"}));
    EXPECT_EQ(Descendant(journal, "NoteInfo")->GetComponent<Game::Meta::NoteCardInfoView>()->NameText.lock()->GetText(),
              "Evacuation order");
    // The diary page was opened and closed on the note screen too, yet it is still new. Being
    // shown there does not clear the flag, while being shown in the journal's info panel does for
    // the first note.
    EXPECT_FALSE(notes->NoteService()->UnlockedNotes()[0]->IsNew);
    EXPECT_TRUE(notes->NoteService()->UnlockedNotes()[1]->IsNew);
}

// Every dialog text of the table parses in every language with the level's characters, so no
// player sees the error phrase.
TEST_F(EvacuationContentTest, EveryDialogTextParsesInEveryLanguage) {
    // The parser needs the characters' config besides the text, so it is loaded once and passed
    // for each key.
    const auto characters = database->Load<Game::Meta::AllCharactersDialogsDataConfig>("Configs/Dialogs/AllCharactersDialogsData.json");
    ASSERT_NE(characters, nullptr);
    auto& table = Engine::Localization::Instance();
    ASSERT_EQ(table.Languages().size(), 2u);
    const std::vector<std::string> keys = {"Dialog.Evacuation.Start", "Dialog.Evacuation.Bus",       "Dialog.Evacuation.Convoy",
                                           "Dialog.Camp.LisaIntro",   "Dialog.Camp.LisaAfterBuild",  "Dialog.Camp.LisaHealed",
                                           "Dialog.Camp.LisaMission", "Dialog.Camp.LisaHeroUpgraded"};
    // The parser is given only a key, so the language is switched on the shared table before each
    // round. The last language stays set afterwards; SetUp picks English again for the next test.
    for (const auto& language : table.Languages()) {
        ASSERT_TRUE(table.SetCurrentLanguage(language));
        for (const auto& key : keys) {
            SCOPED_TRACE(language + " " + key);
            Game::Meta::DialogData dialog;
            EXPECT_EQ(DialogManager::TryParseDialog(key, *characters, dialog), DialogManager::FINE);
            EXPECT_GE(dialog.Phrases.size(), 1u);
            // rfind with position 0 tests for a prefix. Dialog.Camp.LisaIntro must therefore parse
            // as "Dialog", the kind played in a panel with buttons, and Dialog.Evacuation.Bus as
            // "AutoDialog", which runs by itself.
            EXPECT_EQ(dialog.DialogType, key.rfind("Dialog.Camp.", 0) == 0 ? "Dialog" : "AutoDialog");
        }
    }
}
