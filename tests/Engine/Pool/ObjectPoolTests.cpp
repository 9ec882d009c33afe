/*
 * Drives the static Pool calls against a journalling component and checks when copies are made,
 * woken, parked and reused. A spawn takes a parked copy if there is one and otherwise makes a copy
 * from its source; a despawn deactivates the copy, detaches it and parks it, at once or after a
 * delay in game time. The fixture's template hands its journal to the copies it makes, so a test
 * can compare the exact hooks that ran and the position each one saw. Parked and made counts are
 * read per source from the ObjectPool service.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Pool/Pool.h"
#include "Support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::Pool;
using Engine::Quaternion;
using Engine::Vector3;

// Journals its hooks with the world position seen at each; `shots` is state a reuse keeps.
class Bullet : public Engine::Component {
public:
    // Points into the fixture's journal and is not owned. It stays null for copies made from JSON
    // or from a scene object, and Record then writes nothing.
    std::vector<std::string>* journal = nullptr;
    int shots = 0;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }

private:
    // The position is part of each entry, so a test sees where the object stood when the hook ran:
    // a spawn at {1, 2, 3} gives "Awake (1, 2, 3)".
    void Record(const char* hook) {
        const Vector3 p = Transform()->Position();
        if (journal != nullptr) journal->push_back(fmt::format("{0} ({1}, {2}, {3})", hook, p.x, p.y, p.z));
    }
};

// The registered name is what "$type" in the template JSON below refers to. Only shots is a
// registered field, so JSON cannot set journal.
const Engine::TypeRegistration<Bullet> s_bulletType{"Tests::PoolBullet", [](auto type) { type.Field("shots", &Bullet::shots); }};

// Stands in for an object template: makes a "Bullet" object with a Bullet component.
struct BulletTemplate : Engine::Object {
    std::vector<std::string>* journal = nullptr;

    // Takes no position: the pose that Awake sees has to come from the pool. The journal is set
    // before AddComponent so that a hook run from there is already recorded.
    std::shared_ptr<GameObject> Instantiate(const std::shared_ptr<Engine::Transform>& parent) const {
        auto object = GameObject::Create("Bullet");
        if (parent) object->Transform()->SetParent(parent, false);
        auto bullet = std::make_shared<Bullet>();
        bullet->journal = journal;
        object->AddComponent(bullet);
        return object;
    }
};

class ObjectPoolTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = std::make_shared<BulletTemplate>();
        source->journal = &journal;
    }

    // Both counts are looked up by the address of the source, so copies of other sources do not
    // enter them.
    int Parked() const { return Engine::Runtime::GetService<Engine::ObjectPool>()->ParkedCount(source.get()); }
    int Made() const { return Engine::Runtime::GetService<Engine::ObjectPool>()->MadeCount(source.get()); }

    std::vector<std::string> journal;
    std::shared_ptr<BulletTemplate> source;
};

TEST_F(ObjectPoolTest, SpawnPlacesTheCopyBeforeItWakesAndEnablesIt) {
    const Quaternion turn = Quaternion::Euler({0.0f, 90.0f, 0.0f});
    auto bullet = Pool::Spawn<Bullet>(source, {1.0f, 2.0f, 3.0f}, turn);
    ASSERT_TRUE(bullet);
    auto object = bullet->GameObject();
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_EQ(object->Transform()->Parent(), nullptr);
    EXPECT_TRUE(object->Transform()->Rotation() == turn);
    // Comparing the whole journal checks order, number and place at once. A copy woken before it
    // was placed would show another position in its Awake entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake (1, 2, 3)", "OnEnable (1, 2, 3)"}));
    EXPECT_EQ(Made(), 1);

    auto parent = GameObject::Create("Container");
    parent->Transform()->SetPosition({10.0f, 0.0f, 0.0f});
    auto child = Pool::Spawn(source, {11.0f, 0.0f, 0.0f}, Quaternion::Identity(), parent->Transform());
    EXPECT_EQ(child->Transform()->Parent(), parent->Transform());
    // The spawn position is in world space: 11 under a parent at 10 leaves a local x of 1.
    EXPECT_TRUE(child->Transform()->LocalPosition().Equals({1.0f, 0.0f, 0.0f}));
}

TEST_F(ObjectPoolTest, DespawnParksTheCopyAndSpawnReusesItWithoutReset) {
    auto parent = GameObject::Create("Container");
    auto first = Pool::Spawn<Bullet>(source, {1.0f, 0.0f, 0.0f}, Quaternion::Identity(), parent->Transform());
    // A marker value: reading 5 after the respawn shows that the component was neither rebuilt nor
    // reset.
    first->shots = 5;
    journal.clear();

    Pool::Despawn(first);
    auto object = first->GameObject();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->Transform()->Parent(), nullptr);
    EXPECT_EQ(journal, std::vector<std::string>{"OnDisable (1, 0, 0)"});
    EXPECT_EQ(Parked(), 1);

    journal.clear();
    auto again = Pool::Spawn<Bullet>(source, {4.0f, 5.0f, 6.0f}, Quaternion::Identity());
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->shots, 5);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(journal, std::vector<std::string>{"OnEnable (4, 5, 6)"}); // no second Awake
    // Reuse does not count as making a copy, so the total stays at 1 until a spawn finds nothing
    // parked.
    EXPECT_EQ(Made(), 1);
    EXPECT_EQ(Parked(), 0);

    // With the only copy out, the next spawn makes another.
    auto second = Pool::Spawn<Bullet>(source, {}, Quaternion::Identity());
    EXPECT_NE(second, first);
    EXPECT_EQ(Made(), 2);
}

TEST_F(ObjectPoolTest, DespawningTwiceIsHarmless) {
    auto object = Pool::Spawn(source, {}, Quaternion::Identity());
    Pool::Despawn(object);
    Pool::Despawn(object);
    Pool::Despawn(object, 0.5f);
    // Steps past the 0.5 s delay, so that the third request comes due while the copy is already
    // parked.
    Step(1.0f);
    EXPECT_EQ(Parked(), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnDisable (0, 0, 0)"), 1);

    // Parked once, so two spawns give two copies.
    auto a = Pool::Spawn(source, {}, Quaternion::Identity());
    auto b = Pool::Spawn(source, {}, Quaternion::Identity());
    EXPECT_EQ(a, object);
    // A copy parked twice would be handed out twice, and a and b would then be the same object in
    // use by two owners.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(ObjectPoolTest, DelayedDespawnFollowsGameTimeAndTheEarliestRequestHolds) {
    auto object = Pool::Spawn(source, {}, Quaternion::Identity());
    Pool::Despawn(object, 1.0f);
    Step(0.5f);
    EXPECT_TRUE(object->ActiveSelf());

    // At scale 0 the next step adds no game time. The 1 s delay is met by 0.5 + 0 + 0.5, so it
    // falls due on reaching the delay exactly.
    Engine::Time::SetTimeScale(0.0f);
    Step(1.0f);
    EXPECT_TRUE(object->ActiveSelf());
    Engine::Time::SetTimeScale(1.0f);
    Step(0.5f);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(Parked(), 1);

    auto later = Pool::Spawn(source, {}, Quaternion::Identity());
    ASSERT_EQ(later, object);
    Pool::Despawn(later, 3.0f);
    // The shorter request replaces the longer one; the next block asks in the opposite order,
    // where the later 3 s request must not postpone the 0.5 s one.
    Pool::Despawn(later, 0.5f);
    Step(0.5f);
    EXPECT_FALSE(later->ActiveSelf());

    auto sooner = Pool::Spawn(source, {}, Quaternion::Identity());
    Pool::Despawn(sooner, 0.5f);
    Pool::Despawn(sooner, 3.0f);
    Step(0.5f);
    EXPECT_FALSE(sooner->ActiveSelf());

    // Despawned now while a delay is pending: the pending one does nothing later.
    auto now = Pool::Spawn(source, {}, Quaternion::Identity());
    Pool::Despawn(now, 1.0f);
    Pool::Despawn(now);
    auto reused = Pool::Spawn(source, {}, Quaternion::Identity());
    // The stale request can only hit the new use if the same object comes back, hence the assert.
    // The 1.5 s step then passes its due time of 1 s.
    ASSERT_EQ(reused, now);
    Step(1.5f);
    EXPECT_TRUE(reused->ActiveSelf());
}

TEST_F(ObjectPoolTest, ParkedCopiesOutliveTheirOldParentAndDeadOnesAreSkipped) {
    auto parent = GameObject::Create("Container");
    auto kept = Pool::Spawn(source, {}, Quaternion::Identity(), parent->Transform());
    Pool::Despawn(kept);
    // Destroying a parent takes its children along. The parked copy survives because Despawn
    // detached it first.
    Engine::DestroyImmediate(parent);
    EXPECT_TRUE(Engine::IsAlive(kept));
    EXPECT_EQ(Pool::Spawn(source, {}, Quaternion::Identity()), kept);

    Pool::Despawn(kept);
    Engine::DestroyImmediate(kept);
    // The count leaves out a destroyed copy even before a spawn has had the chance to skip it.
    EXPECT_EQ(Parked(), 0);
    auto fresh = Pool::Spawn(source, {}, Quaternion::Identity());
    // The shared pointer kept still holds the destroyed object's memory, so a new object cannot
    // share its address and the comparison is reliable.
    EXPECT_NE(fresh, kept);
    EXPECT_TRUE(Engine::IsAlive(fresh));

    // Destroyed while out, or while a despawn is pending: ignored.
    Pool::Despawn(fresh, 1.0f);
    Engine::DestroyImmediate(fresh);
    Step(1.5f);
    Pool::Despawn(fresh);
    EXPECT_EQ(Parked(), 0);
}

TEST_F(ObjectPoolTest, SpawnsCopiesOfObjectTemplates) {
    auto bullet = std::make_shared<Engine::ObjectTemplate>();
    // The template is inactive and sits at x = 9, so the checks below show that a spawn overrides
    // both: the copy is active and stands at x = 1. The field value 2 does carry over.
    bullet->SetRoot(Engine::Json::parse(R"({"name": "Bullet", "active": false,
        "transform": {"position": {"x": 9}},
        "components": [{"$type": "Tests::PoolBullet", "shots": 2}]})"));
    auto copy = Pool::Spawn<Bullet>(bullet, {1.0f, 0.0f, 0.0f}, Quaternion::Identity());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->shots, 2);
    EXPECT_TRUE(copy->GameObject()->ActiveSelf());
    EXPECT_TRUE(copy->Transform()->Position().Equals({1.0f, 0.0f, 0.0f}));
    Pool::Despawn(copy);
    EXPECT_EQ(Pool::Spawn<Bullet>(bullet, {}, Quaternion::Identity()), copy);
}

TEST_F(ObjectPoolTest, ObjectsNotFromThePoolAreDeactivatedWithAWarning) {
    auto stray = GameObject::Create("Stray");
    Pool::Despawn(stray);
    EXPECT_FALSE(stray->ActiveSelf());
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].message, "Stray was not spawned by the object pool; deactivating it");

    Pool::Despawn(std::shared_ptr<GameObject>());
    EXPECT_EQ(Pool::Spawn(std::shared_ptr<BulletTemplate>(), {}, Quaternion::Identity()), nullptr);
    // Still the one entry from the stray object: a null object and a null source are passed over
    // without a message.
    EXPECT_EQ(log->Entries().size(), 1u);
}

} // namespace

namespace {

TEST_F(ObjectPoolTest, CopiesOfASceneObjectAreClonedOnceAndReused) {
    auto original = GameObject::Create("Prefab");
    original->AddComponent<Bullet>()->shots = 3;
    // The original is switched off to show that its copy comes out active all the same, while the
    // original itself stays inactive.
    original->SetActive(false);

    auto first = Pool::SpawnCopy(original, {1, 2, 3}, Quaternion::Identity());
    ASSERT_TRUE(first);
    EXPECT_NE(first, original);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->Transform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(first->GetComponent<Bullet>()->shots, 3);
    EXPECT_FALSE(original->ActiveSelf());

    Pool::Despawn(first);
    EXPECT_EQ(Pool::SpawnCopy(original, {4, 0, 0}, Quaternion::Identity()), first);
    EXPECT_EQ(Engine::Runtime::GetService<Engine::ObjectPool>()->MadeCount(original.get()), 1);

    Engine::DestroyImmediate(original);
    // The pointer is still non-null here, but the object behind it is destroyed, and that alone
    // makes the spawn return null.
    EXPECT_EQ(Pool::SpawnCopy(original, {}, Quaternion::Identity()), nullptr);
}

} // namespace
