/*
 * Pins down how a context stores values, moves through its lifecycle and drives its systems.
 * Recorder systems and event subscriptions write into one shared string log, so a single
 * comparison checks both what ran and in which order, with system calls coming before the matching
 * context event. Messages about misuse go to a separate capture. Most flows follow Init, Enable,
 * ticks and Dispose, and the tests step outside that order to see what is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Context/Extensions/ContextCases.h"
#include "Plugins/Corvel/Context/Systems/DisableSystem.h"
#include "Plugins/Corvel/Context/Systems/DisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/EnableSystem.h"
#include "Plugins/Corvel/Context/Systems/FixedUpdateSystem.h"
#include "Plugins/Corvel/Context/Systems/IDisableSystem.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IEnableSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"
#include "Plugins/Corvel/Context/Systems/InitSystem.h"
#include "Plugins/Corvel/Context/Systems/LateUpdateSystem.h"
#include "Plugins/Corvel/Context/Systems/UpdateSystem.h"

using namespace Corvel::Contexts;
using Engine::LogLevel;
using Engine::ObjectPtr;

namespace {

using Log = std::vector<std::string>;

// Implements every lifecycle role plus Update and LateUpdate, but not the fixed tick, which lets a
// test show a fixed tick that has no systems. Entries have the form name, dot, role, as in
// "early.Update".
class Recorder : public virtual IInitSystem,
                 public virtual IEnableSystem,
                 public virtual IDisableSystem,
                 public virtual IDisposeSystem,
                 public virtual IUpdateSystem,
                 public virtual ILateUpdateSystem {
public:
    Recorder(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Init(IContext&) override { _log.push_back(_name + ".Init"); }
    void Enable(IContext&) override { _log.push_back(_name + ".Enable"); }
    void Disable(IContext&) override { _log.push_back(_name + ".Disable"); }
    void Dispose(IContext&) override { _log.push_back(_name + ".Dispose"); }
    void Update(IContext&, float) override { _log.push_back(_name + ".Update"); }
    void LateUpdate(IContext&, float) override { _log.push_back(_name + ".Late"); }

private:
    // A reference to the fixture's log, so the fixture must outlive the recorder. Contexts and
    // recorders are locals of the test bodies and are gone before it.
    Log& _log;
    std::string _name;
};

class Service : public Engine::Object {};

// Counts updates over all instances, because AddSystem<Counter>() makes the object itself and the
// test never holds a pointer to it.
class Counter : public virtual IUpdateSystem {
public:
    static inline int s_updates = 0;
    void Update(IContext&, float) override { ++s_updates; }
};

// Fixture holding the event log and the message capture. Unlike a strict fixture it makes no check
// at the end, so each test asserts on the messages it cares about.
struct ContextTest : ::testing::Test {
    void SetUp() override { Engine::Log::AddSink(capture); }
    void TearDown() override { Engine::Log::RemoveSink(capture); }

    // Subscribes to the context's lifecycle and tick events and writes them to the same log as the
    // recorders. Call it before the steps under test, since earlier events are not seen.
    void RecordEvents(IContext& c) {
        c.OnInitiazized().Subscribe([this] { log.push_back("OnInitiazized"); });
        c.OnEnabled().Subscribe([this] { log.push_back("OnEnabled"); });
        c.OnDisabled().Subscribe([this] { log.push_back("OnDisabled"); });
        c.OnDisposed().Subscribe([this] { log.push_back("OnDisposed"); });
        // The delta is cut to an int to keep the text stable: 1.0f gives "OnUpdated 1".
        c.OnUpdated().Subscribe([this](float dt) { log.push_back("OnUpdated " + std::to_string(int(dt))); });
        c.OnFixedUpdated().Subscribe([this](float) { log.push_back("OnFixedUpdated"); });
        c.OnLateUpdated().Subscribe([this](float) { log.push_back("OnLateUpdated"); });
    }

    std::shared_ptr<Engine::LogCapture> capture = std::make_shared<Engine::LogCapture>();
    Log log;
};

} // namespace

// Trace of the expected log: two sets of key 1 give two "changed", the adds of keys 2 and 3 give
// "added", and the removal of key 2 gives "deleted". The refused add and the removal of key 99
// raise no event.
TEST_F(ContextTest, ValuesAddNeverOverwritesAndSetRaisesOnlyChanged) {
    Context c("app");
    c.OnValueAdded().Subscribe([this](int k, const ObjectPtr&) { log.push_back("added " + std::to_string(k)); });
    c.OnValueChanged().Subscribe([this](int k, const ObjectPtr&) { log.push_back("changed " + std::to_string(k)); });
    c.OnValueDeleted().Subscribe([this](int k, const ObjectPtr&) { log.push_back("deleted " + std::to_string(k)); });
    auto a = std::make_shared<Service>();
    auto b = std::make_shared<Service>();

    c.SetValue(1, a); // new key: changed only
    c.SetValue(1, a); // same value: changed again
    EXPECT_TRUE(c.AddValue(2, b));
    EXPECT_FALSE(c.AddValue(2, a));
    EXPECT_EQ(c.GetValue(2), b);
    // A null value is a real entry: the key exists and an event is raised, although GetValue
    // cannot tell it from a missing key. HasValue can.
    EXPECT_TRUE(c.AddValue(3, nullptr));
    EXPECT_TRUE(c.HasValue(3));
    EXPECT_EQ(c.GetValue(3), nullptr);
    EXPECT_EQ(c.GetValue(99), nullptr); // missing: null, no error

    // A typed read accepts a base type of the stored object and gives null for an unrelated type.
    EXPECT_EQ(c.GetValue<Engine::Object>(1), a);
    EXPECT_EQ(c.GetValue<Context>(1), nullptr);
    for (int key : {1, 3}) { // another type, or null: not found
        // Starts out non-null so the check below proves that a failed lookup resets the output.
        std::shared_ptr<Context> wrong = std::make_shared<Context>();
        EXPECT_FALSE(c.TryGetValue<Context>(key, wrong)) << key;
        EXPECT_EQ(wrong, nullptr) << key;
    }
    std::shared_ptr<Service> found;
    EXPECT_TRUE(c.TryGetValue<Service>(2, found));
    EXPECT_EQ(found, b);
    // The same reset is expected for a key that does not exist, and for the output of DelValue
    // further down.
    std::shared_ptr<Service> missing = b;
    EXPECT_FALSE(c.TryGetValue<Service>(99, missing));
    EXPECT_EQ(missing, nullptr);

    ObjectPtr removed = a;
    EXPECT_FALSE(c.DelValue(99, removed));
    EXPECT_EQ(removed, nullptr);
    EXPECT_TRUE(c.DelValue(2, removed));
    EXPECT_EQ(removed, b);
    EXPECT_EQ(log, (Log{"changed 1", "changed 1", "added 2", "added 3", "deleted 2"}));
    // None of the failed lookups above counts as an error, so nothing may be logged.
    EXPECT_TRUE(capture->Entries().empty());
}

// Walks one context through wrong and right orders of calls. A refused call must reach neither the
// system nor the events, and must leave exactly one message.
TEST_F(ContextTest, LifecycleMisuseIsLoggedAndRefused) {
    Context c("Scene");
    RecordEvents(c);
    c.AddSystem(std::make_shared<Recorder>(log, "s"));

    // Five calls on a context that was never initialized, matched one to one by the five messages
    // below.
    c.Enable();
    c.Disable();
    c.OnUpdate(1);
    c.OnFixedUpdate(1);
    c.OnLateUpdate(1);
    EXPECT_FALSE(c.Enabled());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture->Messages(), (Log{"You can enable context only after initialize! Context: Scene",
                                        "Context with Scene is not enabled!",
                                        "You can update context if it's enabled! Context Scene",
                                        "You can update context if it's enabled! Context Scene",
                                        "You can update context if it's enabled! Context Scene"}));
    // Four of the five messages are errors; the remaining one has another level.
    EXPECT_EQ(capture->Messages(LogLevel::Error).size(), 4u);
    capture->Clear();

    c.Init();
    // The repeated Init and Enable only warn: the log below holds one entry per system call and
    // event, not two.
    c.Init();
    c.Enable();
    c.Enable();
    EXPECT_EQ(log, (Log{"s.Init", "OnInitiazized", "s.Enable", "OnEnabled"}));
    EXPECT_EQ(capture->Messages(LogLevel::Warning),
              (Log{"Context with name Scene is already initialized!", "Context with name Scene is already enabled!"}));
    log.clear();
    capture->Clear();

    // Disposing an enabled context directly is allowed and leaves no message. Within each phase
    // the system is called before the event is raised.
    c.Dispose(); // disables first
    EXPECT_EQ(log, (Log{"s.Disable", "OnDisabled", "s.Dispose", "OnDisposed"}));
    EXPECT_TRUE(capture->Entries().empty());
    log.clear();

    c.Dispose(); // not initialized: warns and disposes all the same
    EXPECT_EQ(log, (Log{"s.Dispose", "OnDisposed"}));
    EXPECT_EQ(capture->Messages(LogLevel::Warning), (Log{"Context with name Scene is not initialized!"}));
    log.clear();
    // Dispose does not drop the systems, so the same recorder is initialized again without being
    // added a second time.
    c.Init(); // and can start again
    EXPECT_EQ(log, (Log{"s.Init", "OnInitiazized"}));
}

// Follows two systems through one context, one added before Init and one added while it is
// enabled, to show that a late system is brought up to the current state.
TEST_F(ContextTest, SystemsJoinTickListsWhenAddedAndFollowTheState) {
    Context c("c");
    RecordEvents(c);
    c.OnSystemAdded().Subscribe([this](const SystemPtr&) { log.push_back("OnSystemAdded"); });
    c.OnSystemRemoved().Subscribe([this](const SystemPtr&) { log.push_back("OnSystemRemoved"); });

    auto early = std::make_shared<Recorder>(log, "early");
    EXPECT_TRUE(c.AddSystem(early)); // not initialized: no role calls, but in the tick lists
    EXPECT_EQ(log, (Log{"OnSystemAdded"}));
    log.clear();
    c.Init();
    c.Enable();
    // Drops the Init and Enable entries so that the next check sees the tick alone.
    log.clear();
    c.OnUpdate(1);
    EXPECT_EQ(log, (Log{"early.Update", "OnUpdated 1"}));
    log.clear();

    auto late = std::make_shared<Recorder>(log, "late");
    // The context is already enabled, so Init and Enable run on the new system at once, before
    // OnSystemAdded. Adding the same object again is refused with no calls and no event.
    EXPECT_TRUE(c.AddSystem(late));
    EXPECT_FALSE(c.AddSystem(late));
    EXPECT_EQ(log, (Log{"late.Init", "late.Enable", "OnSystemAdded"}));
    log.clear();

    // Removal mirrors this: the system is disabled and disposed first and the event follows. The
    // second removal finds nothing and returns false.
    EXPECT_TRUE(c.DelSystem(early));
    EXPECT_FALSE(c.DelSystem(early));
    EXPECT_EQ(log, (Log{"early.Disable", "early.Dispose", "OnSystemRemoved"}));
    log.clear();
    // Only the late recorder answers, which shows that removal also took the early one off the
    // tick lists.
    c.OnLateUpdate(1);
    c.OnFixedUpdate(1); // no fixed systems: the event still comes
    EXPECT_EQ(log, (Log{"late.Late", "OnLateUpdated", "OnFixedUpdated"}));

    EXPECT_TRUE(c.HasSystem(late));
    EXPECT_TRUE(c.HasSystem<Recorder>());
    // Lookup goes by the object's actual type. A Recorder matches IUpdateSystem, which it
    // implements, but it is not an UpdateSystem, so the lookups by that class fail.
    EXPECT_FALSE(c.HasSystem<UpdateSystem>());
    EXPECT_EQ(c.GetSystem<IUpdateSystem>(), late);
    std::shared_ptr<UpdateSystem> none;
    EXPECT_FALSE(c.TryGetSystem<UpdateSystem>(none));
    EXPECT_FALSE(c.DelSystem<UpdateSystem>());
    log.clear();
    // The late recorder is the only one left, so removing one by type leaves none.
    EXPECT_TRUE(c.DelSystem<Recorder>());
    EXPECT_FALSE(c.HasSystem<Recorder>());
    EXPECT_TRUE(c.AddSystem<Counter>()); // a new default instance each time
    EXPECT_TRUE(c.AddSystem<Counter>());
    c.OnUpdate(1);
    // Two instances with one update each give 2; a shared or refused second instance would give 1.
    EXPECT_EQ(Counter::s_updates, 2);
}

// A change to the systems during a tick takes effect from the next tick. The removed system still
// gets its call in the running tick, and the new one has to wait.
TEST_F(ContextTest, TicksWalkASnapshot) {
    Context c("c");
    c.Init();
    c.Enable();
    auto second = std::make_shared<UpdateSystem>([this](IContext&, float) { log.push_back("second"); });
    auto added = std::make_shared<UpdateSystem>([this](IContext&, float) { log.push_back("added"); });
    // Limits the change to the first tick. The lambda captures this and both systems by reference,
    // so they have to stay in scope while the context ticks.
    bool once = true;
    auto first = std::make_shared<UpdateSystem>([&](IContext& ctx, float) {
        log.push_back("first");
        if (!once) return;
        once = false;
        ctx.DelSystem(second);
        ctx.AddSystem(added);
    });
    c.AddSystem(first);
    c.AddSystem(second);
    c.OnUpdate(1);
    // The first system has already removed the second and added the new one at this point, yet the
    // running tick still visits the old list.
    EXPECT_EQ(log, (Log{"first", "second"}));
    log.clear();
    c.OnUpdate(1);
    EXPECT_EQ(log, (Log{"first", "added"}));
}

// Each wrapper is added before Init, so every callback can fire in its phase.
TEST_F(ContextTest, WrapperSystemsCallTheirCallbackWithTheContext) {
    Context c("c");
    IContext* seen = nullptr;
    c.AddSystem(std::make_shared<InitSystem>([&](IContext& ctx) {
        seen = &ctx;
        log.push_back("init");
    }));
    c.AddSystem(std::make_shared<EnableSystem>([this](IContext&) { log.push_back("enable"); }));
    c.AddSystem(std::make_shared<DisableSystem>([this](IContext&) { log.push_back("disable"); }));
    c.AddSystem(std::make_shared<DisposeSystem>([this](IContext&) { log.push_back("dispose"); }));
    c.AddSystem(std::make_shared<InitSystem>(nullptr)); // without a callback: nothing
    c.AddSystem(std::make_shared<FixedUpdateSystem>([this](IContext&, float dt) { log.push_back("fixed " + std::to_string(int(dt))); }));
    c.AddSystem(std::make_shared<LateUpdateSystem>([this](IContext&, float) { log.push_back("late"); }));
    c.Init();
    c.Enable();
    c.OnFixedUpdate(2);
    c.OnLateUpdate(2);
    // The context is still enabled here, which is why "disable" comes before "dispose" in the
    // expected log.
    c.Dispose();
    // Compared by address: the callback gets the context itself.
    EXPECT_EQ(seen, &c);
    EXPECT_EQ(log, (Log{"init", "enable", "fixed 2", "late", "disable", "dispose"}));
}

// The parent test looks one level up only, so a grandparent does not count.
TEST_F(ContextTest, CasesTestTheDirectParentAndSubscribe) {
    auto grand = std::make_shared<Context>("grand");
    auto parent = std::make_shared<Context>("parent", grand);
    Context child("child", parent);
    EXPECT_TRUE(ContextCases::IsParent(child, *parent));
    EXPECT_FALSE(ContextCases::IsParent(child, *grand));
    // Both subscriptions are made before Init, since the init event would otherwise be missed. No
    // system is needed for the callbacks to run.
    ContextCases::WhenInit(child, [this] { log.push_back("init"); });
    ContextCases::WhenUpdate(child, [this](float) { log.push_back("update"); });
    child.Init();
    child.Enable();
    child.OnUpdate(0);
    EXPECT_EQ(log, (Log{"init", "update"}));
}

// Lifecycle passes are stricter than ticks: adding a system from inside Init throws, where a tick
// would accept it.
TEST_F(ContextTest, ChangingSystemsInsideALifecyclePassIsAnError) {
    Context c("c");
    c.AddSystem(std::make_shared<InitSystem>([](IContext& ctx) { ctx.AddSystem(std::make_shared<InitSystem>(nullptr)); }));
    c.AddSystem(std::make_shared<InitSystem>(nullptr));
    EXPECT_THROW(c.Init(), Engine::InvalidOperationException);
    // The exception leaves Init before it completes, so the context does not count as initialized.
    EXPECT_FALSE(c.Initialized());
}
