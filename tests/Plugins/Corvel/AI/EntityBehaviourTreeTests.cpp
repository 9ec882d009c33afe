/*
 * Exercises behaviour trees for entities, from asset data down to the ticks that run it. Assets
 * are built in code, parsed from inline JSON or loaded from a folder; an asset's Create then
 * yields the nodes, which run against an entity. Leaf helpers record what happened by counting in
 * the entity's own values or on the predicate object, so the tests can tell which tick did the
 * work. A shared fixture captures the log and expects it to be empty at the end of each test.
 */
#include "GameSourceDir.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/AI/BehaviourTree/BehaviourTree.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeAction.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeSelector.h"
#include "Plugins/Corvel/AI/BehaviourTree/Nodes/BehaviourNodeSequence.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset_Condition.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset_Selector.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset_Sequence.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/EntityPredicate_HasTag.h"

using namespace Corvel::Extensions;
using Corvel::AI::BehaviourTree;
using Corvel::Elements::ReactiveInt;
using Corvel::Entities::Entity;
using Corvel::Entities::IEntity;
using Engine::Json;

namespace AITest {

using State = EntityBehaviourNode::State;

// A configurable test leaf: returns `result` and counts its ticks into the entity's ReactiveInt
// under `counterKey`.
class CountingNode : public EntityBehaviourNode {
public:
    // The key is only stored here; the counter is looked up at each tick, so one node definition
    // can serve entities with or without that value.
    CountingNode(std::string name, State result, int counterKey)
        : EntityBehaviourNode(std::move(name)), _result(result), _counterKey(counterKey) {}

protected:
    State OnUpdate(IEntity& entity, float) override {
        // An entity without a ReactiveInt under the key is not an error: counting is skipped and
        // the fixed result is still returned. The test with two entities depends on this, because
        // its second entity holds no values.
        if (auto counter = entity.GetValue<ReactiveInt>(_counterKey)) counter->SetValue(counter->Value() + 1);
        return _result;
    }

private:
    State _result;
    int _counterKey;
};

// Data-driven counterpart of the leaf above, so that a JSON tree can contain counting leaves.
class CountingNodeAsset : public EntityBehaviourNodeAsset {
public:
    // Binds the JSON field names to private members, which works because the member pointers are
    // taken inside the class. The Base call ties the type to EntityBehaviourNodeAsset.
    static void Register(Engine::TypeBuilder<CountingNodeAsset> type) {
        type.Base<EntityBehaviourNodeAsset>().Field("result", &CountingNodeAsset::_result).Field("counterKey", &CountingNodeAsset::_counterKey);
    }

protected:
    // Builds a fresh node per call, so trees created from one shared asset do not share node
    // state.
    NodePtr Create(const std::string& name) const override { return std::make_shared<CountingNode>(name, _result, _counterKey); }

private:
    // Defaults for a leaf whose data leaves the fields out: it succeeds, and it looks for its
    // counter under key -1.
    State _result = State::SUCCESS;
    int _counterKey = -1;
};

// A predicate with a fixed answer that counts its calls.
class CountingPredicate : public virtual IEntityPredicate {
public:
    // Mutable because Invoke is const but still has to count.
    mutable int calls = 0;
    bool answer = true;
    bool Invoke(Corvel::Entities::EntityPtr) const override {
        ++calls;
        return answer;
    }
    // Only the answer is bound to data; the call count always starts at 0 and is read by tests
    // directly.
    static void Register(Engine::TypeBuilder<CountingPredicate> type) { type.Field("answer", &CountingPredicate::answer); }
};

// These namespace-scope objects are constructed during static initialisation and tie each class to
// a name, the same form of name that "$type" uses in the JSON texts below.
const Engine::TypeRegistration<CountingNodeAsset> s_countingAsset{"AITest::CountingNodeAsset"};
const Engine::TypeRegistration<CountingPredicate> s_countingPredicate{"AITest::CountingPredicate"};

} // namespace AITest

using AITest::State;

// Fixture that captures log entries for the length of a test and turns any leftover entry into a
// failure. A test that provokes an entry on purpose must clear the capture before it ends.
class EntityBehaviourTree : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::AddSink(_log); }
    void TearDown() override {
        Engine::Log::RemoveSink(_log);
        // The capture outlives its time as a sink, since the fixture still owns it, so the entries
        // can be checked after removal.
        EXPECT_TRUE(_log->Entries().empty());
    }

    // The second argument names the source of the data and turns up in error messages, as in "Data
    // error in test at children[0]".
    static std::shared_ptr<IEntityBehaviourNodeAsset> ReadAsset(const std::string& text) {
        return Engine::JsonSerializer::Read<IEntityBehaviourNodeAsset>(Json::parse(text), "test");
    }

    std::shared_ptr<Engine::LogCapture> _log = std::make_shared<Engine::LogCapture>();
};

