/*
 * Runs the melee, overlap and layer mask helpers against real colliders. Body builds an entity
 * whose own box and child sphere both lead back to it, so a query that meets two colliders must
 * still report one entity. The query tests place the bodies, sync the physics world and then
 * query, with no simulation step between. The mask test needs no colliders; it names layers first
 * and then compares the masks built from those names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Gameplay/Player/Weapon/LayerMaskUseCases.h"
#include "Game/Gameplay/Player/Weapon/MeleeUseCases.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityProxy.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Game::Gameplay;
using Corvel::Entities::SceneEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::MeleeAPI;

namespace {

class CombatQueryTest : public EngineTesting::EngineTest {
protected:
    // Layer names are static state, so they are cleared after a test; otherwise the names set by
    // the mask test would still be there for the next one.
    void TearDown() override {
        Layers::Reset();
        EngineTest::TearDown();
    }

    // A scene entity at the position with a unit box, and a child collider that points to it.
    std::shared_ptr<SceneEntity> Body(const char* name, Vector3 position) {
        auto object = GameObject::Create(name);
        object->Transform()->SetPosition(position);
        object->AddComponent<Physics::BoxCollider>();
        auto entity = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*entity, object->Transform());
        auto limb = GameObject::Create("Limb");
        limb->Transform()->SetParent(object->Transform(), false);
        limb->Transform()->SetLocalPosition({0, 1, 0});
        limb->AddComponent<Physics::SphereCollider>()->SetRadius(0.3f);
        limb->AddComponent<Corvel::Entities::SceneEntityProxy>()->SetSource(entity);
        return entity;
    }
};

TEST_F(CombatQueryTest, AKickPushesEachPushableEntityOnceAlongTheGround) {
    auto near = Body("Near", {1, 0, 0});
    auto behind = Body("Behind", {-0.5f, 0, 0.5f});
    auto wall = Body("Wall", {0, 0, 1}); // no push action: ignored
    std::vector<Vector3> nearPushes, behindPushes;
    auto nearPush = std::make_shared<Corvel::Elements::Event<Vector3>>();
    nearPush->Subscribe(Action<Vector3>([&nearPushes](Vector3 v) { nearPushes.push_back(v); }));
    auto behindPush = std::make_shared<Corvel::Elements::Event<Vector3>>();
    behindPush->Subscribe(Action<Vector3>([&behindPushes](Vector3 v) { behindPushes.push_back(v); }));
    MeleeAPI::AddPushAction(*near, nearPush);
    MeleeAPI::AddPushAction(*behind, behindPush);
    Physics::SyncTransforms();

    // The kick centre lies 2 above the bodies, so the raw direction to Near is (1, -2, 0). The
    // height is dropped before normalizing: (1, 0, 0) times the force 5 gives (5, 0, 0). If it
    // were kept, the push would be shorter along x and point down.
    MeleeUseCases::KickAttack({0, 2, 0}, 3.0f, -1, 5.0f);
    ASSERT_EQ(nearPushes.size(), 1u);
    EXPECT_EQ(nearPushes[0], Vector3(5, 0, 0));
    ASSERT_EQ(behindPushes.size(), 1u);
    EXPECT_EQ(behindPushes[0], Vector3(-0.5f, 0, 0.5f).Normalized() * 5.0f);

    const auto found = PhysicsUseCases::OverlapSphereUniqueEntities({0, 0, 0}, 3.0f, -1, Physics::QueryTriggerInteraction::Collide);
    EXPECT_EQ(found.size(), 3u); // six colliders, three entities
    // Query results hold the underlying entity rather than the scene component, hence
    // near->Source() in the comparison.
    EXPECT_EQ(PhysicsUseCases::OverlapBoxUniqueEntities({1, 0, 0}, 0.5f, -1, Physics::QueryTriggerInteraction::Collide),
              (std::vector<PhysicsUseCases::EntityPtr>{near->Source()}));
}

TEST_F(CombatQueryTest, ABoxColliderFindsTheFirstColliderOfEachEntity) {
    auto body = Body("Body", {0, 0, 0});
    auto probe = GameObject::Create("Probe")->AddComponent<Physics::BoxCollider>();
    probe->SetSize({4, 4, 4});
    Physics::SyncTransforms();
    const auto colliders = PhysicsUseCases::FindOverlappingColliders(*probe, -1);
    EXPECT_EQ(colliders.size(), 3u); // the probe itself, the body and its limb
    const auto entities = PhysicsUseCases::FindEntityOverlappingColliders(*probe, -1);
    // The probe belongs to no entity and drops out; the box and the limb fold into one pair that
    // keeps the body's own box.
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0].first, body->Source());
    EXPECT_EQ(entities[0].second, body->GameObject()->GetComponent<Physics::BoxCollider>());
}

TEST_F(CombatQueryTest, MasksFollowTheProjectLayerNames) {
    Layers::SetName(8, "Enemy");
    Layers::SetName(9, "EnemyBody");
    Layers::SetName(10, "MainWall");
    Layers::SetName(11, "Player");
    EXPECT_EQ(LayerMaskUseCases::EnemyMask(), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMaskUseCases::EnemyWallMask(), (1 << 8) | (1 << 9) | (1 << 10));
    // Bit 0 is in this mask although the test names no layer 0: 1 + 1024 + 2048 = 3073.
    EXPECT_EQ(LayerMaskUseCases::PlayerWallMask(), 1 | (1 << 10) | (1 << 11));
    // The first argument is a layer index, not a bit: 1 << 9 is 512, which is part of 256 + 512 =
    // 768, while 1 << 10 is not.
    EXPECT_TRUE(LayerMaskUseCases::IsLayerInsideMask(9, LayerMaskUseCases::EnemyMask()));
    EXPECT_FALSE(LayerMaskUseCases::IsLayerInsideMask(10, LayerMaskUseCases::EnemyMask()));

    auto root = GameObject::Create("Root");
    auto child = GameObject::Create("Child");
    child->Transform()->SetParent(root->Transform());
    LayerMaskUseCases::ChangeLayerRecursively(*root, 8);
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(child->Layer(), 8);
}

} // namespace
