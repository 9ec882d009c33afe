#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"
#include "Support/AllocationCounter.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

// Bullet allocates through its own hooks, counted here.
long s_bulletAllocations = 0;
void* CountedAlloc(std::size_t size)
{
    ++s_bulletAllocations;
    return std::malloc(size);
}
void* CountedAlignedAlloc(std::size_t size, int alignment)
{
    ++s_bulletAllocations;
    const auto a = static_cast<std::size_t>(alignment);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
void CountedFree(void* p) { std::free(p); }

constexpr int HEROES = 8;
constexpr int CROWD = 9;
constexpr int WALLS = 0;

} // namespace

// A frame of a crowd: every member moves with its trigger hit box (past the refit margin of the
// layer trees, so their leaves are taken out and put back), looks for heroes with an overlap and a
// ray against walls and heroes, and the step finds the trigger pairs (the members are quiet, and
// every other hit box is listened). Once the buffers have grown, that allocates nothing, neither
// through new nor through Bullet.
TEST(PhysicsAllocations, MovesAndLayerQueriesAllocateNothing)
{
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    btAlignedAllocSetCustomAligned(CountedAlignedAlloc, CountedFree);
    long newCalls = 0, bulletCalls = 0;
    int seen = 0;
    std::size_t triggerEvents = 0;
    {
        PhysicsWorld world;
        world.CreateCollider(ColliderShape::Box({}, {60, 1, 20})).SetPose({0, -0.5f, 0}, Quaternion::Identity());
        for (int i = 0; i < 4; ++i) {
            WorldCollider& hero = world.CreateCollider(ColliderShape::Capsule({0, 0.9f, 0}, 0.3f, 1.8f, 1));
            hero.SetLayer(HEROES);
            hero.SetPose({i * 10.0f - 15.0f, 0, 0}, Quaternion::Identity());
        }
        std::vector<WorldCollider*> crowd, hitBoxes;
        for (int i = 0; i < 100; ++i) {
            WorldCollider& member = world.CreateCollider(ColliderShape::Capsule({0, 0.9f, 0}, 0.3f, 1.8f, 1));
            member.SetLayer(CROWD);
            member.SetListened(false);
            member.SetPose({(i % 25) * 2.0f - 25.0f, 0, (i / 25) * 2.0f - 4.0f}, Quaternion::Identity());
            crowd.push_back(&member);
            WorldCollider& hitBox = world.CreateCollider(ColliderShape::Box({0, 1.1f, 0}, {0.6f, 0.6f, 0.4f}));
            hitBox.SetLayer(CROWD + 1);
            hitBox.SetTrigger(true);
            hitBox.SetListened(i % 2 == 0);
            hitBox.SetPose(member.Position(), Quaternion::Identity());
            hitBoxes.push_back(&hitBox);
        }
        std::array<WorldCollider*, 16> found{};
        auto frame = [&](int f) {
            const float step = f % 2 == 0 ? 0.5f : -0.5f;
            for (WorldCollider* member : crowd)
                member->SetPose(member->Position() + Vector3{step, 0, 0}, Quaternion::Identity());
            for (WorldCollider* hitBox : hitBoxes)
                hitBox->SetPose(hitBox->Position() + Vector3{step, 0, 0}, Quaternion::Identity());
            for (WorldCollider* member : crowd) {
                const Vector3 eye = member->Position() + Vector3{0, 1.5f, 0};
                const int n = world.OverlapSphere(eye, 4, 1 << HEROES, QueryTriggerInteraction::Ignore, found);
                for (int i = 0; i < n; ++i) {
                    WorldHit hit;
                    const Vector3 toHero = found[static_cast<std::size_t>(i)]->Position() - member->Position();
                    if (world.Raycast(eye, toHero, 4, (1 << WALLS) | (1 << HEROES), QueryTriggerInteraction::Ignore,
                                      hit))
                        ++seen;
                }
            }
            world.Step(0.02f);
            triggerEvents += world.TriggerEvents().size();
        };
        // A few frames to grow the buffers and let Bullet's broadphase move what stays still (the
        // floor and the heroes) into its set of fixed objects.
        for (int f = 0; f < 4; ++f) frame(f);
        const long newBefore = TestSupport::AllocationCounter::Total();
        const long bulletBefore = s_bulletAllocations;
        for (int f = 0; f < 20; ++f) frame(f);
        newCalls = TestSupport::AllocationCounter::Total() - newBefore;
        bulletCalls = s_bulletAllocations - bulletBefore;
    }
    btAlignedAllocSetCustom(nullptr, nullptr);
    btAlignedAllocSetCustomAligned(nullptr, nullptr);
    EXPECT_GT(seen, 0);
    // Each listened hit box stays on its member's capsule; the quiet ones pair only with heroes.
    EXPECT_GE(triggerEvents, 24u * 50u);
    EXPECT_LT(triggerEvents, 24u * 60u);
    EXPECT_EQ(newCalls, 0);
    EXPECT_EQ(bulletCalls, 0);
}
