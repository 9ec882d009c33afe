/*
 * Drives a global quest manager through trees of global quests, sub-quests and location quests,
 * and checks the events, states, sets and log lines that result. Finishing a location quest moves
 * up the tree: its sub-quest advances or completes, then the global quest, and after that the
 * manager starts another global quest. Watch records events as short strings in which L, S and G
 * mark the level, "+" a start and "=" a completion, and it has to be called before the events a
 * test wants to see. Other tests force states or indexes first, to begin from a restored game or
 * from the middle of a tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "QuestTestSupport.h"

namespace {

using namespace QuestTesting;
using Engine::LogLevel;

// Owns a fresh manager for each test and wraps its lookups, which return through an out parameter.
class GlobalQuestManagerTest : public QuestTest {
protected:
    // Registration order is kept as configuration order, which decides the global quest that is
    // started next.
    void Add(const std::shared_ptr<GlobalQuestConfig>& config) { manager.AddQuest(config->CreateQuest()); }

    // A missing id fails the test but does not stop it, and null is returned.
    std::shared_ptr<GlobalQuest> Quest(const std::string& id) {
        std::shared_ptr<GlobalQuest> quest;
        EXPECT_TRUE(manager.TryGetQuest(id, quest)) << id;
        return quest;
    }
    std::shared_ptr<LocationQuest> LocationQuestOf(const std::string& id) {
        std::shared_ptr<LocationQuest> quest;
        EXPECT_TRUE(manager.TryGetLocationQuest(id, quest)) << id;
        return quest;
    }
    // Keeps the set's own order, so the comparisons in the tests check order as well as content.
    std::vector<std::string> Ids(const GlobalQuestSet& set) {
        std::vector<std::string> ids;
        for (const auto& quest : set) ids.push_back(quest->Id());
        return ids;
    }

    GlobalQuestManager manager;
};

// Events run from the inside out on both paths: the location quest comes first, then its
// sub-quest, then the global quest. Completing "a" finishes all three levels of A and then starts
// B within the same call.
TEST_F(GlobalQuestManagerTest, CompletingTheLastStepRaisesEachLevelReportsItAndStartsTheNextGlobalQuest) {
    Add(Global("A", {Sub("A1", {Location("a")})}));
    Add(Global("B", {Sub("B1", {Location("b")})}));
    Watch(manager);
    manager.StartGlobalQuest("A");
    EXPECT_EQ(events, (std::vector<std::string>{"L+ a", "S+ A1", "G+ A"}));
    EXPECT_EQ(Ids(manager.StartedQuests()), (std::vector<std::string>{"A"}));

    events.clear();
    log->Clear();
    LocationQuestOf("a")->Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"L= a", "S= A1", "G= A", "L+ b", "S+ B1", "G+ B"}));
    // The global quest's report comes after the next global quest has started.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"a", "A1", "A"}));
    const auto messages = log->Messages();
    // Gives the index of a message in the log. A text that is absent gives the size of the list,
    // so the comparison below fails if B's start was not logged.
    const auto position = [&](const std::string& text) { return std::find(messages.begin(), messages.end(), text) - messages.begin(); };
    EXPECT_LT(position("Quest = B started!"), position("Analytics event: Quest Completed {\"questId\":\"A\"}"));
    EXPECT_TRUE(log->Contains("<color=#D48414>MANAGER: Global quest A completed!</color>"));
    EXPECT_TRUE(log->Contains("GLOBALQUESTMANAGER: <color=#D48414>TryStartNextGlobalQuest</color>"));
    EXPECT_EQ(Ids(manager.StartedQuests()), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Ids(manager.CompletedQuests()), (std::vector<std::string>{"A"}));

    LocationQuestOf("b")->Complete();
    EXPECT_TRUE(log->Contains("<color=#D48414>No more global quests to start.</color>"));
    // With A and B both completed there is no running quest and none left to start, so both
    // lookups return null.
    EXPECT_EQ(manager.GetCurrentGlobalQuest(), nullptr);
    EXPECT_EQ(manager.GetNextGlobalQuest(), nullptr);
}

// The search begins at the front of the list and not after the quest just completed: A is skipped
// as completed, and B is the first one not started.
TEST_F(GlobalQuestManagerTest, TheNextGlobalQuestIsTheFirstNotStartedInConfigurationOrder) {
    Add(Global("A", {Sub("A1", {Location("a")})}));
    Add(Global("B", {Sub("B1", {Location("b")})}));
    Add(Global("C", {Sub("C1", {Location("c")})}));
    // Sets the state directly, without starting or completing anything below A.
    Quest("A")->ForceState(QuestState::Completed);
    // Completing C, which comes after B, starts B.
    manager.StartGlobalQuest("C");
    LocationQuestOf("c")->Complete();
    EXPECT_EQ(Quest("B")->State(), QuestState::Started);
    EXPECT_EQ(manager.GetCurrentGlobalQuest(), Quest("B"));
}

// A is restored as started at index 1 and put into the launch set, so the game start begins A2
// through its first location quest. There is no "G+ A", because A was started already, and A1 is
// passed over. B is only sorted into the completed set.
TEST_F(GlobalQuestManagerTest, GameStartLaunchesTheLaunchSetThenFillsTheSetsAndRaisesOnInit) {
    Add(Global("A", {Sub("A1", {Location("a")}), Sub("A2", {Location("a2")})}));
    Add(Global("B", {Sub("B1", {Location("b")})}));
    Add(Global("C", {Sub("C1", {Location("c")})}));
    Watch(manager);
    Quest("B")->ForceState(QuestState::Completed);

    // Restored as a save leaves it: Started at its second sub-quest, which has not begun.
    const auto a = Quest("A");
    a->SetIndex(1);
    a->ForceState(QuestState::Started);
    // Only quests added here are launched; being in the started state is not enough.
    manager.AddQuestOnStartGame(a);
    EXPECT_FALSE(manager.IsInited());
    manager.OnStartGame();
    EXPECT_EQ(events, (std::vector<std::string>{"L+ a2", "S+ A2", "init"}));
    EXPECT_TRUE(manager.IsInited());
    EXPECT_EQ(Ids(manager.StartedQuests()), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Ids(manager.CompletedQuests()), (std::vector<std::string>{"B"}));

    // The launch set is emptied once launched: another game start launches nothing again.
    EXPECT_EQ(manager.OnStartLaunchQuests().Count(), 0u);
    events.clear();
    manager.OnStartGame();
    EXPECT_EQ(events, (std::vector<std::string>{"init"}));
    EXPECT_FALSE(log->Contains(LogLevel::Warning, "Quest A2 is already started!"));
    LocationQuestOf("a2")->Complete();
    EXPECT_TRUE(a->IsCompleted());
    // The index ends one past the last sub-quest: A has two, at 0 and 1, so it is 2 once
    // completed. The manager then passes over B, which is completed, and starts C.
    EXPECT_EQ(a->Index(), 2);
    EXPECT_EQ(Quest("C")->State(), QuestState::Started);
}

// A is in the started state but was not added to the launch set, so its location quest is not
// begun and the only event is "init". It is still listed among the started quests.
TEST_F(GlobalQuestManagerTest, AnEmptyLaunchSetOnlyFillsTheSets) {
    Add(Global("A", {Sub("A1", {Location("a")})}));
    Watch(manager);
    Quest("A")->ForceState(QuestState::Started);
    manager.OnStartGame();
    EXPECT_EQ(events, (std::vector<std::string>{"init"}));
    EXPECT_EQ(Ids(manager.StartedQuests()), (std::vector<std::string>{"A"}));
}

// An unknown id must not throw or change anything. Only StartGlobalQuest reports it as an error;
// the other four calls give warnings.
TEST_F(GlobalQuestManagerTest, UnknownIdsAreLoggedAndSkipped) {
    Add(Global("A", {Sub("A1", {Location("a")})}));
    manager.StartGlobalQuest("X");
    manager.GoToNextQuest("X");
    manager.CompleteQuest("X");
    manager.StartFromSubQuest("X");
    manager.StartFromLocationQuest("X");
    EXPECT_EQ(log->Messages(LogLevel::Error), (std::vector<std::string>{"Quest 'X' not found. Skipping StartGlobalQuest."}));
    EXPECT_EQ(log->Messages(LogLevel::Warning),
              (std::vector<std::string>{"Don't find quest X", "Don't find quest X", "Global quest with subquest X doesn't exist",
                                        "Global quest with location quest X doesn't exist"}));

    log->Clear();
    // The completion queries answer false for an unknown id without logging, unlike the TryGet
    // lookups below.
    EXPECT_FALSE(manager.IsLocationQuestCompleted("X"));
    EXPECT_FALSE(manager.IsSubQuestCompleted("X"));
    EXPECT_FALSE(manager.IsQuestCompleted("X"));
    EXPECT_TRUE(log->Entries().empty());

    std::shared_ptr<SubQuest> sub;
    std::shared_ptr<LocationQuest> location;
    EXPECT_FALSE(manager.TryGetSubQuest("X", sub));
    EXPECT_FALSE(manager.TryGetLocationQuest("X", location));
    EXPECT_EQ(log->Messages(LogLevel::Error),
              (std::vector<std::string>{"Can't find SubQuest with id: X", "Can't find LocationQuest with id: X"}));

    // A hit in a later global quest logs nothing for the ones searched before it.
    Add(Global("B", {Sub("B1", {Location("b")})}));
    log->Clear();
    EXPECT_TRUE(manager.TryGetSubQuest("B1", sub));
    EXPECT_EQ(sub->Id(), "B1");
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());

    // A second tree with one id is left out.
    Add(Global("A", {}));
    // The second "A" was refused, so the count stays at A and B.
    EXPECT_EQ(manager.AllQuests().Count(), 2u);
}

TEST_F(GlobalQuestManagerTest, GoToNextQuestAndCompleteQuestMoveTheRegisteredQuest) {
    Add(Global("A", {Sub("A1", {Location("a"), Location("b")})}));
    manager.StartGlobalQuest("A");
    // Moves A on by one step: "a" is marked completed and "b" is started in its place.
    manager.GoToNextQuest("A");
    EXPECT_TRUE(manager.IsLocationQuestCompleted("a"));
    EXPECT_EQ(LocationQuestOf("b")->State(), QuestState::Started);

    Add(Global("N", {}));
    manager.CompleteQuest("N");  // not started: only the sets change
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Quest is not started! N"));
    EXPECT_EQ(Ids(manager.CompletedQuests()), (std::vector<std::string>{"N"}));
    // The answer follows the quest's own state, which stayed not started, and not its place in the
    // completed set.
    EXPECT_FALSE(manager.IsQuestCompleted("N"));
}

// Jumping to "c" marks everything before it as completed without raising events or sending
// reports. The start of "c" is the only event, yet A is listed as started, so the normal chain can
// carry on from there.
TEST_F(GlobalQuestManagerTest, StartFromLocationQuestOnANotStartedQuestRaisesNoGlobalStartButKeepsItStarted) {
    Add(Global("A", {Sub("A1", {Location("a")}), Sub("A2", {Location("b"), Location("c")})}));
    Watch(manager);
    manager.StartFromLocationQuest("c");
    EXPECT_EQ(events, (std::vector<std::string>{"L+ c"}));
    EXPECT_EQ(Ids(manager.StartedQuests()), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(manager.IsLocationQuestCompleted("a"));
    EXPECT_TRUE(manager.IsLocationQuestCompleted("b"));
    EXPECT_TRUE(manager.IsSubQuestCompleted("A1"));
    EXPECT_TRUE(Reported().empty());

    // The chain goes on from there through the manager.
    events.clear();
    LocationQuestOf("c")->Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"L= c", "S= A2", "G= A"}));
}

// Unlike the jump to a location quest, this first starts A in the usual way, hence the events for
// "a", A1 and A. It then completes A1 silently and starts "b", without an "S+ A2" event. The
// second start of A on the way is what logs the warning.
TEST_F(GlobalQuestManagerTest, StartFromSubQuestStartsTheGlobalQuestAndTheTargetsFirstLocationQuest) {
    Add(Global("A", {Sub("A1", {Location("a")}), Sub("A2", {Location("b"), Location("c")})}));
    Watch(manager);
    manager.StartFromSubQuest("A2");
    EXPECT_EQ(events, (std::vector<std::string>{"L+ a", "S+ A1", "G+ A", "L+ b"}));
    EXPECT_TRUE(manager.IsSubQuestCompleted("A1"));
    EXPECT_EQ(Quest("A")->Index(), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Quest A is already started!"));

    events.clear();
    LocationQuestOf("b")->Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"L= b", "L+ c"}));
}

// Only A1 and its location quest go back to not started, with the sub-quest's index at -1. A stays
// at index 1, so its progress in A2 is kept.
TEST_F(GlobalQuestManagerTest, UncompleteSubQuestResetsItAndLeavesTheGlobalIndex) {
    Add(Global("A", {Sub("A1", {Location("a")}), Sub("A2", {Location("b")})}));
    manager.StartGlobalQuest("A");
    LocationQuestOf("a")->Complete();
    ASSERT_EQ(Quest("A")->Index(), 1);
    Watch(manager);
    manager.UncompleteSubQuest("A1");
    std::shared_ptr<SubQuest> sub;
    ASSERT_TRUE(manager.TryGetSubQuest("A1", sub));
    EXPECT_EQ(sub->State(), QuestState::NotStarted);
    EXPECT_EQ(sub->Index(), -1);
    EXPECT_EQ(LocationQuestOf("a")->State(), QuestState::NotStarted);
    EXPECT_EQ(Quest("A")->Index(), 1);
    EXPECT_TRUE(events.empty());
}

// A failing sub-quest makes its global quest fail too, but the manager does not react: no event,
// no report, and A stays in the started set.
TEST_F(GlobalQuestManagerTest, FailuresAreIgnored) {
    Add(Global("A", {Sub("A1", {Location("a")})}));
    manager.StartGlobalQuest("A");
    Watch(manager);
    std::shared_ptr<SubQuest> sub;
    ASSERT_TRUE(manager.TryGetSubQuest("A1", sub));
    sub->Fail();
    EXPECT_TRUE(Quest("A")->IsFailed());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Ids(manager.StartedQuests()), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Reported().empty());
}

} // namespace
