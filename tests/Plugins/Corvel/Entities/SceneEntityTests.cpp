/*
 * Follows a scene entity through its life: install, start, ticking, disable, destroy, and the
 * failures and shortcuts in between. The component wraps an owned Entity; its pipeline fills that
 * entity when the component is created, the first engine step initializes and enables it, and a
 * shared updater object then ticks it. Most tests build their entity with Make, and a recorder
 * behaviour writes the lifecycle calls into a list whose exact order is compared. Many checks sit
 * right before or after a Step, because the step is what separates installed from started.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Plugins/Corvel/Entities/Behaviours/EntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDisable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityEnable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityProxy.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityUpdater.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"
#include "Support/EngineTest.h"

using namespace Corvel::Entities;
using Engine::GameObject;

namespace {

using Log = std::vector<std::string>;

// Lifecycle calls go into the log by name and ticks into counters, so the log can be compared
// exactly however many frames have run. The log is held by reference and must outlive the
// recorder.
class Recorder : public virtual IEntityInit,
                 public virtual IEntityEnable,
                 public virtual IEntityDisable,
                 public virtual IEntityDispose,
                 public virtual IEntityUpdate,
                 public virtual IEntityFixedUpdate,
                 public virtual IEntityLateUpdate {
public:
    explicit Recorder(Log& log) : _log(log) {}
    void Init(IEntity&) override { _log.push_back("Init"); }
    void Enable(IEntity&) override { _log.push_back("Enable"); }
    void Disable(IEntity&) override { _log.push_back("Disable"); }
    void Dispose(IEntity&) override { _log.push_back("Dispose"); }
    void OnUpdate(IEntity&, float) override { ++updates; }
    void OnFixedUpdate(IEntity&, float) override { ++fixedUpdates; }
    void OnLateUpdate(IEntity&, float) override { ++lateUpdates; }
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;

private:
    Log& _log;
};

class Value : public Engine::Object {};

struct SceneEntityTest : EngineTesting::EngineTest {
    // A scene entity on `name` whose pipeline adds the recorder and the given installers first.
    std::shared_ptr<SceneEntity> Make(const std::string& name, std::vector<std::shared_ptr<IEntityInstaller>> extra = {},
                                      bool controlUpdates = true) {
        // Holds back the creation step of the components added below until the scope ends. Without
        // it the scene entity would install as soon as it was added, with its pipeline still
        // empty.
        Engine::ConstructionScope scope;
        object = GameObject::Create(name);
        auto installer = object->AddComponent<SceneEntityInstaller>();
        // Null entries go into the installers, the logics and the pipeline, so every test using
        // this helper also checks that they are skipped.
        extra.insert(extra.begin(), nullptr);
        installer->SetInstallers(std::move(extra));
        installer->SetLogics({recorder, nullptr});
        auto sceneEntity = object->AddComponent<SceneEntity>();
        sceneEntity->SetControlUpdates(controlUpdates);
        sceneEntity->SetInstallPipeline({nullptr, installer});
        // The scope ends as this returns, so the caller normally receives an entity that is
        // already installed. If the caller has a scope of its own open, the creation step waits
        // for that one.
        return sceneEntity;
    }

    // Must stay declared before recorder: members are initialized in declaration order, and the
    // recorder takes a reference to this list.
    Log calls;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>(calls);
    // The object made by the latest call to Make.
    std::shared_ptr<GameObject> object;
};

} // namespace

TEST_F(SceneEntityTest, InstallsWhenCreatedStartsRegisteredAndIsTickedByTheUpdater) {
    auto first = std::make_shared<Value>();
    auto sceneEntity = Make("Zombie", {std::make_shared<ValueEntityInstaller<Value>>(3, first),
                                       std::make_shared<ValueEntityInstaller<Value>>(3, std::make_shared<Value>())});
    EXPECT_TRUE(sceneEntity->Installed());
    EXPECT_EQ(sceneEntity->Name(), "Zombie");
    EXPECT_EQ(sceneEntity->GetValue(3), first); // the first installer of a key wins
    EXPECT_TRUE(sceneEntity->HasBehaviour(recorder));
    EXPECT_FALSE(sceneEntity->Initialized()); // starts with the engine's start step
    EXPECT_TRUE(calls.empty());

    Step();
    EXPECT_EQ(calls, (Log{"Init", "Enable"}));
    EXPECT_TRUE(sceneEntity->Enabled());
    auto updater = SceneEntityUpdater::Instance();
    ASSERT_TRUE(updater);
    EXPECT_EQ(updater->GameObject()->Name(), "SceneEntityUpdater");
    EXPECT_TRUE(updater->GameObject()->IsHidden());
    EXPECT_EQ(updater->Entities().Count(), 1u);

    // The first Step may already have ticked the recorder, so the counts are compared with a
    // starting value.
    const int before = recorder->updates;
    const int lateBefore = recorder->lateUpdates;
    Steps(3);
    EXPECT_EQ(recorder->updates - before, 3);
    EXPECT_EQ(recorder->lateUpdates - lateBefore, 3);
    // Updates and late updates come exactly once per Step. Fixed updates are held to a lower
    // bound, counted from the start of the test.
    EXPECT_GE(recorder->fixedUpdates, 3);
}

TEST_F(SceneEntityTest, FollowsTheObjectsDisableEnableAndDestroy) {
    auto sceneEntity = Make("Hero");
    Step();
    // Drops the Init and Enable of the start, so the lists below begin with the first Disable.
    calls.clear();

    // Takes effect within the call: the entity is disabled and off the updater before any Step
    // runs.
    object->SetActive(false);
    EXPECT_EQ(calls, (Log{"Disable"}));
    EXPECT_EQ(SceneEntityUpdater::Instance()->Entities().Count(), 0u);
    const int frozen = recorder->updates;
    Step();
    EXPECT_EQ(recorder->updates, frozen);

    object->SetActive(true); // enabled again, no second Init
    EXPECT_EQ(calls, (Log{"Disable", "Enable"}));
    EXPECT_EQ(SceneEntityUpdater::Instance()->Entities().Count(), 1u);

    // Source gives the owned Entity, and Cast finds the way back from it to the component. Keeping
    // this pointer lets the test ask again after the component is destroyed.
    std::shared_ptr<IEntity> owned = sceneEntity->Source();
    EXPECT_EQ(SceneEntity::Cast(owned), sceneEntity);
    std::shared_ptr<SceneEntity> out;
    EXPECT_TRUE(SceneEntity::Cast(owned, out)); // the out form finds the owner of an owned entity too
    EXPECT_EQ(out, sceneEntity);
    // Reset so that the next call has to fill it in itself.
    out = nullptr;
    EXPECT_TRUE(SceneEntity::Cast(std::shared_ptr<IEntity>(sceneEntity), out));
    EXPECT_EQ(out, sceneEntity);
    EXPECT_EQ(SceneEntity::Cast(nullptr), nullptr);

    calls.clear();
    // Destroying runs Disable before Dispose. The owned entity lives on through the pointer held
    // here, but it no longer leads to a component, so both forms of Cast give null.
    Engine::DestroyImmediate(object);
    EXPECT_EQ(calls, (Log{"Disable", "Dispose"}));
    EXPECT_FALSE(sceneEntity->Initialized());
    EXPECT_EQ(SceneEntity::Cast(owned), nullptr);
    EXPECT_FALSE(SceneEntity::Cast(owned, out));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(SceneEntityUpdater::Instance()->Entities().Count(), 0u);
}

TEST_F(SceneEntityTest, ADestroyedEntityLetsGoOfValuesThatHoldIt) {
    // Watches the entity without keeping it alive. The two entities hold each other by shared
    // pointer, a cycle that would never be freed by counting alone, so destroying them has to drop
    // their values.
    std::weak_ptr<SceneEntity> left;
    {
        auto first = GameObject::Create("Gun")->AddComponent<SceneEntity>();
        auto second = GameObject::Create("Detail")->AddComponent<SceneEntity>();
        first->AddValue(1, second); // each holds the other, as a gun and its detail do
        second->AddValue(1, first);
        left = first;
        Engine::DestroyImmediate(first->GameObject());
        Engine::DestroyImmediate(second->GameObject());
    }
    Step(); // the engine lets go of destroyed objects at the end of a frame
    EXPECT_TRUE(left.expired());
}

TEST_F(SceneEntityTest, WithoutControlUpdatesItRunsButIsNeverTicked) {
    auto sceneEntity = Make("Static", {}, false);
    Steps(3);
    EXPECT_TRUE(sceneEntity->Enabled());
    EXPECT_EQ(recorder->updates, 0);
    // The updater is made on demand: no entity registered, so none exists even after three steps.
    EXPECT_FALSE(SceneEntityUpdater::IsInstalled());
}

TEST_F(SceneEntityTest, InstallFromCodeRunsThePipelineOnceAndInitDoesNotRegister) {
    std::shared_ptr<SceneEntity> sceneEntity;
    int installs = 0;
    struct Counting : IEntityInstaller {
        int* count;
        void Install(IEntity&) override { ++*count; }
    };
    auto counting = std::make_shared<Counting>();
    counting->count = &installs;
    {
        // This outer scope keeps the creation step waiting even after the scope inside Make has
        // ended, so the explicit Install below really comes first.
        Engine::ConstructionScope scope;
        sceneEntity = Make("Trigger", {counting});
        sceneEntity->Install(); // before the creation step
        // Init also leaves the entity enabled, but registering for ticks is left to the engine's
        // start step.
        sceneEntity->Init();
        EXPECT_TRUE(sceneEntity->Enabled());
        EXPECT_FALSE(SceneEntityUpdater::IsInstalled());
    }
    // The creation step ran when the scope closed and found the pipeline already done, so the
    // count stays at 1.
    EXPECT_EQ(installs, 1);
    Step(); // the start only registers now
    // The start does not repeat Init or Enable; it adds the missing registration.
    EXPECT_EQ(calls, (Log{"Init", "Enable"}));
    EXPECT_EQ(SceneEntityUpdater::Instance()->Entities().Count(), 1u);
}

TEST_F(SceneEntityTest, InstantiateMakesAnInstalledEntityWithTheGivenMembers) {
    auto empty = SceneEntity::Instantiate("Empty");
    EXPECT_TRUE(empty->Installed());
    EXPECT_EQ(empty->Name(), "Empty");
    EXPECT_EQ(empty->GameObject()->Name(), "Empty");
    EXPECT_TRUE(empty->Tags().Empty());
    EXPECT_TRUE(empty->Values().Empty());
    EXPECT_TRUE(empty->Behaviours().Empty());

    auto value = std::make_shared<Value>();
    // Tags, values and behaviours are in place on return, but the behaviour hears nothing until
    // the Step starts the entity.
    auto full = SceneEntity::Instantiate("Full", {7}, {{1, value}}, {recorder});
    EXPECT_TRUE(full->HasTag(7));
    EXPECT_EQ(full->GetValue<Value>(1), value);
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls, (Log{"Init", "Enable"}));
}

TEST_F(SceneEntityTest, UpdaterKeepsOneRegistrationAndIsMadeAgainAfterItsObjectIsDestroyed) {
    auto entity = std::make_shared<Entity>();
    entity->AddBehaviour(recorder);
    entity->Enable();
    SceneEntityUpdater::AddEntity(entity);
    // A second registration of the same entity changes nothing: two steps give 2 updates, where a
    // double entry would give 4.
    SceneEntityUpdater::AddEntity(entity);
    auto updater = SceneEntityUpdater::Instance();
    EXPECT_EQ(updater->Entities().Count(), 1u);
    Step();
    Step();
    EXPECT_EQ(recorder->updates, 2);

    // The registrations outlive the updater's object: Instance is null afterwards while
    // IsInstalled stays true. The local pointer keeps the old component's memory in use, so the
    // later check that the replacement differs from it cannot be fooled by a reused address.
    Engine::DestroyImmediate(updater->GameObject());
    EXPECT_EQ(SceneEntityUpdater::Instance(), nullptr);
    EXPECT_TRUE(SceneEntityUpdater::IsInstalled());
    Step(); // nothing ticks the entity now
    EXPECT_EQ(recorder->updates, 2);

    auto second = std::make_shared<Entity>(); // the next registration makes a new updater
    second->Enable();
    SceneEntityUpdater::AddEntity(second);
    auto replacement = SceneEntityUpdater::Instance();
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, updater);
    EXPECT_EQ(replacement->Entities().Count(), 2u); // the earlier registration is kept
    Step();
    // The recorder stood at 2 while there was no updater, and one Step of the replacement brings
    // it to 3.
    EXPECT_EQ(recorder->updates, 3);

    SceneEntityUpdater::DelEntity(entity.get());
    Step();
    EXPECT_EQ(recorder->updates, 3);
}

TEST_F(SceneEntityTest, EntityLookupsOnSceneObjects) {
    auto sceneEntity = Make("Body");
    std::shared_ptr<IEntity> found;
    std::shared_ptr<SceneEntity> foundScene;
    // The lookup on an object yields the component itself, not the Entity it owns.
    EXPECT_TRUE(EntityExtensions::TryGetEntity(*object, found));
    EXPECT_EQ(found, sceneEntity);
    EXPECT_TRUE(EntityExtensions::TryGetSceneEntity(*sceneEntity, foundScene));
    EXPECT_EQ(foundScene, sceneEntity);

    auto bare = GameObject::Create("Bare");
    // Filled in beforehand, to show that a failed lookup clears the result.
    found = sceneEntity;
    EXPECT_FALSE(EntityExtensions::TryGetEntity(*bare, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(EntityExtensions::TryGetSceneEntity(*bare, foundScene));
    EXPECT_EQ(foundScene, nullptr);

    // A proxy on a child collider stands for the source's entity.
    auto collider = GameObject::Create("Collider");
    auto proxy = collider->AddComponent<SceneEntityProxy>();
    proxy->SetSource(sceneEntity);
    EXPECT_TRUE(EntityExtensions::TryGetEntity(*collider->Transform(), found));
    // The lookup stops at the proxy and does not go on to its source. Code that needs the
    // component itself cannot compare this result with it.
    EXPECT_EQ(found, proxy);
    // Stays null unless a tag added through the proxy really reaches the source and raises its
    // event there.
    IEntity* raised = nullptr;
    sceneEntity->OnTagAdded().Subscribe([&](IEntity& e, int) { raised = &e; });
    EXPECT_TRUE(proxy->AddTag(5));
    EXPECT_TRUE(sceneEntity->HasTag(5));
    EXPECT_EQ(raised, sceneEntity->Source().get()); // subscribers receive the owned entity
    EXPECT_EQ(proxy->Source(), sceneEntity);

    auto orphan = collider->AddComponent<SceneEntityProxy>();
    // A proxy without a source throws when used, even for a plain query; it does not answer false.
    EXPECT_THROW(orphan->HasTag(5), Engine::NullReferenceException);
}

TEST_F(SceneEntityTest, AFailingInstallerLeavesItUninstalledUntilAWholeRetry) {
    // Counts each attempt before it may throw, so failed runs are included in runs.
    struct Failing : IEntityInstaller {
        bool fail = true;
        int runs = 0;
        void Install(IEntity& entity) override {
            ++runs;
            if (fail) throw std::runtime_error("broken installer");
            entity.AddTag(1);
        }
    };
    auto failing = std::make_shared<Failing>();
    auto after = std::make_shared<Failing>();
    after->fail = false;
    std::shared_ptr<SceneEntity> sceneEntity;
    {
        Engine::ConstructionScope scope;
        sceneEntity = Make("Broken", {failing, after});
        // An explicit Install passes the installer's exception on to the caller.
        EXPECT_THROW(sceneEntity->Install(), std::runtime_error);
    }
    // The creation step failed the same way (the engine logs it); nothing after it ran.
    EXPECT_FALSE(sceneEntity->Installed());
    EXPECT_EQ(after->runs, 0);
    // An entity that is not installed cannot be found from its owned entity; the link is there
    // once the retry succeeds.
    EXPECT_EQ(SceneEntity::Cast(sceneEntity->Source()), nullptr);

    failing->fail = false;
    sceneEntity->Install();
    EXPECT_TRUE(sceneEntity->Installed());
    // Three runs: the explicit call that threw, the creation step at the end of the scope, and
    // this retry. The installer behind it ran once, since both failures stopped the pipeline
    // before reaching it.
    EXPECT_EQ(failing->runs, 3);
    EXPECT_EQ(after->runs, 1);
    EXPECT_EQ(SceneEntity::Cast(sceneEntity->Source()), sceneEntity);
    // Removes what the engine logged for the failed creation step, so it is not left over when the
    // test ends.
    log->Clear();
}

TEST_F(SceneEntityTest, InitOnAnInactiveObjectInstallsFirst) {
    auto value = std::make_shared<Value>();
    auto inactive = GameObject::Create("Preview");
    // With the object inactive, the pipeline can be set after the component is added, with no
    // construction scope.
    inactive->SetActive(false);
    auto installer = inactive->AddComponent<SceneEntityInstaller>();
    installer->SetInstallers({std::make_shared<ValueEntityInstaller<Value>>(2, value)});
    installer->SetLogics({recorder});
    auto sceneEntity = inactive->AddComponent<SceneEntity>(); // no creation step while inactive
    sceneEntity->SetInstallPipeline({installer});
    EXPECT_FALSE(sceneEntity->Installed());

    // The install has to come before the initialization itself, because the recorder that should
    // receive Init is brought in by the pipeline.
    sceneEntity->Init();
    EXPECT_TRUE(sceneEntity->Installed());
    EXPECT_EQ(sceneEntity->Name(), "Preview");
    EXPECT_EQ(sceneEntity->GetValue(2), value);
    EXPECT_EQ(calls, (Log{"Init", "Enable"}));
    EXPECT_FALSE(SceneEntityUpdater::IsInstalled());
}
