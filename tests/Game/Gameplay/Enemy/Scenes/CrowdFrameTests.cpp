#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "SpeciesScene.h"
#include "Support/AllocationCounter.h"

using namespace Engine;
using Corvel::Objects::AIAPI;

namespace {

class CrowdFrameTest : public SpeciesTesting::SpeciesScene {
protected:
    // `count` Infected at random places over the floor within `reach` of its middle, straight from
    // the service.
    void SpawnCrowd(int count, float reach = 28.0f) {
        auto infected = Template("Templates/Enemies/Infected.json");
        ASSERT_TRUE(infected);
        for (int i = 0; i < count; ++i) {
            const Vector3 position{Random::Range(-reach, reach), 0, Random::Range(-3.5f, 3.5f)};
            ASSERT_TRUE(service->SpawnEnemy(*infected, position, Quaternion::Identity()));
        }
    }
    // Enemies holding a target.
    int Targeted() const {
        int n = 0;
        for (const auto& enemy : service->ActiveEnemies()) n += AIAPI::GetTargetEntity(*enemy)->Value() != nullptr;
        return n;
    }
};

// Queries see the hero where the last fixed step put him, so one step first.
TEST_F(CrowdFrameTest, ACrowdFarFromTheHeroTakesNoTarget)
{
    hero->GameObject()->Transform()->SetPosition({1000, 0, 0});
    Step();
    SpawnCrowd(60);
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        ASSERT_EQ(Targeted(), 0) << "frame " << frame;
    }
}

// Every enemy meets the hero once (finds him or is alerted, screams, bites): what grows per
// enemy grows then. After that the crowd around him bites him with no allocation.
TEST_F(CrowdFrameTest, ACrowdThatHasMetTheHeroAllocatesNothingPerFrame)
{
    Corvel::Objects::LifeAPI::GetHitPoints(*hero)->SetValue(1e6f);
    SpawnCrowd(24, 8.0f);
    Run(400);
    ASSERT_EQ(Targeted(), 24);
    const float hitPoints = HeroHitPoints();
    Engine::Log::RemoveSink(log); // the capture keeps every line
    const long before = TestSupport::AllocationCounter::Total();
    Run(200);
    const long allocations = TestSupport::AllocationCounter::Total() - before;
    Engine::Log::AddSink(log);
    EXPECT_LT(HeroHitPoints(), hitPoints); // they bit him meanwhile
    EXPECT_EQ(allocations, 0);
}

} // namespace
