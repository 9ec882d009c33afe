#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisAttackFollower.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "SpeciesScene.h"

using namespace Engine;
using namespace Corvel::Objects;

namespace {

class MantisSceneTest : public SpeciesTesting::SpeciesScene {
protected:
    void SetUp() override {
        SpeciesScene::SetUp();
        GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();
        LifeAPI::GetTakeDamageAction(*hero)->Subscribe(Action<std::shared_ptr<Game::Gameplay::DamageData>>(
            [this](std::shared_ptr<Game::Gameplay::DamageData> d) { hits.push_back(d->Damage); }));
    }

    Corvel::Entities::EntityPtr SpawnMantis(Vector3 at) {
        auto mantis = Template("Templates/Enemies/Mantis.json");
        if (!mantis) return nullptr;
        SpawnWave({at}, {mantis});
        Run(30); // the wave's delay
        return service->ActiveEnemies().empty() ? nullptr : service->ActiveEnemies()[0];
    }

    std::shared_ptr<GameObject> PushCollider(const Corvel::Entities::EntityPtr& mantis) {
        for (const auto& child : CoreAPI::GetTransform(*mantis)->Children())
            if (child->Name() == "PushPlayerCollider") return child;
        return nullptr;
    }

    std::vector<float> hits;
};

class MantisOpenFloorTest : public MantisSceneTest {
protected:
    void SetUp() override {
        openFloor = true;
        MantisSceneTest::SetUp();
    }
};

// On an open floor the Mantis rises, hangs while its follow marker trails the hero, fixes the
// spot, dives onto it and deals its landing strike of 3; its push collider is off from a second
// after the rise until a second after the landing.
TEST_F(MantisOpenFloorTest, AMantisRisesHangsAndDivesOntoTheHero)
{
    const auto mantis = SpawnMantis({12, 0, 0});
    ASSERT_TRUE(mantis) << ::testing::PrintToString(Problems());
    EXPECT_EQ(AIAPI::GetTargetEntity(*mantis)->Value(), hero);
    const auto follower = FindObjectOfType<Game::Gameplay::MantisAttackFollower>();
    ASSERT_TRUE(follower);
    EXPECT_EQ(follower->Transform()->Parent(), nullptr); // detached at init
    const auto push = PushCollider(mantis);
    ASSERT_TRUE(push);

    const auto flying = JumpAPI::GetIsFlying(*mantis);
    const auto grounded = CoreAPI::GetIsGrounded(*mantis);
    float highest = 0.0f;
    bool followed = false, pushOffWhileFlying = false;
    int frames = 0;
    for (; frames < 1200 && !(highest > 5.0f && grounded->Value()); ++frames) {
        Run(1);
        highest = std::max(highest, CoreAPI::GetTransform(*mantis)->Position().y);
        if (flying->Value() && follower->IsFollowing()) followed = true;
        if (flying->Value() && !push->ActiveSelf()) pushOffWhileFlying = true;
    }
    ASSERT_GT(highest, 5.0f); // JumpHeight 6
    EXPECT_TRUE(followed);
    EXPECT_TRUE(pushOffWhileFlying);
    // Landed where the hero stands, off the ground marker's lead.
    EXPECT_LT(std::abs(CoreAPI::GetTransform(*mantis)->Position().x - CoreAPI::GetTransform(*hero)->Position().x), 1.0f);
    Run(30);
    EXPECT_NE(std::find(hits.begin(), hits.end(), 3.0f), hits.end());
    EXPECT_TRUE(log->Contains("Mantis jump attack"));
    Run(60);
    EXPECT_TRUE(push->ActiveSelf());
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// Outside the open area it never leaves the ground: it walks in and strikes in melee for 3.
TEST_F(MantisSceneTest, OffTheOpenAreaAMantisWalksInAndStrikes)
{
    const auto mantis = SpawnMantis({12, 0, 0});
    ASSERT_TRUE(mantis) << ::testing::PrintToString(Problems());
    const auto flying = JumpAPI::GetIsFlying(*mantis);
    bool flew = false;
    for (int i = 0; i < 600; ++i) {
        Run(1);
        flew = flew || flying->Value() || !CoreAPI::GetIsGrounded(*mantis)->Value();
    }
    EXPECT_FALSE(flew);
    EXPECT_LT(std::abs(CoreAPI::GetTransform(*mantis)->Position().x), 2.0f);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](float d) { return d == 3.0f; }));
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// One wave of two Imps and two Mantises: each finds the hero and together they wear him down.
TEST_F(MantisOpenFloorTest, AWaveOfImpsAndMantisesFightsTheHero)
{
    const auto imp = Template("Templates/Enemies/Imp.json");
    const auto mantis = Template("Templates/Enemies/Mantis.json");
    ASSERT_TRUE(imp && mantis);
    SpawnWave({{13, 0, 1}, {-13, 0, -1}}, {imp, mantis, imp, mantis});
    Run(30);
    ASSERT_EQ(service->ActiveEnemies().size(), 4u);
    Run(60 * 15);
    for (const auto& enemy : service->ActiveEnemies()) EXPECT_EQ(AIAPI::GetTargetEntity(*enemy)->Value(), hero);
    EXPECT_GE(hits.size(), 4u);
    EXPECT_LT(HeroHitPoints(), 90.0f);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

} // namespace
