/*
 * Checks that quest progress survives a save and a load, by playing part of a quest line, saving
 * it into an in-memory repository and loading it into a newly built scene. Reload comes first in
 * each test, since it builds the scene that the lookups read from, and calling it again stands for
 * the next session. Loading restores states and positions and queues what is to continue;
 * StartGame then starts the queued quests. The tests compare the saved text, the restored tree,
 * and the events and log messages of the load alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Game/Meta/Quests/CampLocationQuestSaveObserver.h"
#include "Game/Meta/Quests/GlobalQuestsSaveLoader.h"
#include "Modules/SaveSystem/IGameRepository.h"
#include "QuestSceneFixture.h"
#include "Support/MemoryRepository.h"

namespace {

using namespace QuestTesting;
using Engine::LogLevel;

// The records of one save file, in memory.
using TestSupport::MemoryRepository;

// The repository and the loader belong to the fixture and not to the scene, so the saved records
// carry over when Reload replaces everything else.
class QuestSaveTest : public QuestSceneTest {
protected:
    // The quest line of these tests: a prologue of two sub-quests (the second played in the camp)
    // and a second global quest.
    std::vector<std::shared_ptr<GlobalQuestConfig>> QuestLine() {
        // P2 is the only camp sub-quest and sits between two ordinary ones, so a save made inside
        // it has a completed sub-quest before it and an untouched one after it.
        return {Global("0_Prologue_GlobalQuest", {Sub("P1", {Location("p1a"), Location("p1b"), Location("p1c")}),
                                                  Sub("P2", {Location("p2a"), Location("p2b"), Location("p2c")}, true),
                                                  Sub("P3", {Location("p3a")})}),
                Global("Second", {Sub("S1", {Location("s1a")})})};
    }

    // A fresh scene over the same quest line, loaded from the repository.
    void Reload(std::vector<std::shared_ptr<GlobalQuestConfig>> configs) {
        Engine::Runtime::Reset();
        // The path is set after the reset and before the scene is built, so the new scene starts
        // out with the test's own folder.
        Engine::FileSystem::SetPersistentDataPath(folder.Path().string());
        // Order matters from here on. The events are dropped before the scene is rebuilt, watching
        // begins once the trees exist, and the log is cleared just before the load, so the tests
        // see only what loading itself causes.
        events.clear();
        BuildScene(std::move(configs));
        StartScene();
        Watch(Manager());
        log->Clear();
        loader.LoadGame(repository);
    }

    void Save() { loader.SaveGame(repository); }
    // Unlike an index with brackets, at does not create an empty entry, so reading before any save
    // fails instead of returning empty text.
    std::string Record() { return repository.records.at("GlobalQuestsData"); }
    std::shared_ptr<GlobalQuest> Quest(const std::string& id) {
        std::shared_ptr<GlobalQuest> quest;
        EXPECT_TRUE(Manager().TryGetQuest(id, quest)) << id;
        return quest;
    }
    std::shared_ptr<SubQuest> SubQuestOf(const std::string& id) {
        std::shared_ptr<SubQuest> quest;
        EXPECT_TRUE(Manager().TryGetSubQuest(id, quest)) << id;
        return quest;
    }

    MemoryRepository repository;
    GlobalQuestsSaveLoader loader;
};

TEST_F(QuestSaveTest, ANewGameStartsThePrologueWithoutLaunchingIt) {
    Reload(QuestLine());
    // With no saved record the prologue is started during the load itself, from the leaf up.
    // Nothing is left in the launch list for the game start to start again.
    EXPECT_EQ(events, (std::vector<std::string>{"L+ p1a", "S+ P1", "G+ 0_Prologue_GlobalQuest"}));
    EXPECT_TRUE(Manager().OnStartLaunchQuests().Empty());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "GlobalQuestsSaveLoader start"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "GlobalQuestsSaveLoader end"));
}

TEST_F(QuestSaveTest, TheRecordKeepsStatesAndPositionsInItsFixedForm) {
    Reload(QuestLine());
    // Three completions finish P1 and start P2; the fourth moves P2 on to p2b. The save is thus
    // taken with P2 at index 1 and the global quest at index 1.
    LocationQuestOf("p1a")->Complete();
    LocationQuestOf("p1b")->Complete();
    LocationQuestOf("p1c")->Complete();
    LocationQuestOf("p2a")->Complete();
    Save();
    // States are written as numbers: 0 not started, 1 started, 2 completed. Only the camp
    // sub-quest lists its location quests and keeps a position; the others are written with an
    // empty list and index -1, even the completed P1. The comparison covers the whole text, so a
    // change in field order fails too.
    EXPECT_EQ(Record(),
              "{\"QuestsData\":[{\"SubQuestsData\":["
              "{\"QuestsData\":[],\"Id\":\"P1\",\"QuestState\":2,\"Index\":-1,\"IsCampQuest\":false},"
              "{\"QuestsData\":[{\"Id\":\"p2a\",\"QuestState\":2},{\"Id\":\"p2b\",\"QuestState\":1},{\"Id\":\"p2c\",\"QuestState\":0}],"
              "\"Id\":\"P2\",\"QuestState\":1,\"Index\":1,\"IsCampQuest\":true},"
              "{\"QuestsData\":[],\"Id\":\"P3\",\"QuestState\":0,\"Index\":-1,\"IsCampQuest\":false}],"
              "\"QuestState\":1,\"Index\":1,\"Id\":\"0_Prologue_GlobalQuest\"},"
              "{\"SubQuestsData\":[{\"QuestsData\":[],\"Id\":\"S1\",\"QuestState\":0,\"Index\":-1,\"IsCampQuest\":false}],"
              "\"QuestState\":0,\"Index\":-1,\"Id\":\"Second\"}],\"QuestState\":0}");
}

TEST_F(QuestSaveTest, LoadingRestoresACampSubQuestAtItsPositionAndLaunchesItAtGameStart) {
    Reload(QuestLine());
    // Five completions leave P2 at its third step, p2c, with index 2.
    for (const char* id : {"p1a", "p1b", "p1c", "p2a", "p2b"}) LocationQuestOf(id)->Complete();
    Save();

    // Earlier sub-quests raise their completion again on every load, then the quest's start;
    // restored completions are no play, so analytics hears nothing of them.
    Reload(QuestLine());
    EXPECT_EQ(events, (std::vector<std::string>{"S= P1", "G+ 0_Prologue_GlobalQuest"}));
    EXPECT_TRUE(Reported().empty());
    EXPECT_FALSE(Manager().IsRestoringProgress());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Global Quest set data 0_Prologue_GlobalQuest | Completed index 1"));
    const auto p2 = SubQuestOf("P2");
    // P2 was saved as started but comes back as NotStarted with its index kept, so the game start
    // can start it properly and resume at p2c.
    EXPECT_EQ(p2->State(), QuestState::NotStarted);
    EXPECT_EQ(p2->Index(), 2);
    EXPECT_TRUE(LocationQuestOf("p2a")->IsCompleted());
    EXPECT_TRUE(LocationQuestOf("p2b")->IsCompleted());
    EXPECT_EQ(LocationQuestOf("p2c")->State(), QuestState::NotStarted);
    EXPECT_TRUE(SubQuestOf("P1")->IsCompleted());
    ASSERT_EQ(Manager().OnStartLaunchQuests().Count(), 1u);

    events.clear();
    StartGame();
    // The global quest's start was already raised during the load and is not raised again here.
    EXPECT_EQ(events, (std::vector<std::string>{"L+ p2c", "S+ P2", "init"}));
}

TEST_F(QuestSaveTest, ACampSubQuestsSavedIndexIsClampedToItsSteps) {
    Reload(QuestLine());
    for (const char* id : {"p1a", "p1b", "p1c", "p2a"}) LocationQuestOf(id)->Complete();
    Save();
    const std::string saved = "\"Id\":\"P2\",\"QuestState\":1,\"Index\":1,";
    const std::string record = Record();
    // The edit below needs this exact fragment. Without it find would return npos and replace
    // would throw, so the test stops here with a clear message.
    ASSERT_NE(record.find(saved), std::string::npos);
    const struct {
        // The accepted range runs from -1, not begun, to 3, one past the last of the three steps.
        const char* index;
        int taken;
    } cases[] = {{"-5", -1}, {"99", 3}};
    for (const auto& c : cases) {
        // Puts the saved index in use into the message of a failure, since both cases share the
        // same check.
        SCOPED_TRACE(c.index);
        std::string edited = record;
        edited.replace(edited.find(saved), saved.size(), "\"Id\":\"P2\",\"QuestState\":1,\"Index\":" + std::string(c.index) + ",");
        repository.records["GlobalQuestsData"] = edited;
        Reload(QuestLine());
        EXPECT_EQ(SubQuestOf("P2")->Index(), c.taken);
    }
}

TEST_F(QuestSaveTest, ANonCampSubQuestStartsAgainFromItsFirstLocationQuest) {
    Reload(QuestLine());
    LocationQuestOf("p1a")->Complete();
    LocationQuestOf("p1b")->Complete();
    Save();
    Reload(QuestLine());
    StartGame();
    // The save was made with p1c running, but a sub-quest outside the camp keeps no record of its
    // steps. P1 therefore begins again at index 0 and the two completed steps have to be played
    // anew.
    EXPECT_EQ(SubQuestOf("P1")->Index(), 0);
    EXPECT_EQ(LocationQuestOf("p1a")->State(), QuestState::Started);
    EXPECT_EQ(LocationQuestOf("p1c")->State(), QuestState::NotStarted);
}

TEST_F(QuestSaveTest, ACompletedQuestKeepsItsLastPositionAndIsNotLaunched) {
    Reload(QuestLine());
    // The jump completes P1 and P2 in bulk, so one more completion ends the prologue.
    Manager().StartFromLocationQuest("p3a");
    LocationQuestOf("p3a")->Complete();
    ASSERT_TRUE(Quest("0_Prologue_GlobalQuest")->IsCompleted());
    Save();
    // The saved position is 2, the index of the last of the three sub-quests, and the load gives
    // the same value back.
    EXPECT_NE(Record().find("\"QuestState\":2,\"Index\":2,\"Id\":\"0_Prologue_GlobalQuest\""), std::string::npos);

    Reload(QuestLine());
    const auto prologue = Quest("0_Prologue_GlobalQuest");
    EXPECT_TRUE(prologue->IsCompleted());
    EXPECT_EQ(prologue->Index(), 2);
    // The second global quest, started by the completion, continues.
    std::vector<std::string> launch;
    for (const auto& quest : Manager().OnStartLaunchQuests()) launch.push_back(quest->Id());
    EXPECT_EQ(launch, (std::vector<std::string>{"Second"}));

    // Marks the second quest as completed directly, without playing its step, so that the next
    // load finds nothing left to continue.
    Quest("Second")->SetState(QuestState::Completed);
    Save();
    Reload(QuestLine());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "GLOBALQUESTSSAVELOADER: All quests have been completed"));
    EXPECT_TRUE(Manager().OnStartLaunchQuests().Empty());
}

TEST_F(QuestSaveTest, ChangedConfigurationSkipsUnknownIdsAndLaunchesANewQuest) {
    // A record that does not match the quest line: the prologue's only saved sub-quest and the
    // second global quest have ids that no config has, and "Second" has no entry at all.
    repository.SetData(GlobalQuestsData{{GlobalQuestData{{SubQuestData{{}, "Gone", QuestState::Completed, -1, false}},
                                                        QuestState::Completed, 0, "0_Prologue_GlobalQuest"},
                                        GlobalQuestData{{}, QuestState::Started, 0, "Removed"}},
                                       QuestState::NotStarted});
    Reload(QuestLine());
    // An unknown global quest gives a warning and an unknown sub-quest an error, and in both cases
    // the load carries on.
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Saved quest id 'Removed' not found in AllQuests."));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Can't find subQuest with id: Gone in GlobalQuest: 0_Prologue_GlobalQuest"));
    // The new global quest is the one to continue: the game start starts it in full.
    StartGame();
    EXPECT_EQ(Quest("Second")->State(), QuestState::Started);
    EXPECT_EQ(LocationQuestOf("s1a")->State(), QuestState::Started);
}

TEST_F(QuestSaveTest, SavingDropsAQuestWithoutId) {
    auto line = QuestLine();
    line.push_back(Global("", {}));
    Reload(line);
    Save();
    EXPECT_EQ(Record().find("\"Id\":\"\""), std::string::npos);
}

TEST_F(QuestSaveTest, TheCampObserverSavesOnEveryLocationQuestStartAndCompletion) {
    Reload(QuestLine());
    CampLocationQuestSaveObserver observer;
    observer.OnStartGame();
    log->Clear();
    LocationQuestOf("p1a")->Complete();  // a completion that starts the next one saves twice
    int saves = 0;
    // The comparison is worked out before the addition, so each matching message adds 1. Two are
    // expected: one for p1a's completion and one for the start of p1b that follows from it.
    for (const auto& message : log->Messages(LogLevel::Info)) saves += message == "SaveGame";
    EXPECT_EQ(saves, 2);
    observer.OnFinishGame();
    // Without this the messages counted above would still be in the log and the last check would
    // fail.
    log->Clear();
    LocationQuestOf("p1b")->Complete();
    EXPECT_FALSE(log->Contains(LogLevel::Info, "SaveGame"));
}

} // namespace
