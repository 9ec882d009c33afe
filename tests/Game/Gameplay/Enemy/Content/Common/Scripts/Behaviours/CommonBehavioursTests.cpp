/*
 * Runs three enemy behaviours on an enemy standing on a nav level and checks how they react to
 * shared reactive variables. The fixture registers the target, death and first-sight variables on
 * the enemy and keeps the same pointers, so a test drives a behaviour by setting a value and reads
 * the result from another variable, the animator, the agent or the log. A test first adds the
 * values its behaviour reads, then the behaviour, then calls Step so that it initialises. After
 * that, most reactions are expected inside SetValue itself, without another Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/ChangeTargetBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyPatrolBehaviour.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"
#include "Support/ReactiveVar.h"

using namespace Engine;
using namespace Game::Gameplay;
using namespace Corvel::Objects;
using Corvel::Elements::ReactiveVariable;
using Corvel::Entities::IEntity;

namespace {

using EngineTesting::Var;

// Holds the enemy, its agent and the variables that the tests share with the behaviours.
class CommonBehavioursTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto navEnemy = EnemyTesting::EnemyOnNavLevel({-5, 0, -5});
        agent = navEnemy.agent;
        enemy = navEnemy.entity;
        // The enemy gets the fixture's own variable, not a copy of its value, so a later SetValue
        // here reaches whatever listens on the enemy.
        AIAPI::AddTargetEntity(*enemy, target);
        LifeAPI::AddIsDead(*enemy, dead);
        AIAPI::AddIsFirstFindTarget(*enemy, firstFind);
    }

    std::shared_ptr<Nav::NavMeshAgent> agent;
    std::shared_ptr<Corvel::Entities::SceneEntity> enemy;
    std::shared_ptr<ReactiveVariable<std::shared_ptr<IEntity>>> target = Var<std::shared_ptr<IEntity>>(nullptr);
    std::shared_ptr<ReactiveVariable<bool>> dead = Var(false);
    std::shared_ptr<ReactiveVariable<bool>> firstFind = Var(false);
};

TEST_F(CommonBehavioursTest, TheFirstTargetRaisesTheFirstSightFlagOnce)
{
    auto context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    auto player = GameObject::Create("Hero")->AddComponent<Corvel::Entities::SceneEntity>();
    // The player has to be in the context before the Step below, because the test never sets the
    // first target itself: it expects the behaviour to have put the player there.
    Corvel::Contexts::GameContextAPI::AddPlayer(*context, Var<std::shared_ptr<IEntity>>(player));
    auto behaviour = std::make_shared<ChangeTargetBehaviour>(true);
    enemy->AddBehaviour(behaviour);
    Step(); // init
    // Counts exact matches over the whole log, so the figure is a running total and other messages
    // do not disturb it.
    auto changes = [&] {
        const auto lines = log->Messages();
        return std::count(lines.begin(), lines.end(), "On target changed!");
    };

    EXPECT_EQ(target->Value(), player);
    EXPECT_TRUE(firstFind->Value());
    EXPECT_EQ(log->Messages().back(), "On target changed!");
    firstFind->SetValue(false); // the tree's wind-up clears it
    // Losing the target and getting the same one back is two more changes, yet the count stays at
    // 1 and the cleared flag stays down.
    target->SetValue(nullptr);
    target->SetValue(player);
    EXPECT_FALSE(firstFind->Value());
    EXPECT_EQ(changes(), 1);

    // Taken off, it hears nothing; put back (a new init), its first change counts again, but the
    // flag waits for a revival.
    enemy->DelBehaviour(behaviour);
    target->SetValue(nullptr);
    EXPECT_EQ(changes(), 1);
    // No Step follows, so the behaviour must be listening as soon as it is added again. The two
    // changes below add one line to the log, which takes the total from 1 to 2.
    enemy->AddBehaviour(behaviour);
    target->SetValue(player);
    target->SetValue(nullptr);
    EXPECT_EQ(changes(), 2);
    EXPECT_FALSE(firstFind->Value());
}

TEST_F(CommonBehavioursTest, ATargetStartsTheWindUpWhoseEndStartsTheFollowing)
{
    auto animator = enemy->GameObject()->AddComponent<Animation::Animator>();
    animator->SetRuntimeAnimatorController(std::make_shared<Animation::AnimatorController>(
        std::vector<Animation::AnimatorControllerParameter>{
            {"IsAttackPreparing", Animation::AnimatorControllerParameterType::Bool}},
        std::vector<Animation::AnimatorState>{}));
    VisualAPI::AddAnimator(*enemy, animator);
    auto dispatcher = enemy->GameObject()->AddComponent<AnimatorDispatcher>();
    VisualAPI::AddAnimatorDispatcher(*enemy, dispatcher);
    auto following = Var(false), preparing = Var(false);
    AIAPI::AddIsFollowing(*enemy, following);
    MeleeAPI::AddIsPreparingAttack(*enemy, preparing);
    CoreAPI::AddCanMove(*enemy, std::make_shared<Corvel::Elements::AndExpression<>>());
    // Zero radii and an empty layer mask leave a sight search nothing to find, so the target
    // changes only when the test sets it.
    AIAPI::AddDetectRadius(*enemy, Var(0.0f));
    AIAPI::AddDetectBackRadius(*enemy, Var(0.0f));
    AIAPI::AddDetectLayerMask(*enemy, Var(LayerMask(0)));
    enemy->AddBehaviour(std::make_shared<EnemyBehaviour>());
    Step();

    auto player = GameObject::Create("Hero")->AddComponent<Corvel::Entities::SceneEntity>();
    target->SetValue(player);
    EXPECT_TRUE(preparing->Value());
    EXPECT_TRUE(animator->GetBool("IsAttackPreparing"));
    // The wind-up ends on this event name, not on a timer: until it arrives the enemy keeps
    // preparing and does not follow.
    dispatcher->ReceiveEvent("attackPrepared");
    EXPECT_FALSE(preparing->Value());
    EXPECT_FALSE(animator->GetBool("IsAttackPreparing"));
    EXPECT_TRUE(following->Value());
    EXPECT_EQ(log->Messages().back(), "Move to player");

    target->SetValue(nullptr);
    EXPECT_FALSE(following->Value());
    EXPECT_EQ(log->Messages().back(), "Switch state to idle");
}

TEST_F(CommonBehavioursTest, PatrollingSlowsTheAgentAndFacesItsDestination)
{
    auto visual = GameObject::Create("Visual");
    visual->Transform()->SetParent(enemy->GameObject()->Transform());
    // The height of 2 shows that turning round flips x alone. A behaviour that wrote a whole new
    // scale would lose it.
    visual->Transform()->SetLocalScale({1, 2, 1});
    CoreAPI::AddVisualTransform(*enemy, visual->Transform());
    auto patrolling = Var(false);
    AIAPI::AddIsPatrolling(*enemy, patrolling);
    // Set before patrolling starts, since this is the speed that must come back: 4 drops to 3
    // while patrolling and returns to 4 afterwards.
    agent->SetSpeed(4.0f);
    enemy->AddBehaviour(std::make_shared<EnemyPatrolBehaviour>());
    Step();

    // The agent stands at x = -5, so the destination lies 3 to its left and the visual must end
    // with x scale -1.
    agent->SetDestination({-8, 0, -5});
    Step(); // not patrolling: facing untouched
    EXPECT_EQ(visual->Transform()->LocalScale(), Vector3(1, 2, 1));
    patrolling->SetValue(true);
    EXPECT_FLOAT_EQ(agent->Speed(), 3.0f);
    // The speed changed with the flag, but the facing is worked out during a frame and needs this
    // Step.
    Step();
    EXPECT_EQ(visual->Transform()->LocalScale(), Vector3(-1, 2, 1));
    patrolling->SetValue(false);
    EXPECT_FLOAT_EQ(agent->Speed(), 4.0f);
}

} // namespace
