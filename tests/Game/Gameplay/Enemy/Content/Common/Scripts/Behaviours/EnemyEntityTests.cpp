/*
 * Checks what an enemy entity is given at install time, how its melee attack runs from request to
 * cooldown, and how its bones return to a recorded pose. The fixture puts a bare scene entity and
 * a game context with an auto-aim manager in the scene, and each test adds just the values its
 * subject reads. Installing or adding a behaviour comes first and a Step then initialises it. From
 * there the tests push events, variables and timers by hand, so each reaction can be checked
 * without waiting for frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/InteractiveObjectsAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/BoneResetter.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyInstaller.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/Transform_Installer.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/ReactiveVar.h"

using namespace Engine;
using namespace Game::Gameplay;
using namespace Corvel::Objects;
using Corvel::Elements::ReactiveVariable;
using Corvel::Entities::IEntity;

namespace {

using EngineTesting::Var;

// Shares the context, the auto-aim manager and the death flag with the enemy, so a test can change
// or inspect them directly.
class EnemyEntityTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        // The manager is in the context before any enemy initialises, which is where the enemy's
        // aim point gets registered.
        Corvel::Contexts::GameContextAPI::AddAutoAimObjectsManager(*context, autoAim);
        auto object = GameObject::Create("Zombie");
        enemy = object->AddComponent<Corvel::Entities::SceneEntity>();
        CoreAPI::AddTransform(*enemy, object->Transform());
        LifeAPI::AddIsDead(*enemy, dead);
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<AutoAimObjectsManager> autoAim = std::make_shared<AutoAimObjectsManager>();
    std::shared_ptr<Corvel::Entities::SceneEntity> enemy;
    std::shared_ptr<ReactiveVariable<bool>> dead = Var(false);
};

TEST_F(EnemyEntityTest, TheInstallerGivesEveryEnemyItsKindPauseFlagDespawnAndAutoAimPoint)
{
    auto aimPoint = GameObject::Create("AimPoint");
    auto aim = std::make_shared<Game::Gameplay::Transform_Installer>();
    // The id decides under which key the transform is stored. It has to be this one for
    // GetAutoAimObjectTransform to find the point further down.
    aim->SetId(InteractiveObjectsAPI::AutoAimObjectTransform);
    aim->SetValue(aimPoint->Transform());
    auto installer = enemy->GameObject()->AddComponent<EnemyInstaller>();
    installer->SetEntityType(EntityType::Imp);
    installer->SetAutoAimTransformInstaller(aim);
    auto presetPause = Var(true);
    CoreAPI::AddIsPaused(*enemy, presetPause); // a value already there is kept
    // Installs into the entity behind the scene entity. The checks below read through the scene
    // entity, so both must show the same values.
    installer->Install(*enemy->Source());

    EXPECT_EQ(CoreAPI::GetEntityType(*enemy)->Value(), EntityType::Imp);
    // Compares the variables themselves, not their values: replacing the flag with another one
    // that is also true would fail, and would cut off whoever already holds the first.
    EXPECT_EQ(CoreAPI::GetIsPaused(*enemy), presetPause);
    EXPECT_TRUE(Corvel::Entities::EntityExtensions::GetBehaviour<EnemyDeathBehaviour>(*enemy->Source()));
    EXPECT_EQ(InteractiveObjectsAPI::GetAutoAimObjectTransform(*enemy), aimPoint->Transform());

    Step(); // init registers the point, death removes it
    EXPECT_EQ(autoAim->Count(), 1u);
    // The point must leave the manager as soon as the flag is set, with no frame between, so a
    // dead enemy is no longer an aim target.
    dead->SetValue(true);
    EXPECT_EQ(autoAim->Count(), 0u);
}

TEST_F(EnemyEntityTest, TheBiteStartsOnRequestAndHitsATargetInReachOnItsAnimationEvent)
{
    auto animator = enemy->GameObject()->AddComponent<Animation::Animator>();
    // Declares the two parameters that the attack sets. No states are needed, because the test
    // sends the animation event itself.
    animator->SetRuntimeAnimatorController(std::make_shared<Animation::AnimatorController>(
        std::vector<Animation::AnimatorControllerParameter>{
            {"Attack", Animation::AnimatorControllerParameterType::Trigger},
            {"AttackIndex", Animation::AnimatorControllerParameterType::Int}},
        std::vector<Animation::AnimatorState>{}));
    VisualAPI::AddAnimator(*enemy, animator);
    auto dispatcher = enemy->GameObject()->AddComponent<AnimatorDispatcher>();
    VisualAPI::AddAnimatorDispatcher(*enemy, dispatcher);
    auto request = std::make_shared<Corvel::Elements::Event<>>();
    MeleeAPI::AddMeleeAttackAction(*enemy, request);
    auto attackTimer = std::make_shared<Corvel::Elements::Timer>(0.5f, false);
    MeleeAPI::AddAttackTimer(*enemy, attackTimer);
    auto reloading = std::make_shared<Corvel::Elements::Timer>(1.0f, false);
    WeaponAPI::AddReloadingTimer(*enemy, reloading);
    auto attacking = Var(false);
    WeaponAPI::AddIsAttacking(*enemy, attacking);
    auto canAttack = std::make_shared<Corvel::Elements::AndExpression<>>();
    // Captured by reference, so flipping it later changes the answer of canAttack without
    // registering a new condition. The local must outlive each call of the expression.
    bool allowed = false;
    canAttack->Append(Delegate<bool()>([&] { return allowed; }));
    WeaponAPI::AddCanAttack(*enemy, canAttack);
    MeleeAPI::AddFastAttackSpeed(*enemy, Var(2.0f));
    MeleeAPI::AddMeleeAttackDistance(*enemy, Var(1.5f));
    CoreAPI::AddDamage(*enemy, Var(4.0f));
    auto target = Var<std::shared_ptr<IEntity>>(nullptr);
    AIAPI::AddTargetEntity(*enemy, target);
    enemy->AddBehaviour(std::make_shared<EnemyAttackBehaviour>());
    Step();
    EXPECT_TRUE(reloading->IsPlaying()); // the cooldown starts at init

    // A refused request is dropped, not queued: the attack starts below because of a second
    // Invoke, after allowed has become true.
    request->Invoke(); // may not attack
    EXPECT_FALSE(attacking->Value());
    allowed = true;
    request->Invoke();
    EXPECT_TRUE(attacking->Value());
    EXPECT_TRUE(attackTimer->IsPlaying());
    EXPECT_TRUE(animator->GetBool("Attack"));
    EXPECT_EQ(animator->GetInteger("AttackIndex"), 1); // standing: |v|² = 0 <= 2

    auto hero = GameObject::Create("Hero");
    auto heroEntity = hero->AddComponent<Corvel::Entities::SceneEntity>();
    // The hero needs a transform value for the reach check and a damage event to receive the hit;
    // it has no collider.
    CoreAPI::AddTransform(*heroEntity, hero->Transform());
    std::vector<std::shared_ptr<DamageData>> taken;
    auto takeDamage = std::make_shared<Corvel::Elements::Event<std::shared_ptr<DamageData>>>();
    takeDamage->Subscribe(Action<std::shared_ptr<DamageData>>([&](std::shared_ptr<DamageData> d) { taken.push_back(d); }));
    LifeAPI::AddTakeDamageAction(*heroEntity, takeDamage);
    target->SetValue(heroEntity);
    // At 2 the hero is beyond the reach of 1.5, so the animation event deals nothing and logs the
    // reason. At exactly 1.5 the same event hits, so the limit is inclusive.
    hero->Transform()->SetPosition({2, 0, 0});
    dispatcher->ReceiveEvent("attack");
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(log->Messages().back(), "Target is too far");
    hero->Transform()->SetPosition({1.5f, 0, 0});
    dispatcher->ReceiveEvent("attack");
    // Stops the test here if the hit is missing, since the lines below index the first element.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_FLOAT_EQ(taken[0]->Damage, 4.0f);
    EXPECT_EQ(taken[0]->Source, DamageSource::Enemy);

    // The timer is ticked by hand: 0.5 brings it to its full duration, and the further 0.01
    // carries it past the end, which closes the attack.
    attackTimer->Tick(0.5f);
    attackTimer->Tick(0.01f); // completes
    EXPECT_FALSE(attacking->Value());
    // Timers count up, so 0 means that the whole reload of 1 second still lies ahead once the
    // attack has ended.
    EXPECT_FLOAT_EQ(reloading->GetTime(), 0.0f);
}

// Moves and scales a child bone after the pose was recorded, then expects both changes to be
// undone.
TEST_F(EnemyEntityTest, BonesReturnToTheirRestPose)
{
    auto root = GameObject::Create("Root");
    auto arm = GameObject::Create("Arm");
    arm->Transform()->SetParent(root->Transform());
    arm->Transform()->SetLocalPosition({1, 0, 0});
    BoneResetter resetter;
    resetter.RootBone = root->Transform();
    // Init records the pose as it stands, so it must run after the arm is placed and before
    // anything moves it.
    resetter.Init(*enemy->Source());
    // The root counts as a bone as well: root and arm make 2.
    EXPECT_EQ(resetter.RecordedCount(), 2u);
    arm->Transform()->SetLocalPosition({3, 2, 1});
    arm->Transform()->SetLocalScale({2, 2, 2});
    resetter.ResetBones();
    EXPECT_EQ(arm->Transform()->LocalPosition(), Vector3(1, 0, 0));
    // The arm's scale was never set before Init, so the default of 1 on each axis is what was
    // recorded and comes back.
    EXPECT_EQ(arm->Transform()->LocalScale(), Vector3(1, 1, 1));
}

} // namespace
