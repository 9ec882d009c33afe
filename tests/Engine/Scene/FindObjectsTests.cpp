/*
 * Checks which components the scene-wide and hierarchy queries return, and in what order. The
 * fixture builds a small tree with an inactive branch, a second root whose component is disabled,
 * and a kept object, each labelled with one letter. The queries run over that set, and the labels
 * they return are compared as ordered lists, so a change in traversal order fails a test just as a
 * missing object does.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

// Not a component type itself, so a query for it has to match components by the interface they
// implement.
class INamed : public virtual Object {
public:
    virtual std::string Label() const = 0;
};

class Tagged : public Component, public INamed {
public:
    std::string label;
    std::string Label() const override { return label; }
};

class Other : public Component {};

std::shared_ptr<Tagged> AddTagged(const std::shared_ptr<GameObject>& go, std::string label) {
    auto t = go->AddComponent<Tagged>();
    t->label = std::move(label);
    return t;
}

template <class T>
std::vector<std::string> Labels(const std::vector<std::shared_ptr<T>>& found) {
    std::vector<std::string> out;
    for (const auto& f : found) out.push_back(f->Label());
    return out;
}

class FindObjectsTest : public EngineTesting::EngineTest {
protected:
    // root(a) -> child(b, inactive) -> grandchild(c); second root(d, disabled component); kept(e).
    void SetUp() override {
        EngineTest::SetUp();
        // The additive load in the first test needs this name in the build list.
        SceneManager::SetBuildList({{"Extra", ""}});
        root = GameObject::Create("root");
        AddTagged(root, "a");
        child = GameObject::Create("child");
        child->Transform()->SetParent(root->Transform());
        AddTagged(child, "b");
        grandchild = GameObject::Create("grandchild");
        grandchild->Transform()->SetParent(child->Transform());
        AddTagged(grandchild, "c");
        // Only child is switched off, which makes grandchild inactive through its parent.
        child->SetActive(false);
        auto second = GameObject::Create("second");
        // The object stays active and only its component is disabled, so "d" still turns up in
        // queries that leave out inactive objects.
        AddTagged(second, "d")->SetEnabled(false);
        auto kept = GameObject::Create("kept");
        AddTagged(kept, "e");
        DontDestroyOnLoad(kept);
    }
    std::shared_ptr<GameObject> root, child, grandchild;
};

TEST_F(FindObjectsTest, FindsOverLoadedScenesWithAndWithoutInactiveObjects) {
    ASSERT_TRUE(SceneManager::LoadScene("Extra", LoadSceneMode::Additive));
    AddTagged(GameObject::Create("x"), "x"); // into the active scene, still the first
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Extra"));
    auto extraObject = GameObject::Create("y");
    AddTagged(extraObject, "y");

    // Scene order comes first: a, d and x from the first scene, then y from Extra. The kept e is
    // last although it was created before x and y.
    EXPECT_EQ(Labels(FindObjectsOfType<Tagged>()), (std::vector<std::string>{"a", "d", "x", "y", "e"}));
    EXPECT_EQ(Labels(FindObjectsOfType<INamed>(true)),
              (std::vector<std::string>{"a", "b", "c", "d", "x", "y", "e"}));
    EXPECT_TRUE(FindObjectsOfType<Other>(true).empty());
    EXPECT_EQ(FindObjectOfType<Tagged>()->Label(), "a");
    EXPECT_EQ(FindObjectOfType<Other>(), nullptr);

    // Destroying the root takes its whole tree along, so b and c vanish as well as a.
    DestroyImmediate(root);
    EXPECT_EQ(Labels(FindObjectsOfType<Tagged>(true)), (std::vector<std::string>{"d", "x", "y", "e"}));
}

TEST_F(FindObjectsTest, ComponentQueriesOnTheHierarchy) {
    EXPECT_EQ(root->GetComponentInChildren<Tagged>()->Label(), "a");
    // The starting object is held to the same rule: child is inactive, so even its own component
    // is skipped.
    EXPECT_EQ(child->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(child->GetComponentInChildren<Tagged>(true)->Label(), "b");
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>()), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>(true)), (std::vector<std::string>{"a", "b", "c"}));
    // Without the flag the search passes over the inactive c and b and climbs to a; with it, the
    // search stops at the starting object.
    EXPECT_EQ(grandchild->GetComponentInParent<Tagged>()->Label(), "a");
    EXPECT_EQ(grandchild->GetComponentInParent<Tagged>(true)->Label(), "c");

    auto tagged = grandchild->GetComponent<Tagged>();
    EXPECT_EQ(tagged->GetComponentInParent<INamed>(true)->Label(), "c");
    EXPECT_EQ(tagged->GetComponent<Transform>(), grandchild->Transform());
    auto other = grandchild->AddComponent<Other>();
    // The three are Transform, Tagged and Other.
    EXPECT_EQ(grandchild->GetComponents<Component>().size(), 3u);
    // A query made on a component covers its whole object: Other is no INamed, but the Tagged
    // beside it is.
    EXPECT_EQ(other->GetComponents<INamed>().size(), 1u);
    EXPECT_EQ(grandchild->Components()[0], grandchild->Transform());
}

} // namespace
