/*
 * Checks the small tests that enemy AI asks of an entity, such as whether it is dead, paused,
 * stunned or has a target. An Enemy puts a changeable holder for each value on one entity and
 * keeps pointers to them, so a test can change a value and ask again. The tables bring conditions
 * and predicates into one callable form and run them through the same steps. The second test
 * covers the form that remembers its last read, and the last one a condition bound to its timer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/AttackTimerCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/HasTargetCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsDeadPredicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotAttackCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotDeadCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotDeadPredicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotPausedPredicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotPreparingAttackCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotStunningPredicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RangeAttackTimerCompleted_Predicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RangeAttackTimerCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/ReloadTimerCompleted_Predicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/ReloadingTimerCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/TargetEntityIsNotNullCondition.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"

using namespace Game::Gameplay;
using namespace Corvel::Objects;
using Corvel::Elements::ReactiveVariable;
using Corvel::Elements::Timer;
using Corvel::Entities::Entity;
using Corvel::Entities::IEntity;

namespace {

// One enemy with every value the conditions read, all in their "false" state.
struct Enemy {
    // The entity and the members share the same holders, so setting a value through a member
    // changes what the conditions read. The members below are already built when this body runs,
    // since initialisers come before the constructor body.
    Enemy() {
        WeaponAPI::AddIsAttacking(entity, attacking);
        LifeAPI::AddIsDead(entity, dead);
        MeleeAPI::AddIsPreparingAttack(entity, preparing);
        CoreAPI::AddIsStunning(entity, stunning);
        CoreAPI::AddIsPaused(entity, paused);
        AIAPI::AddTargetEntity(entity, target);
        WeaponAPI::AddRangeAttackTimer(entity, rangeTimer);
        WeaponAPI::AddReloadingTimer(entity, reloadTimer);
        MeleeAPI::AddAttackTimer(entity, attackTimer);
    }
    Entity entity;
    std::shared_ptr<ReactiveVariable<bool>> attacking = std::make_shared<ReactiveVariable<bool>>(false);
    std::shared_ptr<ReactiveVariable<bool>> dead = std::make_shared<ReactiveVariable<bool>>(false);
    std::shared_ptr<ReactiveVariable<bool>> preparing = std::make_shared<ReactiveVariable<bool>>(false);
    std::shared_ptr<ReactiveVariable<bool>> stunning = std::make_shared<ReactiveVariable<bool>>(false);
    std::shared_ptr<ReactiveVariable<bool>> paused = std::make_shared<ReactiveVariable<bool>>(false);
    std::shared_ptr<ReactiveVariable<std::shared_ptr<IEntity>>> target =
        std::make_shared<ReactiveVariable<std::shared_ptr<IEntity>>>(nullptr);
    // A one-second timer that is not started, so it is neither running nor complete.
    std::shared_ptr<Timer> rangeTimer = std::make_shared<Timer>(1.0f, false);
    std::shared_ptr<Timer> reloadTimer = std::make_shared<Timer>(1.0f, false);
    std::shared_ptr<Timer> attackTimer = std::make_shared<Timer>(1.0f, false);
};

// One row of the table: before is the result for an untouched Enemy, and change must be enough to
// turn it round.
struct Case {
    std::string name;
    std::function<bool(IEntity&)> test;
    bool before;
    std::function<void(Enemy&)> change;
};

// Creates the condition anew for each call and runs it at once, so nothing bound in one call
// carries over to the next.
template <class Asset>
std::function<bool(IEntity&)> AsCondition() {
    return [](IEntity& e) { return Asset().Create(e)(); };
}
// Invoke wants a pointer, while the test has only a reference. The wrapper does not own the
// entity, so the entity must outlive the call.
template <class Predicate>
std::function<bool(IEntity&)> AsPredicate() {
    return [](IEntity& e) { return Predicate().Invoke(Corvel::Extensions::UnownedEntity(e)); };
}

TEST(EnemyConditionsTest, EachConditionFollowsItsValue)
{
    // Moves the timer to its full length of one second, which completes it without any frames
    // passing.
    auto completeRange = [](Enemy& e) { e.rangeTimer->SetTime(1.0f); };
    auto completeReload = [](Enemy& e) { e.reloadTimer->SetTime(1.0f); };
    // A negated condition starts out true because the values start false, and the timer and target
    // conditions start false. A new condition needs its starting result and a change that flips
    // it.
    const Case cases[] = {
        {"IsNotAttackCondition", AsCondition<IsNotAttackCondition>(), true, [](Enemy& e) { e.attacking->SetValue(true); }},
        {"IsNotDeadCondition", AsCondition<IsNotDeadCondition>(), true, [](Enemy& e) { e.dead->SetValue(true); }},
        {"IsNotPreparingAttackCondition", AsCondition<IsNotPreparingAttackCondition>(), true,
         [](Enemy& e) { e.preparing->SetValue(true); }},
        {"RangeAttackTimerCondition", AsCondition<RangeAttackTimerCondition>(), false, completeRange},
        {"ReloadingTimerCondition", AsCondition<ReloadingTimerCondition>(), false, completeReload},
        {"TargetEntityIsNotNullCondition", AsCondition<TargetEntityIsNotNullCondition>(), false,
         [](Enemy& e) { e.target->SetValue(std::make_shared<Entity>()); }},
        {"IsDeadPredicate", AsPredicate<IsDeadPredicate>(), false, [](Enemy& e) { e.dead->SetValue(true); }},
        {"IsNotDeadPredicate", AsPredicate<IsNotDeadPredicate>(), true, [](Enemy& e) { e.dead->SetValue(true); }},
        {"IsNotStunningPredicate", AsPredicate<IsNotStunningPredicate>(), true, [](Enemy& e) { e.stunning->SetValue(true); }},
        {"IsNotPausedPredicate", AsPredicate<IsNotPausedPredicate>(), true, [](Enemy& e) { e.paused->SetValue(true); }},
        {"RangeAttackTimerCompleted_Predicate", AsPredicate<RangeAttackTimerCompleted_Predicate>(), false, completeRange},
        {"ReloadTimerCompleted_Predicate", AsPredicate<ReloadTimerCompleted_Predicate>(), false, completeReload},
    };
    for (const auto& c : cases) {
        // A new enemy for each row, so that a change made for one condition cannot reach the next.
        Enemy enemy;
        EXPECT_EQ(c.test(enemy.entity), c.before) << c.name;
        c.change(enemy);
        EXPECT_EQ(c.test(enemy.entity), !c.before) << c.name;
        // An entity that lacks the key is an error and not a quiet false. The temporary entity
        // lives until the whole expression has been evaluated.
        EXPECT_THROW(c.test(*std::make_shared<Entity>()), Engine::NullReferenceException) << c.name;
    }
}

// A node's kept read gives what a fresh read gives: the value as it is now, the holder the key holds
// now (replaced, removed or added back), and the values of whichever entity it is asked about.
TEST(EnemyConditionsTest, TheKeptFormOfAConditionFollowsItsValueAndItsKey)
{
    struct KeptCase {
        std::string name;
        std::shared_ptr<Corvel::Extensions::IEntityPredicate> predicate;
        bool before;
        std::function<void(Enemy&)> change;  // flips the result through the held value
        std::function<void(Enemy&)> replace; // a fresh holder in the starting state
        std::function<void(Enemy&)> remove;
    };
    // Gives a holder in the same state an Enemy starts with, so that the result after a
    // replacement is again the before value.
    auto fresh = [] { return std::make_shared<ReactiveVariable<bool>>(false); };
    auto freshTarget = [] { return std::make_shared<ReactiveVariable<std::shared_ptr<IEntity>>>(nullptr); };
    // The replace functions capture fresh and freshTarget by reference, which holds because the
    // table is used only within this test.
    const KeptCase cases[] = {
        {"IsNotDeadPredicate", std::make_shared<IsNotDeadPredicate>(), true, [](Enemy& e) { e.dead->SetValue(true); },
         [&](Enemy& e) { LifeAPI::SetIsDead(e.entity, fresh()); }, [](Enemy& e) { LifeAPI::DelIsDead(e.entity); }},
        {"IsNotStunningPredicate", std::make_shared<IsNotStunningPredicate>(), true,
         [](Enemy& e) { e.stunning->SetValue(true); }, [&](Enemy& e) { CoreAPI::SetIsStunning(e.entity, fresh()); },
         [](Enemy& e) { CoreAPI::DelIsStunning(e.entity); }},
        {"IsNotPausedPredicate", std::make_shared<IsNotPausedPredicate>(), true, [](Enemy& e) { e.paused->SetValue(true); },
         [&](Enemy& e) { CoreAPI::SetIsPaused(e.entity, fresh()); }, [](Enemy& e) { CoreAPI::DelIsPaused(e.entity); }},
        {"HasTargetCondition", std::make_shared<HasTargetCondition>(), false,
         [](Enemy& e) { e.target->SetValue(std::make_shared<Entity>()); },
         [&](Enemy& e) { AIAPI::SetTargetEntity(e.entity, freshTarget()); },
         [](Enemy& e) { AIAPI::DelTargetEntity(e.entity); }},
        {"HasTargetCondition inverted", std::make_shared<HasTargetCondition>(true), true,
         [](Enemy& e) { e.target->SetValue(std::make_shared<Entity>()); },
         [&](Enemy& e) { AIAPI::SetTargetEntity(e.entity, freshTarget()); },
         [](Enemy& e) { AIAPI::DelTargetEntity(e.entity); }},
    };
    for (const auto& c : cases) {
        // One object offers both forms. The cast gives null for a predicate without the kept form,
        // and the next line reports that by name.
        const auto* kept = dynamic_cast<const IKeptPredicate*>(c.predicate.get());
        ASSERT_TRUE(kept) << c.name;
        Enemy enemy, other;
        // Shared by all the calls of this case, even those for the other entity; a read that went
        // stale would show up in one of the steps below.
        KeptRead read;
        // Asks in both forms and requires the same answer, so each step below also compares the
        // kept read with a fresh one.
        auto both = [&](Enemy& e) {
            const bool result = kept->Test(e.entity, read);
            EXPECT_EQ(result, c.predicate->Invoke(Corvel::Extensions::UnownedEntity(e.entity))) << c.name;
            return result;
        };
        EXPECT_EQ(both(enemy), c.before) << c.name;
        c.change(enemy);
        EXPECT_EQ(both(enemy), !c.before) << c.name;
        // The untouched enemy is asked through the same read, which last served the changed one;
        // the next line goes back again. Both would fail if the read ignored which entity it is
        // given.
        EXPECT_EQ(both(other), c.before) << c.name;
        EXPECT_EQ(both(enemy), !c.before) << c.name;
        // The old holder still has the changed value and is still alive in the enemy, so a read
        // that clung to it would give the opposite result.
        c.replace(enemy);
        EXPECT_EQ(both(enemy), c.before) << c.name;
        c.remove(enemy);
        EXPECT_THROW(kept->Test(enemy.entity, read), Engine::NullReferenceException) << c.name;
        // Asked twice because the first failure must not leave the read in a state that answers
        // the second time.
        EXPECT_THROW(kept->Test(enemy.entity, read), Engine::NullReferenceException) << c.name;
        // The key is missing at this point, so here the setter adds it back, and the read has to
        // pick up the new holder.
        c.replace(enemy);
        EXPECT_EQ(both(enemy), c.before) << c.name;
    }
}

TEST(EnemyConditionsTest, TheAttackTimerConditionTestsWhetherTheTimerRuns)
{
    Enemy enemy;
    // Without an argument the condition is true while the timer stands still; with false it is
    // true while the timer runs.
    auto idle = AttackTimerCondition().Create(enemy.entity);
    auto running = AttackTimerCondition(false).Create(enemy.entity);
    EXPECT_TRUE(idle());
    EXPECT_FALSE(running());
    enemy.attackTimer->Start();
    EXPECT_FALSE(idle());
    EXPECT_TRUE(running());

    // Bound to the timer held at creation, not to whatever the key holds later.
    MeleeAPI::SetAttackTimer(enemy.entity, std::make_shared<Timer>(1.0f, false));
    // The replacement timer is idle, so reading the key again would give false here.
    EXPECT_TRUE(running());
}

} // namespace