// An empty list succeeds, while a missing or null list fails even though the entity has tags. A
// null entry inside a list is skipped, so tags 1 and 2 satisfy [HasTag 1, null, HasTag 2]; an
// entity with only tag 2 fails on the first predicate.
TEST_F(EntityBehaviourTree, AConditionAssetHoldsWhenEveryPresentPredicateHolds) {
    struct Case {
        const char* conditions;  // the JSON text of the field, or nullptr to leave it out
        std::vector<int> tags;
        State expected;
    };
    const Case cases[] = {
        {"[]", {}, State::SUCCESS},
        {nullptr, {1, 2}, State::FAILURE},
        {"null", {1, 2}, State::FAILURE},
        {R"([{"$type": "Corvel::Extensions::EntityPredicate_HasTag", "tag": 1}, null,
             {"$type": "Corvel::Extensions::EntityPredicate_HasTag", "tag": 2}])",
         {1, 2}, State::SUCCESS},
        {R"([{"$type": "Corvel::Extensions::EntityPredicate_HasTag", "tag": 1},
             {"$type": "Corvel::Extensions::EntityPredicate_HasTag", "tag": 2}])",
         {2}, State::FAILURE},
    };
    for (const Case& c : cases) {
        // The trace tells the table rows apart in a failure message; the row without a field has
        // no text to show, so it gets a word instead.
        SCOPED_TRACE(c.conditions ? c.conditions : "absent");
        std::string text = R"({"$type": "Corvel::Extensions::EntityBehaviourNodeAsset_Condition", "name": "Check")";
        // For the row "[]" the finished text ends in "name": "Check", "conditions": []}, whereas
        // the nullptr row ends right after the name.
        if (c.conditions) text += std::string(R"(, "conditions": )") + c.conditions;
        text += "}";
        auto asset = ReadAsset(text);
        // A fatal assertion, because the lines below dereference the asset.
        ASSERT_NE(asset, nullptr);
        Entity entity("e", c.tags);
        auto node = asset->Create();
        EXPECT_EQ(node->Name(), "Check");
        EXPECT_EQ(node->Run(entity, 0.1f), c.expected);
        // A condition finishes within one Run whatever its result, so it is never left running.
        EXPECT_FALSE(node->IsRunning());
    }
}

// The failing predicate stands first in the list, so a count of 0 on the second one proves the
// early stop.
TEST_F(EntityBehaviourTree, AConditionStopsAtTheFirstFailingPredicateAndReadsTheListAtEachTest) {
    auto no = std::make_shared<AITest::CountingPredicate>();
    no->answer = false;
    auto yes = std::make_shared<AITest::CountingPredicate>();
    auto asset = std::make_shared<EntityBehaviourNodeAsset_Condition>(EntityBehaviourNodeAsset_Condition::PredicateList{no, yes});
    auto node = asset->Condition();
    Entity entity;
    EXPECT_FALSE(node(entity));
    EXPECT_EQ(no->calls, 1);
    EXPECT_EQ(yes->calls, 0);
    // The callable was taken before this change. It now answers true, which shows that it reads
    // the asset's current list and holds no copy from the time it was made.
    asset->SetConditions(EntityBehaviourNodeAsset_Condition::PredicateList{yes});
    EXPECT_TRUE(node(entity));
    EXPECT_EQ(yes->calls, 1);
}

// A selector spends one tick on each child it tries here: the failed condition uses up the first
// Run and the action waits for the second.
TEST_F(EntityBehaviourTree, ASelectorAssetRunsTheActionOnTheTickAfterTheConditionFails) {
    int actions = 0;
    struct ActionAsset : EntityBehaviourNodeAsset {
        int* counter = nullptr;
        NodePtr Create(const std::string& name) const override {
            // The lambda copies the pointer and does not capture the asset, so a node stays valid
            // without the asset. The counted variable must outlive the nodes, which holds because
            // it is declared first in the test.
            int* c = counter;
            return std::make_shared<Corvel::AI::BehaviourNodeAction<IEntity>>(name, [c](IEntity&) { ++*c; });
        }
    };
    auto action = std::make_shared<ActionAsset>();
    action->counter = &actions;
    // The entity below is created without tags, so this test for tag 5 fails and the selector
    // moves on to the action.
    auto condition = std::make_shared<EntityBehaviourNodeAsset_Condition>(
        EntityBehaviourNodeAsset_Condition::PredicateList{std::make_shared<EntityPredicate_HasTag>(5)});
    auto selector = std::make_shared<EntityBehaviourNodeAsset_Selector>(EntityBehaviourNodeAsset_Selector::ChildList{condition, action});
    selector->SetName("Root");

    Entity entity;
    // The cast makes the call go through the interface, whose Create takes no arguments; the root
    // node gets the name set on the asset.
    BehaviourTree<IEntity> tree(std::static_pointer_cast<IEntityBehaviourNodeAsset>(selector)->Create(), entity);
    EXPECT_EQ(tree.Root()->Name(), "Root");
    // Run is called on the root directly because the test needs the returned state: RUNNING means
    // that a child failed and another is still to be tried.
    EXPECT_EQ(tree.Root()->Run(entity, 0.1f), State::RUNNING);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(tree.Root()->Run(entity, 0.1f), State::SUCCESS);
    EXPECT_EQ(actions, 1);
}

