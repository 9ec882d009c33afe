/*
 * Runs the camp's related-quest installer against small quest lines and checks which sub-quests it
 * resets and whether it saves. Each test builds a global quest, starts the scene and the game,
 * jumps to a later sub-quest and clears the log before the installer call it measures, then reads
 * quest states and counts save messages.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/Meta/Camp/CampUncompleteRelatedQuestInstaller.h"
#include "Game/Meta/Quests/QuestSceneFixture.h"

namespace {

using namespace QuestTesting;

class CampRelatedQuestTest : public QuestSceneTest {
protected:
    // Counts log messages that are exactly "SaveGame", so it covers what happened since the last
    // Clear. The messages are kept in one local so that begin and end belong to the same
    // container.
    long Saves() const {
        const auto messages = log->Messages();
        return std::count(messages.begin(), messages.end(), std::string("SaveGame"));
    }
    // Uses EXPECT because GoogleTest's fatal assertions need a function returning void. An unknown
    // id is reported by name and yields null.
    std::shared_ptr<SubQuest> SubOf(const std::string& id) {
        std::shared_ptr<SubQuest> quest;
        EXPECT_TRUE(Manager().GetCurrentGlobalQuest()->TryGetSubQuest(id, quest)) << id;
        return quest;
    }
};

TEST_F(CampRelatedQuestTest, ACurrentSubQuestWithRelatedOnesRestartsTheLineFromTheFirstOfThem)
{
    auto a = Sub("A", {Location("a1"), Location("a2")});
    auto b = Sub("B", {Location("b1")});
    auto c = Sub("C", {Location("c1")});
    c->RelatedSubQuests = {a, b};
    BuildScene({Global("G", {a, b, c})});
    StartScene();
    StartGame();
    // Jumping to C leaves the earlier A completed, which gives the installer finished progress to
    // undo.
    Manager().StartFromSubQuest("C");
    ASSERT_EQ(SubOf("C")->State(), QuestState::Started);
    ASSERT_EQ(SubOf("A")->State(), QuestState::Completed);
    log->Clear();

    CampUncompleteRelatedQuestInstaller{}.OnStartGame();

    // The line goes back to A, the first related sub-quest: A and its first location a1 are
    // started, while a2, B and b1 wait untouched. The whole reset costs one save.
    EXPECT_EQ(SubOf("B")->State(), QuestState::NotStarted);
    EXPECT_EQ(LocationQuestOf("b1")->State(), QuestState::NotStarted);
    EXPECT_EQ(SubOf("A")->State(), QuestState::Started);
    EXPECT_EQ(LocationQuestOf("a1")->State(), QuestState::Started);
    EXPECT_EQ(LocationQuestOf("a2")->State(), QuestState::NotStarted);
    EXPECT_EQ(Saves(), 1);
}

TEST_F(CampRelatedQuestTest, ASubQuestRelatedToItselfIsLeftAsItIsWithAWarning)
{
    auto a = Sub("A", {Location("a1")});
    auto c = Sub("C", {Location("c1"), Location("c2")});
    // C lists itself beside A, and that stops the reset for A too: A stays completed and nothing
    // is saved.
    c->RelatedSubQuests = {a, c};
    BuildScene({Global("G", {a, c})});
    StartScene();
    StartGame();
    Manager().StartFromSubQuest("C");
    log->Clear();

    CampUncompleteRelatedQuestInstaller{}.OnStartGame();

    EXPECT_EQ(SubOf("A")->State(), QuestState::Completed);
    EXPECT_EQ(SubOf("C")->State(), QuestState::Started);
    EXPECT_EQ(Saves(), 0);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning,
                              "The sub-quest 'C' is among its own related sub-quests: they are not reset, or every camp visit would undo its progress."));
    c->RelatedSubQuests.clear(); // the configuration held itself
}

TEST_F(CampRelatedQuestTest, NothingHappensWithoutRelatedSubQuestsOrAQuestLine)
{
    CampUncompleteRelatedQuestInstaller{}.OnStartGame(); // no gameplay context at all
    BuildScene({Global("G", {Sub("A", {Location("a1")}), Sub("B", {Location("b1")})})});
    StartScene();
    CampUncompleteRelatedQuestInstaller{}.OnStartGame(); // no current global quest yet
    StartGame();
    Manager().StartFromSubQuest("B");
    log->Clear();
    // Here a quest line is running but B has no related sub-quests. The log was cleared just
    // before, so the save count covers this call and not the two earlier ones.
    CampUncompleteRelatedQuestInstaller{}.OnStartGame();
    EXPECT_EQ(SubOf("A")->State(), QuestState::Completed);
    EXPECT_EQ(LocationQuestOf("b1")->State(), QuestState::Started);
    EXPECT_EQ(Saves(), 0);
}

} // namespace
