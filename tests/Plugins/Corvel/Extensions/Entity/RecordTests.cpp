/*
 * Tests the condition records and the helper functions that join lists of records to expressions,
 * events and timers, without going through installers. A record's Create is given an owning entity
 * and returns a callback; the helpers call Create while appending or subscribing, and the
 * callbacks run later, on evaluation or invocation. The journal shows which callbacks ran, in
 * which order and for which entity. The registrations that let serialized data name the journal
 * records also live here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/EntityConditionAsset_Entity_Enabled.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/EntityConditionAsset_Entity_HasAllTags.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/EntityConditionAsset_Entity_HasTag.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/EntityConditionAsset_Entity_Initialized.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"
#include "Plugins/Corvel/Extensions/Entity/Time/TimeExtensions.h"
#include "TestRecords.h"

using namespace Corvel::Extensions;
using namespace ExtensionTest;
using Corvel::Elements::AndExpression;
using Corvel::Elements::Event;
using Corvel::Entities::Entity;

namespace ExtensionTest {
// These strings are what the "$type" entries in ElementInstallerTests.cpp spell out, so a rename
// has to be made in both places. The objects sit in a source file because a namespace-scope const
// in the shared header would give each including file its own copy.
const Engine::TypeRegistration<JournalAction> s_journalAction{"ExtensionTest::JournalAction"};
const Engine::TypeRegistration<JournalCondition> s_journalCondition{"ExtensionTest::JournalCondition"};
} // namespace ExtensionTest

namespace {
// Entities are made as shared pointers because predicates and target callbacks take an EntityPtr.
std::shared_ptr<Entity> Make(const std::string& name, std::vector<int> tags = {}) {
    return std::make_shared<Entity>(name, tags);
}
} // namespace

class EntityRecords : public ::testing::Test {
protected:
    void SetUp() override { s_journal.clear(); }
};

TEST_F(EntityRecords, TargetConditionsTestTheEntityTheyAreCalledWith) {
    auto owner = Make("owner", {1, 2});
    auto target = Make("target", {2});
    // The owner is initialized but never enabled, which lets the checks below tell the two states
    // apart.
    owner->Init();
    EntityConditionAsset_Entity_Enabled enabled, otherEnabled;
    EntityConditionAsset_Entity_Initialized initialized;

    // One callback serves every entity and every record of the class.
    EXPECT_EQ(enabled.Create(*owner), otherEnabled.Create(*target));
    // Creator and argument are swapped between this check and the next. If the creating entity
    // were tested instead of the argument, both answers would flip.
    EXPECT_TRUE(initialized.Create(*target)(owner));
    EXPECT_FALSE(initialized.Create(*owner)(target));
    target->Init();
    target->Enable();
    EXPECT_TRUE(enabled.Create(*owner)(target));
    EXPECT_FALSE(enabled.Create(*target)(owner));
    // A null argument must answer false and not be dereferenced.
    EXPECT_FALSE(enabled.Create(*owner)(nullptr));

    // The owner has tags 1 and 2, the target just 2. The answer is false although the creating
    // entity does carry tag 1.
    EXPECT_FALSE(EntityConditionAsset_Entity_HasTag(1).Create(*owner)(target));
    EXPECT_TRUE(EntityConditionAsset_Entity_HasTag(2).Create(*owner)(target));
    // With no tags required, the condition holds for any entity.
    EXPECT_TRUE(EntityConditionAsset_Entity_HasAllTags(std::vector<int>{}).Create(*owner)(target));
    // The target lacks tag 1, so carrying tag 2 alone is not enough.
    EXPECT_FALSE(EntityConditionAsset_Entity_HasAllTags({1, 2}).Create(*target)(target));
    EXPECT_TRUE(EntityConditionAsset_Entity_HasAllTags({1, 2}).Create(*target)(owner));
}

TEST_F(EntityRecords, AllIsFalseForAMissingListAndSkipsMissingEntries) {
    auto target = Make("t");
    using List = std::vector<std::shared_ptr<IEntityPredicate>>;
    // An absent list and an empty one differ: absent gives false, empty gives true.
    const std::optional<List> missing;
    EXPECT_FALSE(All(missing, target));
    // The cast gives the null pointer a list type, which the call needs to pick the pointer form
    // of All.
    EXPECT_FALSE(All(static_cast<const List*>(nullptr), target));
    EXPECT_TRUE(All(List{}, target));
    EXPECT_TRUE(All(List{nullptr, std::make_shared<JournalPredicate>("a", true)}, target));
    EXPECT_FALSE(All(List{std::make_shared<JournalPredicate>("a", true), std::make_shared<JournalPredicate>("b", false),
                          std::make_shared<JournalPredicate>("c", true)},
                     target));
    // The first "a(t)" comes from the list with the null entry. The last call adds "a(t)" and
    // "b(t)" and stops at b's false, so c is never asked.
    EXPECT_EQ(s_journal, (std::vector<std::string>{"a(t)", "a(t)", "b(t)"}));
}

TEST_F(EntityRecords, AppendByAsksEachPresentRecordOnceAndSkipsMissingOnes) {
    auto owner = Make("owner");
    auto yes = std::make_shared<JournalCondition>();
    auto no = std::make_shared<JournalCondition>();
    no->label = "no";
    no->answer = false;
    const std::vector<std::shared_ptr<IEntityConditionAsset<>>> conditions{yes, nullptr, no};

    AndExpression<> expression;
    AppendBy(expression, conditions, *owner);
    // A null list pointer appends nothing and leaves the expression as it was.
    AppendBy(expression, static_cast<const decltype(conditions)*>(nullptr), *owner);
    EXPECT_FALSE(expression.Value());
    // Evaluated twice on purpose: the counts below stay at one, so Create runs while appending and
    // not on each evaluation.
    EXPECT_FALSE(expression.Value());
    EXPECT_EQ(yes->creates, 1);
    EXPECT_EQ(no->creates, 1);

    // In an expression of one argument the argument is ignored; predicates test the owner.
    AndExpression<EntityPtr> over;
    AppendBy(over, std::vector<std::shared_ptr<IEntityConditionAsset<>>>{yes}, *owner);
    AppendBy(over, std::vector<std::shared_ptr<IEntityPredicate>>{std::make_shared<JournalPredicate>("p", true)}, *owner);
    // The pair predicate receives the owner first and the argument of Invoke second, which gives
    // "q(owner,other)".
    AppendBy(over, std::vector<std::shared_ptr<IEntityPredicate_Entity>>{std::make_shared<JournalPairPredicate>("q", true)},
             *owner);
    AndExpression<> plain;
    AppendBy(plain, std::vector<std::shared_ptr<IEntityPredicate>>{std::make_shared<JournalPredicate>("r", false)}, *owner);
    // Drops the lines written by the two evaluations of the first expression.
    s_journal.clear();
    EXPECT_TRUE(over.Invoke(Make("other")));
    EXPECT_FALSE(plain.Value());
    EXPECT_EQ(s_journal, (std::vector<std::string>{"cond:owner", "p(owner)", "q(owner,other)", "r(owner)"}));
}

TEST_F(EntityRecords, SubscribeAllByAttachesActionsInOrder) {
    auto owner = Make("owner");
    auto first = std::make_shared<JournalAction>();
    first->label = "first";
    auto second = std::make_shared<JournalAction>();
    second->label = "second";
    const std::vector<std::shared_ptr<IEntityActionAsset<>>> actions{first, nullptr, second};

    // The same list goes to three kinds of source. The null entry in the middle is skipped without
    // shifting the order of the other two.
    Event<> plain;
    SubscribeAllBy(plain, actions, *owner);
    Event<int> withArgument;  // the argument is ignored
    SubscribeAllBy(withArgument, actions, *owner);
    Event<EntityPtr> withTarget;
    SubscribeAllBy(withTarget, std::vector<std::shared_ptr<Corvel::Entities::IEntityActionAsset_Entity>>{std::make_shared<JournalTargetAction>()},
                   *owner);
    Corvel::Elements::Timer timer(0.5f, true);
    SubscribeOnCompleteBy(timer, actions, *owner);
    SubscribeOnCompleteBy(timer, static_cast<const decltype(actions)*>(nullptr), *owner);

    plain.Invoke();
    withArgument.Invoke(3);
    withTarget.Invoke(Make("target"));
    // The first tick of 1.0 passes the 0.5 duration and completes the timer. The second shows that
    // completion is reported once.
    timer.Tick(1.0f);
    timer.Tick(1.0f);
    // Read in groups: a first/second pair from the plain event, one from the event with an int,
    // the target line, and one pair from the timer.
    EXPECT_EQ(s_journal, (std::vector<std::string>{"first:owner", "second:owner", "first:owner", "second:owner",
                                                   "hit:owner>target", "first:owner", "second:owner"}));
}
