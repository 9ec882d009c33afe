/*
 * Follows one Infected from its wave spawn to its bites, comparing its x position and the hero's
 * hit points at two moments: while it is still running in, and after it has had time to arrive.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "SpeciesScene.h"

using namespace Engine;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;

namespace {

using InfectedSceneTest = SpeciesTesting::SpeciesScene;

TEST_F(InfectedSceneTest, AWaveSpawnsAnInfectedThatChasesAndBitesTheHero)
{
    auto infected = Template("Templates/Enemies/Infected.json");
    ASSERT_TRUE(infected);
    SpawnWave({{20, 0, 0}}, {infected});
    Run(40);
    ASSERT_EQ(service->ActiveEnemies().size(), 1u);
    const auto enemy = service->ActiveEnemies()[0];
    EXPECT_EQ(AIAPI::GetTargetEntity(*enemy)->Value(), hero);
    const float start = CoreAPI::GetTransform(*enemy)->Position().x;

    Run(100); // two seconds of running at 3 m/s
    const float after = CoreAPI::GetTransform(*enemy)->Position().x;
    // Two seconds at 3 m/s is about 6 m; asking for 4 leaves room for getting up to speed. The
    // hero must still be unhurt at this point, so damage cannot come from a distance.
    EXPECT_LT(after, start - 4.0f);
    EXPECT_FLOAT_EQ(HeroHitPoints(), 100.0f);

    Run(400);
    EXPECT_LT(CoreAPI::GetTransform(*enemy)->Position().x, 1.5f);
    EXPECT_LE(HeroHitPoints(), 96.0f); // at least two bites of 2
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

} // namespace
