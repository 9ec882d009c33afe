#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Enemy/BossBarSupport.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/BossFight.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/UI/BossProgressBar.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "SpeciesScene.h"

using namespace Engine;
using namespace Corvel::Objects;

namespace {

// The shipped arena on an open floor, with the battle HUD's boss bar, and the shipped boss spawned
// at its centre's side; the hero stands on the arena's fight trigger.
class ManticoreSceneTest : public SpeciesTesting::SpeciesScene {
protected:
    void SetUp() override {
        openFloor = true;
        SpeciesScene::SetUp();
        GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();
        GameObject::Create("Interactive")->AddComponent<InteractiveController>()->Construct(hero->GameObject()->Transform());

        const auto parts = EnemyTesting::BossBar::InHud(*context);
        bar = parts.bar;
        text = parts.text;
        title = parts.title;

        auto arena = Template("Templates/Arenas/ManticoreArena.json");
        auto manticore = Template("Templates/Enemies/Manticore.json");
        ASSERT_TRUE(arena && manticore) << ::testing::PrintToString(Problems());
        fight = arena->Instantiate()->GetComponent<Game::Gameplay::BossFight>();
        ASSERT_TRUE(fight);
        boss = service->SpawnEnemy(*manticore, {0, 0, 3}, Quaternion::Identity());
        ASSERT_TRUE(boss) << ::testing::PrintToString(Problems());
        fight->SetBoss(boss, "Manticore");
        LifeAPI::GetTakeDamageAction(*hero)->Subscribe(Action<std::shared_ptr<Game::Gameplay::DamageData>>(
            [this](std::shared_ptr<Game::Gameplay::DamageData> d) { heroHits += d->Damage; }));
    }

    void Hurt(float damage) {
        LifeAPI::GetTakeDamageAction(*boss)->Invoke(
            std::make_shared<Game::Gameplay::DamageData>(damage, Game::Gameplay::DamageSource::Player, Game::Gameplay::DamageType::Default));
    }
    std::size_t Count(const std::string& prefix) const {
        const auto messages = log->Messages();
        return static_cast<std::size_t>(
            std::count_if(messages.begin(), messages.end(), [&](const std::string& m) { return m.rfind(prefix, 0) == 0; }));
    }

    std::shared_ptr<Game::Gameplay::BossProgressBar> bar;
    std::shared_ptr<UI::Text> text, title;
    std::shared_ptr<Game::Gameplay::BossFight> fight;
    std::shared_ptr<Corvel::Entities::SceneEntity> boss;
    float heroHits = 0.0f;
};

// The trigger opens the fight: the bar shows the boss's name and full hit points. The boss draws
// pattern after pattern (never -1 while one may run) and hurts the hero; hits on it show on the bar.
TEST_F(ManticoreSceneTest, TheTriggerStartsTheFightAndTheBossChainsItsPatterns)
{
    EXPECT_FALSE(bar->IsShow());
    Run(5);
    EXPECT_TRUE(fight->IsFighting());
    EXPECT_TRUE(bar->IsShow());
    EXPECT_EQ(title->GetText(), "Manticore");
    EXPECT_EQ(text->GetText(), "100.0 / 100");
    EXPECT_EQ(AIAPI::GetTargetEntity(*boss)->Value(), hero);

    Run(60 * 40);
    EXPECT_GE(Count("Add pattern selection = "), 4u);
    EXPECT_EQ(Count("Add pattern selection = -1"), 0u);
    EXPECT_GT(heroHits, 0.0f);
    Hurt(12.5f);
    EXPECT_EQ(text->GetText(), "87.5 / 100");
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// The boss dies: the bar hides and locks, and the boss leaves the enemy service.
TEST_F(ManticoreSceneTest, TheBossDiesAndTheBarHides)
{
    Run(5);
    ASSERT_TRUE(bar->IsShow());
    Run(60 * 5);
    Hurt(60.0f);
    EXPECT_EQ(text->GetText(), "40.0 / 100");
    Hurt(60.0f);
    EXPECT_TRUE(LifeAPI::GetIsDead(*boss)->Value());
    EXPECT_FALSE(fight->IsFighting());
    EXPECT_TRUE(bar->IsLocked());
    EXPECT_FALSE(bar->IsShow());
    Run(60 * 5);
    EXPECT_TRUE(service->ActiveEnemies().empty());
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

} // namespace
