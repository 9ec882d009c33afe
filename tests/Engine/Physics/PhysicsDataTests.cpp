/*
 * Builds objects with colliders and bodies from JSON templates held in memory, then probes the
 * result with rays. Each test stores the text in an asset source, loads it through a database,
 * instantiates the template and steps once before it queries. Expected hit points are worked out
 * from the numbers in the JSON, so they also check that left-out fields get their defaults.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Support/EngineTest.h"

using namespace Engine;

using PhysicsDataTest = EngineTesting::EngineTest;

// A level piece as the editor writes it: a mesh floor, a trigger door on a named layer, a crate.
TEST_F(PhysicsDataTest, CollidersAndBodiesComeFromData)
{
    // The door refers to its layer by name, so the name has to exist before the template is read.
    Layers::SetName(8, "MainWall");
    auto files = std::make_shared<MemoryAssetSource>();
    files->Set("Templates/Room.json", R"({"$type": "Engine::ObjectTemplate", "root": {
        "name": "Room",
        "components": [{"$type": "Engine::Physics::MeshCollider",
            "vertices": [{"x": -5, "z": -5}, {"x": 5, "z": -5}, {"x": 5, "z": 5}, {"x": -5, "z": 5}],
            "triangles": [0, 2, 1, 0, 3, 2]}],
        "children": [
            {"name": "Door", "layer": "MainWall", "transform": {"position": {"x": 3, "y": 1}},
             "components": [{"$type": "Engine::Physics::BoxCollider", "isTrigger": true,
                             "center": {"y": 0.5}, "size": {"x": 0.2, "y": 3, "z": 2}}]},
            {"name": "Crate", "transform": {"position": {"x": -2, "y": 4}},
             "components": [{"$type": "Engine::Physics::BoxCollider"},
                            {"$type": "Engine::Physics::Rigidbody", "isKinematic": true}]}]
    }})");
    AssetDatabase database(files);
    auto room = database.Load<ObjectTemplate>("Templates/Room.json");
    ASSERT_TRUE(room);
    ASSERT_TRUE(room->Instantiate());
    Step();

    Physics::RaycastHit hit;
    // This ray passes clear of the door and the crate. The floor's vertices give no y, which is
    // read as 0, so the distance is the full starting height of 3.
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.collider->GameObject()->Name(), "Room");
    EXPECT_NEAR(hit.distance, 3, 1e-4f);

    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {1, 0, 0}, hit, 10, LayerMask::GetMask({"MainWall"})));
    EXPECT_EQ(hit.collider->GameObject()->Name(), "Door");
    EXPECT_TRUE(hit.collider->IsTrigger());
    // The door is centred at x = 3 and 0.2 wide, so its near face is at 3 - 0.1. The hit also
    // shows that rays find triggers.
    EXPECT_NEAR(hit.point.x, 2.9f, 1e-4f);

    // Kinematic: it stays in the air.
    Steps(10);
    ASSERT_TRUE(Physics::Raycast({-2, 10, 0}, {0, -1, 0}, hit, 20));
    EXPECT_EQ(hit.collider->GameObject()->Name(), "Crate");
    // The crate's size is left out of the data. Its top at 4 + 0.5 shows a default height of 1.
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-4f);
    EXPECT_TRUE(hit.collider->AttachedRigidbody()->IsKinematic());
}

// A V-shaped wall: its triangles leave the notch open, its convex hull fills it.
TEST_F(PhysicsDataTest, AConvexMeshColliderCollidesAsTheHullOfItsVertices)
{
    const std::string piece = R"({"$type": "Engine::ObjectTemplate", "root": {"name": "V",
        "components": [{"$type": "Engine::Physics::MeshCollider", "convex": CONVEX,
            "vertices": [{"x": -2, "y": 2, "z": -1}, {"x": 0, "z": -1}, {"x": 2, "y": 2, "z": -1},
                         {"x": -2, "y": 2, "z": 1}, {"x": 0, "z": 1}, {"x": 2, "y": 2, "z": 1}],
            "triangles": [0, 4, 1, 0, 3, 4, 1, 5, 2, 1, 4, 5]}]}})";
    auto files = std::make_shared<MemoryAssetSource>();
    for (bool convex : {false, true}) {
        std::string text = piece;
        // The text is not valid JSON until the CONVEX marker, six characters long, has been
        // replaced.
        text.replace(text.find("CONVEX"), 6, convex ? "true" : "false");
        files->Set(convex ? "Templates/Hull.json" : "Templates/V.json", text);
        AssetDatabase database(files);
        auto object = database.Load<ObjectTemplate>(convex ? "Templates/Hull.json" : "Templates/V.json")->Instantiate();
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetComponent<Physics::MeshCollider>()->Convex(), convex);
        Step();
        // Down into the notch: the triangles are hit on the slope, the hull at its top.
        Physics::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, hit, 10)) << convex;
        // The right slope runs from (0, 0) to (2, 2), so at x = 0.5 the triangles are met at
        // height 0.5. The hull closes the notch with a flat top at 2.
        EXPECT_NEAR(hit.point.y, convex ? 2.0f : 0.5f, 1e-3f) << convex;
        // Removes this piece, so that the next round's ray can meet only its own.
        DestroyImmediate(object);
        Step();
    }
}
