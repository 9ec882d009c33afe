/*
 * Tests three scene helpers: one that hides and restores UI graphics, one that turns box colliders
 * into plain transforms and one that lists mesh colliders. Objects are built in code or, where
 * references between parts matter, from JSON held in memory and instantiated through Load. The
 * tools' methods are called directly, without stepping frames, so their effects are checked as
 * soon as the call returns.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Tools/ColliderScalesToTransform.h"
#include "Game/Tools/HideAllUIForScreenshots.h"
#include "Game/Tools/NavMeshDebugTool.h"
#include "Support/EngineTest.h"

using Engine::Color;
using Engine::Vector3;

namespace {

class SupportToolsTest : public EngineTesting::EngineTest {
protected:
    // Stores the JSON under the path, loads it back as a template and instantiates it. A template
    // that does not load gives null, so callers assert on the result first.
    std::shared_ptr<Engine::GameObject> Load(const char* path, const char* json) {
        files->Set(path, json);
        auto piece = assets.Load<Engine::ObjectTemplate>(path);
        return piece ? piece->Instantiate() : nullptr;
    }

    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    // Must stay below files: members are initialised in declaration order, and this one is built
    // from that pointer.
    Engine::AssetDatabase assets{files};
};

// Compares channel by channel with a tolerance of a few float steps, so a failure names the
// channel that differs.
void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

} // namespace

TEST_F(SupportToolsTest, HidingTwiceGivesEveryRecordedGraphicItsFirstColourBack) {
    auto image = Engine::GameObject::Create("image")->AddComponent<Engine::UI::Image>();
    auto label = Engine::GameObject::Create("label")->AddComponent<Engine::UI::Text>();
    auto rich = Engine::GameObject::Create("rich")->AddComponent<Engine::UI::Text>();
    // One text with rich text and one without, so both settings go through hiding and restoring.
    rich->SetRichText(true);
    label->SetRichText(false);
    // The alphas of 0.4 here and 0.6 below show that the alpha is restored too and not merely set
    // to 1.
    image->SetColor({1.0f, 0.5f, 0.25f, 0.4f});
    label->SetColor({0.2f, 0.3f, 0.4f, 1.0f});
    rich->SetColor({0.9f, 0.8f, 0.7f, 0.6f});
    auto tool = Engine::GameObject::Create("tool")->AddComponent<HideAllUIForScreenshots>();

    tool->Hide();
    EXPECT_TRUE(tool->IsHidden());
    // The list type is spelled out because an Image and two Texts have no common type to deduce
    // until they convert to Graphic.
    for (const auto& graphic : std::initializer_list<std::shared_ptr<Engine::UI::Graphic>>{image, label, rich})
        ExpectColor(graphic->Color(), {0, 0, 0, 0});

    auto later = Engine::GameObject::Create("later")->AddComponent<Engine::UI::Image>();
    later->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    label->SetColor({1, 1, 1, 1}); // changed while hidden
    // The second call restores what the first recorded, so the label returns to {0.2, 0.3, 0.4, 1}
    // and loses the white it was given in between.
    tool->Hide();
    EXPECT_FALSE(tool->IsHidden());
    ExpectColor(image->Color(), {1.0f, 0.5f, 0.25f, 0.4f});
    ExpectColor(label->Color(), {0.2f, 0.3f, 0.4f, 1.0f});
    ExpectColor(rich->Color(), {0.9f, 0.8f, 0.7f, 0.6f});

    // This third call hides again, still with the graphics recorded by the first.
    tool->Hide();
    ExpectColor(later->Color(), {0.1f, 0.1f, 0.1f, 1.0f}); // made after the first use: untouched
}

TEST_F(SupportToolsTest, ABoxColliderBecomesATransformAtItsCentreWithItsSize) {
    auto root = Load("Templates/Boxes.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Tool",
        "components": [{"$type": "ColliderScalesToTransform", "colliders": [{"$ref": "box"}], "transforms": [{"$ref": "target"}]}],
        "children": [
          {"name": "Box", "transform": {"position": {"x": 5}, "rotation": {"y": 90}, "scale": {"x": 2, "y": 1, "z": 3}},
           "components": [{"$type": "Engine::Physics::BoxCollider", "$id": "box", "center": {"y": 1}, "size": {"x": 0.5, "y": 4, "z": 2}}]},
          {"name": "Target", "transform": {"$id": "target"}}]}})");
    ASSERT_TRUE(root) << (log->Entries().empty() ? "" : log->Entries()[0].message);
    // The centre (0, 1, 0) scaled by (2, 1, 3) and turned about y stays (0, 1, 0), which added to
    // (5, 0, 0) gives (5, 1, 0). The size is multiplied per axis: 0.5 * 2 = 1, 4 * 1 = 4, 2 * 3 =
    // 6.
    root->GetComponent<ColliderScalesToTransform>()->Convert();
    // Child 0 is the box and child 1 the target, in the order of the JSON.
    auto target = root->Transform()->GetChild(1);
    EXPECT_NEAR((target->Position() - Vector3{5, 1, 0}).Magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(Engine::Quaternion::Angle(target->Rotation(), Engine::Quaternion::Euler(0, 90, 0)), 0.0f, 1e-2f);
    EXPECT_NEAR((target->LocalScale() - Vector3{1, 4, 6}).Magnitude(), 0.0f, 1e-5f);
}

TEST_F(SupportToolsTest, TheNavMeshToolListsOnlyActiveMeshCollidersThatAreNotConvex) {
    auto flat = Engine::GameObject::Create("flat")->AddComponent<Engine::Physics::MeshCollider>();
    auto hull = Engine::GameObject::Create("hull")->AddComponent<Engine::Physics::MeshCollider>();
    hull->SetConvex(true);
    auto hidden = Engine::GameObject::Create("hidden");
    // Left non-convex, so that being inactive is the one reason for it to be missing from the
    // list.
    hidden->AddComponent<Engine::Physics::MeshCollider>();
    hidden->SetActive(false);
    auto tool = Engine::GameObject::Create("tool")->AddComponent<NavMeshDebugTool>();
    tool->FindAllNonConvexMeshColliders();
    ASSERT_EQ(tool->Colliders().size(), 1u);
    // The tool keeps weak references, hence the lock before comparing.
    EXPECT_EQ(tool->Colliders()[0].lock(), flat);

    // Now flat and hull both qualify. Had the second search added to the first, the list would
    // hold three entries.
    hull->SetConvex(false);
    tool->FindAllNonConvexMeshColliders();
    EXPECT_EQ(tool->Colliders().size(), 2u) << "each search starts afresh";
}
