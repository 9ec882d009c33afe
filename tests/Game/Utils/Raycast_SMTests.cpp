/*
 * Casts rays and spheres at two unit boxes on the x axis and checks what Raycast_SM reports for
 * hits, misses, masks and triggers. The enemy stands in front of the wall, so the x of the result
 * tells which box was met: 2.5 for the enemy, 5.5 for the wall, or the full cast length for a
 * miss. The position form must agree with the point in the hit form, including on a miss.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Utils/Raycast_SM.h"
#include "Support/EngineTest.h"

using namespace Engine;
using ZARN::StaticMethods::Raycast_SM;

namespace {

class Raycast_SMTest : public EngineTesting::EngineTest {
protected:
    std::shared_ptr<Physics::BoxCollider> wall;
    std::shared_ptr<Physics::BoxCollider> enemy;

    std::shared_ptr<Physics::BoxCollider> Box(Vector3 position, int layer)
    {
        auto object = GameObject::Create("box");
        object->SetLayer(layer);
        object->Transform()->SetPosition(position);
        return object->AddComponent<Physics::BoxCollider>();
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        // The numbers here must match the layers passed to Box below; the form without a mask is
        // later expected to see MainWall but not Enemy.
        Layers::SetName(8, "MainWall");
        Layers::SetName(10, "Enemy");
        enemy = Box({3, 0, 0}, 10); // x 2.5..3.5
        wall = Box({6, 0, 0}, 8);   // x 5.5..6.5
    }
};

void ExpectNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

} // namespace

TEST_F(Raycast_SMTest, HitGivesTheHitAndAMissGivesTheEndOfTheCast)
{
    int all = -1;
    // The direction's length of 4 is not the reach; the separate distance of 10 is. The near face
    // lies at 3 - 0.5 = 2.5.
    Physics::RaycastHit hit = Raycast_SM::GetRaycastHit({0, 0, 0}, {4, 0, 0}, 10, all, 0);
    EXPECT_EQ(hit.collider, enemy);
    ExpectNear(hit.point, {2.5f, 0, 0});
    ExpectNear(Raycast_SM::GetRaycastHitPosition({0, 0, 0}, {4, 0, 0}, 10, all, 0), {2.5f, 0, 0});

    // On a miss the point is origin + unit direction * distance: (0, 3, 0) becomes (0, 1, 0),
    // times 10 gives (0, 10, 0).
    hit = Raycast_SM::GetRaycastHit({0, 0, 0}, {0, 3, 0}, 10, all, 0);
    EXPECT_EQ(hit.collider, nullptr);
    ExpectNear(hit.point, {0, 10, 0});
    ExpectNear(Raycast_SM::GetRaycastHitPosition({0, 0, 0}, {0, 3, 0}, 10, all, 0), {0, 10, 0});

    // A zero (or too short) direction hits nothing and stays at the origin.
    hit = Raycast_SM::GetRaycastHit({1, 2, 3}, {0, 1e-6f, 0}, 10, all, 0);
    EXPECT_EQ(hit.collider, nullptr);
    ExpectNear(hit.point, {1, 2, 3});
    ExpectNear(Raycast_SM::GetRaycastHitPosition({1, 2, 3}, {0, 0, 0}, 10, all, 0.5f), {1, 2, 3});
}

TEST_F(Raycast_SMTest, RadiusChoosesBetweenRayAndSphere)
{
    // Passing 0.8 beside the enemy: only a sphere wider than 0.3 touches it.
    struct Case {
        float radius;
        bool hitsEnemy;
        float x;
    } cases[] = {{0, false, 10}, {-1, false, 10}, {0.25f, false, 10}, {0.5f, true, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        // The mask 1 << 10 leaves out the wall on layer 8. The box top is at y 0.5, so the gap is
        // 0.8 - 0.5 = 0.3; radius 0.25 misses it and 0.5 reaches it. A negative radius acts as a
        // plain ray.
        Physics::RaycastHit hit = Raycast_SM::GetRaycastHit({0, 0.8f, 0}, {1, 0, 0}, 10, 1 << 10, c.radius);
        EXPECT_EQ(hit.collider == enemy, c.hitsEnemy);
        // The sphere meets the box's edge, which the physics rounds by its 1 cm margin.
        EXPECT_NEAR(Raycast_SM::GetRaycastHitPosition({0, 0.8f, 0}, {1, 0, 0}, 10, 1 << 10, c.radius).x, c.x, 5e-3f);
    }
}

TEST_F(Raycast_SMTest, OnlyTheDirectionCountsNotItsLength)
{
    // The shortest length, 1e-4, must still count as a direction, while 1e-6 in the first test
    // does not.
    for (float length : {1e-4f, 0.5f, 1.0f, 250.0f}) {
        SCOPED_TRACE(length);
        ExpectNear(Raycast_SM::GetRaycastHitPosition({0, 0, 0}, {length, 0, 0}, 4, -1, 0), {2.5f, 0, 0});
        ExpectNear(Raycast_SM::GetRaycastHitPosition({0, 0, 0}, {0, length, 0}, 4, -1, 0), {0, 4, 0});
    }
}

TEST_F(Raycast_SMTest, FormWithoutMaskSeesDefaultAndMainWall)
{
    // The enemy on layer 10 is passed through, so the wall's face is met.
    ExpectNear(Raycast_SM::GetRaycastHitPosition({0, 0, 0}, {1, 0, 0}, 20, 0), {5.5f, 0, 0});
    enemy->GameObject()->SetLayer(0);
    Step();
    ExpectNear(Raycast_SM::GetRaycastHitPosition({0, 0, 0}, {1, 0, 0}, 20, 0), {2.5f, 0, 0});

    // Triggers follow the global setting.
    enemy->SetIsTrigger(true);
    ExpectNear(Raycast_SM::GetRaycastHitPosition({0, 0, 0}, {1, 0, 0}, 20, 0), {2.5f, 0, 0});
    // With trigger queries off, the enemy no longer stops the cast and the wall behind it is met
    // again.
    Physics::SetQueriesHitTriggers(false);
    ExpectNear(Raycast_SM::GetRaycastHitPosition({0, 0, 0}, {1, 0, 0}, 20, 0), {5.5f, 0, 0});
}
