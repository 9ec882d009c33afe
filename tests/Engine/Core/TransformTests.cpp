#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

using namespace Engine;

namespace {

constexpr float EPS = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, EPS) << what;
    EXPECT_NEAR(actual.y, expected.y, EPS) << what;
    EXPECT_NEAR(actual.z, expected.z, EPS) << what;
}

class TransformTest : public EngineTesting::EngineTest {
protected:
    std::shared_ptr<Transform> Make(const char* name, Vector3 position, Vector3 euler = {}, Vector3 scale = {1, 1, 1}) {
        auto t = GameObject::Create(name)->Transform();
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(euler);
        t->SetLocalScale(scale);
        return t;
    }
    std::vector<std::string> journal;
};

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},    {30, 0, 0},   {0, 45, 0},   {0, 0, 60},
                             {10, 20, 30}, {350, 10, 5}, {80, 200, 300}, {45, 90, 135}};
    auto t = Make("t", {});
    for (const Vector3& e : cases) {
        t->SetEulerAngles(e);
        ExpectNear(t->EulerAngles(), e, "euler");
        t->SetLocalEulerAngles(e);
        ExpectNear(t->LocalEulerAngles(), e, "local euler");
    }
    // Applied z, then x, then y: 90 about x turns forward down, then 90 about y leaves it there.
    t->SetEulerAngles({90, 90, 0});
    ExpectNear(t->Forward(), {0, -1, 0}, "forward");
    ExpectNear(t->Right(), {0, 0, -1}, "right");
    ExpectNear(t->Up(), {1, 0, 0}, "up");
}

struct PointCase {
    Vector3 local;
    Vector3 world;
};

TEST_F(TransformTest, TransformPointThroughAHierarchy) {
    // parent at (1,2,3), turned 90 about y, scaled 2; child at local (1,0,0), scaled (1,3,1).
    auto parent = Make("parent", {1, 2, 3}, {0, 90, 0}, {2, 2, 2});
    auto child = Make("child", {1, 0, 0}, {}, {1, 3, 1});
    child->SetParent(parent, false);
    ExpectNear(child->Position(), {1, 2, 1}, "child position");
    ExpectNear(child->LossyScale(), {2, 6, 2}, "lossy scale");
    const PointCase cases[] = {
        {{0, 0, 0}, {1, 2, 1}},
        {{1, 0, 0}, {1, 2, -1}},
        {{0, 1, 0}, {1, 8, 1}},
        {{0, 0, 1}, {3, 2, 1}},
        {{-1, 2, 0.5f}, {2, 14, 3}},
    };
    for (const PointCase& c : cases) {
        ExpectNear(child->TransformPoint(c.local), c.world, "TransformPoint");
        ExpectNear(child->InverseTransformPoint(c.world), c.local, "InverseTransformPoint");
    }
    ExpectNear(child->TransformDirection({1, 0, 0}), {0, 0, -1}, "direction");
    ExpectNear(child->InverseTransformDirection({0, 0, -1}), {1, 0, 0}, "inverse direction");
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    auto parent = Make("parent", {10, 0, 0}, {0, 0, 90}, {2, 2, 2});
    struct Case {
        bool worldStays;
        Vector3 local;
        Vector3 world;
    };
    const Case cases[] = {
        {true, {0, 2.5f, 0}, {5, 0, 0}},
        {false, {5, 0, 0}, {10, 10, 0}},
    };
    for (const Case& c : cases) {
        auto child = Make("child", {5, 0, 0}, {0, 0, 0}, {1, 1, 1});
        child->SetParent(parent, c.worldStays);
        ExpectNear(child->LocalPosition(), c.local, "local");
        ExpectNear(child->Position(), c.world, "world");
        if (c.worldStays) {
            ExpectNear(child->EulerAngles(), {0, 0, 0}, "world rotation kept");
            ExpectNear(child->LossyScale(), {1, 1, 1}, "world scale kept");
            ExpectNear(child->LocalScale(), {0.5f, 0.5f, 0.5f}, "local scale");
        } else {
            ExpectNear(child->EulerAngles(), {0, 0, 90}, "rotation follows parent");
        }
        child->SetParent(nullptr, true);
        ExpectNear(child->Position(), c.world, "unparented keeps world");
        EXPECT_EQ(child->Parent(), nullptr);
    }
}