TEST_F(EntityBehaviourTree, ATreeFromAJsonAssetTicksOverItsEntity) {
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) +
                                                                             "/tests/Plugins/Corvel/AI/data"));
    auto root = assets.Load<IEntityBehaviourNodeAsset>("Trees/Infected.json");
    ASSERT_NE(root, nullptr);
    // Loading the same path again must give the same object, not merely an equal one.
    EXPECT_EQ(assets.Load<IEntityBehaviourNodeAsset>("Trees/Infected.json"), root);

    // The graph is shared by reference: "$ref" gives the same asset object, "$asset" the cached file.
    auto selector = std::dynamic_pointer_cast<EntityBehaviourNodeAsset_Selector>(root);
    ASSERT_NE(selector, nullptr);
    const auto branches = selector->Children();
    // Fatal, since the branches are indexed up to 2 right after.
    ASSERT_EQ(branches.size(), 3u);
    auto attack = std::dynamic_pointer_cast<EntityBehaviourNodeAsset_Sequence>(branches[0]);
    auto rest = std::dynamic_pointer_cast<EntityBehaviourNodeAsset_Sequence>(branches[2]);
    ASSERT_TRUE(attack && rest);
    EXPECT_EQ(attack->Children()[1], rest->Children()[1]);
    EXPECT_EQ(branches[1], assets.Load<IEntityBehaviourNodeAsset>("Trees/Patrol.json"));

    auto strikes = std::make_shared<ReactiveInt>(0);
    auto walks = std::make_shared<ReactiveInt>(0);
    // Starts with no tags. Keys 2 and 3 are where the counting leaves of the loaded tree look for
    // their counters.
    Entity entity("Infected", {}, {{2, strikes}, {3, walks}});
    Entity other("Other");
    BehaviourTree<IEntity> tree(root->Create(), entity);
    BehaviourTree<IEntity> otherTree(root->Create(), other);

    // No target: Attack fails, Patrol walks and then fails, Rest strikes and the root succeeds.
    std::vector<std::pair<int, int>> counts;
    // Each pair is (strikes, walks) after a tick. Tick 1 is spent on the failed Attack, tick 2
    // walks, ticks 3 and 4 change no counter, and tick 5 strikes and ends the root's run.
    for (int tick = 0; tick < 5; ++tick) {
        tree.Update(0.1f);
        counts.emplace_back(strikes->Value(), walks->Value());
    }
    EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 1}, {0, 1}, {1, 1}}));
    EXPECT_FALSE(tree.Root()->IsRunning());

    // With a target the restarted root attacks: the condition holds, the strike follows next tick.
    entity.AddTag(7);
    // The tag added above lets Attack pass its condition, but this tick goes no further than that,
    // so the branch is still running afterwards.
    tree.Update(0.1f);
    EXPECT_TRUE(tree.FindChild("Attack")->IsRunning());
    tree.Update(0.1f);
    // One strike came from Rest in the first run and one from Attack now. Walks stay at 1 because
    // the selector stops at its first successful branch.
    EXPECT_EQ(strikes->Value(), 2);
    EXPECT_EQ(walks->Value(), 1);
    EXPECT_EQ(tree.FindChild("Strike")->Name(), "Strike");
    EXPECT_NE(tree.FindChild("Walk"), nullptr);

    // The other tree's graph is its own: nothing of it has run.
    EXPECT_FALSE(otherTree.Root()->IsRunning());
    EXPECT_NE(otherTree.FindChild("Attack"), tree.FindChild("Attack"));
    // The other entity lacks tag 7, so its first tick fails Attack and leaves the root running at
    // index 1. The first tree ended its last run on Attack, at index 0.
    otherTree.Update(0.1f);
    EXPECT_TRUE(otherTree.Root()->IsRunning());
    // The static_cast is unchecked and relies on the root node being a selector, as the asset cast
    // above established for the asset.
    EXPECT_EQ(static_cast<Corvel::AI::BehaviourNodeSelector<IEntity>&>(*otherTree.Root()).NodeIndex(), 1);
    EXPECT_EQ(static_cast<Corvel::AI::BehaviourNodeSelector<IEntity>&>(*tree.Root()).NodeIndex(), 0);
}

// A predicate type is valid data in itself but not a node, so putting it in the children list
// makes the whole read return null, not just that entry.
TEST_F(EntityBehaviourTree, BadNodeDataIsReportedAndGivesNothing) {
    EXPECT_EQ(ReadAsset(R"({"$type": "Corvel::Extensions::EntityBehaviourNodeAsset_Sequence", "children": [{"$type": "Corvel::Extensions::EntityPredicate_HasTag"}]})"),
              nullptr);
    ASSERT_EQ(_log->Entries().size(), 1u);
    EXPECT_EQ(_log->Entries()[0].message,
              "Data error in test at children[0]: type 'Corvel::Extensions::EntityPredicate_HasTag' is not a "
              "'Corvel::Extensions::IEntityBehaviourNodeAsset'");
    // Needed because TearDown expects an empty capture and this entry was provoked on purpose.
    _log->Clear();
}
