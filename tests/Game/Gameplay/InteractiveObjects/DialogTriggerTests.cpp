/*
 * Follows dialogs, notes and quests from the scene objects that start or watch them. The dialog
 * tests compare two records: the journal, filled by listeners on the objects, and the list of
 * dialogs that started and ended. Time passes only through steps, and 24 steps fall short of a
 * delay of 0.5 while 26 exceed it, so a step is about 0.02. The quest tests use a fixture of their
 * own, in which the test decides when the game cycle starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ByDialogActivator.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ByQuestActivator.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ReadNoteObject.h"
#include "Game/Gameplay/InteractiveObjects/Activators/StartDialog.h"
#include "Game/Gameplay/InteractiveObjects/Activators/StartDialogTrigger.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Game/Meta/Quests/QuestSceneFixture.h"
#include "LevelObjectFixture.h"

namespace {

using namespace LevelObjectTesting;
using Corvel::Contexts::GameContextAPI;
using Strings = std::vector<std::string>;

class DialogTriggerTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // These are the dialog keys the tests below start. The phrases are the ones a repeating
        // starter moves on to after "Talk".
        manager = MakeDialogs({"Talk", "Phrase.1", "Phrase.2", "Other"});
    }

    // To be called once per object: a second call would add a second set of listeners and double
    // the entries.
    void Watch(StartDialogInteractive& part) {
        part.OnDialogStart_Event.AddListener([this] { journal.push_back("started"); });
        part.OnDialogEnd_Event.AddListener([this] { journal.push_back("ended"); });
        part.OnDialogEndDelayed_Event.AddListener([this] { journal.push_back("delayed"); });
    }

    std::shared_ptr<Game::Meta::DialogManager> manager;
};

TEST_F(DialogTriggerTest, TheDialogActivatorRaisesEachEventOnceForItsDialog) {
    auto activator = Engine::GameObject::Create("Activator")->AddComponent<ByDialogActivator>();
    activator->SetDialogId("Talk");
    activator->OnDialogStartEvent().AddListener([this] { journal.push_back("start"); });
    activator->OnDialogEndEvent().AddListener([this] { journal.push_back("end"); });
    Step();
    // A different dialog runs first and leaves no trace in the journal, so the activator filters
    // by its id.
    manager->StartDialog("Other");
    manager->CloseDialog();
    manager->StartDialog("Talk");
    manager->CloseDialog();
    // The second run of the right dialog is also ignored, as both events have already been raised.
    manager->StartDialog("Talk");
    manager->CloseDialog();
    EXPECT_EQ(journal, (Strings{"start", "end"}));
}

TEST_F(DialogTriggerTest, AOneShotStartDialogStartsOnceAndItsDelayedEndOutlivesItsObject) {
    auto object = Engine::GameObject::Create("Starter");
    auto starter = object->AddComponent<StartDialog>();
    starter->Interactive()->Dialog_LocalizationKey = "Talk";
    starter->Interactive()->SetEndEventDelay(0.5f);
    Watch(*starter->Interactive());
    Step();
    starter->ActivateDialog();
    // The second activation starts nothing, so the list holds one start.
    starter->ActivateDialog();
    EXPECT_EQ(dialogs, (Strings{"start Talk"}));
    // The object is off before the dialog ends, yet both the end and the delayed end must still
    // arrive.
    object->SetActive(false);
    manager->CloseDialog();
    EXPECT_EQ(journal, (Strings{"started", "ended"}));
    // 24 steps come to about 0.48, just under the delay of 0.5; the next two reach about 0.52.
    Steps(24);
    EXPECT_EQ(journal.size(), 2u);
    Steps(2);
    EXPECT_EQ(journal, (Strings{"started", "ended", "delayed"}));
    starter->ActivateDialog();
    EXPECT_EQ(dialogs, (Strings{"start Talk", "end Talk"}));
}

TEST_F(DialogTriggerTest, ARepeatingStartDialogRotatesPhrasesAfterEachWaitAndEndsMatchTheStartedKey) {
    auto starter = Engine::GameObject::Create("Starter")->AddComponent<StartDialog>();
    starter->Interactive()->Dialog_LocalizationKey = "Talk";
    // The last value is the wait during which a new activation is blocked; 51 steps of about 0.02
    // just exceed it.
    starter->SetRepeat(true, {"Phrase.1", "Phrase.2"}, 1.0f);
    Watch(*starter->Interactive());
    Step();
    starter->ActivateDialog();
    starter->ActivateDialog();  // blocked for the wait
    // The key already names the next phrase while "Talk" is still open. The end therefore has to
    // be matched with the key that was started, not with the current one.
    EXPECT_EQ(starter->Interactive()->Dialog_LocalizationKey, "Phrase.1");
    manager->CloseDialog();  // the end of the key that started matches, once
    EXPECT_EQ(journal, (Strings{"started", "ended"}));
    Steps(51);
    EXPECT_TRUE(starter->CanActivate());
    // The three rounds play Phrase.1, Phrase.2 and Phrase.1 again: the phrases wrap around, and
    // the opening "Talk" does not come back.
    for (int i = 0; i < 3; ++i) {
        starter->ActivateDialog();
        manager->CloseDialog();
        Steps(51);
    }
    EXPECT_EQ(dialogs, (Strings{"start Talk", "end Talk", "start Phrase.1", "end Phrase.1", "start Phrase.2", "end Phrase.2",
                                "start Phrase.1", "end Phrase.1"}));
    // Four dialogs with "started" and "ended" make 8 entries. No "delayed" is among them, as no
    // end delay was set here.
    EXPECT_EQ(journal.size(), 8u);  // one end per dialog: the subscriptions do not pile up
}

TEST_F(DialogTriggerTest, AOneShotTriggerStartsOnEntryAndSwitchesItselfOff) {
    auto trigger = Engine::GameObject::Create("Trigger")->AddComponent<StartDialogTrigger>();
    trigger->Interactive()->Dialog_LocalizationKey = "Talk";
    Step();
    MovePlayer({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(dialogs, (Strings{"start Talk"}));
    EXPECT_FALSE(trigger->GameObject()->ActiveSelf());
    manager->CloseDialog();
    // Leaving and coming back starts nothing more, because the trigger's object was switched off
    // by the first entry.
    MovePlayer({5.0f, 0.0f, 0.0f});
    MovePlayer({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(dialogs, (Strings{"start Talk", "end Talk"}));
}

TEST_F(DialogTriggerTest, ARepeatingTriggerTalksAgainAfterEachWaitWhileThePlayerStays) {
    auto trigger = Engine::GameObject::Create("Trigger")->AddComponent<StartDialogTrigger>();
    trigger->Interactive()->Dialog_LocalizationKey = "Talk";
    trigger->SetRepeat(true, {"Phrase.1", "Phrase.2"}, 1.0f);
    Step();
    MovePlayer({0.0f, 0.0f, 0.0f});
    manager->CloseDialog();
    EXPECT_FALSE(trigger->CanActivate());
    // The player has not moved, so it is the end of the wait that starts Phrase.1, and the next
    // wait starts Phrase.2.
    Steps(51);
    manager->CloseDialog();
    Steps(51);
    EXPECT_EQ(dialogs, (Strings{"start Talk", "end Talk", "start Phrase.1", "end Phrase.1", "start Phrase.2"}));
    manager->CloseDialog();
    MovePlayer({5.0f, 0.0f, 0.0f});  // left: the wait ends without a new dialog
    Steps(60);
    // Three dialogs with a start and an end each make 6 entries, so the last wait started nothing.
    EXPECT_EQ(dialogs.size(), 6u);
    EXPECT_TRUE(trigger->CanActivate());
    MovePlayer({0.0f, 0.0f, 0.0f});
    // The rotation went on from where it stopped: after Phrase.2 comes Phrase.1, even though the
    // player had left.
    EXPECT_EQ(dialogs.back(), "start Phrase.1");
}

TEST_F(LevelTest, ANoteIsUnlockedAndReadOnceItsCloseIsSeenAndAReadNoteIsOnlyShown) {
    auto notes = std::make_shared<Game::Meta::NoteController>();
    notes->SetNoteService(std::make_shared<Game::Meta::NoteService>());
    GameContextAPI::AddNoteController(*context, notes);
    auto config = std::make_shared<Game::Meta::NoteConfig>();
    config->Id = "diary";
    auto note = Engine::GameObject::Create("Note")->AddComponent<ReadNoteObject>();
    note->SetConfig(config);
    note->OnNoteReadedEvent().AddListener([this] { journal.push_back("read"); });
    auto readNote = Engine::GameObject::Create("Read note")->AddComponent<ReadNoteObject>();
    readNote->SetConfig(config);
    // Marks the second object as read beforehand. It shares the config and controller with the
    // first, so only this flag sets them apart.
    readNote->SetIsReaded(true);
    readNote->OnNoteReadedEvent().AddListener([this] { journal.push_back("read again"); });

    note->ReadNote();
    // Reading and hiding are both done twice, and still a single "read" is expected.
    note->ReadNote();
    EXPECT_EQ(notes->NoteId(), "diary");
    notes->HideNote();
    notes->HideNote();
    EXPECT_EQ(journal, (Strings{"read"}));
    readNote->ReadNote();
    notes->HideNote();
    EXPECT_EQ(journal, (Strings{"read"}));
}

// --- the quest activator, in a scene with the quest services

class QuestActivatorTest : public QuestTesting::QuestSceneTest {
protected:
    void SetUp() override {
        QuestSceneTest::SetUp();
        // The order of the locations drives the tests: completing "first" starts "second", and
        // completing "second" starts "third" in the next group.
        BuildScene({QuestTesting::Global("G", {QuestTesting::Sub("S", {QuestTesting::Location("first"), QuestTesting::Location("second")}),
                                               QuestTesting::Sub("T", {QuestTesting::Location("third")})})});
        auto object = Engine::GameObject::Create("Bootstrapper");
        object->SetActive(false);  // its cycle is started by the test
        bootstrapper = object->AddComponent<Game::Core::GameBootstrapper>();
        GameContextAPI::AddGameBootstrapper(*context, bootstrapper);
        StartScene();
    }

    // The id is captured by value because the listeners are called after this method has returned.
    // It also prefixes the entries, so several activators can share one journal.
    std::shared_ptr<ByQuestActivator> MakeActivator(const std::string& id) {
        auto activator = Engine::GameObject::Create("Activator " + id)->AddComponent<ByQuestActivator>();
        activator->SetTask(QuestTesting::Location(id));
        activator->OnTaskIsCurrent().AddListener([this, id] { journal.push_back(id + " current"); });
        activator->OnTaskIsComplete().AddListener([this, id] { journal.push_back(id + " complete"); });
        activator->OnTaskIsDontStart().AddListener([this, id] { journal.push_back(id + " not started"); });
        return activator;
    }

    std::shared_ptr<Game::Core::GameBootstrapper> bootstrapper;
    // Declared here because this fixture derives from the quest scene and not from LevelTest.
    std::vector<std::string> journal;
};

TEST_F(QuestActivatorTest, ItChecksWhenTheCycleStartsAndOnEveryQuestStartUntilItSeesItsQuestDone) {
    MakeActivator("second");
    Step();
    // The step alone triggers no check, as the game cycle has not started yet.
    EXPECT_TRUE(journal.empty());
    bootstrapper->GameCycle().Start();
    EXPECT_EQ(journal, (Strings{"second not started"}));
    StartGame();
    Manager().StartGlobalQuest("G");  // "first" starts
    LocationQuestOf("first")->Complete();
    LocationQuestOf("second")->Complete();  // the next start ("third") sees it done
    // The entries come from the cycle start, the start of "first", the start of "second" and the
    // start of "third". Completing a quest is noticed only through the start of the next one.
    EXPECT_EQ(journal, (Strings{"second not started", "second not started", "second current", "second complete"}));
    Manager().StartFromLocationQuest("first");
    EXPECT_EQ(journal.size(), 4u);  // no longer listening
}

TEST_F(QuestActivatorTest, ACreatedAfterTheStartChecksAtOnceAndAnUnknownQuestCountsAsNotStarted) {
    bootstrapper->GameCycle().Start();
    StartGame();
    Manager().StartGlobalQuest("G");
    // Both activators are created after the cycle and the quest have started, so no later start
    // event is needed for the first check.
    MakeActivator("first");
    MakeActivator("missing");
    Step();
    EXPECT_EQ(journal, (Strings{"first current", "missing not started"}));
}

} // namespace
