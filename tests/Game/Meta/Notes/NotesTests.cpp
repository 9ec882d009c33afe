/*
 * Follows a note from being picked up to being saved and loaded. The controller unlocks a note in
 * the service and opens the reading screen, closing the screen raises OnNoteReaded, and the save
 * loader turns the service's unlocked notes into a JSON record and back. Being read on this screen
 * and being new are separate: closing reports the id, while the new flag falls through
 * SetNoteAsReaded on the service. The loader works on the service that the controller holds at
 * that moment, which lets the last test swap in empty ones.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Localization/Localization.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Game/Meta/Notes/NotesSaveLoader.h"
#include "Game/Meta/Quests/QuestSceneFixture.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Modules/SaveSystem/IGameRepository.h"
#include "Modules/SaveSystem/Time/TimeService.h"
#include "Support/MemoryRepository.h"

namespace {

using namespace Game::Meta;
using Corvel::Contexts::GameContextAPI;
using Engine::LogLevel;

using TestSupport::MemoryRepository;

// Makes a new object on each call, so two notes with the same id can be told apart by pointer.
std::shared_ptr<NoteConfig> Note(const std::string& id) {
    auto note = std::make_shared<NoteConfig>();
    note->Id = id;
    note->Name_LocalizationKey = "Note." + id;
    note->Description_LocalizationKey = "Note." + id + ".Text";
    note->Category_LocalizationKey = "Category.Diary";
    note->Icon = std::make_shared<Engine::Sprite>(id + ".icon");
    return note;
}

// A gameplay scene with the note controller (key 60, a system), its reading screen and a HUD.
class NotesTest : public QuestTesting::QuestSceneTest {
protected:
    void SetUp() override {
        QuestSceneTest::SetUp();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "Note.diary": {"English": "Day one"}, "Note.diary.Text": {"English": "It rained."},
            "Category.Diary": {"English": "Diaries"}}})",
                                                               "test"));
        auto category = std::make_shared<NoteCategoryConfig>();
        category->Notes = {Note("diary"), Note("letter")};
        auto second = std::make_shared<NoteCategoryConfig>();
        // "letter" is configured a second time on purpose, to bring out the duplicate warning and
        // show which of the two is kept.
        second->Notes = {Note("letter"), Note("map")};
        list = std::make_shared<NoteConfigList>();
        list->Configs = {category, second};
        service = std::make_shared<NoteService>();
        service->SetNoteConfigList(list);

        BuildScene({});
        auto viewObject = Engine::GameObject::Create("NoteView");
        view = viewObject->AddComponent<NoteView>();
        view->SetNoteCanvasGroup(viewObject->AddComponent<Engine::UI::CanvasGroup>());
        view->SetScaleObject(viewObject->AddComponent<Engine::RectTransform>());
        text = Engine::GameObject::Create("Text")->AddComponent<Engine::UI::Text>();
        nameText = Engine::GameObject::Create("Name")->AddComponent<Engine::UI::Text>();
        categoryText = Engine::GameObject::Create("Category")->AddComponent<Engine::UI::Text>();
        icon = Engine::GameObject::Create("Icon")->AddComponent<Engine::UI::Image>();
        close = Engine::GameObject::Create("Close")->AddComponent<Modules::BaseUI::SimpleButton>();
        view->SetWidgets(icon, text, categoryText, nameText, close);
        hud = Engine::GameObject::Create("Hud")->AddComponent<Game::Gameplay::HudView>();
        pauseButton = Engine::GameObject::Create("PauseButton")->AddComponent<Modules::BaseUI::BaseUIView>();
        Game::Gameplay::HudView::Parts hudParts;
        // The pause button is the one HUD part supplied, and the tests read the state of the HUD
        // from it.
        hudParts.pauseButton = pauseButton;
        hud->SetParts(hudParts);
        GameContextAPI::AddHudView(*context, hud);
        notes = std::make_shared<NoteController>();
        notes->SetNoteService(service);
        notes->SetNoteView(view);
        GameContextAPI::AddNoteController(*context, notes);
        // The controller is in the context both under its own key and as a system. It must be
        // added before StartScene, whose start is expected to leave the note view hidden.
        context->AddSystem(notes);
        StartScene();
        // Appends the id at each report, so a note closed twice appears twice in the list.
        notes->OnNoteReaded.Subscribe([this](std::string id) { read.push_back(id); });
    }
    void TearDown() override {
        // Drops the loaded texts from the shared localization so that they do not reach other
        // tests.
        Engine::Localization::Instance().Reset();
        QuestSceneTest::TearDown();
    }

    // Maps "diary" to [0][0], "letter" to [0][1] and "map" to [1][1]. An id other than these three
    // also ends at [0][1], so pass just the known ones.
    std::shared_ptr<NoteConfig> Config(const std::string& id) { return list->Configs[id == "map" ? 1 : 0]->Notes[id == "diary" ? 0 : 1]; }

    std::shared_ptr<NoteConfigList> list;
    std::shared_ptr<NoteService> service;
    std::shared_ptr<NoteView> view;
    std::shared_ptr<Engine::UI::Text> text, nameText, categoryText;
    std::shared_ptr<Engine::UI::Image> icon;
    std::shared_ptr<Modules::BaseUI::SimpleButton> close;
    std::shared_ptr<Game::Gameplay::HudView> hud;
    std::shared_ptr<Modules::BaseUI::BaseUIView> pauseButton; // a HUD element that hides and shows
    std::shared_ptr<NoteController> notes;
    std::vector<std::string> read;
};

TEST_F(NotesTest, TheCacheKeepsTheFirstOfRepeatedIdsAndUnlockingIsOnceAndOnlyForConfiguredIds) {
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Duplicate note id detected: letter"));
    service->UnlockNote("letter");
    service->UnlockNote("letter");
    service->UnlockNote("ghost");
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Note with id: letter is already unlocked."));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Can't find note config with id: ghost"));
    // Three calls leave one entry: the repeat is logged as information, and the unknown id as an
    // error.
    ASSERT_EQ(service->UnlockedNotes().size(), 1u);
    // Compares pointers: the entry must refer to the letter of the first category, not to its
    // namesake in the second.
    EXPECT_EQ(service->UnlockedNotes()[0]->Config, list->Configs[0]->Notes[1]);
    EXPECT_TRUE(service->UnlockedNotes()[0]->IsNew);
    EXPECT_TRUE(service->IsNoteUnlocked("letter"));
    EXPECT_FALSE(service->IsNoteUnlocked("map"));

    // The two failures differ: "map" is configured but still locked, while "ghost" is not
    // configured at all. Each has its own message.
    service->SetNoteAsReaded("map");
    service->SetNoteAsReaded("ghost");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Cant't find NoteConfig in _unlockedNotes by id: map"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Cant't find NoteConfig by id: ghost"));
    service->SetNoteAsReaded("letter");
    EXPECT_FALSE(service->GetUnlockedNotes().at("letter")->IsNew);
}

TEST_F(NotesTest, PickingANoteUpShowsItUntilClosedAndClosingReportsItRead) {
    EXPECT_FALSE(view->GameObject()->ActiveSelf());  // hidden at init
    // The controller takes the configuration object, where the service takes an id, and does two
    // things in one call: it unlocks the note and shows it.
    notes->UnlockNote(Config("diary"));
    EXPECT_TRUE(service->IsNoteUnlocked("diary"));
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(text->GetText(), "It rained.");
    EXPECT_EQ(nameText->GetText(), "Day one");
    EXPECT_EQ(categoryText->GetText(), "Diaries");
    EXPECT_EQ(icon->Sprite()->Name(), "diary.icon");
    EXPECT_FALSE(pauseButton->IsShow());
    // Opening the note reports nothing yet; the report belongs to closing.
    EXPECT_TRUE(read.empty());

    close->Click();
    EXPECT_EQ(read, (std::vector<std::string>{"diary"}));
    EXPECT_TRUE(pauseButton->IsShow());

    // Shown again (already unlocked): logged, shown, and read once more on close.
    notes->UnlockNote(Config("diary"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Note with id: diary is already unlocked."));
    EXPECT_TRUE(view->IsShow());
    // Hiding by code must report the note just as the close button does.
    notes->HideNote();
    EXPECT_EQ(read, (std::vector<std::string>{"diary", "diary"}));
    EXPECT_TRUE(service->UnlockedNotes()[0]->IsNew);  // only the journal clears it
}

TEST_F(NotesTest, TheRecordKeepsUnlockOrderNewFlagsAndUnlockTimesAndSkipsUnconfiguredIds) {
    using namespace std::chrono;
    // The clock is shared static state, and a fixed time makes the stamp predictable: 4 March,
    // 22:05:09 is saved as "03/04/2026 22:05:09", month first and padded with zeros.
    Modules::SaveSystem::TimeService::SetClock([] { return sys_days{2026y / March / 4} + hours{22} + minutes{5} + seconds{9}; });
    service->UnlockNote("map");
    Modules::SaveSystem::TimeService::SetClock([] { return sys_days{2026y / December / 31} + hours{1}; });
    service->UnlockNote("diary");
    // Removes the fixed clock again, since it would otherwise outlive this test.
    Modules::SaveSystem::TimeService::SetClock({});
    EXPECT_EQ(service->UnlockedNotes()[0]->OpenedTime, sys_days{2026y / March / 4} + hours{22} + minutes{5} + seconds{9});
    // Reading one of the two notes puts both values of IsNew into the record.
    service->SetNoteAsReaded("map");
    MemoryRepository repository;
    NotesSaveLoader loader;
    loader.SaveGame(repository);
    // Parsed values are compared, so spacing and the order of keys do not matter, but the order of
    // the array does: map was unlocked first and must come first.
    EXPECT_EQ(nlohmann::json::parse(repository.records.at("NotesSaveData")),
              nlohmann::json::parse(R"({"NotesList":[{"Id":"map","IsNew":false,"UnlockTime":"03/04/2026 22:05:09"},
                                                     {"Id":"diary","IsNew":true,"UnlockTime":"12/31/2026 01:00:00"}]})"));

    // Read back; a text that is no time leaves the unstamped minimum.
    auto reread = std::make_shared<NoteService>();
    reread->SetNoteConfigList(list);
    // The scene has already started with the first service, so a later one is initialised by hand.
    reread->OnInit();
    // LoadGame is given no service; passing this one to the controller is what makes the loaded
    // notes arrive in it.
    notes->SetNoteService(reread);
    loader.LoadGame(repository);
    ASSERT_EQ(reread->UnlockedNotes().size(), 2u);
    EXPECT_EQ(reread->UnlockedNotes()[1]->OpenedTime, sys_days{2026y / December / 31} + hours{1});

    // A further empty service keeps the notes of the previous load out of the counts below.
    auto fresh = std::make_shared<NoteService>();
    fresh->SetNoteConfigList(list);
    fresh->OnInit();
    notes->SetNoteService(fresh);
    // Each entry has its own flaw: a time that cannot be parsed, an id without a configuration,
    // and no time at all. Just the middle one is dropped, and the diary behind it must still be
    // loaded.
    repository.records["NotesSaveData"] =
        R"({"NotesList":[{"Id":"map","IsNew":false,"UnlockTime":"x"},{"Id":"gone","IsNew":true},{"Id":"diary","IsNew":true}]})";
    loader.LoadGame(repository);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Cant't find NoteConfig by id: gone"));
    ASSERT_EQ(fresh->UnlockedNotes().size(), 2u);
    EXPECT_EQ(fresh->UnlockedNotes()[0]->Id(), "map");
    EXPECT_FALSE(fresh->UnlockedNotes()[0]->IsNew);
    EXPECT_EQ(fresh->UnlockedNotes()[1]->Id(), "diary");
    EXPECT_TRUE(fresh->UnlockedNotes()[1]->IsNew);
    EXPECT_EQ(fresh->UnlockedNotes()[0]->OpenedTime, NoteData::MinDateTime());
}

} // namespace
