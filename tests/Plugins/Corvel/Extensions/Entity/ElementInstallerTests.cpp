/*
 * Exercises the installers that put an element into an entity under an integer key and bind it to
 * that entity. A test builds an Entity, runs installers on it, fetches the stored element back by
 * key and drives it, either through Init, Enable and the tick calls or by invoking it directly.
 * Results are read from the element's state and from s_journal, which the whole test program
 * shares and which is therefore emptied before each test and between phases. Several tests install
 * twice under one key to pin down that the first element stays and the second is left unbound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/JsonSerializer.h"
#include "Plugins/Corvel/Elements/Collections/ReactiveList.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Installers/EntityInstallerGroup.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/AndExpression_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/EntityAndExpression_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/EntityEvent_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/EntityReactiveList_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/Event_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/ReactiveEntity_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/Timer_EntityInstaller.h"
#include "Support/EngineTest.h"
#include "TestRecords.h"

using namespace Corvel::Extensions;
using namespace ExtensionTest;
using Corvel::Elements::AndExpression;
using Corvel::Elements::Timer;
using Corvel::Entities::Entity;
using Lines = std::vector<std::string>;
using Mode = Timer_EntityInstaller::UpdateMode;

class ElementInstallers : public EngineTesting::EngineTest {
protected:
    // The journal outlives each test, so lines left by an earlier one would break the exact
    // comparisons made here.
    void SetUp() override {
        EngineTest::SetUp();
        s_journal.clear();
    }
    // Builds a new action on each call; it journals "done:" plus the name of the entity it was
    // created for, which shows both that the timer completed and whom it was bound to.
    static Timer_EntityInstaller::ActionList Done() {
        auto done = std::make_shared<JournalAction>();
        done->label = "done";
        return {done};
    }
};

TEST_F(ElementInstallers, ATimerAdvancesWithItsEntityTickOnlyWhileTheEntityIsEnabled) {
    struct Case {
        Mode mode;
        // The three tick sizes differ so that the reading tells which kind of tick reached the
        // timer, and they are powers of two, so comparing floats for equality is exact.
        float expected;  // after one update of 0.25, fixed update of 0.5 and late update of 0.125
    };
    for (const Case& c : {Case{Mode::UPDATE, 0.25f}, Case{Mode::FIXED_UPDATE, 0.5f}, Case{Mode::LATE_UPDATE, 0.125f},
                          Case{Mode::MANUAL, 0.0f}}) {
        // Names the mode in a failure message, since all four cases share the same assertions.
        SCOPED_TRACE(static_cast<int>(c.mode));
        Entity entity("owner");
        // A duration of 10 lies far beyond the ticks that count here, at most 0.5 per case, so
        // completion cannot disturb the reading.
        auto timer = std::make_shared<Timer>(10.0f, true);
        Timer_EntityInstaller(5, timer, c.mode, Done()).Install(entity);
        EXPECT_EQ(entity.GetValue(5), timer);
        // A tick that leaked through here would show up later: in the UPDATE case the time would
        // read 1.25 instead of 0.25.
        entity.Update(1.0f);  // not yet enabled
        entity.Init();
        entity.Enable();
        entity.Update(0.25f);
        entity.FixedUpdate(0.5f);
        entity.LateUpdate(0.125f);
        EXPECT_EQ(timer->GetTime(), c.expected);
        entity.Disable();
        // After Disable the binding must be silent again. Each kind of tick is sent, so a leak in
        // any bound mode would add a full 1.0 to the expected value.
        entity.Update(1.0f);
        entity.FixedUpdate(1.0f);
        entity.LateUpdate(1.0f);
        EXPECT_EQ(timer->GetTime(), c.expected);
    }
}

TEST_F(ElementInstallers, ATimerFiresItsCompleteActionsAndATimerThatCannotBeStoredStaysIdle) {
    Entity entity("owner");
    auto timer = std::make_shared<Timer>(0.5f, true);
    Timer_EntityInstaller(5, timer, Mode::UPDATE, Done()).Install(entity);
    auto unreachable = std::make_shared<Timer>(0.5f, true);
    // Key 5 is already taken, so this installer cannot store its timer. It must then bind neither
    // the ticks nor the actions, or a timer nobody can look up would run with the entity.
    Timer_EntityInstaller(5, unreachable, Mode::UPDATE, Done()).Install(entity);
    EXPECT_EQ(entity.GetValue(5), timer);
    entity.Init();
    entity.Enable();
    // The first tick of 0.5 reaches the duration. The other three check that a completed timer
    // does not fire its actions again, hence the single "done:owner" line.
    for (int tick = 0; tick < 4; ++tick) entity.Update(0.5f);
    EXPECT_EQ(s_journal, (Lines{"done:owner"}));
    EXPECT_EQ(unreachable->GetTime(), 0.0f);
    // An empty completion event proves that the actions were not subscribed either, which the zero
    // time alone would not show.
    EXPECT_TRUE(unreachable->OnCompleted.Empty());
}

TEST_F(ElementInstallers, AnEntityExpressionTestsBaseTargetAndInteractionConditionsInOrder) {
    struct Case {
        bool base, target, interaction;
        bool expected;
        Lines journal;
    };
    // The journal column pins the short circuit: evaluation stops at the first false answer. With
    // base false, b1 ends the run before b2, t and i are asked; with target false, i is never
    // reached.
    const Case cases[] = {
        {true, true, true, true, {"b1(owner)", "b2(owner)", "t(other)", "i(owner,other)"}},
        {false, true, true, false, {"b1(owner)"}},
        {true, false, true, false, {"b1(owner)", "b2(owner)", "t(other)"}},
        {true, true, false, false, {"b1(owner)", "b2(owner)", "t(other)", "i(owner,other)"}},
    };
    for (const Case& c : cases) {
        s_journal.clear();
        Entity owner("owner");
        // The null entry between b1 and b2 must be skipped without ending the list. Base
        // conditions receive the owner, target conditions the argument of Invoke, and interaction
        // conditions both, owner first.
        EntityAndExpression_EntityInstaller installer(
            8, {std::make_shared<JournalPredicate>("b1", c.base), nullptr, std::make_shared<JournalPredicate>("b2", true)},
            {std::make_shared<JournalPredicate>("t", c.target)}, {std::make_shared<JournalPairPredicate>("i", c.interaction)});
        installer.Install(owner);
        auto expression = owner.GetValue<Corvel::Elements::IPredicate<EntityPtr>>(8);
        // Stops the test here, because the next line dereferences the result.
        ASSERT_NE(expression, nullptr);
        EXPECT_EQ(expression->Invoke(std::make_shared<Entity>("other")), c.expected);
        EXPECT_EQ(s_journal, c.journal);
    }

    // Without conditions it holds for any target.
    Entity owner("owner");
    // A default-built installer stores its element under key -1, which is where the next line
    // looks it up.
    EntityAndExpression_EntityInstaller().Install(owner);
    EXPECT_TRUE(owner.GetValue<AndExpression<EntityPtr>>(-1)->Invoke(nullptr));
}

TEST_F(ElementInstallers, ExpressionAndEventInstallersWireOnlyTheElementTheyStored) {
    Entity entity("owner");
    auto condition = std::make_shared<JournalCondition>();
    auto action = std::make_shared<JournalAction>();
    // The null member is skipped, so the expression ends up with one condition.
    AndExpression_EntityInstaller expression(7, {condition, nullptr});
    expression.Install(entity);
    AndExpression_EntityInstaller taken(7, {condition});
    taken.Install(entity);
    EXPECT_EQ(entity.GetValue(7), expression.Value());
    // Both installers share this condition. A count of one shows that the refused installer did
    // not even call Create on it.
    EXPECT_EQ(condition->creates, 1);
    EXPECT_TRUE(entity.GetValue<AndExpression<>>(7)->Value());
    EXPECT_TRUE(taken.Value()->Value());  // no member: the records were not asked
    // Two expressions were evaluated above but one line appears, because the refused one is empty
    // and holds without asking anything.
    EXPECT_EQ(s_journal, (Lines{"cond:owner"}));

    s_journal.clear();
    Event_EntityInstaller event(9, {action});
    event.Install(entity);
    Event_EntityInstaller otherEvent(9, {action});
    otherEvent.Install(entity);
    entity.GetValue<Corvel::Elements::IEvent<>>(9)->Invoke();
    // Invoking the refused event must add nothing, since the action was never subscribed to it.
    otherEvent.Value()->Invoke();
    EXPECT_EQ(s_journal, (Lines{"act:owner"}));

    s_journal.clear();
    // The first list holds actions that ignore the target and the second those that receive it.
    // They run in that order, so "act" precedes "hit" in the journal.
    EntityEvent_EntityInstaller hit(10, {action}, {std::make_shared<JournalTargetAction>()});
    hit.Install(entity);
    EntityEvent_EntityInstaller otherHit(10, {action}, {std::make_shared<JournalTargetAction>()});
    otherHit.Install(entity);
    entity.GetValue<Corvel::Elements::IEvent<EntityPtr>>(10)->Invoke(std::make_shared<Entity>("target"));
    otherHit.Value()->Invoke(std::make_shared<Entity>("target"));
    EXPECT_EQ(s_journal, (Lines{"act:owner", "hit:owner>target"}));
}

TEST_F(ElementInstallers, EntityVariableAndListHoldTheConfiguredSceneEntities) {
    auto first = Corvel::Entities::SceneEntity::Instantiate("First");
    auto second = Corvel::Entities::SceneEntity::Instantiate("Second");
    Entity entity("owner");
    ReactiveEntity_EntityInstaller(11, first).Install(entity);
    // An empty reference still yields a stored variable whose value is null, so reading key 12
    // below has something to dereference.
    ReactiveEntity_EntityInstaller(12, {}).Install(entity);
    // The order is the reverse of creation, so the index checks below prove that the configured
    // order is kept.
    EntityReactiveList_EntityInstaller(13, {second, first}).Install(entity);
    EntityReactiveList_EntityInstaller().Install(entity);

    auto variable = entity.GetValue<Corvel::Elements::IReactiveVariable<EntityPtr>>(11);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->Value(), first);
    EXPECT_EQ(entity.GetValue<Corvel::Elements::IReactiveVariable<EntityPtr>>(12)->Value(), nullptr);
    auto list = entity.GetValue<Corvel::Elements::ReactiveList<EntityPtr>>(13);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ((*list)[0], second);
    EXPECT_EQ((*list)[1], first);
    EXPECT_EQ(entity.GetValue<Corvel::Elements::ReactiveList<EntityPtr>>(-1)->Count(), 0);
}

TEST_F(ElementInstallers, InstallersAreReadFromDataByTypeName) {
    // Each "$type" selects the concrete class to build, and the group passes the same entity to
    // every installer it holds. The two journal records can be named here because RecordTests.cpp
    // registers them under these strings. A field left out keeps its default: the entry with id
    // 111 has no value and reads false below.
    auto group = Engine::JsonSerializer::Read<Corvel::Entities::IEntityInstaller>(Engine::Json::parse(R"({
        "$type": "Corvel::Entities::EntityInstallerGroup",
        "installers": [
            {"$type": "Corvel::Extensions::Timer_EntityInstaller", "id": 5, "updateMode": 0,
             "value": {"duration": 0.5, "isPlaying": true},
             "completeActions": [{"$type": "ExtensionTest::JournalAction", "label": "reload"}]},
            {"$type": "Corvel::Extensions::Timer_EntityInstaller", "id": 6, "updateMode": 3,
             "value": {"duration": 0.5, "isPlaying": true}},
            {"$type": "Corvel::Extensions::ReactiveFloat_EntityInstaller", "id": 45, "value": {"value": 30}},
            {"$type": "Corvel::Extensions::ReactiveBool_EntityInstaller", "id": 111},
            {"$type": "Corvel::Extensions::AndExpression_EntityInstaller", "id": 75,
             "conditions": [{"$type": "ExtensionTest::JournalCondition", "answer": false}]},
            {"$type": "Corvel::Extensions::EntityAndExpression_EntityInstaller", "id": 94,
             "targetCondtions": [{"$type": "Corvel::Extensions::EntityPredicate_HasTag", "tag": 3}]},
            {"$type": "Corvel::Extensions::Event_EntityInstaller", "id": 53},
            {"$type": "Corvel::Extensions::EntityEvent_EntityInstaller", "id": 52}
        ]})"),
                                                                                      "installers");
    ASSERT_NE(group, nullptr);
    Entity entity("zombie");
    group->Install(entity);
    EXPECT_EQ(entity.GetValue<Corvel::Elements::ReactiveFloat>(45)->Value(), 30.0f);
    EXPECT_FALSE(entity.GetValue<Corvel::Elements::IReactiveVariable<bool>>(111)->Value());
    // This evaluation writes the "cond:zombie" line, which is why it comes before the timer's line
    // in the journal.
    EXPECT_FALSE(entity.GetValue<AndExpression<>>(75)->Value());
    auto canKick = entity.GetValue<AndExpression<EntityPtr>>(94);
    ASSERT_NE(canKick, nullptr);
    // The tag decides: the entity built with tag 3 passes, while "crate" has no tags and fails.
    EXPECT_TRUE(canKick->Invoke(std::make_shared<Entity>("player", std::vector<int>{3})));
    EXPECT_FALSE(canKick->Invoke(std::make_shared<Entity>("crate")));
    // An event without configured actions is still created and stored, so callers can subscribe
    // later.
    EXPECT_NE(entity.GetValue<Corvel::Elements::IEvent<>>(53), nullptr);
    EXPECT_NE(entity.GetValue<Corvel::Elements::IEvent<EntityPtr>>(52), nullptr);

    entity.Init();
    entity.Enable();
    // Timer 5 completes on the first of the three 0.5 ticks and fires once. Timer 6 has updateMode
    // 3 and the same duration, yet stays at zero.
    for (int tick = 0; tick < 3; ++tick) entity.Update(0.5f);
    EXPECT_EQ(s_journal, (Lines{"cond:zombie", "reload:zombie"}));
    EXPECT_EQ(entity.GetValue<Timer>(6)->GetTime(), 0.0f);
    // A problem that was merely logged while reading or installing would otherwise go unnoticed.
    EXPECT_TRUE(log->Entries().empty());
}
