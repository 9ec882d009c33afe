/*
 * Drives an enemy's behaviour tree and checks how an aborter node interrupts the child it wraps
 * when one of its conditions changes. A journaling leaf appends each enable, update, abort and
 * disable to one shared list, and the tests compare that whole list, so the order of calls matters
 * as much as their number. The first test reads the tree from JSON, installs it on a scene entity
 * and lets engine frames tick it; the others call Run on an aborter directly, with a bare entity
 * and conditions they change between runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/HasTargetCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotPausedPredicate.h"
#include "Game/Gameplay/Enemy/AI/Node/Common/EntityBehaviourNodeAborter.h"
#include "Game/Gameplay/Enemy/AI/Node/Common/EntityBehaviourNodeAsset_Aborter.h"
#include "Game/Gameplay/Enemy/AI/Node/EnemyBehaviourTreeInstaller.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Corvel::Entities::IEntity;
using Corvel::Extensions::IEntityPredicate;
using Game::Gameplay::EntityBehaviourNodeAborter;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

// Shared by all journaling nodes, so entries stand in the order the calls really happened.
std::vector<std::string> s_journal;

// A leaf that journals its calls and keeps running until told otherwise.
class JournalNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    using EntityBehaviourNode::EntityBehaviourNode;
    State result = State::RUNNING;

protected:
    State OnUpdate(IEntity&, float dt) override {
        // The time step is written in hundredths of a second, cut to an integer: 0.05 gives
        // "Update 5" and 0.01 gives "Update 1".
        s_journal.push_back(Name() + ".Update " + std::to_string(static_cast<int>(dt * 100)));
        // While this stays RUNNING the node remains enabled, so a second run journals an update
        // without another enable.
        return result;
    }
    void OnEnable(IEntity&) override { s_journal.push_back(Name() + ".Enable"); }
    void OnDisable(IEntity&) override { s_journal.push_back(Name() + ".Disable"); }
    void OnAbort(IEntity&) override { s_journal.push_back(Name() + ".Abort"); }
};

class JournalNodeAsset final : public Corvel::Extensions::EntityBehaviourNodeAsset {
public:
    static void Register(TypeBuilder<JournalNodeAsset> type) { type.Base<Corvel::Extensions::EntityBehaviourNodeAsset>(); }

protected:
    // Makes a new leaf on each call, so trees built from one asset share no node state.
    NodePtr Create(const std::string& name) const override { return std::make_shared<JournalNode>(name); }
};
// Registered during static initialization under the same string the JSON below gives as its
// "$type"; the two must stay equal for the asset to be read.
const TypeRegistration<JournalNodeAsset> s_journalAsset{"Tests::JournalNodeAsset"};

// A predicate whose answer the test sets.
class Flag final : public virtual IEntityPredicate {
public:
    bool value = false;
    bool Invoke(Corvel::Entities::EntityPtr) const override { return value; }
};

class EnemyBehaviourTreeTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list outlives each fixture, so entries from an earlier test in the same process
        // would otherwise break the exact comparisons.
        s_journal.clear();
    }
};

TEST_F(EnemyBehaviourTreeTest, TheInstallerBuildsTheGraphAndTheEntityTicksItOncePerFrame)
{
    // As a template holds it: an aborter asset around a leaf, read from data.
    auto installer = JsonSerializer::Read<Game::Gameplay::EnemyBehaviourTreeInstaller>(Json::parse(R"({
        "$type": "Game::Gameplay::EnemyBehaviourTreeInstaller",
        "entityBehaviourNodeAsset": {"$type": "Game::Gameplay::EntityBehaviourNodeAsset_Aborter", "name": "unused",
            "Conditions": [], "Node": {"$type": "Tests::JournalNodeAsset", "name": "Chase"}}})"), "zombie.json");
    ASSERT_TRUE(installer);
    auto enemy = GameObject::Create("Zombie")->AddComponent<Corvel::Entities::SceneEntity>();
    installer->Install(*enemy->Source());
    ASSERT_TRUE(installer->BehaviourTree());
    EXPECT_EQ(installer->BehaviourTree()->Root()->Name(), "Chase"); // the aborter takes its child's name
    EXPECT_TRUE(installer->BehaviourTree()->FindChild("Chase"));

    // Two frames give one enable and two updates: the tree is enabled once and keeps running
    // because the leaf returns RUNNING.
    Step(0.05f);
    Step(0.05f);
    EXPECT_EQ(s_journal, (std::vector<std::string>{"Chase.Enable", "Chase.Update 5", "Chase.Update 5"}));

    // A default-built installer has no node asset, and Install reports that by throwing instead of
    // leaving the enemy without a tree.
    Game::Gameplay::EnemyBehaviourTreeInstaller empty;
    EXPECT_THROW(empty.Install(*enemy->Source()), ArgumentNullException);
}

TEST_F(EnemyBehaviourTreeTest, TheAborterAbortsOnTheFirstChangedConditionOnlyOncePerTick)
{
    auto a = std::make_shared<Flag>();
    auto b = std::make_shared<Flag>();
    auto child = std::make_shared<JournalNode>("Attack");
    EntityBehaviourNodeAborter aborter(child, {a, b});
    Corvel::Entities::Entity entity;

    // Both flags are still false, the value the aborter starts from, so this run only enables and
    // updates the child.
    aborter.Run(entity, 0.01f);
    // Both flags flip before a single run, yet only one abort follows: the check stops at the
    // first difference, so the remembered value of b stays false and still differs on the next
    // run.
    a->value = true;
    b->value = true;
    aborter.Run(entity, 0.01f); // a changed: abort, then run anew
    aborter.Run(entity, 0.01f); // b's change is seen now
    aborter.Run(entity, 0.01f); // nothing changed
    EXPECT_EQ(s_journal, (std::vector<std::string>{
                             "Attack.Enable", "Attack.Update 1",
                             "Attack.Abort", "Attack.Disable", "Attack.Enable", "Attack.Update 1",
                             "Attack.Abort", "Attack.Disable", "Attack.Enable", "Attack.Update 1",
                             "Attack.Update 1"}));
}

TEST_F(EnemyBehaviourTreeTest, AConditionTrueFromTheStartAbortsOnlyTheIdleChild)
{
    auto notPaused = std::make_shared<Game::Gameplay::IsNotPausedPredicate>();
    auto child = std::make_shared<JournalNode>("Patrol");
    EntityBehaviourNodeAborter aborter(child, {notPaused});
    Corvel::Entities::Entity entity;
    // Not paused means the predicate is already true, while the aborter remembers false. The first
    // run therefore sees a change, but the child is not running yet, so no abort is journaled.
    auto paused = std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false);
    Corvel::Objects::CoreAPI::AddIsPaused(entity, paused);

    aborter.Run(entity, 0.0f);
    aborter.Run(entity, 0.0f);
    // The predicate now goes from true to false: a change in either direction aborts, not just one
    // that becomes true.
    paused->SetValue(true); // the pause flag interrupts the running patrol at once
    aborter.Run(entity, 0.0f);
    EXPECT_EQ(s_journal, (std::vector<std::string>{"Patrol.Enable", "Patrol.Update 0", "Patrol.Update 0",
                                                   "Patrol.Abort", "Patrol.Disable", "Patrol.Enable",
                                                   "Patrol.Update 0"}));
}

// Each condition keeps its own read: a pause flag and a target holder side by side, one of them
// replaced on the entity midway.
TEST_F(EnemyBehaviourTreeTest, EachConditionOfTheAborterReadsItsOwnValue)
{
    auto child = std::make_shared<JournalNode>("Chase");
    EntityBehaviourNodeAborter aborter(
        child, {std::make_shared<Game::Gameplay::IsNotPausedPredicate>(), std::make_shared<Game::Gameplay::HasTargetCondition>()});
    Corvel::Entities::Entity entity;
    // Starting paused and without a target makes both conditions false.
    auto paused = std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(true);
    auto target = std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<IEntity>>>(nullptr);
    Corvel::Objects::CoreAPI::AddIsPaused(entity, paused);
    Corvel::Objects::AIAPI::AddTargetEntity(entity, target);

    aborter.Run(entity, 0.0f); // both as remembered (false): no abort
    target->SetValue(std::make_shared<Corvel::Entities::Entity>());
    aborter.Run(entity, 0.0f); // the target came
    // Swaps the variable object itself, not its value. A predicate still reading the old variable
    // would keep answering false, and the second abort would be absent from the journal.
    Corvel::Objects::CoreAPI::SetIsPaused(entity, std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false));
    aborter.Run(entity, 0.0f); // the new flag is not paused
    aborter.Run(entity, 0.0f);
    EXPECT_EQ(s_journal, (std::vector<std::string>{"Chase.Enable", "Chase.Update 0",
                                                   "Chase.Abort", "Chase.Disable", "Chase.Enable", "Chase.Update 0",
                                                   "Chase.Abort", "Chase.Disable", "Chase.Enable", "Chase.Update 0",
                                                   "Chase.Update 0"}));
}

} // namespace
