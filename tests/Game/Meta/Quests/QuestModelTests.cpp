/*
 * Checks the quest tree by itself, with no scene: configs made by Location, Sub and Global become
 * live quests through CreateQuest, and the tests then drive them with Start, Complete, Fail and
 * the jump calls. Control runs down the tree on a start and back up on a completion, and each test
 * reads that path from the order of raised events, from the states and indexes of the nodes, and
 * from the log. The order of the events is part of what is checked, so a change in who notifies
 * first fails here even if the final states agree. The last tests cover localization keys made by
 * the config and a quest that has no tree around it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Meta/Quests/QuestUseCases.h"
#include "Game/Meta/Quests/TakeDamageQuestConfig.h"
#include "QuestTestSupport.h"

namespace {

using namespace QuestTesting;
using Engine::LogLevel;

// The journal belongs to the fixture, while the quests are locals of each test body. The handlers
// capture this, and the quests are gone before the fixture is.
class QuestModelTest : public QuestTest {
protected:
    // A journal of the tree's own events, as seen on the global quest.
    void WatchTree(GlobalQuest& quest) {
        // One character tells the kind of event: + for a start, = for a completion, ! for a
        // failure. The id after it tells which node raised it, since the global quest passes on
        // the events of its sub-quests and location quests as well as its own.
        quest.Started.Subscribe([this](std::shared_ptr<Quest> q) { tree.push_back("+" + q->Id()); });
        quest.Completed.Subscribe([this](std::shared_ptr<Quest> q) { tree.push_back("=" + q->Id()); });
        quest.Failed.Subscribe([this](std::shared_ptr<Quest> q) { tree.push_back("!" + q->Id()); });
    }

    std::shared_ptr<LocationQuest> LocationOf(GlobalQuest& global, const std::string& id) {
        std::shared_ptr<LocationQuest> quest;
        // EXPECT is used because ASSERT macros need a function that returns void. On an unknown id
        // the test is marked as failed but goes on, so the caller may get an empty pointer.
        EXPECT_TRUE(global.TryGetLocationQuest(id, quest)) << id;
        return quest;
    }

    std::vector<std::string> tree;
};

TEST_F(QuestModelTest, TransitionsFollowTheStateTable) {
    auto quest = Location("q")->CreateQuest();
    std::vector<std::string> raised;
    quest->Started.Subscribe([&](std::shared_ptr<Quest>) { raised.push_back("started"); });
    quest->Completed.Subscribe([&](std::shared_ptr<Quest>) { raised.push_back("completed"); });
    quest->Failed.Subscribe([&](std::shared_ptr<Quest>) { raised.push_back("failed"); });

    // Neither call is allowed before a start: both log an error, leave the state at NotStarted and
    // raise nothing.
    quest->Complete();
    quest->Fail();
    EXPECT_EQ(quest->State(), QuestState::NotStarted);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Quest is not started! q"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Quest is not started!"));

    quest->Start();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Quest = q started!"));
    quest->Start();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Quest q is already started!"));
    quest->Fail();
    EXPECT_TRUE(quest->IsFailed());
    quest->Start();  // a failed quest starts again
    quest->Complete();
    EXPECT_TRUE(quest->IsCompleted());
    // The log is emptied so that the exact list below holds just the two warnings from the refused
    // calls. Completed is final for both Start and ChangeToStartState.
    log->Clear();
    quest->Start();
    quest->ChangeToStartState();
    EXPECT_EQ(log->Messages(LogLevel::Warning),
              (std::vector<std::string>{"Quest q is already completed!", "Quest q is already completed!"}));
    // Four entries for all the calls so far: the early Complete and Fail, the repeated Start and
    // the two calls after completion added none.
    EXPECT_EQ(raised, (std::vector<std::string>{"started", "failed", "started", "completed"}));

    // CompleteImmediately reaches Completed from anywhere; SetState raises only start and failure.
    raised.clear();
    // The quest is Completed at this point, yet SetState moves it back to Started. It does not
    // follow the rules that Start has just been held to.
    quest->SetState(QuestState::Started);
    quest->SetState(QuestState::Failed, true);
    // The return to NotStarted is silent, and CompleteImmediately then completes the quest without
    // a start in between, so the list holds three entries.
    quest->SetState(QuestState::NotStarted);
    quest->CompleteImmediately();
    EXPECT_EQ(raised, (std::vector<std::string>{"started", "failed", "completed"}));
    // ForceState raises no event, and ChangeToStartState leaves Failed for Started without one
    // either, which is why the count stays at three.
    quest->ForceState(QuestState::Failed);
    quest->ChangeToStartState();
    EXPECT_EQ(quest->State(), QuestState::Started);
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(QuestModelTest, CompletionsRunTheChainThroughSubQuestsToTheGlobalQuest) {
    auto global = Global("G", {Sub("S1", {Location("a"), Location("b")}), Sub("S2", {Location("c")})})->CreateQuest();
    WatchTree(*global);
    global->Start();
    // A parent announces its start after its current child has started, so the order is leaf,
    // sub-quest, global quest.
    EXPECT_EQ(tree, (std::vector<std::string>{"+a", "+S1", "+G"}));
    EXPECT_EQ(global->Index(), 0);

    tree.clear();
    // With one more step left in S1, only the location level is heard: S1 moves its index from 0
    // to 1 and starts b.
    LocationOf(*global, "a")->Complete();
    EXPECT_EQ(tree, (std::vector<std::string>{"=a", "+b"}));
    EXPECT_EQ(global->Quests()[0]->Index(), 1);

    tree.clear();
    LocationOf(*global, "b")->TryComplete();
    // b is the last step of S1, so its completion climbs one level. S1 completes, the global quest
    // moves on to S2, and c starts before S2 reports its own start.
    EXPECT_EQ(tree, (std::vector<std::string>{"=b", "=S1", "+c", "+S2"}));
    EXPECT_TRUE(log->Contains("SUBquest completed S1"));
    EXPECT_TRUE(log->Contains("Sub quest = S1 completed"));

    tree.clear();
    LocationOf(*global, "c")->Complete();
    EXPECT_EQ(tree, (std::vector<std::string>{"=c", "=S2", "=G"}));
    EXPECT_TRUE(global->IsCompleted());
    // After a completion through the chain the index equals the number of children, one past the
    // last: 2 for two sub-quests, and 1 for S2 with its single step.
    EXPECT_EQ(global->Index(), 2);
    EXPECT_EQ(global->Quests()[1]->Index(), 1);

    // A second signal after completion only logs.
    LocationOf(*global, "c")->TryComplete();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Quest is not started! c"));
    EXPECT_EQ(tree.size(), 3u);
}

TEST_F(QuestModelTest, ASubQuestThatCompletesDuringItsStartMovesTheGlobalQuestOnInTheSameCall) {
    std::vector<std::string> journal;
    auto a = Location("a");
    a->CompleteOnStart = true;
    // The configs keep a plain pointer to the journal, so the vector is declared before them and
    // outlives the quests that write to it.
    a->Journal = &journal;
    auto b = Location("b");
    b->CompleteOnStart = true;
    b->Journal = &journal;
    auto c = Location("c");
    c->Journal = &journal;
    auto global = Global("G", {Sub("S1", {a, b}), Sub("S2", {c})})->CreateQuest();
    global->Start();
    // Everything happens inside the one Start call. a completes while starting, which starts b; b
    // does the same and ends S1 while S1 is itself still starting; the global quest then moves to
    // index 1 and starts c, which stays open.
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "complete a", "start b", "complete b", "start c"}));
    EXPECT_TRUE(global->Quests()[0]->IsCompleted());
    EXPECT_EQ(global->Index(), 1);
    EXPECT_EQ(global->State(), QuestState::Started);
}

TEST_F(QuestModelTest, ALocationQuestThatCannotCompleteHereIsNotStartedAndItsSubQuestWaits) {
    auto elsewhere = Location("elsewhere");
    // Two different reasons for not being completable: the first config is tied to another scene,
    // the second says that it is not ready. Both must lead to the same waiting state.
    elsewhere->IsCompleteOnOneScene = true;
    elsewhere->CompleteSceneType = App::SceneType::Hospital_Roof;
    auto notReady = Location("notReady");
    notReady->Ready = false;
    for (const auto& config : {std::shared_ptr<LocationQuestConfig>(elsewhere), std::shared_ptr<LocationQuestConfig>(notReady)}) {
        auto global = Global("G", {Sub("S", {config, Location("after")})})->CreateQuest();
        global->Start();
        const auto& sub = global->Quests()[0];
        // The sub-quest does start and points at its first step, but that step stays NotStarted.
        // The sub-quest neither skips it nor moves on to "after".
        EXPECT_EQ(sub->State(), QuestState::Started) << config->Id;
        EXPECT_EQ(sub->Index(), 0);
        EXPECT_EQ(sub->Quests()[0]->State(), QuestState::NotStarted);
        EXPECT_FALSE(sub->Quests()[0]->CanComplete());
    }
    EXPECT_FALSE(QuestUseCases::CanCompleteOnLocation(elsewhere.get()));
    // The scene type is still set, but it counts only while IsCompleteOnOneScene is true.
    elsewhere->IsCompleteOnOneScene = false;
    EXPECT_TRUE(QuestUseCases::CanCompleteOnLocation(elsewhere.get()));
}

TEST_F(QuestModelTest, FailingASubQuestFailsItsGlobalQuestWhileAFailedLocationQuestLeavesItsSubQuestWaiting) {
    auto global = Global("G", {Sub("S1", {Location("a"), Location("b")})})->CreateQuest();
    WatchTree(*global);
    global->Start();
    tree.clear();
    // The failure of a location quest does not reach the global quest's Failed event. S1 keeps its
    // index at 0 and b is not started in its place.
    LocationOf(*global, "a")->Fail();
    EXPECT_TRUE(tree.empty());
    EXPECT_EQ(global->Quests()[0]->Index(), 0);

    // One level higher the failure does spread: S1 reports first, then the global quest fails with
    // it.
    global->Quests()[0]->Fail();
    EXPECT_EQ(tree, (std::vector<std::string>{"!S1", "!G"}));
    EXPECT_TRUE(global->IsFailed());
}

TEST_F(QuestModelTest, CompleteStepCompletesTheCurrentLocationQuestAndTheChainAdvances) {
    auto global = Global("G", {Sub("S1", {Location("a")}), Sub("S2", {Location("b")})})->CreateQuest();
    global->CompleteStep();  // not begun: nothing
    EXPECT_EQ(global->State(), QuestState::NotStarted);
    global->Start();
    // The current step is a, the only one in S1, so a single call completes a and S1 and leaves b
    // running in S2.
    global->CompleteStep();
    EXPECT_TRUE(global->IsSubQuestCompleted("S1"));
    EXPECT_EQ(LocationOf(*global, "b")->State(), QuestState::Started);
}

TEST_F(QuestModelTest, JumpsCompleteEverythingBeforeTheTargetAndStartIt) {
    auto global = Global("G", {Sub("S1", {Location("a"), Location("b")}), Sub("S2", {Location("c"), Location("d"), Location("e")})})
                      ->CreateQuest();
    WatchTree(*global);
    // The global quest becomes Started without raising an event or starting a. The jump can then
    // pick the step to run, with no earlier step having been started first.
    global->ChangeToStartState();
    global->CompleteToLocationQuestAndStart("d");

    for (const char* id : {"a", "b", "c"}) EXPECT_TRUE(LocationOf(*global, id)->IsCompleted()) << id;
    EXPECT_TRUE(global->Quests()[0]->IsCompleted());
    // A sub-quest completed in bulk stops at its last step, index 1 of two. Completed step by step
    // it would end at 2, so the index alone does not tell whether a quest is completed.
    EXPECT_EQ(global->Quests()[0]->Index(), 1);
    EXPECT_EQ(global->Index(), 1);
    // S2 is set running without a start event of its own: the journal below holds the start of d
    // and nothing for S2.
    EXPECT_EQ(global->Quests()[1]->State(), QuestState::Started);
    EXPECT_EQ(global->Quests()[1]->Index(), 1);
    EXPECT_EQ(LocationOf(*global, "d")->State(), QuestState::Started);
    // Earlier completions are not passed on; the target's start is.
    EXPECT_EQ(tree, (std::vector<std::string>{"+d"}));

    // The jump's target is followed: the chain goes on from it.
    tree.clear();
    LocationOf(*global, "d")->Complete();
    EXPECT_EQ(tree, (std::vector<std::string>{"=d", "+e"}));

    log->Clear();
    // An id that is not in the tree gives one warning and changes nothing. The log was cleared
    // just before, so the comparison covers the whole of this call's warnings.
    global->CompleteToLocationQuestAndStart("nowhere");
    EXPECT_EQ(log->Messages(LogLevel::Warning), (std::vector<std::string>{"Sub quest with location quest id nowhere doesn't exist"}));
    EXPECT_EQ(global->Index(), 1);
}

TEST_F(QuestModelTest, JumpingForwardStopsFollowingTheRunningSubQuest) {
    auto global = Global("G", {Sub("S1", {Location("a"), Location("b")}), Sub("S2", {Location("c")})})->CreateQuest();
    WatchTree(*global);
    global->Start();
    global->CompleteToQuestAndStart("S2");
    // The global quest has to stop listening to S1 before S1 is completed in bulk. If it still
    // listened, that completion would run the normal chain and advance the index a second time.
    EXPECT_TRUE(log->Contains("UN Subscribe complete S1"));
    EXPECT_TRUE(global->Quests()[0]->IsCompleted());
    EXPECT_EQ(global->Index(), 1);
    EXPECT_EQ(global->Quests()[1]->State(), QuestState::Started);

    // S1 completing again (its bulk completion) is heard by nobody up the tree.
    tree.clear();
    global->Quests()[0]->CompleteImmediately();
    EXPECT_TRUE(tree.empty());
}

TEST_F(QuestModelTest, LoadingHelpersNotifyAndCompleteByIndex) {
    auto global = Global("G", {Sub("S1", {Location("a"), Location("b")}), Sub("S2", {Location("c")})})->CreateQuest();
    WatchTree(*global);
    // An index below zero notifies nobody, and 5 is cut to the two sub-quests there are. The call
    // only raises the completion events, as the unchanged NotStarted state shows.
    global->NotifyCompletedQuests(-1);
    global->NotifyCompletedQuests(5);
    EXPECT_EQ(tree, (std::vector<std::string>{"=S1", "=S2"}));
    EXPECT_EQ(global->Quests()[0]->State(), QuestState::NotStarted);

    tree.clear();
    const auto& sub = global->Quests()[0];
    // The index is inclusive: 0 completes a and leaves b alone. The sub-quest's own position is
    // not touched and stays at -1, the value before a start.
    sub->CompleteQuestsIndex(0);
    EXPECT_TRUE(LocationOf(*global, "a")->IsCompleted());
    EXPECT_FALSE(LocationOf(*global, "b")->IsCompleted());
    EXPECT_EQ(sub->Index(), -1);

    // With no children at either level the helpers log an error and return.
    auto empty = Global("E", {Sub("Empty", {})})->CreateQuest();
    empty->Quests()[0]->CompleteQuestsIndex(0);
    Global("None", {})->CreateQuest()->NotifyCompletedQuests(0);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "No location quests found to complete"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "No subquests found to complete"));
}

TEST_F(QuestModelTest, LookupsAnswerFromTheTreeAndLogWhatTheyMiss) {
    auto global = Global("G", {Sub("S1", {Location("a")}), Sub("S2", {Location("b")})})->CreateQuest();
    std::shared_ptr<SubQuest> sub;
    // Before a start there is no current quest, so the Try form answers false, while
    // GetImmediatelyCurrentQuest falls back to the first sub-quest. With an index of 7 it answers
    // with the last one.
    EXPECT_FALSE(global->TryGetCurrentQuest(sub));
    EXPECT_EQ(global->GetImmediatelyCurrentQuest()->Id(), "S1");
    global->SetIndex(7);
    EXPECT_EQ(global->GetImmediatelyCurrentQuest()->Id(), "S2");
    EXPECT_TRUE(global->Contains("S2"));
    EXPECT_TRUE(global->ContainsLocationQuest("b"));
    // Each lookup searches its own level, so the id of a sub-quest is not found among the location
    // quests.
    EXPECT_FALSE(global->ContainsLocationQuest("S2"));
    EXPECT_EQ(global->Quests()[1]->QuestOwner(), global);
    EXPECT_EQ(global->Quests()[1]->Quests()[0]->Owner(), global->Quests()[1]);

    EXPECT_FALSE(global->IsSubQuestCompleted("X"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Can't find subQuest with id: X in GlobalQuest: G"));
    EXPECT_FALSE(global->IsLocationQuestCompleted("Y"));
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 2u);
    // The fallback to the first or last sub-quest needs at least one; with none the call throws.
    EXPECT_THROW(Global("None", {})->CreateQuest()->GetImmediatelyCurrentQuest(), Engine::ArgumentOutOfRangeException);

    // Two separate configs with the same id give quests that count as equal, and a quest also
    // equals the other's config. A null pointer or a different id gives false.
    auto a = Global("A", {})->CreateQuest();
    auto other = Global("A", {})->CreateQuest();
    EXPECT_TRUE(QuestUseCases::IsEquals(a.get(), other.get()));
    EXPECT_TRUE(QuestUseCases::IsEquals(a.get(), other->Config().get()));
    EXPECT_FALSE(QuestUseCases::IsEquals(a.get(), static_cast<const Quest*>(nullptr)));
    EXPECT_FALSE(QuestUseCases::IsEquals(a.get(), global.get()));
}

TEST_F(QuestModelTest, IndexesNeverGoPastTheEnd) {
    auto global = Global("G", {Sub("S1", {Location("a")})})->CreateQuest();
    // 1 is one past the only sub-quest and is still an accepted position. The next increase is
    // refused with a warning, and the index stays where it is.
    global->SetIndex(1);
    global->IncreaseIndex();
    EXPECT_EQ(global->Index(), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Increase index out of range"));
    // Starting past the end completes at once.
    global->Start();
    EXPECT_TRUE(global->IsCompleted());
}

TEST_F(QuestModelTest, CheckLocalizationMakesKeysFromTheAssetName) {
    struct Case {
        std::string asset;
        int remove;
        std::string name;
    };
    // The count is cut from the end of the asset name: "Prologue_Quest" has 14 characters, and
    // without the last 6 it leaves "Prologue". Cutting 5 from "12345", or from the shorter "abc",
    // leaves nothing, so the key is the bare prefix.
    for (const Case& c : {Case{"Prologue_Quest", 6, "Quest.Task.Prologue"}, Case{"12345", 5, "Quest.Task."},
                          Case{"abc", 5, "Quest.Task."}}) {
        auto config = std::make_shared<GlobalQuestConfig>();
        config->SetAutoSetLocalizationKeys(true);
        config->SetRemoveCharsCount(c.remove);
        config->CheckLocalization(c.asset);
        EXPECT_EQ(config->Id, c.asset);
        EXPECT_EQ(config->Name_LocalizationKey, c.name);
        EXPECT_EQ(config->Description_LocalizationKey, c.name + ".Description");
    }
    // Automatic keys were not switched on here, so the asset name does not replace the id set by
    // hand.
    auto manual = std::make_shared<GlobalQuestConfig>();
    manual->Id = "Kept";
    manual->CheckLocalization("Other_Asset");
    EXPECT_EQ(manual->Id, "Kept");
}

TEST_F(QuestModelTest, TakeDamageQuestStandsAlone) {
    auto config = std::make_shared<TakeDamageQuestConfig>();
    config->Id = "td";
    // The factory picks the quest class from the config's type, which the cast checks. The quest
    // has no owner, and starting and completing it need none.
    auto quest = QuestUseCases::CreateQuest(*config);
    ASSERT_TRUE(std::dynamic_pointer_cast<TakeDamageQuest>(quest));
    quest->Start();
    quest->Complete();
    EXPECT_TRUE(quest->IsCompleted());
}

} // namespace
