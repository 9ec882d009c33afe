#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/Physics/Detail/Native.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

bool SameBits(const btVector3& a, const btVector3& b)
{
    for (int i = 0; i < 3; ++i)
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    return true;
}

// A collider moved without turning tracks the box of its shape as the origin plus and minus the
// half size found once for its basis. That stands only if the shape's own box is exactly that, bit
// for bit, for every basis and origin: checked for each shape that takes the shortcut, under
// scales, turns and origins near and far.
TEST(Placement, TheShapesBoxIsItsOriginPlusAndMinusTheHalfSizeOfItsBasis)
{
    struct Case {
        std::string name;
        ColliderShape shape;
        Vector3 scale;
    };
    const std::vector<Case> cases = {
        {"box", ColliderShape::Box({0.1f, 1.6f, -0.2f}, {0.7f, 0.4f, 0.4f}), {1, 1, 1}},
        {"thin scaled box", ColliderShape::Box({}, {0.7f, 0.8f, 0.02f}), {1.3f, 0.6f, 2.1f}},
        {"sphere", ColliderShape::Sphere({0, 0.5f, 0}, 0.45f), {0.8f, 1.7f, 1.1f}},
        {"capsule x", ColliderShape::Capsule({}, 0.3f, 1.8f, 0), {1, 1, 1}},
        {"capsule y", ColliderShape::Capsule({0, 0.9f, 0}, 0.3f, 1.8f, 1), {1.2f, 0.9f, 1.2f}},
        {"capsule z", ColliderShape::Capsule({}, 0.25f, 0.4f, 2), {2, 2, 2}},
    };
    Random::InitState(17);
    for (const Case& c : cases) {
        Detail::Native native;
        Detail::BuildShape(native, c.shape, c.scale);
        ASSERT_TRUE(native.centred) << c.name;
        for (int i = 0; i < 200; ++i) {
            const Quaternion turn =
                i == 0 ? Quaternion::Identity()
                       : Quaternion::Euler({Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f),
                                            Random::Range(0.0f, 360.0f)});
            const float reach = i % 3 == 0 ? 5.0f : i % 3 == 1 ? 300.0f : 20000.0f;
            const btVector3 origin(Random::Range(-reach, reach), Random::Range(-reach, reach),
                                   Random::Range(-reach, reach));
            btTransform at;
            at.setRotation(Detail::ToBt(Quaternion::Normalize(turn)));
            btVector3 min, max, zeroMin, extent;
            native.shape->getAabb(btTransform(at.getBasis()), zeroMin, extent);
            at.setOrigin(origin);
            native.shape->getAabb(at, min, max);
            EXPECT_TRUE(SameBits(min, origin - extent)) << c.name << ", pose " << i;
            EXPECT_TRUE(SameBits(max, origin + extent)) << c.name << ", pose " << i;
        }
    }

    // A mesh's box is about its own centre, so it keeps the general path.
    Detail::Native hull;
    Detail::BuildShape(hull, ColliderShape::Mesh(nullptr), {1, 1, 1});
    EXPECT_FALSE(hull.centred);
}

} // namespace
