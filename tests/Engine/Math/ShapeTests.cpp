/*
 * Checks the box, rectangle, integer vector, colour and layer types, mainly where their edge rules
 * differ. Floating-point boxes include their upper faces, while rectangles and the integer shapes
 * leave the upper edge out. For several types == allows a small error and Equals does not, so
 * tests choose between them on purpose. The layer names are global state, so the test that uses
 * them resets them at both ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/BoundsInt.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Layers.h"
#include "Engine/Math/RangeInt.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3Int.h"
#include "Engine/Math/Vector4.h"

using namespace Engine;

TEST(Bounds, GeometryAndQueries)
{
    // The second argument is the full size; extents store half of it. The box therefore runs from
    // {0, 0, 0} to {2, 4, 6}.
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_TRUE(b.extents.Equals({1, 2, 3}));
    EXPECT_TRUE(b.Min().Equals({0, 0, 0}));
    EXPECT_TRUE(b.Max().Equals({2, 4, 6}));
    EXPECT_TRUE(b.Size().Equals({2, 4, 6}));

    struct Case { Vector3 p; bool inside; Vector3 closest; float sqrDistance; };
    // The closest point clamps each axis by itself. {-1, 6, 9} clamps to {0, 4, 6}, missing by 1,
    // 2 and 3, so the squared distance is 14.
    const Case cases[] = {
        {{1, 1, 1}, true, {1, 1, 1}, 0.0f},
        {{2, 4, 6}, true, {2, 4, 6}, 0.0f},  // a corner is inside
        {{3, 2, 3}, false, {2, 2, 3}, 1.0f},
        {{-1, 6, 9}, false, {0, 4, 6}, 1.0f + 4.0f + 9.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.Contains(c.p), c.inside) << c.p.x;
        EXPECT_TRUE(b.ClosestPoint(c.p).Equals(c.closest)) << c.p.x;
        EXPECT_FLOAT_EQ(b.SqrDistance(c.p), c.sqrDistance);
    }

    EXPECT_TRUE(b.Intersects(Bounds({3, 2, 3}, {2, 2, 2})));  // touching faces
    // This box starts at x = 3.5 - 1 = 2.5, past the face at 2.
    EXPECT_FALSE(b.Intersects(Bounds({3.5f, 2, 3}, {2, 2, 2})));
    EXPECT_TRUE(b.Intersects(Bounds({1, 2, 3}, {0.1f, 0.1f, 0.1f})));

    // A box of size zero is still a point at the origin, not an empty set, so the origin stays
    // inside as it grows.
    Bounds e({0, 0, 0}, {0, 0, 0});
    e.Encapsulate(Vector3{2, -2, 1});
    EXPECT_TRUE(e.Min().Equals({0, -2, 0}));
    EXPECT_TRUE(e.Max().Equals({2, 0, 1}));
    e.Encapsulate(Bounds({10, 0, 0}, {2, 2, 2}));
    EXPECT_TRUE(e.Max().Equals({11, 1, 1}));
    EXPECT_TRUE(e.Min().Equals({0, -2, -1}));
    // The amount is added to the full size, so each side moves out by half of it, here 1.
    e.Expand(2.0f);
    EXPECT_TRUE(e.Min().Equals({-1, -3, -2}));

    // The centres differ by a millionth, which == accepts and Equals does not.
    EXPECT_TRUE(Bounds({0, 0, 0}, {1, 1, 1}) == Bounds({0.000001f, 0, 0}, {1, 1, 1}));
    EXPECT_FALSE(Bounds({0, 0, 0}, {1, 1, 1}).Equals(Bounds({0.000001f, 0, 0}, {1, 1, 1})));
}

TEST(Rect, EdgesContainsAndOverlaps)
{
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.Center().Equals({25, 40}));
    EXPECT_TRUE(r.Max().Equals({40, 60}));
    EXPECT_TRUE(Rect::MinMaxRect(1, 2, 4, 8) == Rect(1, 2, 3, 6));

    struct Case { Vector2 p; bool inside; };
    // The lower edges x = 10 and y = 20 belong to the rectangle; the upper ones, x = 40 and y =
    // 60, do not.
    const Case cases[] = {{{10, 20}, true}, {{39.9f, 59.9f}, true}, {{40, 30}, false}, {{20, 60}, false}, {{9.9f, 30}, false}};
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;

    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));  // touching edges
    // The same area as r, written from the opposite corner with negative sizes. It contains and
    // overlaps nothing unless the last argument allows inverted rectangles.
    Rect flipped(40, 60, -30, -40);
    EXPECT_FALSE(flipped.Contains(Vector3{25, 40, 0}));
    EXPECT_TRUE(flipped.Contains(Vector3{25, 40, 0}, true));
    EXPECT_FALSE(flipped.Overlaps(Rect(20, 30, 5, 5)));
    EXPECT_TRUE(flipped.Overlaps(Rect(20, 30, 5, 5), true));
    // Rectangles compare exactly.
    EXPECT_FALSE(r == Rect(10, 20, 30, std::nextafter(40.0f, 41.0f)));

    // A negative width needs no flag here: XMin and XMax sort the two ends, 5 and 5 - 3 = 2.
    RectInt ri(5, 5, -3, 2);
    EXPECT_EQ(ri.XMin(), 2);
    EXPECT_EQ(ri.XMax(), 5);
    EXPECT_TRUE(ri.Contains({2, 5}));
    EXPECT_FALSE(ri.Contains({5, 5}));
    EXPECT_TRUE(RectInt(0, 0, 4, 4).Overlaps(RectInt(3, 3, 4, 4)));
    EXPECT_FALSE(RectInt(0, 0, 4, 4).Overlaps(RectInt(4, 0, 4, 4)));
    // The centre is a float vector, so odd sizes keep their half.
    EXPECT_TRUE(RectInt(0, 0, 3, 5).Center().Equals({1.5f, 2.5f}));
}

TEST(IntVectors, ArithmeticWrapsAndConverts)
{
    EXPECT_TRUE((Vector2Int(1, 2) + Vector2Int(3, -4)) == Vector2Int(4, -2));
    EXPECT_TRUE((Vector3Int(1, 2, 3) * 3) == Vector3Int(3, 6, 9));
    EXPECT_EQ(Vector3Int(2, 3, 6).Magnitude(), 7.0f);
    EXPECT_EQ(Vector2Int(3, 4).SqrMagnitude(), 25);
    // Overflow must wrap to INT_MIN; plain signed addition would be undefined behaviour.
    EXPECT_TRUE((Vector2Int(INT_MAX, 0) + Vector2Int(1, 0)) == Vector2Int(INT_MIN, 0));
    // Halves go to the even neighbour, so 0.5 gives 0 and -2.5 gives -2.
    EXPECT_TRUE(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}) == Vector3Int(0, 2, -2));
    EXPECT_TRUE(Vector2Int::FloorToInt({-0.5f, 1.9f}) == Vector2Int(-1, 1));
    EXPECT_TRUE(static_cast<Vector3>(Vector3Int(1, -2, 3)).Equals({1, -2, 3}));
    EXPECT_FLOAT_EQ(Vector3Int::Distance({0, 0, 0}, {0, 3, 4}), 5.0f);

    BoundsInt bi({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(bi.Contains({1, 1, 1}));
    // The upper side is excluded, unlike in Bounds, where a corner counts as inside.
    EXPECT_FALSE(bi.Contains({2, 1, 1}));
    EXPECT_TRUE(bi.Center().Equals({1, 1, 1}));
    EXPECT_EQ(RangeInt(3, 4).End(), 7);
    EXPECT_TRUE(RangeInt(3, 4) == RangeInt(3, 4));
}

TEST(Color, ArithmeticConversionAndEquality)
{
    const Color c(0.2f, 0.4f, 0.6f, 0.8f);
    // Black has alpha 1, so the blend stays opaque.
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 0.5f).Equals({0.5f, 0.5f, 0.5f, 1.0f}));
    // Scaling a colour scales its alpha too.
    EXPECT_TRUE((c * 0.5f) == Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(Color(1, 1, 1).Equals(Color::White()));
    EXPECT_TRUE(c == Color(0.2f, 0.4f, 0.6f, 0.800001f));
    EXPECT_FALSE(c.Equals(Color(0.2f, 0.4f, 0.6f, 0.800001f)));

    // Channels clamp, scale by 255 and round.
    Color32 c32(Color(1.5f, 0.5f, -1.0f, 0.2f));
    // 1.5 and -1 clamp to 255 and 0, 0.5 * 255 = 127.5 rounds to 128, and 0.2 * 255 is 51.
    EXPECT_TRUE(c32 == Color32(255, 128, 0, 51));
    EXPECT_TRUE(static_cast<Color>(Color32(255, 0, 51, 255)) == Color(1.0f, 0.0f, 0.2f, 1.0f));

    EXPECT_TRUE(Vector4(1, 2, 3, 4).Normalized() == Vector4(1, 2, 3, 4) / std::sqrt(30.0f));
    // A vector this short gives zero rather than a direction made of rounding noise.
    EXPECT_TRUE(Vector4(0.000005f, 0, 0, 0).Normalized().Equals(Vector4::Zero()));
    EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {4, 3, 2, 1}), 20.0f);
}

TEST(LayerMask, NamesAndMasks)
{
    // Names left by another test would change the lookups below.
    Layers::Reset();
    Layers::SetName(8, "MainWall");
    Layers::SetName(9, "Player");
    // A mask is a 32-bit int, so only layers 0 to 31 have a bit and 40 has none.
    Layers::SetName(40, "Ignored");

    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("MainWall"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("mainwall"), -1);  // exact names
    EXPECT_EQ(LayerMask::NameToLayer("Missing"), -1);
    // Unnamed layers read back as "", yet looking up "" must not find one of them.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "Player");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");

    EXPECT_EQ(LayerMask::GetMask({"Default", "MainWall"}), (1 << 0) | (1 << 8));
    // An unknown name adds no bit. Its index of -1 must not reach the shift, where it would be
    // undefined behaviour.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Nope"}), 1 << 9);
    EXPECT_EQ(LayerMask::GetMask({}), 0);

    LayerMask mask = LayerMask::GetMask({"MainWall"});
    EXPECT_EQ(mask.value, 256);
    // The mask converts to int in expressions: 256 | 512 = 768.
    EXPECT_EQ(mask | (1 << 9), 768);
    EXPECT_TRUE((mask & (1 << 8)) != 0);
    Layers::SetName(31, "Top");
    EXPECT_EQ(LayerMask::GetMask({"Top"}), INT_MIN);  // bit 31 is the sign bit

    // Reset drops the added names and keeps the built-in ones, which also leaves the table clean
    // for later tests.
    Layers::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("MainWall"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
}
