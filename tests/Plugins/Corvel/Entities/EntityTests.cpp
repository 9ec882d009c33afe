/*
 * Pins down the entity's contract: lifecycle order, ticks over a changing behaviour list, keyed
 * values, tags, clears and failures. Behaviours and event subscribers write into one shared log,
 * so comparing it with an expected list checks both which calls happened and how they interleave.
 * Tests clear the log between steps to look at one step at a time. Lifecycle passes and ticks
 * follow different rules: a tick tolerates changes to the behaviour list, while adding a behaviour
 * during the Init pass is an error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Plugins/Corvel/Entities/Behaviours/EntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDisable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityEnable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"

using namespace Corvel::Entities;
using Engine::ObjectPtr;

namespace {

using Log = std::vector<std::string>;

// A behaviour with every role; it writes "<name>.<role>" and the entity's flags where they matter.
class Recorder : public virtual IEntityInit,
                 public virtual IEntityEnable,
                 public virtual IEntityDisable,
                 public virtual IEntityDispose,
                 public virtual IEntityUpdate,
                 public virtual IEntityFixedUpdate,
                 public virtual IEntityLateUpdate {
public:
    // The log is kept by reference, so it must outlive the recorder. Tests using this class
    // declare the log before the entity that holds it.
    Recorder(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Init(IEntity& e) override { _log.push_back(_name + ".Init" + Flags(e)); }
    void Enable(IEntity& e) override { _log.push_back(_name + ".Enable" + Flags(e)); }
    void Disable(IEntity& e) override { _log.push_back(_name + ".Disable" + Flags(e)); }
    void Dispose(IEntity& e) override { _log.push_back(_name + ".Dispose" + Flags(e)); }
    void OnUpdate(IEntity&, float dt) override { _log.push_back(_name + ".Update " + std::to_string(int(dt))); }
    void OnFixedUpdate(IEntity&, float) override { _log.push_back(_name + ".Fixed"); }
    void OnLateUpdate(IEntity&, float) override { _log.push_back(_name + ".Late"); }

private:
    // Gives " --" before initialization, " i-" when initialized but not enabled and " ie" when
    // both hold. Reading the flags inside the role call shows whether a flag changes before or
    // after its pass.
    static std::string Flags(IEntity& e) {
        return std::string(" ") + (e.Initialized() ? "i" : "-") + (e.Enabled() ? "e" : "-");
    }
    Log& _log;
    std::string _name;
};

class Value : public Engine::Object {};
class OtherValue : public Engine::Object {};
// Counts as a Value in typed reads, while OtherValue is unrelated to both and serves as the wrong
// type.
class DerivedValue : public Value {};

// Call this before adding behaviours if their OnBehaviourAdded entries are wanted. The subscribers
// hold the log by reference, so no event may be raised after the log is gone.
void RecordEvents(Entity& e, Log& log) {
    e.OnInitialized().Subscribe([&] { log.push_back("OnInitialized"); });
    e.OnEnabled().Subscribe([&] { log.push_back("OnEnabled"); });
    e.OnDisabled().Subscribe([&] { log.push_back("OnDisabled"); });
    e.OnDisposed().Subscribe([&] { log.push_back("OnDisposed"); });
    e.OnUpdate().Subscribe([&](float) { log.push_back("OnUpdate"); });
    e.OnBehaviourAdded().Subscribe([&](IEntity&, const BehaviourPtr&) { log.push_back("OnBehaviourAdded"); });
    e.OnBehaviourDeleted().Subscribe([&](IEntity&, const BehaviourPtr&) { log.push_back("OnBehaviourDeleted"); });
}

} // namespace

TEST(Entity, LifecycleRunsRolesThenFlagsThenEventsAndIgnoresMisuse) {
    Log log;
    Entity e("hero");
    RecordEvents(e, log);
    e.AddBehaviour(std::make_shared<Recorder>(log, "a"));
    e.AddBehaviour(std::make_shared<Recorder>(log, "b"));

    e.Disable(); // not enabled: nothing
    e.Dispose(); // not initialized: nothing
    EXPECT_EQ(log, (Log{"OnBehaviourAdded", "OnBehaviourAdded"}));
    log.clear();

    e.Enable(); // runs Init first
    e.Enable();
    e.Init();
    // Init sees "--", so the initialized flag rises after that pass. Enable sees "ie", so the
    // enabled flag rises before its pass. The repeated Enable and the late Init add no entries.
    EXPECT_EQ(log, (Log{"a.Init --", "b.Init --", "OnInitialized", "a.Enable ie", "b.Enable ie", "OnEnabled"}));
    log.clear();

    e.Update(3);
    EXPECT_EQ(log, (Log{"a.Update 3", "b.Update 3", "OnUpdate"}));
    log.clear();

    e.Dispose(); // disables first; the disabled flag falls after the pass
    e.Dispose();
    e.Disable();
    // The Disable pass still sees "ie" and the Dispose pass sees "i-": each flag falls only once
    // its own pass is over. The second Dispose and the late Disable leave no trace.
    EXPECT_EQ(log, (Log{"a.Disable ie", "b.Disable ie", "OnDisabled", "a.Dispose i-", "b.Dispose i-", "OnDisposed"}));
    EXPECT_FALSE(e.Initialized());
    EXPECT_FALSE(e.Enabled());
    log.clear();

    e.Update(1); // disabled: no tick, no event
    EXPECT_TRUE(log.empty());

    // Disposing keeps the behaviours in the entity, so a and b receive Init again without being
    // added a second time.
    e.Init(); // a disposed entity starts again
    EXPECT_EQ(log, (Log{"a.Init --", "b.Init --", "OnInitialized"}));
    EXPECT_EQ(e.Name(), "hero");
}

TEST(Entity, AddAndDeleteBringOneBehaviourInLineWithTheState) {
    Log log;
    Entity e;
    RecordEvents(e, log);
    auto early = std::make_shared<Recorder>(log, "early");
    EXPECT_TRUE(e.AddBehaviour(early)); // created entity: no role calls
    EXPECT_EQ(log, (Log{"OnBehaviourAdded"}));
    log.clear();

    e.Enable();
    log.clear();
    auto late = std::make_shared<Recorder>(log, "late");
    EXPECT_TRUE(e.AddBehaviour(late));
    EXPECT_FALSE(e.AddBehaviour(late)); // already there: nothing
    // A behaviour joining an enabled entity is caught up at once with Init and then Enable. Both
    // see "ie" because the entity itself is already in that state, so Init cannot rely on reading
    // "--". The event comes last.
    EXPECT_EQ(log, (Log{"late.Init ie", "late.Enable ie", "OnBehaviourAdded"}));
    log.clear();
    e.Update(0);
    EXPECT_EQ(log, (Log{"early.Update 0", "late.Update 0", "OnUpdate"}));
    log.clear();

    EXPECT_TRUE(e.DelBehaviour(early));
    EXPECT_FALSE(e.DelBehaviour(early));
    EXPECT_FALSE(e.HasBehaviour(early));
    // Removal undoes the state in reverse, Disable then Dispose. Both see "ie", since the entity
    // stays enabled and only this behaviour leaves.
    EXPECT_EQ(log, (Log{"early.Disable ie", "early.Dispose ie", "OnBehaviourDeleted"}));
    log.clear();
    e.Update(0);
    EXPECT_EQ(log, (Log{"late.Update 0", "OnUpdate"}));

    e.Disable();
    log.clear();
    EXPECT_TRUE(e.DelBehaviour(late)); // initialized, not enabled: only Dispose
    EXPECT_EQ(log, (Log{"late.Dispose i-", "OnBehaviourDeleted"}));
}

TEST(Entity, TicksWalkASnapshotAndRaiseTheirEventEvenWhenEmpty) {
    Log log;
    Entity e;
    e.OnUpdate().Subscribe([&](float) { log.push_back("OnUpdate"); });
    e.OnFixedUpdate().Subscribe([&](float) { log.push_back("OnFixedUpdate"); });
    e.OnLateUpdate().Subscribe([&](float) { log.push_back("OnLateUpdate"); });
    // No behaviour has been added yet, so the three entries below come from the tick events alone.
    e.Enable();
    e.Update(1);
    e.FixedUpdate(1);
    e.LateUpdate(1);
    EXPECT_EQ(log, (Log{"OnUpdate", "OnFixedUpdate", "OnLateUpdate"}));
    log.clear();

    auto victim = std::make_shared<Recorder>(log, "victim");
    auto added = std::make_shared<Recorder>(log, "added");
    bool once = true;
    auto killer = std::make_shared<EntityUpdate>([&](IEntity& entity, float) {
        log.push_back("killer");
        if (!once) return;
        once = false;
        entity.DelBehaviour(victim);
        entity.AddBehaviour(added);
    });
    e.AddBehaviour(killer);
    e.AddBehaviour(victim);
    log.clear();

    e.Update(7); // the victim was removed during the tick: it still ticks now; the new one waits
    // Removal and addition take effect immediately in the middle of the tick, so the victim gets
    // Update 7 after its own Dispose. An update role must therefore cope with being called once
    // more after disposal.
    EXPECT_EQ(log, (Log{"killer", "victim.Disable ie", "victim.Dispose ie", "added.Init ie", "added.Enable ie",
                        "victim.Update 7", "OnUpdate"}));
    log.clear();
    e.Update(8);
    EXPECT_EQ(log, (Log{"killer", "added.Update 8", "OnUpdate"}));
}

// The snapshots of nested ticks share one buffer: the inner one, larger than anything before,
// grows it under the outer walk, which must carry on with its own members.
TEST(Entity, ATickInsideATickKeepsBothSnapshots) {
    Log log;
    Entity inner;
    // Forty members against the three of the outer entity, so the inner snapshot is far larger
    // than the outer one already in use.
    for (int i = 0; i < 40; ++i)
        inner.AddBehaviour(std::make_shared<EntityUpdate>([&log, i](IEntity&, float) { log.push_back("inner" + std::to_string(i)); }));
    inner.Enable();
    Entity outer;
    outer.AddBehaviour(std::make_shared<EntityUpdate>([&](IEntity&, float) { log.push_back("a"); }));
    outer.AddBehaviour(std::make_shared<EntityUpdate>([&](IEntity& self, float dt) {
        inner.Update(dt);
        // Added while the outer walk is under way, so it waits for a later tick and "late" must
        // not appear in the expected list.
        self.AddBehaviour(std::make_shared<EntityUpdate>([&](IEntity&, float) { log.push_back("late"); }));
    }));
    outer.AddBehaviour(std::make_shared<EntityUpdate>([&](IEntity&, float) { log.push_back("b"); }));
    outer.Enable();
    outer.Update(1);
    // The outer walk logs "a", its second member runs the 40 inner ones, and the walk then resumes
    // with "b".
    Log expected{"a"};
    for (int i = 0; i < 40; ++i) expected.push_back("inner" + std::to_string(i));
    expected.push_back("b");
    EXPECT_EQ(log, expected);
}

// A tick of the entity inside its own tick, with members joining (more than the list held, so it
// grows) and leaving under both walks: each walk calls exactly the members it started with, and a
// clear during a tick still finishes it.
TEST(Entity, EachOfTwoNestedTicksCallsTheMembersItStartedWith) {
    Log log;
    Entity e;
    // Holds the behaviours by position: a is 0, b is 1, c is 2, d is 3, and the n members follow.
    // It also shares ownership, so a member stays alive after the entity has dropped it.
    std::vector<std::shared_ptr<EntityUpdate>> members;
    auto add = [&](const std::string& name, std::function<void(IEntity&)> act = nullptr) {
        // name and act are copied because the lambda runs long after this call to add has
        // returned. The log is taken by reference and must outlive the member.
        auto member = std::make_shared<EntityUpdate>([&log, name, act](IEntity& self, float) {
            log.push_back(name);
            if (act) act(self);
        });
        members.push_back(member);
        e.AddBehaviour(member);
    };
    bool nest = true;
    bool clear = false;
    add("a");
    add("b", [&](IEntity& self) {
        if (clear) {
            clear = false;
            self.ClearBehaviours();
        }
        if (!nest) return;
        // Must be reset before the inner Update, since that tick calls b again and would otherwise
        // nest without end.
        nest = false;
        for (int i = 0; i < 20; ++i) add("n" + std::to_string(i));
        self.DelBehaviour(members[0]); // "a", under the outer walk only
        e.Update(1);
    });
    // c first runs in the inner tick and removes d there. When the outer walk reaches c, d is
    // already gone from the entity, yet both walks still call it.
    add("c", [&](IEntity& self) { self.DelBehaviour(members[3]); }); // "d", under both walks
    add("d");
    e.Enable();
    e.Update(1);
    // The outer walk logs a and b; inside b the inner tick logs b, c, d and n0 to n19; the outer
    // walk then finishes with c and d. The inner tick lacks a, which was deleted before it began,
    // and the outer one lacks the n members, which joined after it started.
    Log expected{"a", "b", "b", "c", "d"};
    for (int i = 0; i < 20; ++i) expected.push_back("n" + std::to_string(i));
    expected.insert(expected.end(), {"c", "d"});
    EXPECT_EQ(log, expected);

    log.clear();
    e.Update(1);
    // With a and d gone and no nesting left, a plain tick calls b, c and the 20 added members.
    expected = {"b", "c"};
    for (int i = 0; i < 20; ++i) expected.push_back("n" + std::to_string(i));
    EXPECT_EQ(log, expected);

    log.clear();
    // Makes b empty the list from inside the next tick. The 22 entries must still appear in full,
    // and the tick after that logs nothing.
    clear = true;
    e.Update(1); // the walk finishes with what it started with
    EXPECT_EQ(log, expected);
    log.clear();
    e.Update(1);
    EXPECT_TRUE(log.empty());
}

TEST(Entity, DisablingDuringATickFinishesThatTick) {
    Log log;
    Entity e;
    e.OnUpdate().Subscribe([&](float) { log.push_back("OnUpdate"); });
    e.AddBehaviour(std::make_shared<EntityUpdate>([&](IEntity&, float) {
        log.push_back("first");
        e.Disable();
    }));
    e.AddBehaviour(std::make_shared<EntityUpdate>([&](IEntity&, float) { log.push_back("second"); }));
    e.Enable();
    e.Update(1);
    // The enabled flag is checked on entry and not between members, so the second behaviour and
    // the event still follow the Disable call.
    EXPECT_EQ(log, (Log{"first", "second", "OnUpdate"}));
    log.clear();
    e.Update(1);
    EXPECT_TRUE(log.empty());
}

TEST(Entity, ValuesAddNeverOverwritesAndSetRaisesOneEvent) {
    Entity e;
    Log log;
    IEntity* seen = nullptr;
    e.OnValueAdded().Subscribe([&](IEntity& who, int key, const ObjectPtr&) {
        seen = &who;
        log.push_back("added " + std::to_string(key));
    });
    e.OnValueChanged().Subscribe([&](IEntity&, int key, const ObjectPtr&) { log.push_back("changed " + std::to_string(key)); });
    e.OnValueDeleted().Subscribe([&](IEntity&, int key, const ObjectPtr&) { log.push_back("deleted " + std::to_string(key)); });

    auto first = std::make_shared<DerivedValue>();
    auto second = std::make_shared<Value>();
    EXPECT_TRUE(e.AddValue(1, first));
    EXPECT_FALSE(e.AddValue(1, second));
    EXPECT_EQ(e.GetValue(1), first);
    EXPECT_EQ(seen, &e);

    // Starts as non-null so that the null check after the first SetValue proves the call resets it
    // for a new key.
    ObjectPtr previous = second;
    e.SetValue(2, second, previous); // new key: added only
    EXPECT_EQ(previous, nullptr);
    e.SetValue(2, second, previous); // same value again: changed
    EXPECT_EQ(previous, second);
    EXPECT_TRUE(e.AddValue(3, nullptr)); // a null value is a present key
    EXPECT_TRUE(e.HasValue(3));
    // Setting the same object again still counts as a change, while the refused second add of key
    // 1 raises no event.
    EXPECT_EQ(log, (Log{"added 1", "added 2", "changed 2", "added 3"}));
    log.clear();

    // Typed reads: a derived type counts; another type, a null value and a missing key are not found.
    EXPECT_EQ(e.GetValue<Value>(1), first);
    EXPECT_EQ(e.GetValue<OtherValue>(1), nullptr);
    EXPECT_EQ(e.GetValue<Value>(99), nullptr);
    // Key 1 holds a value of another type, key 3 holds null and key 99 is absent. The output
    // starts as non-null, so each failed read must also reset it.
    for (int key : {1, 3, 99}) {
        std::shared_ptr<OtherValue> other = std::make_shared<OtherValue>();
        EXPECT_FALSE(e.TryGetValue<OtherValue>(key, other)) << key;
        EXPECT_EQ(other, nullptr) << key;
    }
    std::shared_ptr<Value> typed;
    EXPECT_TRUE(e.TryGetValue<Value>(1, typed));
    EXPECT_EQ(typed, first);
    ObjectPtr untyped = first;
    EXPECT_FALSE(e.TryGetValue(99, untyped));
    EXPECT_EQ(untyped, nullptr);
    // The untyped read throws for a missing key, while the typed read above returns null. Callers
    // unsure of a key need the typed read or TryGetValue.
    EXPECT_THROW(e.GetValue(99), Engine::KeyNotFoundException);

    ObjectPtr removed = first;
    EXPECT_FALSE(e.DelValue(99, removed));
    EXPECT_EQ(removed, nullptr);
    EXPECT_TRUE(e.DelValue(1, removed));
    EXPECT_EQ(removed, first);
    EXPECT_FALSE(e.DelValue(1));
    EXPECT_EQ(log, (Log{"deleted 1"}));
}

TEST(Entity, ClearsRaiseOneEventAndNothingWhenEmpty) {
    Entity e;
    Log log;
    e.OnTagsCleared().Subscribe([&](IEntity&) { log.push_back("tags"); });
    e.OnValuesCleared().Subscribe([&](IEntity&) { log.push_back("values"); });
    e.OnBehavioursCleared().Subscribe([&](IEntity&) { log.push_back("behaviours"); });
    // Subscribed to prove a negative: a clear must raise its one event without a deletion event
    // per item.
    e.OnTagDeleted().Subscribe([&](IEntity&, int) { log.push_back("tag deleted"); });
    e.OnValueDeleted().Subscribe([&](IEntity&, int, const ObjectPtr&) { log.push_back("value deleted"); });
    e.ClearTags();
    e.ClearValues();
    e.ClearBehaviours();
    EXPECT_TRUE(log.empty());

    EXPECT_TRUE(e.AddTag(5));
    EXPECT_FALSE(e.AddTag(5));
    e.AddTag(6);
    e.AddValue(1, nullptr);
    e.AddValue(2, nullptr);
    // Has an update role alone, so clearing it logs no Disable or Dispose entry and the log holds
    // just the three clear events.
    auto ticking = std::make_shared<EntityUpdate>([&](IEntity&, float) { log.push_back("tick"); });
    e.AddBehaviour(ticking);
    e.Enable();
    e.ClearTags();
    e.ClearValues();
    e.ClearBehaviours();
    EXPECT_EQ(log, (Log{"tags", "values", "behaviours"}));
    EXPECT_TRUE(e.Tags().Empty());
    EXPECT_EQ(e.Values().Count(), 0u);
    log.clear();
    e.Update(1); // cleared behaviours no longer tick
    EXPECT_TRUE(log.empty());
}

TEST(Entity, ClearingBehavioursLetsEachGoAsARemovalDoesWithOneEvent) {
    Log log;
    for (bool enabled : {true, false}) {
        log.clear();
        Entity e;
        auto a = std::make_shared<Recorder>(log, "a");
        auto b = std::make_shared<Recorder>(log, "b");
        e.AddBehaviour(a);
        e.AddBehaviour(b);
        e.Init();
        if (enabled) e.Enable();
        e.OnBehaviourDeleted().Subscribe([&](IEntity&, const BehaviourPtr&) { log.push_back("deleted"); });
        e.OnBehavioursCleared().Subscribe([&](IEntity&) { log.push_back("cleared"); });
        // Drops the Init and Enable entries, leaving what the clear itself causes.
        log.clear();
        // Each behaviour finishes its own Disable and Dispose before the next one starts, unlike
        // disposing the entity, which completes the Disable pass over all of them first. On an
        // entity that was merely initialized, Disable is left out.
        e.ClearBehaviours();
        if (enabled)
            EXPECT_EQ(log, (Log{"a.Disable ie", "a.Dispose ie", "b.Disable ie", "b.Dispose ie", "cleared"}));
        else
            EXPECT_EQ(log, (Log{"a.Dispose i-", "b.Dispose i-", "cleared"}));
        EXPECT_TRUE(e.Behaviours().Empty());
        log.clear();
        e.Update(1); // out of the tick lists
        e.FixedUpdate(1);
        e.LateUpdate(1);
        // Both still run on the entity when it is enabled, but no behaviour is left to be called,
        // so a second Dispose cannot reach a or b.
        e.Disable();
        e.Dispose();
        EXPECT_TRUE(log.empty());
    }
}

TEST(Entity, CollectionsKeepAdditionOrderAndReuseARemovedPlace) {
    Entity e("", {3, 1, 2});
    EXPECT_FALSE(e.DelTag(9));
    e.DelTag(1);
    e.AddTag(7);
    e.AddTag(-4); // keys outside the dense range work alike
    std::vector<int> tags(e.Tags().begin(), e.Tags().end());
    // Deleting 1 from 3, 1, 2 frees the middle place, which 7 then takes; -4 finds no free place
    // and goes to the end.
    EXPECT_EQ(tags, (std::vector<int>{3, 7, 2, -4}));

    auto v = std::make_shared<Value>();
    // The arguments are name, tags and values. Key 10 appears twice, so three pairs give a count
    // of 2, and key 20 counts although its value is null.
    Entity withValues("", {}, {{10, v}, {20, nullptr}, {10, nullptr}});
    EXPECT_EQ(withValues.Values().Count(), 2u);
    EXPECT_EQ(withValues.GetValue(10), v); // first of a repeated key wins
    EXPECT_FALSE(withValues.Initialized());
}

TEST(Entity, FailuresPropagateAndSkipTheFollowingStep) {
    // Init fails until throwInit is switched off, while Enable fails on each call, so the two
    // steps can be made to fail one after the other.
    struct Throwing : IEntityInit, IEntityEnable {
        bool throwInit = true;
        void Init(IEntity&) override {
            if (throwInit) throw std::runtime_error("init");
        }
        void Enable(IEntity&) override { throw std::runtime_error("enable"); }
    };
    Entity e;
    Log log;
    RecordEvents(e, log);
    auto b = std::make_shared<Throwing>();
    e.AddBehaviour(b);
    log.clear();
    EXPECT_THROW(e.Init(), std::runtime_error);
    // The exception skips both the flag and OnInitialized, so the entity still counts as
    // uninitialized and can be tried again.
    EXPECT_FALSE(e.Initialized());
    b->throwInit = false;
    // Enable runs Init first, which now succeeds and logs OnInitialized. The enable pass then
    // throws, so OnEnabled is never raised although the entity reports itself enabled.
    EXPECT_THROW(e.Enable(), std::runtime_error);
    EXPECT_TRUE(e.Enabled()); // the flag is set before the enable pass
    EXPECT_EQ(log, (Log{"OnInitialized"}));
}

TEST(Entity, ChangingBehavioursInsideALifecyclePassIsAnError) {
    Entity e;
    // Adds a new object, not a duplicate, while the Init pass is running. Unlike a tick, this pass
    // rejects the change, and the exception leaves Init with the initialized flag still unset.
    e.AddBehaviour(std::make_shared<EntityInit>([](IEntity& entity) {
        entity.AddBehaviour(std::make_shared<EntityInit>());
    }));
    EXPECT_THROW(e.Init(), Engine::InvalidOperationException);
    EXPECT_FALSE(e.Initialized());
}
