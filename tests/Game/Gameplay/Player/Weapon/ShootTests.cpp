/*
 * Tests hitscan shots: the ray's direction and spread, the number of rays in a volley, damage that
 * falls with distance, and the visible bullet taken from a pool. The fixture places a weapon, its
 * owner and a target box at known distances, and the target records the damage and shot data it
 * receives. A shot casts its rays and reports hits within the call, so the tests can check the
 * results straight after it. When the target moves, the physics scene has to be synced before the
 * next shot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Pool/ObjectPool.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Core/GameConstants.h"
#include "Game/Gameplay/Player/Weapon/ShootGunUseCases.h"
#include "Game/Gameplay/Player/Weapon/ShootInfo.h"
#include "Game/Gameplay/Player/Weapon/ShootUseCases.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/ReactiveStat.h"

using namespace Engine;
using namespace Game::Gameplay;
using namespace Corvel::Elements;
using Corvel::Entities::EntityPtr;
using Corvel::Entities::SceneEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::WeaponAPI;

namespace {

using EngineTesting::Stat;

// A weapon whose aim point lies 0.12 ahead of (0, 1, 0), so rays start at (0, 1, 0) along +x,
// with range 10 and damage 10; a target box whose near face is 7.5 away records its damage.
class ShootTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the random spread the same on every run.
        Random::InitState(7);
        auto weaponObject = GameObject::Create("Weapon");
        weapon = weaponObject->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*weapon, weaponObject->Transform());
        aim = GameObject::Create("Aim")->Transform();
        aim->SetPosition({ShootUseCases::SHOOT_POSITION_OFFSET_MULTIPLIER, 1, 0});
        WeaponAPI::AddGunAimTransform(*weapon, aim);
        // An accuracy of 100 means no spread, so the rays run exactly along the aim until a test
        // lowers it.
        WeaponAPI::AddShootAngle(*weapon, accuracy = std::make_shared<ReactiveFloat>(100.0f));
        WeaponAPI::AddShootDistance(*weapon, std::make_shared<ReactiveFloat>(10.0f));
        WeaponAPI::AddMuzzlePosition(*weapon, std::make_shared<ReactiveVariable<Vector3>>(Vector3(0.5f, 1, 0)));
        CoreAPI::AddDamageStat(*weapon, Stat(10));
        WeaponAPI::AddShootProjectileCountStat(*weapon, projectiles = Stat(1));

        // The mask, the target position and the target flag live on the owner, so the weapon finds
        // them through its parent. A mask of -1 has every bit set and lets the rays hit any layer.
        WeaponAPI::AddAttackMask(*owner, std::make_shared<ReactiveVariable<LayerMask>>(LayerMask(-1)));
        CoreAPI::AddTargetPosition(*owner, targetPosition = std::make_shared<ReactiveVariable<Vector3>>());
        WeaponAPI::AddHasAimTarget(*owner, hasTarget = std::make_shared<ReactiveBool>(false));
        CoreAPI::AddEntityParent(*weapon, owner);

        auto targetObject = GameObject::Create("Target");
        // The box is 1 wide around x = 8, so its near face is at 7.5.
        targetObject->Transform()->SetPosition({8, 1, 0});
        targetObject->AddComponent<Physics::BoxCollider>();
        target = targetObject->AddComponent<SceneEntity>();
        auto takeDamage = std::make_shared<Event<std::shared_ptr<DamageData>>>();
        // The lists keep the records themselves, so a test can count the hits and look into each
        // one.
        takeDamage->Subscribe(Action<std::shared_ptr<DamageData>>([this](std::shared_ptr<DamageData> d) { damages.push_back(d); }));
        LifeAPI::AddTakeDamageAction(*target, takeDamage);
        auto shots = std::make_shared<Event<std::shared_ptr<ShootInfo>>>();
        shots->Subscribe(Action<std::shared_ptr<ShootInfo>>([this](std::shared_ptr<ShootInfo> s) { infos.push_back(s); }));
        WeaponAPI::AddShootInfoAction(*target, shots);
        // Passes the new positions on to the physics scene, so that the first ray meets the box
        // where it was just placed.
        Physics::SyncTransforms();
    }

    // God mode is a static flag and would carry over into later tests if it stayed on.
    void TearDown() override {
        Game::Core::GameConstants::s_IsGodMode = false;
        EngineTest::TearDown();
    }

    std::shared_ptr<SceneEntity> weapon, target;
    std::shared_ptr<Corvel::Entities::Entity> owner = std::make_shared<Corvel::Entities::Entity>();
    std::shared_ptr<Transform> aim;
    std::shared_ptr<ReactiveFloat> accuracy;
    std::shared_ptr<ReactiveFloatStat> projectiles;
    std::shared_ptr<ReactiveVariable<Vector3>> targetPosition;
    std::shared_ptr<ReactiveBool> hasTarget;
    std::vector<std::shared_ptr<DamageData>> damages;
    std::vector<std::shared_ptr<ShootInfo>> infos;
};

TEST(ShootDamageTest, FullUpToHalfTheRangeThenLinearlyDownToZero) {
    struct Case { float distance, range, expected; };
    // At 15 of 20 the shot is halfway through the falling part from 10 to 20, so half of the 10
    // damage is left. Beyond the range the damage stops at 0 and does not turn negative, and a
    // range of 0 gives full damage instead of dividing by zero.
    for (const Case& c : {Case{5, 20, 10}, Case{10, 20, 10}, Case{15, 20, 5}, Case{20, 20, 0}, Case{25, 20, 0}, Case{1, 0, 10}})
        EXPECT_FLOAT_EQ(ShootGunUseCases::GetProjectileDamage(c.distance, c.range, 10), c.expected) << c.distance;
}

TEST_F(ShootTest, AHitGetsFallenOffPlayerDamageAndTheShotRecord) {
    // Without a bullet prefab the shot is just a ray, and it deals damage all the same.
    ShootGunUseCases::Shoot(*weapon, nullptr);
    ASSERT_EQ(damages.size(), 1u);
    // Falloff starts at 5, so (10 - 7.5) / 5 = 0.5 of the 10 damage remains.
    EXPECT_FLOAT_EQ(damages[0]->Damage, 5.0f); // 7.5 of a range of 10
    EXPECT_EQ(damages[0]->Source, DamageSource::Player);
    EXPECT_EQ(damages[0]->Type, DamageType::Default);
    ASSERT_EQ(infos.size(), 1u);
    // The shot record keeps its source at None, unlike the damage record, which names the player.
    EXPECT_EQ(infos[0]->Source, DamageSource::None);
    EXPECT_EQ(infos[0]->TargetEntity(), target);
    EXPECT_EQ(infos[0]->Direction, Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(infos[0]->Hit.distance, 7.5f);
    EXPECT_EQ(infos[0]->HitCollider(), target->GameObject()->GetComponent<Physics::BoxCollider>());

    Game::Core::GameConstants::s_IsGodMode = true;
    ShootGunUseCases::Shoot(*weapon, nullptr);
    // God mode multiplies by 1000 and the falloff still applies: 5 becomes 5000.
    EXPECT_FLOAT_EQ(damages.back()->Damage, 5000.0f);
}

TEST_F(ShootTest, TheRayFollowsTheTargetOrTheMirroredAim) {
    // A negative x scale is how the aim faces left, so the ray has to turn with it.
    aim->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(ShootUseCases::GetShootRay(*weapon, false, {}).direction, Vector3(-1, 0, 0));
    hasTarget->SetValue(true);
    // The aim still faces left, away from the box. A hit is possible only if the ray goes toward
    // the target position.
    targetPosition->SetValue({8.12f, 1, 0});
    ShootGunUseCases::Shoot(*weapon, nullptr); // the target wins over the aim's facing
    EXPECT_EQ(damages.size(), 1u);
}

TEST_F(ShootTest, LowAccuracySpreadsUpTo25Degrees) {
    accuracy->SetValue(0.0f);
    float widest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        const Vector3 direction = ShootUseCases::GetShootRay(*weapon, false, {}).direction;
        // Rounding can push the dot product slightly past 1, where acos gives no number, so it is
        // clamped first. The factor turns radians into degrees.
        const float angle = std::acos(std::clamp(Vector3::Dot(direction, Vector3::Right()), -1.0f, 1.0f)) * 57.29578f;
        EXPECT_LE(angle, 25.001f);
        widest = std::max(widest, angle);
    }
    // The upper limit alone would also pass with no spread at all; this shows that the rays really
    // scatter widely.
    EXPECT_GT(widest, 15.0f);
    accuracy->SetValue(100.0f);
    // At full accuracy the direction is compared exactly, so not even a tiny random part may
    // remain.
    EXPECT_EQ(ShootUseCases::GetShootRay(*weapon, false, {}).direction, Vector3(1, 0, 0));
}

TEST_F(ShootTest, AVolleyCastsTheWholeProjectileCount) {
    // The stat is 1 + 2.7 = 3.7, and the fraction is dropped: three rays, three hits.
    projectiles->Append(std::make_shared<Const<float>>(2.7f), ReactiveStatActionType::Sum); // 3.7
    ShootGunUseCases::Shoot(*weapon, nullptr);
    EXPECT_EQ(damages.size(), 3u);

    // 0.5 comes down to no rays at all, so the number of hits stays at 3.
    auto few = Stat(0.5f);
    WeaponAPI::SetShootProjectileCountStat(*weapon, few);
    ShootGunUseCases::Shoot(*weapon, nullptr);
    EXPECT_EQ(damages.size(), 3u);

    // A missing stat differs from a small one: the weapon falls back to a single ray and logs a
    // message.
    weapon->DelValue(WeaponAPI::ShootProjectileCountStat);
    ShootGunUseCases::Shoot(*weapon, nullptr);
    EXPECT_EQ(damages.size(), 4u);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Cant get ProjectileCountStat from weapon"}));
}

TEST_F(ShootTest, BulletsComeFromThePoolAtTheMuzzleAndCloseHitsReturnThemAtOnce) {
    auto bulletObject = GameObject::Create("Bullet");
    auto bullet = bulletObject->AddComponent<SceneEntity>();
    // The prefab stays inactive as a pattern; the pool counts copies by this object.
    bulletObject->SetActive(false);
    ShootGunUseCases::Shoot(*weapon, bullet);
    auto* pool = Runtime::GetService<ObjectPool>().get();
    // The target is 7.5 away, so the bullet is still on its way: one copy made, none back in the
    // pool.
    EXPECT_EQ(pool->MadeCount(bulletObject.get()), 1);
    EXPECT_EQ(pool->ParkedCount(bulletObject.get()), 0);

    // A target 0.5 ahead: damage, and the bullet goes straight back.
    target->Transform()->SetPosition({1, 1, 0});
    Physics::SyncTransforms();
    ShootGunUseCases::Shoot(*weapon, bullet);
    EXPECT_EQ(damages.size(), 2u);
    // At 0.5 the target is well inside the first half of the range, so the full 10 damage arrives.
    EXPECT_FLOAT_EQ(damages.back()->Damage, 10.0f);
    // No time has passed for the first bullet, so the parked one is the bullet of this close shot,
    // returned within the call.
    EXPECT_EQ(pool->ParkedCount(bulletObject.get()), 1);
}

} // namespace
