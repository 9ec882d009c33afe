/*
 * Follows an enemy's detection of the hero from first sight to target, using physics overlaps and
 * a timer that fills while he is seen. The hero's distance as a share of the detect radius picks a
 * multiplier for the fill time, and when the time has passed he is written into the target
 * variable. A hit or a target set from elsewhere goes around the timer, and the first target
 * empties it, which hides the progress bar. Most tests move the hero, call Run for some seconds
 * and compare the timer with the expected time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectEntityInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/UIDetectEntityBehaviour.h"
#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/ReactiveVar.h"

using namespace Engine;
using Corvel::Elements::ReactiveVariable;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Game::Enemy::DetectEntityBehaviour;
using Game::Enemy::DetectEntityInstaller;
using Game::Enemy::DetectLevelConfig;
using Game::Gameplay::DamageData;
using Game::Gameplay::DamageSource;

namespace {

constexpr int PLAYER = 8, ENEMY = 9;
// The length of one tick in Run, and so the grain of the timings: a tolerance of 0.11 allows for
// one tick plus rounding.
constexpr float DT = 0.1f;

using EngineTesting::Var;

class DetectTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(0.0f);
        Layers::SetName(PLAYER, "Player");
        Layers::SetName(ENEMY, "Enemy");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Layers::Reset();
    }

    // The collider on the given layer makes the body visible to physics queries, and the entity is
    // what a detection stores as the target.
    std::shared_ptr<SceneEntity> Body(const std::string& name, Vector3 position, int layer) {
        auto object = GameObject::Create(name);
        object->SetLayer(layer);
        object->Transform()->SetPosition(position);
        object->AddComponent<Physics::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        auto entity = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*entity, object->Transform());
        return entity;
    }

    // An enemy at the origin facing right with detection installed.
    void MakeEnemy(DetectEntityInstaller installer = {}) {
        enemy = Body("Enemy", Vector3::Zero(), ENEMY);
        auto visual = GameObject::Create("Visual");
        visual->Transform()->SetParent(enemy->GameObject()->Transform());
        CoreAPI::AddVisualTransform(*enemy, visual->Transform());
        // The mask holds the player layer alone, so the enemy does not detect its own collider.
        AIAPI::AddDetectLayerMask(*enemy, Var(LayerMask(LayerMask::GetMask({"Player"}))));
        AIAPI::AddTargetEntity(*enemy, target);
        LifeAPI::AddIsDead(*enemy, dead);
        LifeAPI::AddTakeDamageEvent(*enemy, damage);
        installer.Install(*enemy);
        timer = AIAPI::GetDetectTimer(*enemy);
    }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest count. A difference such as 5.2 - 4.8 may come out just
        // under 0.4 in floating point and would otherwise lose a tick; zero seconds give no tick.
        for (int i = 0; i < static_cast<int>(seconds / DT + 0.5f); ++i) {
            // Brings moved transforms over to the colliders before the tick queries them, so a
            // hero placed between two runs is seen at his new place.
            Physics::SyncTransforms();
            Step(DT);
        }
    }

    std::shared_ptr<SceneEntity> enemy;
    std::shared_ptr<ReactiveVariable<std::shared_ptr<IEntity>>> target = Var<std::shared_ptr<IEntity>>(nullptr);
    std::shared_ptr<ReactiveVariable<bool>> dead = Var(false);
    std::shared_ptr<Corvel::Elements::Event<std::shared_ptr<DamageData>>> damage =
        std::make_shared<Corvel::Elements::Event<std::shared_ptr<DamageData>>>();
    std::shared_ptr<Corvel::Elements::Timer> timer;
};

TEST(DetectMultiplierTest, TheRoundedPercentPicksTheFirstBandAtOrBelowIt)
{
    const DetectEntityBehaviour behaviour;
    struct Case {
        float distance;
        float multiplier;
    };
    // The distance is taken as a percentage of the radius 4. 2.84 gives 71 % and the full
    // multiplier, while 2.82 gives 70.5 % and 0.7. The step to 0.3 lies between 1.66 (41.5 %) and
    // 1.62 (40.5 %), and the step to 0 between 0.38 (9.5 %) and 0.34 (8.5 %). Beyond the radius,
    // at 225 %, it stays at 1.
    for (const Case& c : {Case{2.84f, 1.0f}, Case{2.82f, 0.7f}, Case{1.62f, 0.3f}, Case{0.38f, 0.3f},
                          Case{0.34f, 0.0f}, Case{9.0f, 1.0f}, Case{1.66f, 0.7f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ(behaviour.GetDetectMultiplier(c.distance, 4.0f), c.multiplier);
    }
    // With no bands to match the result is 0, even at more than twice the radius, which means a
    // fill time of zero.
    EXPECT_FLOAT_EQ(DetectEntityBehaviour(2.0f, {}).GetDetectMultiplier(9.0f, 4.0f), 0.0f);
}

TEST_F(DetectTest, TheInstallerKeepsTheTemplatesValues)
{
    auto radius = Var(6.0f);
    auto object = GameObject::Create("Enemy");
    auto entity = object->AddComponent<SceneEntity>();
    AIAPI::AddDetectRadius(*entity, radius);
    DetectEntityInstaller().Install(*entity);
    // Pointer equality: the installer must leave a radius that is already on the entity in place
    // and fill in only what is absent.
    EXPECT_EQ(AIAPI::GetDetectRadius(*entity), radius);
    EXPECT_FLOAT_EQ(AIAPI::GetDetectTime(*entity)->Value(), 5.0f);
    EXPECT_FLOAT_EQ(AIAPI::GetDetectBackRadius(*entity)->Value(), 4.0f);
    EXPECT_TRUE(AIAPI::GetDetectTimer(*entity)->IsPlaying());
    EXPECT_EQ(AIAPI::GetDetectTargetEntity(*entity)->Value(), nullptr);
    EXPECT_EQ(entity->Behaviours().Count(), 2u);
}

TEST_F(DetectTest, TheHeroIsTakenWhenTheBandsFillTimeHasPassed)
{
    struct Case {
        float x;
        float before; // seconds of sight without a target
        float after;  // seconds by which it is the target (the tick after the fill completes)
    };
    // The fill time is the detect time of 5 s times the multiplier: 5.0, 3.5, 1.5, 1.5 and 0 s.
    // The two times of a case enclose that moment by 0.2 s on either side; for the last, no tick
    // has run before and one tick is enough.
    for (const Case& c : {Case{2.84f, 4.8f, 5.2f}, Case{2.82f, 3.3f, 3.7f}, Case{1.62f, 1.3f, 1.7f},
                          Case{0.38f, 1.3f, 1.7f}, Case{0.34f, 0.0f, 0.1f}}) {
        SCOPED_TRACE(c.x);
        // A new variable, set before MakeEnemy registers it, so the hero found in the case before
        // is not still the target.
        target = Var<std::shared_ptr<IEntity>>(nullptr);
        MakeEnemy();
        auto hero = Body("Hero", {c.x, 0, 0}, PLAYER);
        Run(c.before);
        EXPECT_EQ(target->Value(), nullptr);
        Run(c.after - c.before);
        EXPECT_EQ(target->Value(), hero);
        EXPECT_EQ(AIAPI::GetDetectTargetEntity(*enemy)->Value(), hero);
        EXPECT_FLOAT_EQ(timer->GetProgress(), 0.0f); // the first target hides the bar
        EXPECT_FALSE(timer->IsPlaying());
        // Both bodies go at once, so the next case's overlap finds a single hero and no older
        // enemy is still looking.
        DestroyImmediate(enemy->GameObject());
        DestroyImmediate(hero->GameObject());
    }
}

TEST_F(DetectTest, OutOfSightTheTimerRunsBackAtHalfSpeedAndSightStartsItOver)
{
    MakeEnemy();
    // At 3 of 4 he is at 75 %, where the multiplier is 1 and the timer counts in plain seconds.
    auto hero = Body("Hero", {3, 0, 0}, PLAYER);
    Run(4.0f);
    EXPECT_NEAR(timer->GetTime(), 4.0f, 0.11f);
    hero->Transform()->SetPosition({30, 0, 0});
    // Half speed backwards: 4 s out of sight take off 2 s, from 4 down to 2. The 4.5 s that follow
    // would take off 2.25, more than is left, and the timer stops at 0.
    Run(4.0f);
    EXPECT_NEAR(timer->GetTime(), 2.0f, 0.11f);
    EXPECT_EQ(AIAPI::GetDetectTargetEntity(*enemy)->Value(), nullptr);
    Run(4.5f);
    EXPECT_FLOAT_EQ(timer->GetTime(), 0.0f);

    hero->Transform()->SetPosition({3, 0, 0});
    Run(1.0f);
    EXPECT_NEAR(timer->GetTime(), 1.0f, 0.01f);
    EXPECT_EQ(target->Value(), nullptr);
}

TEST_F(DetectTest, BeyondTheRadiusTheStoredHeroRunsTheTimerBackAndZeroRadiusFreezesIt)
{
    MakeEnemy();
    // Raised above the detect radius of 4, so a hero behind the enemy can be seen and yet be
    // beyond the radius, the gap in which this test works.
    AIAPI::GetDetectBackRadius(*enemy)->SetValue(6.0f);
    auto hero = Body("Hero", {-3, 0, 0}, PLAYER); // behind, within the radius: 75 %
    Run(2.0f);
    EXPECT_NEAR(timer->GetTime(), 2.0f, 0.01f);
    hero->Transform()->SetPosition({-5, 0, 0}); // still seen from behind, beyond the radius
    // One second at half speed: 2.0 - 0.5 = 1.5. He is still seen, so he stays the stored hero,
    // unlike one who is out of sight, and the fill can later go on from 1.5 to 2.5.
    Run(1.0f);
    EXPECT_NEAR(timer->GetTime(), 1.5f, 0.01f);
    EXPECT_EQ(AIAPI::GetDetectTargetEntity(*enemy)->Value(), hero);
    hero->Transform()->SetPosition({-3, 0, 0});
    Run(1.0f);
    EXPECT_NEAR(timer->GetTime(), 2.5f, 0.01f); // from where it stood

    // With a radius of zero the timer neither fills nor runs back, although the hero is still
    // standing there.
    AIAPI::GetDetectRadius(*enemy)->SetValue(0.0f);
    Run(1.0f);
    EXPECT_NEAR(timer->GetTime(), 2.5f, 0.01f);
    EXPECT_EQ(target->Value(), nullptr);
}

TEST_F(DetectTest, WithoutBandsAnySeenHeroIsTakenAtOnce)
{
    // A template whose behaviour lists no bands.
    enemy = Body("Bare", Vector3::Zero(), ENEMY);
    auto visual = GameObject::Create("Visual");
    visual->Transform()->SetParent(enemy->GameObject()->Transform());
    CoreAPI::AddVisualTransform(*enemy, visual->Transform());
    AIAPI::AddDetectLayerMask(*enemy, Var(LayerMask(LayerMask::GetMask({"Player"}))));
    AIAPI::AddTargetEntity(*enemy, target);
    LifeAPI::AddIsDead(*enemy, dead);
    AIAPI::AddDetectTimer(*enemy, std::make_shared<Corvel::Elements::Timer>(5.0f, true));
    AIAPI::AddDetectTime(*enemy, Var(5.0f));
    AIAPI::AddDetectRadius(*enemy, Var(4.0f));
    AIAPI::AddDetectBackRadius(*enemy, Var(6.0f));
    AIAPI::AddDetectTargetEntity(*enemy, Var<std::shared_ptr<IEntity>>(nullptr));
    // The values are registered by hand because the installer would bring its own behaviour with
    // the default bands. They have to be on the entity before the behaviour is added and
    // initialised.
    enemy->AddBehaviour(std::make_shared<DetectEntityBehaviour>(2.0f, std::vector<DetectLevelConfig>{}));
    auto hero = Body("Hero", {-5, 0, 0}, PLAYER); // behind and beyond the radius
    // A single tick is enough: the multiplier without bands is 0, so there is no fill time to wait
    // for, and the distance of 5 against a radius of 4 does not hold him back.
    Run(DT);
    EXPECT_EQ(target->Value(), hero);
}

TEST_F(DetectTest, OnlyTheFirstTargetSinceInitEmptiesTheTimer)
{
    enemy = Body("Enemy", Vector3::Zero(), ENEMY);
    AIAPI::AddTargetEntity(*enemy, target);
    LifeAPI::AddIsDead(*enemy, dead);
    timer = std::make_shared<Corvel::Elements::Timer>(5.0f, true);
    AIAPI::AddDetectTimer(*enemy, timer);
    AIAPI::AddDetectTime(*enemy, Var(5.0f));
    AIAPI::AddDetectRadius(*enemy, Var(4.0f));
    AIAPI::AddDetectTargetEntity(*enemy, Var<std::shared_ptr<IEntity>>(nullptr));
    auto behaviour = std::make_shared<DetectEntityBehaviour>();
    enemy->AddBehaviour(behaviour);
    auto hero = Body("Hero", {30, 0, 0}, PLAYER);
    // Initialises the behaviour while the target is still empty, so the first case really is the
    // first target.
    Run(DT);

    // Each case: the behaviour taken off or put back first, then a half-full timer and a target.
    struct Case {
        const char* what;
        int change; // -1 take off, +1 put back, 0 none
        float progress;
    };
    // The cases build on one another and must stay in this order: the behaviour remembers that it
    // has had a target until it is taken off, and starts afresh when put back.
    for (const Case& c : {Case{"first target", 0, 0.0f}, Case{"a later one", 0, 0.5f}, Case{"taken off", -1, 0.5f},
                          Case{"put back: a new first", +1, 0.0f}, Case{"and a later one", 0, 0.5f}}) {
        SCOPED_TRACE(c.what);
        // Emptied first so that setting the hero below is a real change, and so that a behaviour
        // put back starts without a target.
        target->SetValue(nullptr);
        if (c.change < 0) enemy->DelBehaviour(behaviour);
        if (c.change > 0) enemy->AddBehaviour(behaviour);
        // No frame is stepped in the loop, so the timer stays at one half unless the behaviour
        // empties it in answer to the new target.
        timer->SetProgress(0.5f);
        target->SetValue(hero);
        EXPECT_FLOAT_EQ(timer->GetProgress(), c.progress);
    }
}

TEST_F(DetectTest, APlayerOrEffectHitTargetsTheActiveHeroAtOnce)
{
    auto context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    // At 30 he is far out of sight, so if he becomes the target it is through the hit and not
    // through detection.
    auto hero = Body("Hero", {30, 0, 0}, PLAYER);
    Corvel::Contexts::GameContextAPI::AddPlayer(*context, Var<std::shared_ptr<IEntity>>(hero));
    struct Case {
        DamageSource source;
        bool takesHero;
    };
    for (const Case& c : {Case{DamageSource::Player, true}, Case{DamageSource::Effect, true},
                          Case{DamageSource::Enemy, false}, Case{DamageSource::None, false}}) {
        SCOPED_TRACE(static_cast<int>(c.source));
        target = Var<std::shared_ptr<IEntity>>(nullptr);
        MakeEnemy();
        // This tick initialises the behaviour. The progress is set after it, since with nobody in
        // sight a tick would run the timer back.
        Run(DT);
        timer->SetProgress(0.5f);
        damage->Invoke(std::make_shared<DamageData>(1.0f, c.source, Game::Gameplay::DamageType{}));
        // Checked directly after the event: the hero comes from the game context within the call,
        // and the timer empties because he is this enemy's first target.
        EXPECT_EQ(target->Value(), c.takesHero ? hero : nullptr);
        EXPECT_FLOAT_EQ(timer->GetProgress(), c.takesHero ? 0.0f : 0.5f);
        DestroyImmediate(enemy->GameObject());
    }
}

TEST_F(DetectTest, DeathHidesTheBarAndStopsDetection)
{
    MakeEnemy();
    auto hero = Body("Hero", {3, 0, 0}, PLAYER);
    Run(1.0f);
    dead->SetValue(true);
    EXPECT_FLOAT_EQ(timer->GetProgress(), 0.0f);
    // Longer than the full 5 s fill with the hero in plain sight, so detection that still ran
    // would have taken him by now.
    Run(6.0f);
    EXPECT_FLOAT_EQ(timer->GetProgress(), 0.0f);
    EXPECT_EQ(target->Value(), nullptr);
}

// Stands in for a real bar and keeps the last progress and visibility it was given. It starts at
// -1 and shown, neither of which the first check expects, so that check fails if the bar is not
// updated.
class RecordingBar : public Modules::BaseUI::BaseProgressBar {
public:
    void SetProgress(float value) override { progress = value; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    float progress = -1.0f;
    bool shown = true;
};

TEST_F(DetectTest, TheBarShowsOnlyStrictlyBetweenEmptyAndFull)
{
    MakeEnemy();
    auto bar = GameObject::Create("Bar")->AddComponent<RecordingBar>();
    enemy->AddBehaviour(std::make_shared<Game::Enemy::UIDetectEntityBehaviour>(bar));
    Step(DT);
    EXPECT_FLOAT_EQ(bar->progress, 0.0f);
    EXPECT_FALSE(bar->shown);
    // The order makes the bar appear and vanish several times, and 0.01 and 0.99 lie just inside
    // the two limits.
    for (float progress : {0.5f, 1.0f, 0.01f, 0.0f, -0.2f, 0.99f}) {
        SCOPED_TRACE(progress);
        timer->SetProgress(progress);
        // Compared with what the timer reports and not with the number put in, so the check does
        // not depend on how the timer stores -0.2.
        EXPECT_FLOAT_EQ(bar->progress, timer->GetProgress());
        EXPECT_EQ(bar->shown, progress > 0.0f && progress < 1.0f);
    }
}

} // namespace
