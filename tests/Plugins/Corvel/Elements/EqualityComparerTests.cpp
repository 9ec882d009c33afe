/*
 * Checks which values the default comparer treats as equal, and where the reactive variables
 * follow that exact rule or a looser one of their own. Most comparisons go through Eq, which asks
 * the comparer cached for the type. The variable tests count callbacks instead: a write that is
 * judged no change must neither notify a subscriber nor replace the stored value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Engine/Math/LayerMask.h"
#include "Plugins/Corvel/Elements/Utils/EqualityComparer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveQuaternion.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVector2.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVector3.h"

using namespace Corvel::Elements;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// NaN differs from itself under ==, so a test that expects two NaNs to be equal shows the comparer
// does more than apply ==.
const float NaN = std::numeric_limits<float>::quiet_NaN();

template <class T>
bool Eq(const T& a, const T& b) {
    return EqualityComparer::GetDefault<T>().Equals(a, b);
}

// Subscribes after construction, so the initial value is not counted. Writing zero over zero must
// give 0, which also shows that subscribing does not call the callback.
template <class T>
int Raises(T initial, T written) {
    ReactiveVariable<T> v(initial);
    int n = 0;
    v.Subscribe([&](T) { ++n; });
    v.SetValue(written);
    return n;
}

} // namespace

TEST(EqualityComparer, MathTypesCompareExactly) {
    // The smallest float above 1, so even a tiny tolerance in a comparer would make the pairs
    // below equal.
    const float next = std::nextafter(1.0f, 2.0f);
    EXPECT_TRUE(Eq(Vector3(1, NaN, 0), Vector3(1, NaN, -0.0f)));
    EXPECT_FALSE(Eq(Vector3(1, 0, 0), Vector3(next, 0, 0)));
    EXPECT_FALSE(Eq(Vector2(0, 0), Vector2(0, 1e-6f)));
    EXPECT_FALSE(Eq(Engine::Vector4(0, 0, 0, 0), Engine::Vector4(0, 0, 0, 1e-6f)));
    EXPECT_FALSE(Eq(Engine::Color(1, 1, 1, 1), Engine::Color(1, 1, 1, next)));
    EXPECT_TRUE(Eq(Engine::Color32(1, 2, 3, 4), Engine::Color32(1, 2, 3, 4)));
    EXPECT_FALSE(Eq(Engine::Color32(1, 2, 3, 4), Engine::Color32(1, 2, 3, 5)));
    EXPECT_FALSE(Eq(Engine::Rect(0, 0, 1, 1), Engine::Rect(0, 0, 1, next)));
    // The two quaternions stand for the same rotation, but the comparer looks at components, and w
    // is 1 against -1.
    EXPECT_FALSE(Eq(Quaternion::Identity(), Quaternion(0, 0, 0, -1)));
    EXPECT_TRUE(Eq(Engine::Vector2Int(1, 2), Engine::Vector2Int(1, 2)));
    EXPECT_FALSE(Eq(Engine::Vector3Int(1, 2, 3), Engine::Vector3Int(1, 2, 4)));
    EXPECT_FALSE(Eq(Engine::RangeInt(1, 2), Engine::RangeInt(1, 3)));
    EXPECT_FALSE(Eq(Engine::RectInt(0, 0, 1, 1), Engine::RectInt(0, 0, 1, 2)));
    EXPECT_FALSE(Eq(Engine::BoundsInt(Engine::Vector3Int(0, 0, 0), Engine::Vector3Int(1, 1, 1)),
                    Engine::BoundsInt(Engine::Vector3Int(0, 0, 0), Engine::Vector3Int(1, 1, 2))));

    const Engine::Bounds box(Vector3(0, 0, 0), Vector3(1, 1, 1));
    EXPECT_TRUE(Eq(box, box));
    // Bounds follows another rule than Vector3: a NaN component makes the box unequal even to
    // itself, while the vectors above match NaN with NaN.
    const Engine::Bounds nanBox(Vector3(NaN, 0, 0), Vector3(1, 1, 1));
    EXPECT_FALSE(Eq(nanBox, nanBox));
}

TEST(EqualityComparer, OtherTypesUseTheirStandardEquality) {
    EXPECT_TRUE(Eq(NaN, NaN));
    EXPECT_TRUE(Eq(0.0f, -0.0f));
    EXPECT_TRUE(Eq(Engine::LayerMask(5), Engine::LayerMask(5)));
    EXPECT_FALSE(Eq(Engine::LayerMask(5), Engine::LayerMask(4)));
    struct Record {
        int a;
    };
    // Equal contents in two allocations: shared pointers compare by address, so r1 equals itself
    // but not r2.
    auto r1 = std::make_shared<Record>(Record{1}), r2 = std::make_shared<Record>(Record{1});
    EXPECT_FALSE(Eq(r1, r2));
    EXPECT_TRUE(Eq(r1, r1));
    EXPECT_EQ(&EqualityComparer::GetDefault<Vector3>(), &EqualityComparer::GetDefault<Vector3>());
    EXPECT_EQ(&EqualityComparer::GetDefault<int>(), &EqualityComparer::Cache<int>::Comparer);
}

TEST(EqualityComparer, EqualValuesHashAlike) {
    const auto& v3 = EqualityComparer::GetDefault<Vector3>();
    // Values that compare equal must share a hash. Zero and negative zero, or NaNs of either sign,
    // differ in their bits, so hashing the raw bits would break this.
    EXPECT_EQ(v3.GetHashCode(Vector3(0.0f, NaN, 1)), v3.GetHashCode(Vector3(-0.0f, -NaN, 1)));
    EXPECT_EQ(EqualityComparer::GetDefault<float>().GetHashCode(0.0f),
              EqualityComparer::GetDefault<float>().GetHashCode(-0.0f));
    const auto& bi = EqualityComparer::GetDefault<Engine::BoundsInt>();
    const Engine::BoundsInt b(Engine::Vector3Int(-1, 2, -3), Engine::Vector3Int(4, 5, 6));
    EXPECT_EQ(bi.GetHashCode(b), bi.GetHashCode(b));
}

// The generic variable uses the exact comparer; the typed ones their own tolerance.
TEST(ReactiveVector3, DropsTinyMovesWhereTheGenericVariableDoesNot) {
    // typed and generic are the expected callback counts for one write over a zero vector. A step
    // of 0.000001 is within the typed variable's tolerance, 0.00001 is not, and NaN counts as a
    // change for both.
    struct Case {
        Vector3 written;
        int typed;
        int generic;
    } cases[] = {
        {Vector3(0.000001f, 0, 0), 0, 1},
        {Vector3(0.00001f, 0, 0), 1, 1},
        {Vector3(NaN, 0, 0), 1, 1},
        {Vector3(0, 0, 0), 0, 0},
    };
    for (const Case& c : cases) {
        ReactiveVector3 v;
        int n = 0;
        v.Subscribe([&](Vector3) { ++n; });
        v.SetValue(c.written);
        EXPECT_EQ(n, c.typed) << c.written.x;
        // A dropped write must leave the old value in place. If it were stored silently, many tiny
        // moves could add up without a callback.
        if (n == 0) {
            EXPECT_TRUE(Eq(v.Value(), Vector3(0, 0, 0)));
        }
        EXPECT_EQ(Raises(Vector3(0, 0, 0), c.written), c.generic) << c.written.x;
    }

    ReactiveVector2 v2;
    int n = 0;
    v2.Subscribe([&](Vector2) { ++n; });
    // This write is dropped, so the next one is compared with zero and raises, which makes n 1.
    // After Dispose the subscriber is gone and n stays 1.
    v2.SetValue(Vector2(0, 0.000001f));
    v2.SetValue(Vector2(0, 0.00001f));
    EXPECT_EQ(n, 1);
    v2.Dispose();
    v2.SetValue(Vector2(1, 1));
    EXPECT_EQ(n, 1);

    // Reached through the interfaces it is a variable, not a reactive one.
    std::shared_ptr<Engine::Object> stored = std::make_shared<ReactiveVector3>();
    EXPECT_NE(std::dynamic_pointer_cast<IVariable<Vector3>>(stored), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<IReactive<Vector3>>(stored), nullptr);
}

TEST(ReactiveQuaternion, ChangeIsByTheDotProduct) {
    ReactiveQuaternion fresh;
    // A default-made variable holds all zeros, not the identity. Its dot product with the identity
    // is 0, so writing the identity counts as a change.
    EXPECT_TRUE(Eq(fresh.Value(), Quaternion(0, 0, 0, 0)));
    std::vector<Quaternion> raised;
    fresh.Subscribe([&](Quaternion q) { raised.push_back(q); });
    fresh.SetValue(Quaternion::Identity());
    ASSERT_EQ(raised.size(), 1u);

    ReactiveQuaternion q(Quaternion::Identity());
    int n = 0;
    q.Subscribe([&](Quaternion) { ++n; });
    // The dot product is the cosine of half the angle. Half of 0.01 degrees is so small that the
    // cosine rounds to 1, and the write is dropped.
    q.SetValue(Quaternion::AngleAxis(0.01f, Vector3(0, 1, 0))); // dot above 0.999999
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(Eq(q.Value(), Quaternion::Identity()));
    // The same rotation with its sign flipped has a dot product of -1. The sign is kept in the
    // test for change, so this raises.
    q.SetValue(Quaternion(0, 0, 0, -1));
    EXPECT_EQ(n, 1);
    // The dot product is NaN, which fails a greater-than test, so the write counts as a change.
    q.SetValue(Quaternion(NaN, 0, 0, -1));
    EXPECT_EQ(n, 2);
}
