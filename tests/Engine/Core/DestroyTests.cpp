/*
 * Exercises the ways an engine object ends: Destroy, which waits until the frame's late updates
 * are over, DestroyImmediate, which finishes before it returns, and Runtime::Reset, which tears
 * down what is left. Probes write "label.hook" strings into a shared journal, which is compared
 * with the exact expected order. The tests clear it after setup so that creation hooks do not mix
 * with the steps under test. Held shared pointers stay readable after the destroy, so IsAlive and
 * the cleared links are checked on the same objects.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

using namespace Engine;
using EngineTesting::Probe;
using Journal = std::vector<std::string>;

namespace {

class DestroyTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed step of zero turns fixed steps off, so the journals below hold no FixedUpdate
        // entries.
        Time::SetFixedDeltaTime(0.0f);
    }
    Journal journal;
};

TEST_F(DestroyTest, DeferredDestroyRunsAfterLateUpdateAndTheObjectLivesUntilThen) {
    auto go = GameObject::Create("a");
    auto probe = Probe::Add(go, "a", journal);
    Step();
    journal.clear();
    probe->onHook = [&](Probe&, const std::string& hook) {
        if (hook == "Update") {
            Destroy(go);
            Destroy(go); // a second request is ignored
            // The probe writes its own entry before it calls onHook, so this one lands right after
            // "a.Update".
            journal.push_back(IsAlive(go) ? "alive" : "dead");
        }
    };
    Step();
    EXPECT_EQ(journal, (Journal{"a.Update", "alive", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(IsAlive(go));
    EXPECT_FALSE(IsAlive(probe));
    EXPECT_FALSE(IsAlive(go->Transform()));
    // The C++ objects still exist because the test holds them. What the destroy removes is the
    // links: probe to object, object to component, and object to scene.
    EXPECT_EQ(probe->GameObject(), nullptr);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(go->Scene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0);

    // A quiet next frame shows that the doubled request left nothing behind to run later.
    journal.clear();
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(DestroyTest, DestroyingAnObjectDisablesTheWholeHierarchyThenDestroysIt) {
    auto parent = GameObject::Create("p");
    auto child = GameObject::Create("c");
    child->Transform()->SetParent(parent->Transform());
    auto sleeper = GameObject::Create("s");
    sleeper->Transform()->SetParent(child->Transform());
    // Deactivated before its probe is attached, so that probe never wakes.
    sleeper->SetActive(false);
    Probe::Add(parent, "p", journal);
    // The last argument adds the probe disabled: it wakes but is never enabled, which is why no
    // p2.OnDisable is expected.
    Probe::Add(parent, "p2", journal, 0, false);
    auto childProbe = Probe::Add(child, "c", journal);
    auto sleeperProbe = Probe::Add(sleeper, "s", journal);
    journal.clear();

    // Two passes, each parent first: OnDisable goes through the whole hierarchy before the first
    // OnDestroy runs.
    DestroyImmediate(parent);
    // Disabled p2 still gets OnDestroy; s never woke, so it gets nothing.
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "p2.OnDestroy", "c.OnDestroy"}));
    for (const auto& o : {parent, child, sleeper}) EXPECT_FALSE(IsAlive(o)) << o->Name();
    EXPECT_FALSE(IsAlive(childProbe));
    EXPECT_FALSE(IsAlive(sleeperProbe));
    EXPECT_EQ(parent->Transform()->ChildCount(), 0);
    // The links inside the hierarchy are cut too, although the test still holds both ends.
    EXPECT_EQ(child->Transform()->Parent(), nullptr);
}

TEST_F(DestroyTest, DestroyedComponentLeavesItsObjectAndNeverRunsAgain) {
    auto go = GameObject::Create("a");
    auto a = Probe::Add(go, "a", journal);
    auto b = Probe::Add(go, "b", journal);
    Step();
    journal.clear();
    Destroy(a);
    // Three components are the transform and the two probes. The destroy is only requested here,
    // so a stays attached, and still ticks, until the end of the next frame.
    EXPECT_EQ(go->Components().size(), 3u);
    Step();
    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(go->Components().size(), 2u);
    EXPECT_EQ(go->GetComponent<Probe>(), b);
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"b.Update", "b.LateUpdate"}));
}

TEST_F(DestroyTest, DestroyInsideDestroyStepsAndNullAreHandled) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    auto probeA = Probe::Add(a, "a", journal);
    Probe::Add(b, "b", journal);
    probeA->onHook = [&](Probe&, const std::string& hook) {
        // The request arrives while the destroy pass is already running, so that pass has to pick
        // up work added behind it.
        if (hook == "OnDestroy") Destroy(b);
    };
    // Only Awake and OnEnable have run so far. Start waits for the first frame, so it still shows
    // up below.
    journal.clear();
    Destroy(a);
    // Null pointers are accepted by both calls and add nothing to the journal.
    Destroy(std::shared_ptr<GameObject>());
    DestroyImmediate(std::shared_ptr<Component>());
    Step();
    // b's destroy was asked for during the destroy pass and ran in the same frame.
    EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(IsAlive(b));
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
    auto go = GameObject::Create("a");
    // Both forms refuse at the call itself; the deferred one does not wait for the end of the
    // frame to fail.
    EXPECT_THROW(DestroyImmediate(go->Transform()), InvalidOperationException);
    EXPECT_THROW(Destroy(go->Transform()), InvalidOperationException);
    EXPECT_TRUE(IsAlive(go->Transform()));
}

TEST_F(DestroyTest, IsAliveTreatsNonEngineObjectsAsAliveWhileHeld) {
    // This object was never created through the engine, so only the pointer being null or not
    // decides the answer.
    std::shared_ptr<Object> plain = std::make_shared<Object>();
    EXPECT_TRUE(IsAlive(plain));
    EXPECT_FALSE(IsAlive(std::shared_ptr<Object>()));
    auto go = GameObject::Create("a");
    // Destroying through a base class pointer works like destroying the GameObject itself.
    std::shared_ptr<Object> asObject = go;
    DestroyImmediate(asObject);
    EXPECT_FALSE(IsAlive(asObject));
}

TEST_F(DestroyTest, AddingToADestroyedObjectOrTwiceThrows) {
    auto go = GameObject::Create("a");
    auto probe = Probe::Add(go, "a", journal);
    auto other = GameObject::Create("b");
    // The probe already belongs to go, and an object already has its one transform, so both adds
    // are refused; the null pointer gets its own exception type.
    EXPECT_THROW(other->AddComponent(probe), InvalidOperationException);
    EXPECT_THROW(other->AddComponent(std::shared_ptr<Component>()), ArgumentNullException);
    EXPECT_THROW(other->AddComponent<Transform>(), InvalidOperationException);
    DestroyImmediate(go);
    EXPECT_THROW(go->AddComponent<Probe>(), InvalidOperationException);
}

} // namespace

namespace {

// Destroys and hierarchy changes from inside hooks: the walks in progress must neither run a
// destroyed component nor touch freed memory (the sanitizer build checks the latter).
TEST_F(DestroyTest, DestroyFromInsideHooksIsSafe) {
    struct Case {
        const char* hook;
        bool destroyParent; // else the object itself
    };
    const Case cases[] = {{"Awake", false},     {"OnEnable", false}, {"Start", false},  {"Update", false},
                          {"LateUpdate", false}, {"OnDisable", true}, {"OnDestroy", true}, {"Awake", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hook) + (c.destroyParent ? " parent" : " self"));
        journal.clear();
        auto parent = GameObject::Create("p");
        auto go = GameObject::Create("a");
        go->Transform()->SetParent(parent->Transform());
        auto sibling = Probe::Add(GameObject::Create("s"), "s", journal);
        // Built by hand instead of with Probe::Add, because AddComponent runs Awake and OnEnable
        // at once and onHook has to be in place before that.
        auto probe = std::make_shared<Probe>();
        probe->label = "a";
        probe->journal = &journal;
        const std::string hook = c.hook;
        // Held weakly, so the hook stored in the probe does not itself keep the object in memory.
        std::weak_ptr<GameObject> target = c.destroyParent ? parent : go;
        probe->onHook = [hook, target](Probe&, const std::string& now) {
            if (now == hook) DestroyImmediate(target.lock());
        };
        // Attached ahead of the probe under test, so b's OnDestroy comes before a.OnDestroy and
        // cannot appear among the entries checked at the end.
        Probe::Add(go, "b", journal);
        go->AddComponent(probe);
        Step();
        // A plain frame never triggers OnDisable or OnDestroy, so in those two cases go is still
        // alive here. Deactivating fires the first; destroying the parent fires the second. In the
        // OnDisable case the parent is already gone by then, and the repeated destroy must be
        // harmless.
        if (IsAlive(go)) {
            go->SetActive(false);
            DestroyImmediate(parent);
        }
        Step();
        EXPECT_FALSE(IsAlive(go));
        EXPECT_FALSE(IsAlive(probe));
        // Nothing of the destroyed object runs after its OnDestroy.
        auto last = std::find(journal.rbegin(), journal.rend(), "a.OnDestroy");
        // Walks back from the newest entry to a.OnDestroy; rfind with position 0 matches only at
        // the start, so each entry passed must belong to the sibling.
        for (auto it = journal.rbegin(); it != last; ++it) EXPECT_EQ(it->rfind("s.", 0), 0u) << *it;
        // The sibling outlives the case, so it is removed here or it would keep ticking into the
        // next one's journal.
        DestroyImmediate(sibling->GameObject());
    }
}

TEST_F(DestroyTest, ResetRunsTheDestroyStepsOfEverythingLeft) {
    auto go = GameObject::Create("a");
    Probe::Add(go, "a", journal);
    auto kept = GameObject::Create("k");
    Probe::Add(kept, "k", journal);
    // This mark does not protect an object from a reset; it only places k after the objects of the
    // scene.
    DontDestroyOnLoad(kept);
    journal.clear();
    Runtime::Reset();
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy", "k.OnDisable", "k.OnDestroy"}));
    EXPECT_FALSE(IsAlive(go));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Untitled");
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0);
}

TEST_F(DestroyTest, AManyRootSceneTearsDownInOrderAndWhole) {
    // 400,000 roots: erasing each from the front of the scene's list never finished.
    constexpr int ROOTS = 400000;
    auto first = GameObject::Create("first");
    Probe::Add(first, "first", journal);
    // These roots carry no probe, so they add length to the scene's list but nothing to the
    // journal.
    for (int i = 0; i < ROOTS; ++i) GameObject::Create("r");
    auto spawner = GameObject::Create("spawner");
    auto probe = Probe::Add(spawner, "spawner", journal);
    probe->onHook = [&](Probe&, const std::string& hook) {
        // Creates a new root while the teardown is running. It gets a full life, Awake to
        // OnDestroy, and ends before "last" although it was created after it.
        if (hook == "OnDestroy") Probe::Add(GameObject::Create("spawned"), "spawned", journal);
    };
    auto last = GameObject::Create("last");
    Probe::Add(last, "last", journal);
    journal.clear();
    Runtime::Reset();
    EXPECT_EQ(journal, (Journal{"first.OnDisable", "first.OnDestroy", "spawner.OnDisable", "spawner.OnDestroy",
                                "spawned.Awake", "spawned.OnEnable", "spawned.OnDisable", "spawned.OnDestroy",
                                "last.OnDisable", "last.OnDestroy"}));
    EXPECT_FALSE(IsAlive(first));
    EXPECT_FALSE(IsAlive(last));
    EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 0);
}

} // namespace
