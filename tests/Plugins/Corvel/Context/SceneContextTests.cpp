/*
 * Runs a SceneContext on a real GameObject and checks who installs, starts, ticks and ends it: the
 * engine, the test's own calls, or a parent context. The fixture's Make builds the object with its
 * installers, and a Recorder system writes each lifecycle call into the shared calls log and
 * counts its updates. Tests then advance frames with Step, toggle or destroy the object, or call
 * the parent's OnUpdate, and compare the log and the counter. Make returns before any frame has
 * run, so values added between Make and the first Step are in place for injection at start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Plugins/Corvel/Context/Attributes/InjectionRegistry.h"
#include "Plugins/Corvel/Context/Extensions/ContextCases.h"
#include "Plugins/Corvel/Context/Installers/ComponentInstaller.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstaller.h"
#include "Plugins/Corvel/Context/SceneContext.h"
#include "Plugins/Corvel/Context/SingletonSceneContext.h"
#include "Plugins/Corvel/Context/Systems/IDisableSystem.h"
#include "Plugins/Corvel/Context/Systems/IEnableSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"
#include "Plugins/Corvel/Context/Systems/IUpdateSystem.h"
#include "Plugins/Corvel/Context/Systems/UpdateSystem.h"
#include "Support/EngineTest.h"

using namespace Corvel::Contexts;
using Engine::GameObject;

namespace {

using Log = std::vector<std::string>;

// Has no members because the tests only compare which instance arrives, not what it does.
class Service : public Engine::Object {};

// Keeps a reference to the log it is given, so that log must outlive it. Updates are counted
// rather than logged, which keeps the logged sequences independent of how many frames a test runs.
class Recorder : public virtual IInitSystem,
                 public virtual IEnableSystem,
                 public virtual IDisableSystem,
                 public virtual IUpdateSystem {
public:
    explicit Recorder(Log& log) : _log(log) {}
    // The text depends on whether the service field is already filled, so the log shows that
    // injection came before Init and not just that both happened.
    void Init(IContext&) override { _log.push_back(service ? "Init injected" : "Init"); }
    void Enable(IContext&) override { _log.push_back("Enable"); }
    void Disable(IContext&) override { _log.push_back("Disable"); }
    void Update(IContext&, float) override { ++updates; }
    int updates = 0;
    // Null until injection fills it from key 5, the key the fixture's SetUp registers for this
    // field.
    std::shared_ptr<Service> service;

private:
    Log& _log;
};

// Passes itself as the template argument, so the base can hand out an instance of this very type.
class GameContext : public SingletonSceneContext<GameContext> {};

struct SceneContextTest : EngineTesting::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        // The registry is static state shared by the whole test program. It is emptied before
        // registering and again in TearDown, so no registration carries over from one test to the
        // next.
        InjectionRegistry::Reset();
        InjectionRegistry::Register<Recorder>("Recorder").Field(5, &Recorder::service);
    }
    void TearDown() override {
        // The base teardown runs first, while Recorder is still registered; the registry is
        // emptied only afterwards.
        EngineTest::TearDown();
        InjectionRegistry::Reset();
    }

    // A scene context whose installer adds the recorder and puts a component of another object
    // under key 6.
    template <class T = SceneContext>
    std::shared_ptr<T> Make(const std::string& name, bool controlState = true, bool inject = true) {
        // The scope stays open until Make returns, so the setters below run inside it. Installers
        // are set after AddComponent and yet are already installed when the caller gets the
        // context, so the order of component creation and configuration here relies on this scope.
        Engine::ConstructionScope scope;
        // Overwrites the fixture's object, and the next line overwrites screen. A test that calls
        // Make twice must save the first object itself if it still needs it.
        object = GameObject::Create(name);
        auto installer = object->AddComponent<SceneContextInstaller>();
        screen = GameObject::Create("Screen")->AddComponent<SceneContextInstaller>();
        // The null entries here, in the systems and in the context's own installer list check that
        // empty slots are passed over. The context reaches the ComponentInstaller only through the
        // scene installer, so nested installers are covered too.
        installer->SetInstallers({nullptr, std::make_shared<ComponentInstaller>(6, screen)});
        installer->SetSystems({recorder, nullptr});
        auto sceneContext = object->AddComponent<T>();
        sceneContext->SetControlState(controlState);
        sceneContext->SetDependencyInjection(inject);
        sceneContext->SetInstallers({nullptr, installer});
        return sceneContext;
    }

    // Declared before recorder, whose initializer binds a reference to it. Members are built in
    // declaration order and destroyed in reverse, so the log exists for as long as the fixture
    // holds the recorder.
    Log calls;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>(calls);
    std::shared_ptr<Service> service = std::make_shared<Service>();
    std::shared_ptr<GameObject> object;
    std::shared_ptr<SceneContextInstaller> screen;
};

} // namespace

TEST_F(SceneContextTest, InstallsOnceInjectsAtStartAndTicksWhileEnabled) {
    auto sceneContext = Make("Gameplay");
    EXPECT_TRUE(sceneContext->IsInstalled());
    sceneContext->Install(); // a second install does nothing
    // One system, although the installer's list had two slots and Install has now run twice: the
    // null slot adds nothing and the repeated install does not add the recorder again.
    EXPECT_EQ(sceneContext->Systems().Count(), 1u);
    EXPECT_EQ(sceneContext->Name(), "Gameplay");
    EXPECT_TRUE(sceneContext->HasValue(6));
    // Added after installation but before the first frame. Injection happens at start, so the
    // value still reaches the recorder.
    sceneContext->AddValue(5, service);
    EXPECT_TRUE(calls.empty());

    Step();
    EXPECT_EQ(calls, (Log{"Init injected", "Enable"}));
    EXPECT_TRUE(sceneContext->Enabled());
    // Takes a baseline because the first Step may already have ticked the recorder; only the two
    // frames that follow are measured.
    const int before = recorder->updates;
    Steps(2);
    EXPECT_EQ(recorder->updates - before, 2);

    calls.clear();
    object->SetActive(false);
    Steps(2); // a disabled context is not ticked, and nothing is logged
    object->SetActive(true);
    // Activating the object again enables the context without a second Init, and the two frames
    // spent inactive leave no entries between Disable and Enable.
    EXPECT_EQ(calls, (Log{"Disable", "Enable"}));
    EXPECT_TRUE(log->Entries().empty());

    calls.clear();
    Engine::DestroyImmediate(object);
    EXPECT_EQ(calls, (Log{"Disable"}));
    // The local pointer keeps the C++ object alive after the engine has destroyed the component,
    // so its inner context can still be asked about its state.
    EXPECT_FALSE(sceneContext->OwnedContext()->Initialized());
}

TEST_F(SceneContextTest, WithoutInjectionStartOnlyInitsAndEnables) {
    auto sceneContext = Make("Menu", true, false);
    sceneContext->AddValue(5, service);
    Step();
    // The value under key 5 is present but the recorder's field stays null, hence plain "Init".
    EXPECT_EQ(calls, (Log{"Init", "Enable"}));
}

TEST_F(SceneContextTest, WithoutControlStateOnlyCodeDrivesIt) {
    auto sceneContext = Make("Extra", false);
    EXPECT_FALSE(sceneContext->IsInstalled());
    // The cast asks for the component's own enabled flag, as opposed to the enabled state of the
    // context it wraps.
    EXPECT_FALSE(static_cast<Engine::Component&>(*sceneContext).Enabled()); // the component disabled itself
    EXPECT_EQ(sceneContext->Parent(), nullptr);
    try {
        // Even a null parent is refused before installation, so the check comes before any look at
        // the argument.
        sceneContext->SetParent(nullptr);
        FAIL() << "expected an exception";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "You can set parent only after install");
    }

    auto parent = std::make_shared<Context>("parent");
    sceneContext->Install(parent);
    EXPECT_EQ(sceneContext->Parent(), parent);
    sceneContext->Init();
    sceneContext->Enable();
    Steps(2);
    // Two frames pass with the context enabled, and the counter stays at zero because the
    // component itself is disabled.
    EXPECT_EQ(recorder->updates, 0); // the engine never ticks it
    EXPECT_EQ(calls, (Log{"Init", "Enable"}));

    auto other = std::make_shared<Context>("other");
    // Once installed, the parent can be replaced; the check below goes through the inner context,
    // which has to follow the change.
    sceneContext->SetParent(other);
    EXPECT_TRUE(ContextCases::IsParent(*sceneContext->OwnedContext(), *other));
}

TEST_F(SceneContextTest, ListeningToTheParentTicksTheChildAfterTheParentsSystems) {
    auto sceneContext = Make("Child", false);
    sceneContext->SetListenParentUpdates(true);
    auto parent = std::make_shared<Context>("parent");
    Log order;
    parent->AddSystem(std::make_shared<UpdateSystem>([&](IContext&, float) { order.push_back("parent"); }));
    sceneContext->Install(parent);
    // Logs the delta time it receives, so the entry "child 3" proves that the parent's value of 3
    // is handed on unchanged.
    sceneContext->AddSystem(std::make_shared<UpdateSystem>([&](IContext&, float dt) {
        order.push_back("child " + std::to_string(int(dt)));
    }));
    parent->Init();
    parent->Enable();
    sceneContext->Init();
    sceneContext->Enable();

    parent->OnUpdate(3);
    EXPECT_EQ(order, (Log{"parent", "child 3"}));
    parent->OnLateUpdate(1); // no late systems: the child still gets its tick event
    parent->OnFixedUpdate(1);

    order.clear();
    // Disabling the child alone stops its ticks; the parent stays enabled and goes on running its
    // own system.
    sceneContext->Disable();
    parent->OnUpdate(3);
    EXPECT_EQ(order, (Log{"parent"}));

    // Enabled again first, so that Dispose has a live subscription to end.
    sceneContext->Enable();
    sceneContext->Dispose(); // ends the listening too
    order.clear();
    parent->OnUpdate(3);
    EXPECT_EQ(order, (Log{"parent"}));
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(SceneContextTest, ListeningEndsWhenTheEngineDisablesOrDestroysAndTicksOncePerFrame) {
    auto parent = std::make_shared<Context>("parent");
    parent->Init();
    parent->Enable();
    auto sceneContext = Make("Child"); // the engine drives it
    sceneContext->SetListenParentUpdates(true);
    sceneContext->SetParent(parent);
    Step();
    // Up to here the engine has enabled the context and ticks it. Disabling and enabling it from
    // code is what subscribes it to the parent.
    sceneContext->Disable();
    sceneContext->Enable(); // listening now
    sceneContext->Enable(); // already enabled: logged, and still one subscription
    EXPECT_EQ(parent->OnUpdated().Count(), 1u);
    // Drops the message left by the repeated Enable, so that the empty-log checks further down
    // cover only what follows.
    log->Clear();

    const int before = recorder->updates;
    parent->OnUpdate(1);
    Step(); // the parent's tick drives it; the engine's frame does not tick it a second time
    EXPECT_EQ(recorder->updates - before, 1);

    object->SetActive(false); // the engine's disable ends the listening
    EXPECT_TRUE(parent->OnUpdated().Empty());
    EXPECT_TRUE(parent->OnFixedUpdated().Empty());
    EXPECT_TRUE(parent->OnLateUpdated().Empty());
    parent->OnUpdate(1);
    EXPECT_EQ(recorder->updates - before, 1);
    object->SetActive(true); // enabled by the engine: ticked by the engine, not the parent
    Step();
    parent->OnUpdate(1);
    // One update from before the deactivation plus one from Step makes 2; a subscription left on
    // the parent would have made it 3.
    EXPECT_EQ(recorder->updates - before, 2);
    EXPECT_TRUE(log->Entries().empty());

    // Driven by code: the engine's destroy ends the listening, so no callback bound to the
    // destroyed context stays with the parent.
    auto coded = Make("Coded", false);
    coded->SetListenParentUpdates(true);
    coded->Install(parent);
    coded->Init();
    coded->Enable();
    // The earlier "Child" context was last enabled by the engine and is not subscribed, so this
    // single subscription belongs to the new context.
    EXPECT_EQ(parent->OnUpdated().Count(), 1u);
    // The second Make has replaced object, so this destroys the "Coded" object and leaves "Child"
    // in the scene.
    Engine::DestroyImmediate(object);
    EXPECT_TRUE(parent->OnUpdated().Empty());
    EXPECT_TRUE(parent->OnLateUpdated().Empty());
    parent->OnUpdate(1);
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(SceneContextTest, ComponentInstallerKeepsThePresentValue) {
    auto sceneContext = Make("Keys");
    auto component = object->AddComponent<SceneContextInstaller>();
    // Make has already put screen under key 6. Installing another component there leaves the first
    // value in place, while the free key 7 below takes it.
    ComponentInstaller(6, component).Install(*sceneContext);
    EXPECT_EQ(sceneContext->GetValue(6), screen);
    ComponentInstaller(7, component).Install(*sceneContext);
    EXPECT_EQ(sceneContext->GetValue(7), component);
}

TEST_F(SceneContextTest, SingletonInstanceLivesFromCreationToDestruction) {
    EXPECT_EQ(GameContext::Instance(), nullptr);
    auto first = Make<GameContext>("First");
    EXPECT_EQ(GameContext::Instance(), first);
    // Saved because the next Make overwrites object, and both objects are destroyed separately
    // below.
    auto firstObject = object;
    auto second = Make<GameContext>("Second");
    EXPECT_EQ(GameContext::Instance(), second); // a later one replaces it
    // Makes the older context the instance again, so that destroying the second one tests the case
    // of a context that is not the instance.
    first->DebugInitialize();
    EXPECT_EQ(GameContext::Instance(), first);
    Engine::DestroyImmediate(object); // not the instance: the instance stays
    EXPECT_EQ(GameContext::Instance(), first);
    Engine::DestroyImmediate(firstObject); // the instance: cleared
    EXPECT_EQ(GameContext::Instance(), nullptr);
    auto third = Make<GameContext>("Third");
    EXPECT_EQ(GameContext::Instance(), third);
    Engine::DestroyImmediate(object);
    EXPECT_EQ(GameContext::Instance(), nullptr);
}

TEST_F(SceneContextTest, InstallFromSceneRunsEverySceneInstaller) {
    auto target = std::make_shared<Context>("target");
    auto root = GameObject::Create("Root");
    auto installer = root->AddComponent<SceneContextInstaller>();
    installer->SetSystems({recorder});
    auto child = GameObject::Create("Child");
    child->Transform()->SetParent(root->Transform());
    // Only the child is inactive, so its installer is the one that tells the two calls below
    // apart.
    child->SetActive(false);
    auto hidden = child->AddComponent<SceneContextInstaller>();
    auto extra = std::make_shared<UpdateSystem>([](IContext&, float) {});
    hidden->SetSystems({extra});

    // The last argument decides whether installers on inactive objects run: with false only the
    // root's recorder arrives, with true the child's system is added as well.
    ContextCases::InstallFromScene(*target, *root->Scene(), false);
    EXPECT_TRUE(target->HasSystem(recorder));
    EXPECT_FALSE(target->HasSystem(extra));
    ContextCases::InstallFromScene(*target, *root->Scene(), true);
    EXPECT_TRUE(target->HasSystem(extra));
}