TEST_F(TransformTest, WorldSettersAndChildOrder) {
    auto parent = Make("parent", {1, 1, 1}, {0, 180, 0});
    auto a = Make("a", {});
    auto b = Make("b", {});
    auto c = Make("c", {});
    for (const auto& t : {a, b, c}) t->SetParent(parent);
    a->SetPosition({0, 0, 0});
    ExpectNear(a->LocalPosition(), {1, -1, 1}, "local from world");
    a->SetRotation(Quaternion::Identity());
    ExpectNear(a->LocalEulerAngles(), {0, 180, 0}, "local rotation from world");

    EXPECT_EQ(parent->ChildCount(), 3);
    c->SetAsFirstSibling();
    a->SetSiblingIndex(1);
    std::vector<std::string> order;
    parent->WalkDepthFirst([&](Transform& t) { order.push_back(t.GameObject()->Name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"parent", "c", "a", "b"}));
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_THROW(parent->GetChild(3), ArgumentOutOfRangeException);
    EXPECT_EQ(c->Root(), parent);
    EXPECT_TRUE(c->IsChildOf(*parent));
    EXPECT_FALSE(parent->IsChildOf(*c));
}

TEST_F(TransformTest, CyclesAreRefusedAndParentingFollowsActivity) {
    auto parent = Make("parent", {});
    auto child = Make("child", {});
    child->SetParent(parent);
    parent->SetParent(child);
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(log->Messages(LogLevel::Error),
              (std::vector<std::string>{"Cannot make a transform a child of itself or of its descendants."}));

    auto sleeping = Make("sleeping", {});
    sleeping->GameObject()->SetActive(false);
    auto mover = Make("mover", {});
    EngineTesting::Probe::Add(mover->GameObject(), "m", journal);
    mover->SetParent(sleeping);
    mover->SetParent(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"m.Awake", "m.OnEnable", "m.OnDisable", "m.OnEnable"}));

    // A parent in another scene moves the child there.
    SceneManager::SetBuildList({{"Other", ""}});
    ASSERT_TRUE(SceneManager::LoadScene("Other", LoadSceneMode::Additive));
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Other"));
    auto there = Make("there", {});
    mover->SetParent(there);
    EXPECT_EQ(mover->GameObject()->Scene()->Name(), "Other");
}

TEST_F(TransformTest, RectTransformPlacesByAnchorsPivotAndOffsets) {
    auto canvas = GameObject::Create("canvas");
    auto canvasRect = std::make_shared<RectTransform>();
    canvasRect->SetSizeDelta({200, 100});
    canvas->AddComponent(canvasRect);
    EXPECT_EQ(canvas->Transform(), canvasRect);
    EXPECT_EQ(canvas->Components().size(), 1u);

    auto panel = GameObject::Create("panel");
    auto rect = std::make_shared<RectTransform>();
    panel->AddComponent(rect);
    rect->SetParent(canvasRect, false);
    // Stretched over the parent with a 10 margin.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({-20, -20});
    rect->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(rect->RectSize().x, 180);
    EXPECT_FLOAT_EQ(rect->RectSize().y, 80);
    EXPECT_FLOAT_EQ(rect->OffsetMin().x, 10);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, -10);
    auto corners = rect->GetWorldCorners();
    ExpectNear(corners[0], {-90, -40, 0}, "lower left");
    ExpectNear(corners[2], {90, 40, 0}, "upper right");

    // A corner-anchored button keeps its anchored position when the parent grows.
    auto button = GameObject::Create("button");
    auto buttonRect = std::make_shared<RectTransform>();
    buttonRect->SetAnchorMin({1, 1});
    buttonRect->SetAnchorMax({1, 1});
    buttonRect->SetPivot({1, 1});
    buttonRect->SetSizeDelta({30, 20});
    buttonRect->SetAnchoredPosition({-5, -5});
    button->AddComponent(buttonRect);
    buttonRect->SetParent(rect, false);
    ExpectNear(buttonRect->LocalPosition(), {85, 35, 0}, "placed at the corner");
    canvasRect->SetSizeDelta({400, 100});
    ExpectNear(buttonRect->LocalPosition(), {185, 35, 0}, "follows the corner");
    EXPECT_FLOAT_EQ(buttonRect->AnchoredPosition().x, -5);
    ExpectNear(buttonRect->GetWorldCorners()[0], {155, 15, 0}, "button lower left");

    buttonRect->SetOffsetMin({-50, -40});
    EXPECT_FLOAT_EQ(buttonRect->SizeDelta().x, 45);
    EXPECT_FLOAT_EQ(buttonRect->OffsetMin().x, -50);
    EXPECT_FLOAT_EQ(buttonRect->OffsetMax().x, -5);
    buttonRect->SetPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(buttonRect->AnchoredPosition().x, -190);
}

} // namespace
