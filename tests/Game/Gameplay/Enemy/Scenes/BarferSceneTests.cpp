/*
 * Plays one Barfer's life in a running scene, from wave spawn through acid attacks to its death
 * burst. The fixture's puddle count serves both halves: over the whole scene while the Barfer
 * spits, then around the spot where it dies. The order matters, since the burst is measured
 * against hit points and puddles read just before the kill.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "SpeciesScene.h"

using namespace Engine;
using namespace Corvel::Objects;

namespace {

class BarferSceneTest : public SpeciesTesting::SpeciesScene {
protected:
    // Active puddles, or those within 0.2 m of a point.
    int ActivePuddles(const Vector3* near = nullptr) const {
        int count = 0;
        for (const auto& root : SceneManager::GetActiveScene()->GetRootGameObjects()) {
            // rfind with position 0 matches at the start of the name alone, so a name with a
            // suffix such as "AcidPuddle(Clone)" counts too. Puddles parented under another object
            // are not seen, as the loop visits scene roots.
            if (root->Name().rfind("AcidPuddle", 0) != 0 || !root->ActiveInHierarchy()) continue;
            if (near && (root->Transform()->Position() - *near).Magnitude() > 0.2f) continue;
            ++count;
        }
        return count;
    }
};

TEST_F(BarferSceneTest, AWaveSpawnsABarferThatSpitsAcidAtTheHeroAndBurstsOnDeath)
{
    auto barfer = Template("Templates/Enemies/Barfer.json");
    ASSERT_TRUE(barfer);
    SpawnWave({{12, 0, 0}}, {barfer});
    Run(40);
    ASSERT_EQ(service->ActiveEnemies().size(), 1u);
    const auto enemy = service->ActiveEnemies()[0];
    EXPECT_EQ(AIAPI::GetTargetEntity(*enemy)->Value(), hero);

    // It walks into its 5 m range, lobs balls that hit the hero (2 each) and leave puddles.
    int mostPuddles = 0;
    // Counts after each step and keeps the peak, so a puddle that has gone by the last step still
    // counts.
    for (int i = 0; i < 400; ++i) {
        Run(1);
        mostPuddles = std::max(mostPuddles, ActivePuddles());
    }
    EXPECT_LT(CoreAPI::GetTransform(*enemy)->Position().x, 6.0f);
    EXPECT_GE(WeaponAPI::GetShootCount(*enemy)->Value(), 3);
    // 96 is 100 less two hits of 2.
    EXPECT_LE(HeroHitPoints(), 96.0f);
    EXPECT_GE(mostPuddles, 1);
    EXPECT_EQ(Problems(), std::vector<std::string>{});

    // Killed, its death animation's burst hurts the hero standing within 2.5 m and leaves a puddle.
    const Vector3 stand = CoreAPI::GetTransform(*enemy)->Position();
    // With no puddle here beforehand, the one counted at the end must come from the burst.
    ASSERT_EQ(ActivePuddles(&stand), 0);
    // 1.5 m away puts the hero inside the 2.5 m burst. The step that follows lets the move take
    // effect before his hit points are read.
    CoreAPI::GetTransform(*hero)->SetPosition(CoreAPI::GetTransform(*enemy)->Position() + Vector3{1.5f, 0, 0});
    Run(1);
    const float before = HeroHitPoints();
    LifeAPI::GetTakeDamageAction(*enemy)->Invoke(std::make_shared<Game::Gameplay::DamageData>(
        100.0f, Game::Gameplay::DamageSource::None, Game::Gameplay::DamageType::Default));
    ASSERT_TRUE(LifeAPI::GetIsDead(*enemy)->Value());
    VisualAPI::GetAnimator(*enemy)->Play("Death", 0, 0.0f); // the animator graph's death transition
    Run(30);
    // The match is exact, so a ball of 2 landing during these 30 steps would fail it as well.
    EXPECT_FLOAT_EQ(HeroHitPoints(), before - 3.0f);
    EXPECT_EQ(ActivePuddles(&stand), 1);
}

} // namespace
