/*
 * Checks two scene tools through the messages they log and the transforms they leave behind. The
 * first test gives CheckZPositionHelper no prefab, then one with objects off the z plane, then a
 * flat one. The second has CopyPoseByHierarchy copy between small skeletons that differ in a name,
 * in size, or not at all. Messages are compared as whole lists, so the log is cleared before each
 * new call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Gameplay/SceneTools/CheckZPositionHelper.h"
#include "Game/Gameplay/SceneTools/CopyPoseByHierarchy.h"
#include "Support/EngineTest.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace {

class SceneToolsTest : public EngineTesting::EngineTest {
protected:
    // root -> {a -> {c}, b}, each bone at the given z and turned by z degrees about x.
    std::shared_ptr<Engine::Transform> Skeleton(const std::string& name, float z, const char* lastBone = "b") {
        auto root = Engine::GameObject::Create(name)->Transform();
        auto bone = [&](const std::string& boneName, const std::shared_ptr<Engine::Transform>& parent) {
            auto t = Engine::GameObject::Create(boneName)->Transform();
            t->SetParent(parent, false);
            t->SetLocalPosition({1, 2, z});
            t->SetLocalRotation(Quaternion::Euler(z, 0, 0));
            // The scale depends on z as well, so a copied scale would be noticed: 4 in a skeleton
            // built with z = 3, but 1 with z = 0.
            t->SetLocalScale({z + 1, 1, 1});
            return t;
        };
        auto a = bone("a", root);
        bone("c", a);
        // The name that can vary belongs to the last bone, so a mismatch turns up only after the
        // other bones have matched.
        bone(lastBone, root);
        root->SetLocalPosition({0, 0, z});
        return root;
    }
};

} // namespace

TEST_F(SceneToolsTest, TheZCheckReportsEveryObjectOffThePlane) {
    auto helper = Engine::GameObject::Create("Tools")->AddComponent<Game::Core::CheckZPositionHelper>();
    helper->CheckPrefab();
    // Without a prefab the check logs this one message and ends, without the closing line.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Префаб не назначен."}));

    auto prefab = std::make_shared<Engine::ObjectTemplate>();
    // The root stands at z = 4 and is not reported, so the check covers the objects below it. Nail
    // and Base give no position and count as 0.
    prefab->SetRoot(Engine::Json::parse(R"({"name": "Crate", "transform": {"position": {"z": 4}}, "children": [
        {"name": "Lid", "transform": {"position": {"z": 0.5}}, "children": [
            {"name": "Handle", "transform": {"position": {"z": -0.25}}}, {"name": "Nail"}]},
        {"name": "Base"}]})"));
    helper->SetPrefabToCheck(prefab);
    log->Clear();
    helper->CheckPrefab();
    // The values are local: Lid is reported as 0.5, although it lies at 4.5 in the world. A parent
    // comes before its children, and the closing line comes last.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Объект 'Lid' имеет координату Z, отличную от нуля: 0.5",
                                                         "Объект 'Handle' имеет координату Z, отличную от нуля: -0.25",
                                                         "Проверка объекта Crate на позиции Z закончена"}));
    // No frame has passed since the check, so the temporary copy cannot be left for a later step
    // to remove.
    for (const auto& transform : Engine::FindObjectsOfType<Engine::Transform>(true))
        EXPECT_NE(transform->GameObject()->Name(), "Crate"); // the copy is gone at once

    // The helper still holds this same prefab, so changing its root is enough and it need not be
    // assigned again.
    prefab->SetRoot(Engine::Json::parse(R"({"name": "Flat", "children": [{"name": "Lid"}]})"));
    log->Clear();
    helper->CheckPrefab();
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Проверка объекта Flat на позиции Z закончена"}));
}

TEST_F(SceneToolsTest, APoseIsCopiedOnlyBetweenIdenticalHierarchies) {
    auto tool = Engine::GameObject::Create("Tools")->AddComponent<CopyPoseByHierarchy>();
    auto from = Skeleton("From", 3.0f);
    auto renamed = Skeleton("Renamed", 0.0f, "x");
    tool->SetCopyFrom(from);
    tool->SetCopyTo(renamed);
    tool->Copy();
    // The roots are called From and Renamed, yet just the last bone is reported, so root names may
    // differ.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Different names in hierarchy! (From: b | To: x )"}));
    // The first bone matched by name but keeps its old z of 0: names are compared throughout
    // before anything is copied.
    EXPECT_FLOAT_EQ(renamed->GetChild(0)->LocalPosition().z, 0.0f);

    // A lone transform against the four of the source, which is rejected by count before names
    // matter.
    auto shorter = Engine::GameObject::Create("Short")->Transform();
    tool->SetCopyTo(shorter);
    log->Clear();
    tool->Copy();
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Different count of transforms!"}));

    auto to = Skeleton("To", 0.0f);
    tool->SetCopyTo(to);
    log->Clear();
    tool->Copy();
    EXPECT_TRUE(log->Messages().empty());
    // The root's own pose is copied too, not just those of the bones below it.
    EXPECT_TRUE(to->LocalPosition().Equals({0, 0, 3}));
    // The deepest bone, two levels down, shows that the copy reaches the whole hierarchy.
    auto c = to->GetChild(0)->GetChild(0);
    EXPECT_TRUE(c->LocalPosition().Equals({1, 2, 3}));
    EXPECT_TRUE(c->LocalRotation() == Quaternion::Euler(3, 0, 0));
    EXPECT_FLOAT_EQ(c->LocalScale().x, 1.0f); // scales stay
}
