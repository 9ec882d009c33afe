#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshModifier.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/NavMeshSkyAttackDebug.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/OverlapExplosionBoxBehaviour.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"

using namespace Engine;
using namespace Corvel::Objects;
using EnemyTesting::Var;

namespace {

constexpr int OPEN_AREA = 3;

class SkyAttackDebugTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Layers::SetName(0, "Default");
    }
    void TearDown() override {
        Game::Gameplay::PhysicsUseCases::SetDebugDrawer({});
        Layers::Reset();
        Nav::NavMesh::SetAreaName(OPEN_AREA, "");
        EngineTest::TearDown();
    }
    static std::shared_ptr<Transform> Point(const char* name, Vector3 at) {
        auto object = GameObject::Create(name);
        object->Transform()->SetPosition(at);
        return object->Transform();
    }
};

// The strike's reach is drawn as a flat yellow box on the entity; without a drawer nothing happens.
TEST_F(SkyAttackDebugTest, TheExplosionBoxIsDrawnFlatAndYellowAroundTheEntity)
{
    auto object = GameObject::Create("Mantis");
    object->Transform()->SetPosition({1, 2, 3});
    auto entity = object->AddComponent<Corvel::Entities::SceneEntity>();
    CoreAPI::AddTransform(*entity, object->Transform());
    AbilitiyAPI::AddExplosionBoxSize(*entity, Var(3.0f));
    Game::Gameplay::OverlapExplosionBoxBehaviour draw;
    draw.OnDebugDraw(*entity); // headless: no drawer

    std::vector<std::pair<Vector3, Vector3>> boxes;
    Color colour;
    Game::Gameplay::PhysicsUseCases::SetDebugDrawer(Game::Gameplay::PhysicsUseCases::OverlapBoxDrawer(
        [&](Vector3 centre, Vector3 half, Quaternion rotation, Color c) {
            EXPECT_EQ(rotation, Quaternion::Identity());
            boxes.emplace_back(centre, half);
            colour = c;
        }));
    draw.OnDebugDraw(*entity);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, (Vector3{1, 2, 3}));
    EXPECT_EQ(boxes[0].second, (Vector3{1.5f, 0.2f, 1.5f}));
    EXPECT_EQ(colour.r, 1.0f);
    EXPECT_EQ(colour.g, 0.92156863f);
    EXPECT_EQ(colour.b, 0.015686275f);
}

// On a floor whose right part is the open area, the tool shows where a dive from there toward a
// target beyond leaves the area, and its commands move the first point and say what they found.
TEST_F(SkyAttackDebugTest, TheDiveToolShowsWhereTheOpenAreaEnds)
{
    Nav::NavMesh::SetAreaName(OPEN_AREA, "OpenArea");
    EngineTesting::NavBox("floor", {-4, -0.5f, 0}, {12, 1, 20});
    EngineTesting::NavBox("open floor", {6, -0.5f, 0}, {8, 1, 20})->GameObject()->AddComponent<Nav::NavMeshModifier>()->SetArea("OpenArea");
    EngineTesting::NavSurface();
    auto tool = GameObject::Create("Tool")->AddComponent<Game::Gameplay::NavMeshSkyAttackDebug>();
    tool->_sourcePoint = Point("Source", {6, 3, 0}); // a Mantis in the sky
    tool->_targetPoint = Point("Target", {-6, 0, 0});
    auto first = Point("Debug", {0, 5, 0});
    auto third = Point("Third", {0, 5, 0});
    tool->_debugPoint = first;
    tool->_thirdDebugPoint = third;
    tool->_surfaceMask = LayerMask(LayerMask::GetMask({"Default"}));
    tool->_areaLayer = OPEN_AREA;
    Step();
    EXPECT_TRUE(log->Contains("Found third point"));
    EXPECT_NEAR(third->Position().x, 2.0f, 0.6f); // the open area's border
    EXPECT_LT(third->Position().y, 0.5f);

    tool->_sourcePoint = Point("Ground", {6, 0, 0}); // the path commands start on the mesh
    tool->_areaLayer = -1;
    tool->CheckPoint(); // over every area the path reaches the target
    EXPECT_NEAR(first->Position().x, -6.0f, 0.3f);
    EXPECT_NE(log->Messages().end(), std::find_if(log->Messages().begin(), log->Messages().end(), [](const std::string& m) {
                  return m.rfind("Last position = (-6.", 0) == 0;
              }));
    tool->_areaLayer = OPEN_AREA;
    tool->RaycastPoint(); // the open area's edge stops the ray
    EXPECT_NEAR(first->Position().x, 2.0f, 0.6f);
    EXPECT_EQ(log->Messages().back(), "Found point");
    tool->_targetPoint = Point("Near", {8, 0, 2});
    tool->RaycastPoint();
    EXPECT_EQ(log->Messages().back(), "Didn't find point");
    tool->FindClosetEdge(-1);
    EXPECT_EQ(log->Messages().back(), "Found point");
    EXPECT_NEAR(first->Position().x, 6.0f, 0.3f); // the path's first corner: below the source
}

} // namespace
