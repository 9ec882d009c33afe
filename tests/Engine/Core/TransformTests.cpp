/*
 * Checks transforms in two ways: against hand-worked world values within a small tolerance, and
 * against a reference that recomputes the world pose from local values and must match bit for bit.
 * The first tests cover Euler angles, parenting, child order, scenes and rect layout. The later
 * ones make a change in a known hierarchy, then compare the cached pose with the recomputed one
 * and watch the world version. Reads matter there as much as writes, since a read fills the cache
 * that the next change must invalidate, so values are read first, versions next, and then the
 * change is made.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Transform.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

using namespace Engine;

namespace {

// Absolute tolerance for results that pass through sines, cosines and divisions by a scale. The
// cache tests compare bits through ExpectSame instead.
constexpr float EPS = 1e-4f;

// Compares plain numbers, so equivalent angles such as 0 and 360 count as different. A mismatch is
// reported without stopping the test.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, EPS) << what;
    EXPECT_NEAR(actual.y, expected.y, EPS) << what;
    EXPECT_NEAR(actual.z, expected.z, EPS) << what;
}

class TransformTest : public EngineTesting::EngineTest {
protected:
    // The values are set while the new object has no parent, so they are world values as well. A
    // later SetParent(parent, false) reads the same numbers as relative to the parent, while true
    // recomputes them to hold the world pose.
    std::shared_ptr<Transform> Make(const char* name, Vector3 position, Vector3 euler = {}, Vector3 scale = {1, 1, 1}) {
        auto t = GameObject::Create(name)->Transform();
        t->SetLocalPosition(position);
        t->SetLocalEulerAngles(euler);
        t->SetLocalScale(scale);
        return t;
    }
    // Receives the probe's lines, such as m.OnEnable, in call order. Each test has its own fixture
    // instance, so it starts empty.
    std::vector<std::string> journal;

    // A 30 x 20 button anchored and pivoted at its parent's upper right corner, 5 in from it.
    static std::shared_ptr<RectTransform> CornerButton(const std::shared_ptr<RectTransform>& parent) {
        auto buttonRect = std::make_shared<RectTransform>();
        buttonRect->SetAnchorMin({1, 1});
        buttonRect->SetAnchorMax({1, 1});
        buttonRect->SetPivot({1, 1});
        buttonRect->SetSizeDelta({30, 20});
        buttonRect->SetAnchoredPosition({-5, -5});
        // Adding the rect replaces the object's plain transform, so it comes before the parenting,
        // which then acts on the object's real transform.
        GameObject::Create("button")->AddComponent(buttonRect);
        // Passing false keeps the anchored position of (-5, -5) set above. Holding the world place
        // instead would rewrite it.
        buttonRect->SetParent(parent, false);
        return buttonRect;
    }
};

// Angles are compared as numbers, so 350 must come back as 350 and not as -10. The x angles stay
// within 90 degrees of zero because beyond that a rotation has a second reading: 100 about x
// equals 80 about x with y and z each turned by a further 180.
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
    // The turn about x leaves right at (1, 0, 0) and the turn about y takes it to (0, 0, -1). Up
    // goes to (0, 0, 1) first and then to (1, 0, 0).
    ExpectNear(t->Right(), {0, 0, -1}, "right");
    ExpectNear(t->Up(), {1, 0, 0}, "up");
}

// One point in the child's space and in the world, so a row checks both the mapping and its
// inverse.
struct PointCase {
    Vector3 local;
    Vector3 world;
};

TEST_F(TransformTest, TransformPointThroughAHierarchy) {
    // parent at (1,2,3), turned 90 about y, scaled 2; child at local (1,0,0), scaled (1,3,1).
    auto parent = Make("parent", {1, 2, 3}, {0, 90, 0}, {2, 2, 2});
    auto child = Make("child", {1, 0, 0}, {}, {1, 3, 1});
    child->SetParent(parent, false);
    // (1, 0, 0) is doubled to (2, 0, 0), turned 90 about y to (0, 0, -2), then moved by (1, 2, 3).
    ExpectNear(child->Position(), {1, 2, 1}, "child position");
    ExpectNear(child->LossyScale(), {2, 6, 2}, "lossy scale");
    // The last row by hand: (-1, 2, 0.5) takes the child's scale to become (-1, 6, 0.5) and its
    // position to become (0, 6, 0.5). The parent doubles that to (0, 12, 1), turns it to (1, 12,
    // 0) and moves it to (2, 14, 3).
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
    // Directions take the rotation alone: with the scale of 2 or the position mixed in, the result
    // would not be a unit vector here.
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
    // World kept: (5, 0, 0) lies at (-5, 0, 0) from the parent, turning back by 90 about z gives
    // (0, 5, 0), and halving gives (0, 2.5, 0). Locals kept: (5, 0, 0) is doubled, turned to (0,
    // 10, 0) and moved to (10, 10, 0).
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
            // The parent's scale of 2 is divided out on each axis, which leaves a world scale of
            // 1.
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
    // The order of attaching gives a, b and c the sibling indices 0, 1 and 2.
    for (const auto& t : {a, b, c}) t->SetParent(parent);
    a->SetPosition({0, 0, 0});
    // The world origin is (-1, -1, -1) from the parent, and undoing the half turn about y flips x
    // and z.
    ExpectNear(a->LocalPosition(), {1, -1, 1}, "local from world");
    a->SetRotation(Quaternion::Identity());
    ExpectNear(a->LocalEulerAngles(), {0, 180, 0}, "local rotation from world");

    EXPECT_EQ(parent->ChildCount(), 3);
    c->SetAsFirstSibling();
    // Moving c to the front has already pushed a to index 1, so this call must leave the order c,
    // a, b as it is.
    a->SetSiblingIndex(1);
    std::vector<std::string> order;
    parent->WalkDepthFirst([&](Transform& t) { order.push_back(t.GameObject()->Name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"parent", "c", "a", "b"}));
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(parent->GetChild(0), c);
    // Three children make 0 to 2 the valid indices, so 3 is the first one past the end.
    EXPECT_THROW(parent->GetChild(3), ArgumentOutOfRangeException);
    EXPECT_EQ(c->Root(), parent);
    EXPECT_TRUE(c->IsChildOf(*parent));
    EXPECT_FALSE(parent->IsChildOf(*c));
}

TEST_F(TransformTest, CyclesAreRefusedAndParentingFollowsActivity) {
    auto parent = Make("parent", {});
    auto child = Make("child", {});
    child->SetParent(parent);
    // The child already hangs from parent, so this would close a loop. The call logs an error and
    // leaves parent at the root; it does not throw.
    parent->SetParent(child);
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(log->Messages(LogLevel::Error),
              (std::vector<std::string>{"Cannot make a transform a child of itself or of its descendants."}));

    auto sleeping = Make("sleeping", {});
    sleeping->GameObject()->SetActive(false);
    auto mover = Make("mover", {});
    // The probe joins while mover is active, which gives Awake and OnEnable. Moving under the
    // inactive parent then gives OnDisable, and moving under the active one gives OnEnable with no
    // second Awake.
    EngineTesting::Probe::Add(mover->GameObject(), "m", journal);
    mover->SetParent(sleeping);
    mover->SetParent(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"m.Awake", "m.OnEnable", "m.OnDisable", "m.OnEnable"}));

    // A parent in another scene moves the child there.
    SceneManager::SetBuildList({{"Other", ""}});
    ASSERT_TRUE(SceneManager::LoadScene("Other", LoadSceneMode::Additive));
    // New objects go into the active scene, so this must come before "there" is created.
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
    // The rect takes the place of the plain transform and is not added beside it, hence still one
    // component.
    EXPECT_EQ(canvas->Transform(), canvasRect);
    EXPECT_EQ(canvas->Components().size(), 1u);

    auto panel = GameObject::Create("panel");
    auto rect = std::make_shared<RectTransform>();
    panel->AddComponent(rect);
    rect->SetParent(canvasRect, false);
    // Stretched over the parent with a 10 margin.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With stretched anchors the size is the parent's size plus this delta: 200 - 20 = 180 and 100
    // - 20 = 80. The centred pivot puts half of the delta on each side, hence offsets of 10 and
    // -10.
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
    auto buttonRect = CornerButton(rect);
    // The panel's upper right corner is (90, 40) from its centre, and 5 in from it both ways is
    // (85, 35).
    ExpectNear(buttonRect->LocalPosition(), {85, 35, 0}, "placed at the corner");
    // The panel stretches to 380 wide and its right edge goes from 90 to 190, which puts the
    // button at 185. Neither of them is touched directly, so the layout has to pass down two
    // levels.
    canvasRect->SetSizeDelta({400, 100});
    ExpectNear(buttonRect->LocalPosition(), {185, 35, 0}, "follows the corner");
    EXPECT_FLOAT_EQ(buttonRect->AnchoredPosition().x, -5);
    // The pivot is the button's upper right corner, so the lower left is (185 - 30, 35 - 20).
    ExpectNear(buttonRect->GetWorldCorners()[0], {155, 15, 0}, "button lower left");

    // Moves the lower left corner and holds the upper right one: from -50 to -5 leaves a width of
    // 45.
    buttonRect->SetOffsetMin({-50, -40});
    EXPECT_FLOAT_EQ(buttonRect->SizeDelta().x, 45);
    EXPECT_FLOAT_EQ(buttonRect->OffsetMin().x, -50);
    EXPECT_FLOAT_EQ(buttonRect->OffsetMax().x, -5);
    buttonRect->SetPosition({0, 0, 0});
    // The anchor corner lies at x = 190, so a world x of 0 is 190 to its left.
    EXPECT_FLOAT_EQ(buttonRect->AnchoredPosition().x, -190);
}

// The world values as a walk up the chain computes them, level by level, with no cache.
Vector3 ChainPoint(const Transform& t, Vector3 point) {
    // Scale, then rotation, then translation. The order decides the result and also its rounding,
    // which the bit comparison sees.
    const Vector3 inParent = t.LocalRotation() * Vector3::Scale(t.LocalScale(), point) + t.LocalPosition();
    const auto parent = t.Parent();
    return parent != nullptr ? ChainPoint(*parent, inParent) : inParent;
}

// Starts from the local position, which is already in the parent's space, so the transform's own
// scale and rotation add no rounding.
Vector3 ChainPosition(const Transform& t) {
    const auto parent = t.Parent();
    return parent != nullptr ? ChainPoint(*parent, t.LocalPosition()) : t.LocalPosition();
}

// Ancestors multiply from the left, grouped from the root down as in (g * p) * c. Float products
// depend on grouping, so another one could differ in the last bit and fail ExpectSame.
Quaternion ChainRotation(const Transform& t) {
    const auto parent = t.Parent();
    return parent != nullptr ? ChainRotation(*parent) * t.LocalRotation() : t.LocalRotation();
}

// A product per axis with the same grouping as the rotation. Turns between the levels are ignored,
// so this is not a full matrix scale.
Vector3 ChainScale(const Transform& t) {
    const auto parent = t.Parent();
    return parent != nullptr ? Vector3::Scale(ChainScale(*parent), t.LocalScale()) : t.LocalScale();
}

// Comparing bits tells 0 from -0 and lets identical NaNs match, neither of which == on floats
// does.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Exact: a cached value must be the very float the chain gives.
void ExpectSame(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_EQ(Bits(actual.x), Bits(expected.x)) << what << " x " << actual.x << " vs " << expected.x;
    EXPECT_EQ(Bits(actual.y), Bits(expected.y)) << what << " y " << actual.y << " vs " << expected.y;
    EXPECT_EQ(Bits(actual.z), Bits(expected.z)) << what << " z " << actual.z << " vs " << expected.z;
}

// Stricter than equal rotation: q and -q turn a vector alike, yet they fail here.
void ExpectSame(Quaternion actual, Quaternion expected, const std::string& what) {
    EXPECT_EQ(Bits(actual.x), Bits(expected.x)) << what << " x";
    EXPECT_EQ(Bits(actual.y), Bits(expected.y)) << what << " y";
    EXPECT_EQ(Bits(actual.z), Bits(expected.z)) << what << " z";
    EXPECT_EQ(Bits(actual.w), Bits(expected.w)) << what << " w";
}

// Calling this reads the cached values as well, so a call before a change also warms what that
// change has to invalidate.
void ExpectMatchesChain(const Transform& t, const std::string& what) {
    ExpectSame(t.Position(), ChainPosition(t), what + " position");
    ExpectSame(t.Rotation(), ChainRotation(t), what + " rotation");
    ExpectSame(t.LossyScale(), ChainScale(t), what + " scale");
    ExpectSame(t.Right(), ChainRotation(t) * Vector3::Right(), what + " right");
}

// Roots g and o; g > p > (c > k, s). Odd angles and uneven scales so that rounding shows.
class TransformCacheTest : public TransformTest {
public: // the case tables reach in

    void SetUp() override {
        TransformTest::SetUp();
        Build();
    }

    // Fresh objects for each case of a table.
    void Build() {
        // Destroys only the live tops. A node that a case destroyed, or that went along with its
        // parent, is skipped.
        for (const auto& [name, t] : nodes)
            if (!t->IsDestroyed() && t->Parent() == nullptr) DestroyImmediate(t->GameObject());
        nodes.clear();
        nodes["g"] = Make("g", {1.3f, -2.7f, 0.9f}, {12.5f, 33.3f, 71.1f}, {1.7f, 0.6f, 2.3f});
        nodes["p"] = Make("p", {0.31f, 4.1f, -1.9f}, {47.0f, 5.5f, 290.0f}, {0.9f, 1.1f, 3.7f});
        nodes["c"] = Make("c", {-2.2f, 0.07f, 5.3f}, {300.0f, 121.0f, 17.0f}, {1.3f, 2.9f, 0.45f});
        nodes["k"] = Make("k", {0.6f, 0.6f, -0.6f}, {3.0f, 250.0f, 99.0f}, {0.7f, 0.7f, 1.9f});
        nodes["s"] = Make("s", {7.7f, -0.3f, 1.1f}, {80.0f, 10.0f, 10.0f}, {2.0f, 2.0f, 0.5f});
        nodes["o"] = Make("o", {-9.1f, 3.3f, 0.2f}, {61.0f, 200.0f, 3.0f}, {0.8f, 1.4f, 1.2f});
        // Passing false makes the numbers above local values under each parent, so they are the
        // exact inputs of the chain.
        nodes["p"]->SetParent(nodes["g"], false);
        nodes["c"]->SetParent(nodes["p"], false);
        nodes["s"]->SetParent(nodes["p"], false);
        nodes["k"]->SetParent(nodes["c"], false);
    }

    // An unknown name throws here, where operator[] would insert a null pointer to be
    // dereferenced.
    Transform& T(const std::string& name) { return *nodes.at(name); }

    // Holds the transforms beyond the life of their game objects, so a destroyed one can still be
    // asked for its values. Iteration goes by name, so c is read before its ancestors g and p.
    std::map<std::string, std::shared_ptr<Transform>> nodes;
};

// A change together with the names whose version must move, descendants included. A live node
// missing from the list must keep its version.
struct CacheCase {
    const char* name;
    std::function<void(TransformCacheTest&)> change;
    std::vector<std::string> bumped; // whose world may have changed
};

// After each change every cached value equals the chain's, and the version moves exactly on the
// transforms whose world pose may have changed. Each case runs twice: once with every world value
// read before the change, once with only the deepest one read (its ancestors keep nothing yet).
TEST_F(TransformCacheTest, CachedValuesFollowEveryChange) {
    const Quaternion turn = Quaternion::Euler(23.0f, 187.0f, 301.0f);
    const std::vector<CacheCase> cases = {
        {"own local position", [](auto& f) { f.T("c").SetLocalPosition({0.11f, -7.3f, 2.2f}); }, {"c", "k"}},
        {"parent local rotation", [&](auto& f) { f.T("p").SetLocalRotation(turn); }, {"p", "c", "k", "s"}},
        {"grandparent local scale",
         [](auto& f) { f.T("g").SetLocalScale({0.3f, 1.9f, 1.05f}); },
         {"g", "p", "c", "k", "s"}},
        {"grandparent local position",
         [](auto& f) { f.T("g").SetLocalPosition({-3.5f, 0.25f, 8.8f}); },
         {"g", "p", "c", "k", "s"}},
        {"grandparent euler angles",
         [](auto& f) { f.T("g").SetLocalEulerAngles({5.0f, 6.0f, 7.0f}); },
         {"g", "p", "c", "k", "s"}},
        {"own local scale", [](auto& f) { f.T("k").SetLocalScale({2.5f, 0.2f, 1.0f}); }, {"k"}},
        {"world position", [](auto& f) { f.T("c").SetPosition({4.4f, -1.6f, 0.35f}); }, {"c", "k"}},
        {"world rotation", [&](auto& f) { f.T("p").SetRotation(turn); }, {"p", "c", "k", "s"}},
        {"the same local values again",
         [](auto& f) {
             // Writing equal values back must not count as a change, so neither c nor k gets a new
             // version.
             Transform& c = f.T("c");
             c.SetLocalPosition(c.LocalPosition());
             c.SetLocalRotation(c.LocalRotation());
             c.SetLocalScale(c.LocalScale());
         },
         {}},
        {"new parent, world kept", [](auto& f) { f.T("c").SetParent(f.nodes["o"], true); }, {"c", "k"}},
        {"new parent, locals kept", [](auto& f) { f.T("c").SetParent(f.nodes["o"], false); }, {"c", "k"}},
        {"to the root, world kept", [](auto& f) { f.T("c").SetParent(nullptr, true); }, {"c", "k"}},
        {"to the root, locals kept", [](auto& f) { f.T("p").SetParent(nullptr, false); }, {"p", "c", "k", "s"}},
        {"under a deeper node", [](auto& f) { f.T("s").SetParent(f.nodes["k"], true); }, {"s"}},
        {"sibling order", [](auto& f) { f.T("s").SetAsFirstSibling(); }, {}},
        {"a refused parent", [](auto& f) { f.T("p").SetParent(f.nodes["k"], true); }, {}},
        {"a sibling destroyed", [](auto& f) { DestroyImmediate(f.T("s").GameObject()); }, {}},
        {"a child destroyed", [](auto& f) { DestroyImmediate(f.T("k").GameObject()); }, {}},
    };
    for (bool warmAll : {true, false}) {
        for (const CacheCase& c : cases) {
            // The cases move and destroy nodes, so one that started from the last one's result
            // would have the wrong expectations.
            Build();
            const std::string what = std::string(c.name) + (warmAll ? " (all read)" : " (leaf read)");
            // Versions are read after the values: reading one is itself a read of the chain.
            std::map<std::string, std::uint32_t> before;
            if (warmAll) {
                for (const auto& [name, t] : nodes) ExpectMatchesChain(*t, what + " before, " + name);
                for (const auto& [name, t] : nodes) before[name] = t->WorldVersion();
            } else {
                // Only k gets an entry in before, so in this run only its version is compared,
                // while the values of all nodes still are.
                ExpectSame(T("k").Position(), ChainPosition(T("k")), what + " before");
                before["k"] = T("k").WorldVersion();
            }
            c.change(*this);
            for (const auto& [name, t] : nodes) {
                ExpectMatchesChain(*t, what + ", " + name); // a destroyed one stands alone
                EXPECT_NE(t->WorldVersion(), 0u) << what << ", " << name;
                if (t->IsDestroyed() || !before.contains(name)) continue;
                const bool bumped = std::find(c.bumped.begin(), c.bumped.end(), name) != c.bumped.end();
                // Checks both ways: a version that fails to move would leave readers with an old
                // pose, and one that moves needlessly would make them refresh for nothing.
                EXPECT_EQ(t->WorldVersion() != before[name], bumped) << what << ", version of " << name;
            }
            // A later move of each top still reaches everything below it, wherever the change put it.
            for (const auto& [name, t] : nodes)
                if (!t->IsDestroyed() && t->Parent() == nullptr)
                    t->SetLocalPosition(t->LocalPosition() + Vector3{0.5f, -0.25f, 2.0f});
            // In the case that sends c to the root, for instance, c is now a top itself, and k has
            // to follow it and no longer g.
            for (const auto& [name, t] : nodes) ExpectMatchesChain(*t, what + ", then the tops moved, " + name);
        }
    }
    // Only the refused parent complains, once per run.
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 2u);
}

// A version seen once moves on each later change, read or not in between; a change with no
// reader in between may share one step.
TEST_F(TransformCacheTest, VersionMovesOnEveryChangeAfterItWasSeen) {
    Transform& k = T("k");
    std::uint32_t seen = k.WorldVersion();
    for (int i = 0; i < 3; ++i) {
        // The x values 0, 1 and 2 make every pass a real change. Writing an equal position would
        // leave the version where it was.
        T("g").SetLocalPosition({static_cast<float>(i), 0.5f, 0.25f});
        EXPECT_NE(k.WorldVersion(), seen) << "move " << i;
        seen = k.WorldVersion();
        EXPECT_EQ(k.WorldVersion(), seen) << "read twice " << i;
    }
    T("p").SetLocalScale({3, 3, 3});
    T("c").SetLocalScale({4, 4, 4});
    EXPECT_NE(k.WorldVersion(), seen);
    // Even if the two changes share one version step, the pose must contain both.
    ExpectMatchesChain(k, "after two changes");
}

// Layout writes the local position itself: a moved rect and what hangs below it are re-read,
// a rect whose place the layout left alone keeps its version.
TEST_F(TransformCacheTest, LayoutAndReplacedTransformsRefreshTheCache) {
    auto canvas = GameObject::Create("canvas");
    auto canvasRect = std::make_shared<RectTransform>();
    canvasRect->SetSizeDelta({200, 100});
    canvas->AddComponent(canvasRect);
    // The turn makes world positions below the canvas differ from plain sums of local ones, so a
    // skipped level would show.
    canvasRect->SetLocalEulerAngles({0, 0, 30});
    auto panel = GameObject::Create("panel");
    auto panelRect = std::make_shared<RectTransform>();
    panelRect->SetAnchorMin({0, 0});
    panelRect->SetAnchorMax({1, 1});
    panelRect->SetSizeDelta({-20, -20});
    panel->AddComponent(panelRect);
    panelRect->SetParent(canvasRect, false);
    auto buttonRect = CornerButton(panelRect);
    auto icon = Make("icon", {1.5f, 2.5f, 0.5f}, {0, 0, 45});
    icon->SetParent(buttonRect, false);

    // The icon has no flag of its own: it hangs from the button and is held to buttonBumps.
    struct Case {
        const char* name;
        std::function<void()> change;
        bool panelBumps, buttonBumps;
    };
    // The rows run in turn on the same objects. In the first, the panel grows from 180 x 80 to 380
    // x 140 around an unmoved centre and keeps its version, while the button goes from (85, 35) to
    // (185, 65).
    const Case cases[] = {
        {"parent grows", [&] { canvasRect->SetSizeDelta({400, 160}); }, false, true},
        {"anchored position", [&] { buttonRect->SetAnchoredPosition({-9, -3}); }, false, true},
        {"pivot", [&] { panelRect->SetPivot({0, 0}); }, true, true},
        {"same anchored position", [&] { buttonRect->SetAnchoredPosition(buttonRect->AnchoredPosition()); }, false,
         false},
    };
    const std::pair<const char*, const Transform*> watched[] = {
        {"panel", panelRect.get()}, {"button", buttonRect.get()}, {"icon", icon.get()}};
    for (const Case& c : cases) {
        std::uint32_t versions[3];
        for (int i = 0; i < 3; ++i) {
            ExpectMatchesChain(*watched[i].second, std::string(c.name) + " before, " + watched[i].first);
            // Taken after the values were read, so the cache is filled and the change has
            // something to invalidate.
            versions[i] = watched[i].second->WorldVersion();
        }
        c.change();
        const bool expected[3] = {c.panelBumps, c.buttonBumps, c.buttonBumps};
        for (int i = 0; i < 3; ++i) {
            ExpectMatchesChain(*watched[i].second, std::string(c.name) + ", " + watched[i].first);
            EXPECT_EQ(watched[i].second->WorldVersion() != versions[i], expected[i])
                << c.name << ", version of " << watched[i].first;
        }
    }

    // A rect transform added later takes over the children: they hang from a new parent.
    ExpectMatchesChain(T("k"), "before the swap");
    auto swapped = std::make_shared<RectTransform>();
    swapped->SetSizeDelta({10, 10});
    T("p").GameObject()->AddComponent(swapped);
    // The entry "p" in nodes still holds the replaced transform, so the checks below go through
    // swapped. They mean nothing unless c was handed over, hence the assert.
    ASSERT_EQ(T("c").Parent(), swapped);
    ExpectMatchesChain(T("c"), "under the new transform");
    ExpectMatchesChain(T("k"), "two below the new transform");
    // A later move above reaches the new transform and what hangs below it.
    T("g").SetLocalPosition({2.5f, -1.0f, 0.75f});
    ExpectMatchesChain(*swapped, "the new transform after a move above it");
    ExpectMatchesChain(T("k"), "two below the new transform after a move above it");
}

} // namespace

