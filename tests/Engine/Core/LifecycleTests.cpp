/*
 * Pins down when component hooks run. On an active object Awake and OnEnable come at attach, Start
 * waits for the next frame, and the fixed, normal and late ticks follow. Inactive objects,
 * disabled components and an open ConstructionScope hold parts of that back, and execution order
 * sorts starts and ticks. Most tests let probes write to a shared journal, step some frames and
 * compare the full list, clearing it between stages so that each comparison covers one stage.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

using namespace Engine;
using EngineTesting::Probe;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public EngineTesting::EngineTest {
protected:
    Journal journal;
};

TEST_F(LifecycleTest, ActiveObjectRunsCreationAtAttachAndStartBeforeTheFirstTicks) {
    auto go = GameObject::Create("a");
    Probe::Add(go, "a", journal);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectCreatesItsComponentsAtFirstActivationOnly) {
    auto go = GameObject::Create("a");
    go->SetActive(false);
    auto probe = Probe::Add(go, "a", journal);
    // A whole frame passes without a hook: while the object is inactive, its component is attached
    // but not even awake.
    Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(probe->HasAwoken());

    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    // Switching off and on repeats OnEnable but not Awake. Start is still owed, since no frame has
    // run while the object was active, and it comes with the next one.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));

    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationCreatesParentThenChildAndInactiveChildWaits) {
    auto parent = GameObject::Create("p");
    parent->SetActive(false);
    auto child = GameObject::Create("c");
    child->Transform()->SetParent(parent->Transform());
    auto sleeper = GameObject::Create("s");
    // Inactive by its own flag, so activating the parent later does not wake it.
    sleeper->SetActive(false);
    sleeper->Transform()->SetParent(parent->Transform());
    Probe::Add(parent, "p", journal);
    Probe::Add(child, "c", journal);
    Probe::Add(sleeper, "s", journal);
    EXPECT_TRUE(journal.empty());
    // The child's own flag is still set; it is the inactive parent that holds it back.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    EXPECT_FALSE(sleeper->ActiveInHierarchy());

    journal.clear();
    parent->SetActive(false);
    // The sleeper was never enabled, so it gets no OnDisable.
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStartedUntilEnabled) {
    auto go = GameObject::Create("a");
    // Added disabled on an active object: Awake runs anyway, but OnEnable, Start and the ticks
    // wait for SetEnabled.
    auto probe = Probe::Add(go, "a", journal, 0, false);
    Steps(2);
    EXPECT_EQ(journal, (Journal{"a.Awake"}));

    journal.clear();
    probe->SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"a.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    journal.clear();
    // The frame spent disabled has no ticks, and enabling again does not bring a second Start.
    probe->SetEnabled(false);
    Step();
    probe->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisablingInAwakeSkipsEnableAndStart) {
    auto go = GameObject::Create("a");
    // Made by hand so that onHook is set before AddComponent runs Awake; Probe::Add would return
    // too late for that.
    auto probe = std::make_shared<Probe>();
    probe->label = "a";
    probe->journal = &journal;
    probe->onHook = [](Probe& self, const std::string& hook) {
        if (hook == "Awake") self.SetEnabled(false);
    };
    go->AddComponent(probe);
    Step();
    // There is no OnDisable either, because the component was never enabled.
    EXPECT_EQ(journal, (Journal{"a.Awake"}));
}

TEST_F(LifecycleTest, ComponentMadeDuringAnUpdateStartsAndTicksFromTheNextFrame) {
    auto go = GameObject::Create("a");
    auto maker = Probe::Add(go, "a", journal);
    Step();
    std::shared_ptr<GameObject> made;
    maker->onHook = [&](Probe&, const std::string& hook) {
        // Update runs every frame; the check on made keeps this to a single new object.
        if (hook == "Update" && !made) {
            made = GameObject::Create("b");
            Probe::Add(made, "b", journal);
            journal.push_back("created");
        }
    };
    journal.clear();
    Step();
    // Awake and OnEnable run on the spot, inside a's Update, but b does not even join the
    // LateUpdate of the same frame.
    EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "b.Awake", "b.OnEnable", "created", "a.LateUpdate"}));
    journal.clear();
    Step();
    // Start comes ahead of all ticks of the frame, so b is started before a's FixedUpdate.
    EXPECT_EQ(journal, (Journal{"b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderSortsTicksAndStartsWithTiesInCreationOrder) {
    auto go = GameObject::Create("a");
    // Lower numbers run first: -10, then the two zeros, then 5. The zeros keep the order in which
    // they were made, even across different objects.
    Probe::Add(go, "late", journal, 5);
    Probe::Add(go, "first0", journal, 0);
    Probe::Add(go, "early", journal, -10);
    Probe::Add(GameObject::Create("b"), "second0", journal, 0);
    journal.clear();
    Time::SetFixedDeltaTime(0.0f);
    Step();
    EXPECT_EQ(journal, (Journal{"early.Start", "first0.Start", "second0.Start", "late.Start", "early.Update",
                                "first0.Update", "second0.Update", "late.Update", "early.LateUpdate",
                                "first0.LateUpdate", "second0.LateUpdate", "late.LateUpdate"}));
}

// Components that journal only the ticks their classes override.
struct Ticks : Component {
    // Stays null until the add helper below sets it. Note uses it unchecked, so no frame may run
    // between attaching the component and setting this.
    Journal* journal = nullptr;
    std::string name;
    void Note(const char* hook) { journal->push_back(name + "." + hook); }
};
struct FixedTicks : Ticks {
    void FixedUpdate() override { Note("FixedUpdate"); }
};
struct UpdateTicks : Ticks {
    void Update() override { Note("Update"); }
};
// Overrides nothing itself; the Update it inherits must still count as an override.
struct InheritedTicks : UpdateTicks {};
struct LateTicks : Ticks {
    void LateUpdate() override { Note("LateUpdate"); }
};

TEST_F(LifecycleTest, EachTickCallsTheComponentsWhoseClassesOverrideItInOrder) {
    auto go = GameObject::Create("a");
    // Takes the component with its concrete type and hands it back, so callers can keep the
    // pointer.
    auto add = [&](auto component, const char* name) {
        component->journal = &journal;
        component->name = name;
        return component;
    };
    add(go->AddComponent<LateTicks>(), "late");
    add(go->AddComponent<UpdateTicks>(), "update");
    add(go->AddComponent<FixedTicks>(), "fixed");
    // Has no tick of its own, so its name must never show up in the journal.
    add(go->AddComponent<Ticks>(), "none");
    auto inherited = add(go->AddComponent<InheritedTicks>(), "inherited");
    add(go->AddComponent<LateTicks>(), "late2");
    Step();
    EXPECT_EQ(journal, (Journal{"fixed.FixedUpdate", "update.Update", "inherited.Update", "late.LateUpdate",
                                "late2.LateUpdate"}));
    journal.clear();
    DestroyImmediate(inherited);
    // Gives up the test's own reference as well, so the next frame has to manage without the
    // component.
    inherited.reset();
    Step();
    EXPECT_EQ(journal, (Journal{"fixed.FixedUpdate", "update.Update", "late.LateUpdate", "late2.LateUpdate"}));
}

TEST_F(LifecycleTest, TickWalksASnapshotTakenWhenTheTickBegins) {
    Time::SetFixedDeltaTime(0.0f);
    auto go = GameObject::Create("a");
    auto a = Probe::Add(go, "a", journal);
    auto b = Probe::Add(go, "b", journal);
    auto c = Probe::Add(go, "c", journal);
    auto d = Probe::Add(go, "d", journal, 0, false);
    Step();
    journal.clear();
    // During a's update: b is disabled (still updates this tick), c destroyed now (does not),
    // d enabled (starts and ticks from the next frame).
    a->onHook = [&](Probe&, const std::string& hook) {
        if (hook != "Update") return;
        b->SetEnabled(false);
        DestroyImmediate(c);
        d->SetEnabled(true);
        a->onHook = nullptr;
    };
    // Each tick takes its own snapshot. That is why b still gets the Update that was already under
    // way but is missing from the LateUpdate after it.
    Step();
    EXPECT_EQ(journal, (Journal{"a.Update", "b.OnDisable", "c.OnDisable", "c.OnDestroy", "d.OnEnable", "b.Update",
                                "a.LateUpdate"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"d.Start", "a.Update", "d.Update", "a.LateUpdate", "d.LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Time::SetFixedDeltaTime(0.0f);
    auto go = GameObject::Create("a");
    auto thrower = Probe::Add(go, "a", journal);
    Probe::Add(go, "b", journal);
    thrower->onHook = [](Probe&, const std::string& hook) {
        if (hook == "Update") throw std::runtime_error("boom");
    };
    journal.clear();
    Step();
    // The exception costs only the rest of that one hook: b still updates, and the thrower itself
    // still gets its LateUpdate.
    EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    ASSERT_EQ(log->Messages(LogLevel::Error), (std::vector<std::string>{"boom"}));
    // The log entry carries the failing component, so the error can be traced to its source.
    EXPECT_EQ(log->Entries()[0].context, thrower.get());
}

TEST_F(LifecycleTest, ConstructionScopeHoldsLifecycleUntilTheOutermostScopeCloses) {
    std::shared_ptr<Probe> childProbe;
    std::shared_ptr<Probe> parentProbe;
    std::shared_ptr<GameObject> sleeping;
    {
        // While a scope is open, attaching runs no hooks. They are held as one batch until the
        // outermost scope closes.
        ConstructionScope outer;
        // The child is made first; parents still come first when the batch runs.
        auto child = GameObject::Create("child");
        childProbe = Probe::Add(child, "child", journal);
        auto parent = GameObject::Create("parent");
        parentProbe = Probe::Add(parent, "parent", journal);
        Probe::Add(parent, "parent2", journal);
        child->Transform()->SetParent(parent->Transform(), false);
        sleeping = GameObject::Create("sleeping");
        // Inactive when the scope closes, so the batch passes it by; it wakes at its first
        // activation, like any inactive object.
        sleeping->SetActive(false);
        Probe::Add(sleeping, "sleeping", journal);
        {
            // Closing this inner scope releases nothing, because the outer one is still open.
            ConstructionScope inner;
            Probe::Add(GameObject::Create("late"), "late", journal);
        }
        EXPECT_TRUE(ConstructionScope::IsOpen());
        EXPECT_TRUE(journal.empty());
        // References between the new objects are set before any Awake.
        parentProbe->onHook = [&](Probe&, const std::string& hook) {
            if (hook == "Awake") journal.push_back(childProbe->HasAwoken() ? "child awake" : "child not awake");
        };
    }
    EXPECT_FALSE(ConstructionScope::IsOpen());
    // The batch goes object by object: all Awakes of one object, then its OnEnables, then the next
    // object. So the child is reachable in the parent's Awake but not yet awake itself.
    EXPECT_EQ(journal, (Journal{"parent.Awake", "child not awake", "parent2.Awake", "parent.OnEnable",
                                "parent2.OnEnable", "child.Awake", "child.OnEnable", "late.Awake", "late.OnEnable"}));
    journal.clear();
    sleeping->SetActive(true);
    EXPECT_EQ(journal, (Journal{"sleeping.Awake", "sleeping.OnEnable"}));
}

TEST_F(LifecycleTest, AwakeThatDeactivatesItsObjectStopsTheRestOfTheCreation) {
    std::shared_ptr<GameObject> go;
    {
        // The scope lets both probes attach and the hook be set before the first Awake; without
        // it, a would wake inside Probe::Add.
        ConstructionScope scope;
        go = GameObject::Create("a");
        auto first = Probe::Add(go, "a", journal);
        Probe::Add(go, "b", journal);
        first->onHook = [&](Probe&, const std::string& hook) {
            if (hook == "Awake") go->SetActive(false);
        };
    }
    // Deactivating in a's Awake skips b's Awake and both OnEnables.
    EXPECT_EQ(journal, (Journal{"a.Awake"}));
    journal.clear();
    go->GetComponent<Probe>()->onHook = nullptr;
    go->SetActive(true);
    // Activation picks up where creation stopped: b still needs its Awake, a does not get a second
    // one, and then both are enabled in order.
    EXPECT_EQ(journal, (Journal{"b.Awake", "a.OnEnable", "b.OnEnable"}));
}

} // namespace
