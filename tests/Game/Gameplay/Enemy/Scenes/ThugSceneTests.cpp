#include <gtest/gtest.h>

#include "Engine/Core/Transform.h"
#include <cmath>

#include "Game/Codegen/AggressiveAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/DashAPI.h"
#include "SpeciesScene.h"

using namespace Engine;
using namespace Corvel::Objects;

namespace {

using ThugSceneTest = SpeciesTesting::SpeciesScene;

TEST_F(ThugSceneTest, AWaveSpawnsAThugThatScreamsDashesThroughTheHeroAndHitsHim)
{
    auto thug = Template("Templates/Enemies/Thug.json");
    ASSERT_TRUE(thug);
    SpawnWave({{20, 0, 0}}, {thug});
    CoreAPI::GetTransform(*hero)->SetPosition({15, 0, 0});
    Run(30);
    ASSERT_EQ(service->ActiveEnemies().size(), 1u);
    const auto enemy = service->ActiveEnemies()[0];
    EXPECT_EQ(AIAPI::GetTargetEntity(*enemy)->Value(), hero);

    // Beyond its follow distance (4) it screams, then dashes about 6 m left along the lane through
    // the hero: the dash hit is the first damage the hero takes (3 at level 1).
    float dashHit = 0.0f;
    int dashFrames = 0;
    bool screamedFirst = false; // aggressive while the scream runs, before the first dash
    const auto aggressive = AggressiveAPI::GetIsAggressive(*enemy);
    for (int i = 0; i < 400 && dashHit == 0.0f; ++i) {
        const float before = HeroHitPoints();
        const bool dashing = DashAPI::GetIsDashing(*enemy)->Value();
        Run(1);
        if (dashing) ++dashFrames;
        if (dashFrames == 0 && aggressive->Value()) screamedFirst = true;
        if (HeroHitPoints() < before) {
            EXPECT_TRUE(dashing || DashAPI::GetIsDashing(*enemy)->Value());
            dashHit = before - HeroHitPoints();
        }
    }
    EXPECT_GT(dashFrames, 10);
    EXPECT_FLOAT_EQ(dashHit, 3.0f);
    // Its own body parts lie inside the dash trigger: the dash spares it.
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*enemy)->Value(), LifeAPI::GetMaxHitPoints(*enemy)->Value());

    EXPECT_TRUE(screamedFirst);

    // Then it turns round and hits him in melee, 3 a blow.
    Run(500);
    EXPECT_LT(std::abs(CoreAPI::GetTransform(*enemy)->Position().x - 15.0f), 4.0f);
    EXPECT_LE(HeroHitPoints(), 100.0f - 3.0f - 2 * 3.0f);
    EXPECT_EQ(std::fmod(100.0f - HeroHitPoints(), 3.0f), 0.0f);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

} // namespace
