#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "SpeciesScene.h"
#include "Support/AllocationCounter.h"
#include "Support/FindByName.h"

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

// Counts the lines of the first-meeting steps without keeping them, so counting allocates nothing.
class MeetingLines : public Engine::ILogSink {
public:
    void Write(const Engine::LogLine& line) override {
        if (line.message == "Scream") ++screams;
        else if (line.message == "On target changed!") ++firstTargets;
    }
    int screams = 0;
    int firstTargets = 0;
};

// The animation events one enemy's dispatcher routed.
struct EventProbe {
    int targetFound = 0;
    int attacks = 0;
    void OnEvent(std::string_view name) {
        if (name == "targetFound") ++targetFound;
        else if (name == "attack") ++attacks;
    }
};

// The crowd stands idle with the hero away, then he comes: every enemy finds him or is alerted,
// screams, winds up (the "targetFound" event of those that saw him) and bites, in frames that
// allocate nothing.
TEST_F(CrowdFrameTest, ACrowdMeetingTheHeroForTheFirstTimeAllocatesNothing)
{
    constexpr int CROWD = 24;
    Corvel::Objects::LifeAPI::GetHitPoints(*hero)->SetValue(1e6f);
    hero->GameObject()->Transform()->SetPosition({1000, 0, 0});
    Step();
    SpawnCrowd(CROWD, 8.0f);
    Run(100);
    ASSERT_EQ(Targeted(), 0);

    // The tick list grows once to the most components a run has ticked, so a level that has been
    // played has room for every detect bar shown at once.
    std::vector<std::shared_ptr<GameObject>> bars;
    for (const auto& enemy : service->ActiveEnemies())
        bars.push_back(EngineTesting::FindByName(*Corvel::Objects::CoreAPI::GetTransform(*enemy)->GameObject(), "DetectBar"));
    for (const auto& bar : bars) bar->SetActive(true);
    Step();
    for (const auto& bar : bars) bar->SetActive(false);
    Step();

    std::vector<EventProbe> probes(CROWD);
    for (int i = 0; i < CROWD; ++i)
        Corvel::Objects::VisualAPI::GetAnimatorDispatcher(*service->ActiveEnemies()[static_cast<std::size_t>(i)])
            ->SubscribeOnAllEvent(Engine::Action<std::string_view>::Bind<&EventProbe::OnEvent>(&probes[static_cast<std::size_t>(i)]));
    auto lines = std::make_shared<MeetingLines>();
    Engine::Log::RemoveSink(log); // the capture keeps every line
    Engine::Log::AddSink(lines);
    hero->GameObject()->Transform()->SetPosition({0, 0, 0});
    const float hitPoints = HeroHitPoints();
    const long before = TestSupport::AllocationCounter::Total();
    Run(400);
    const long allocations = TestSupport::AllocationCounter::Total() - before;
    Engine::Log::RemoveSink(lines);
    Engine::Log::AddSink(log);

    EXPECT_EQ(Targeted(), CROWD);
    EXPECT_EQ(lines->firstTargets, CROWD);
    EXPECT_GE(lines->screams, CROWD);
    int woundUp = 0;
    for (int i = 0; i < CROWD; ++i) {
        woundUp += probes[static_cast<std::size_t>(i)].targetFound > 0;
        EXPECT_GT(probes[static_cast<std::size_t>(i)].attacks, 0) << "enemy " << i;
    }
    EXPECT_GT(woundUp, 0);
    EXPECT_LT(HeroHitPoints(), hitPoints);
    EXPECT_EQ(allocations, 0);
}

} // namespace
