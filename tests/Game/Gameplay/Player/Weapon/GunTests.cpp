/*
 * Tests the shotgun and machine gun behaviours by raising shoot, reload and animation events by
 * hand and reading back the reactive values they share, such as the magazine count and the
 * charging and reloading flags. The base fixture fills a hero and a weapon with values; a derived
 * fixture, or a test on the bare base, then adds a behaviour and calls Init, which reads those
 * values, so they have to be in place first. A shoot or reload action is a request, while the
 * shoot event reports a shot that was fired. Time moves when a test ticks the timer and updates
 * the weapon itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Weapon/MachineGunBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ShootGunBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ShootGunShootBehaviour.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"
#include "Support/ReactiveStat.h"

using namespace Game::Gameplay;
using namespace Corvel::Elements;
using Corvel::Entities::Entity;
using Corvel::Entities::EntityPtr;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;
using Engine::Animation::Animator;
using Type = Engine::Animation::AnimatorControllerParameterType;

namespace {

using EngineTesting::Stat;

// A hero holding a weapon: the hero's gun animator and its dispatcher, the weapon's own
// dispatcher and the values both guns read. The volley has no rays (projectile count 0).
class GunTest : public EngineTesting::EngineTest {
protected:
    // Adds no behaviour and leaves Init to the caller, so that a test can still add stats or pick
    // a behaviour before the weapon starts.
    void SetUp() override {
        EngineTest::SetUp();
        auto heroObject = Engine::GameObject::Create("Hero");
        animator = heroObject->AddComponent<Animator>();
        // The parameters carry the names that the tests read back from the animator. Shoot is a
        // trigger, and the tests read its pending state through GetBool.
        animator->SetRuntimeAnimatorController(std::make_shared<Engine::Animation::AnimatorController>(
            std::vector<Engine::Animation::AnimatorControllerParameter>{{"Shoot", Type::Trigger, 0, 0, false},
                                                                       {"IsReloading", Type::Bool, 0, 0, false},
                                                                       {"Forend", Type::Bool, 0, 0, false},
                                                                       {"ReloadingSpeed", Type::Float, 0, 0, false}},
            std::vector<Engine::Animation::AnimatorState>{}));
        heroDispatcher = heroObject->AddComponent<AnimatorDispatcher>();
        WeaponAPI::AddGunAnimator(*hero, animator);
        VisualAPI::AddGunAnimatorDispatcher(*hero, heroDispatcher);

        gunDispatcher = Engine::GameObject::Create("Gun")->AddComponent<AnimatorDispatcher>();
        VisualAPI::AddAnimatorDispatcher(weapon, gunDispatcher);
        // The gun animator and its dispatcher sit on the hero, so the weapon's behaviours reach
        // them through this parent link.
        CoreAPI::AddEntityParent(weapon, hero);
        // The assignment inside the call keeps a handle to the very object the weapon holds, so a
        // test can change or read the value without asking the weapon for it. The count starts at
        // 0, so a later 6 proves that the start of the gun filled the magazine.
        WeaponAPI::AddPatronMagazineCount(weapon, count = std::make_shared<ReactiveInt>(0));
        WeaponAPI::AddMaxPatronMagazineCount(weapon, capacity = std::make_shared<ReactiveInt>(6));
        WeaponAPI::AddMaxPatronMagazineCountStat(weapon, capacityStat = Stat(6));
        WeaponAPI::AddIsCharging(weapon, charging = std::make_shared<ReactiveBool>(false));
        WeaponAPI::AddIsReloading(weapon, reloading = std::make_shared<ReactiveBool>(false));
        WeaponAPI::AddIsInfinityAmmo(weapon, infinite = std::make_shared<ReactiveBool>(false));
        // With no members this condition holds, so nothing here stops a shot unless a behaviour
        // does so itself.
        WeaponAPI::AddCanShoot(weapon, std::make_shared<AndExpression<>>());
        WeaponAPI::AddShootAction(weapon, shootAction = std::make_shared<Event<>>());
        WeaponAPI::AddReloadAction(weapon, reloadAction = std::make_shared<Event<>>());
        WeaponAPI::AddShootEvent(weapon, shootEvent = std::make_shared<Event<>>());
        WeaponAPI::AddShootProjectileCountStat(weapon, std::make_shared<ReactiveFloatStat>());
        WeaponAPI::AddShootAngleStat(weapon, angleStat = Stat(80));
        WeaponAPI::AddDetailWeghtStat(weapon, weightStat = Stat(3.7f));
        // Counts fired shots, not presses: a press that merely ends a reload leaves this at 0.
        shootEvent->Subscribe(Engine::Action<>([this] { ++shots; }));
    }

    // Shared, because the weapon refers to it as its parent. It is declared before the weapon, so
    // it is destroyed after it.
    std::shared_ptr<Entity> hero = std::make_shared<Entity>();
    Entity weapon;
    std::shared_ptr<Animator> animator;
    std::shared_ptr<AnimatorDispatcher> heroDispatcher, gunDispatcher;
    std::shared_ptr<ReactiveInt> count, capacity;
    std::shared_ptr<ReactiveFloatStat> capacityStat, angleStat, weightStat;
    std::shared_ptr<ReactiveBool> charging, reloading, infinite;
    std::shared_ptr<Event<>> shootAction, reloadAction, shootEvent;
    int shots = 0;
};

class ShotgunTest : public GunTest {
protected:
    // Both behaviours are added before Init, so they start together on the values of the base
    // fixture.
    void SetUp() override {
        GunTest::SetUp();
        weapon.AddBehaviour(std::make_shared<ShootGunBehaviour>());
        weapon.AddBehaviour(std::make_shared<ShootGunShootBehaviour>());
        weapon.Init();
    }
};

// Walks through one full shot cycle: 6 shells become 5, charging stays on until the pump animation
// reports its end, and a second shot with infinite ammo leaves the 5 as it is.
TEST_F(ShotgunTest, AShotPumpsUntilPrepareEndAndInfiniteAmmoKeepsTheCount) {
    EXPECT_EQ(count->Value(), 6); // filled at start
    shootAction->Invoke();
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(count->Value(), 5);
    EXPECT_TRUE(charging->Value());
    EXPECT_TRUE(animator->GetBool("Shoot"));
    // The first shot fixed the gun's accuracy from its stat.
    EXPECT_EQ(WeaponAPI::GetShootAngle(weapon)->Value(), 80.0f);
    // The stat is now 80 + 10 = 90, yet the second shot below must still read 80: the angle is
    // taken from the stat once and not refreshed per shot.
    angleStat->Append(std::make_shared<Const<float>>(10.0f), ReactiveStatActionType::Sum);

    // The pump's end arrives through the weapon's own dispatcher, not the hero's. It is what
    // clears charging and closes the forend.
    gunDispatcher->ReceiveEvent("prepare_end");
    EXPECT_FALSE(charging->Value());
    EXPECT_FALSE(animator->GetBool("Forend"));

    infinite->SetValue(true);
    shootAction->Invoke();
    EXPECT_EQ(count->Value(), 5);
    EXPECT_TRUE(charging->Value());
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(WeaponAPI::GetShootAngle(weapon)->Value(), 80.0f);
}

// Starts a reload with 3 of 6 shells in. A press then cuts the reload short instead of firing, so
// the count stays at 3.
TEST_F(ShotgunTest, APressDuringAReloadEndsItWhenAShellIsIn) {
    count->SetValue(3);
    reloadAction->Invoke();
    EXPECT_TRUE(reloading->Value());
    EXPECT_TRUE(animator->GetBool("IsReloading"));
    EXPECT_TRUE(animator->GetBool("Forend"));
    EXPECT_TRUE(charging->Value());

    shootAction->Invoke(); // ends the reload, fires nothing
    EXPECT_FALSE(reloading->Value());
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(count->Value(), 3);
    // Ending the reload does not finish the pump. Charging holds until prepare_end arrives, and
    // only the press after that fires.
    EXPECT_TRUE(charging->Value());
    gunDispatcher->ReceiveEvent("prepare_end");
    shootAction->Invoke();
    EXPECT_EQ(shots, 1);
}

TEST_F(ShotgunTest, AnEmptyReloadIgnoresPressesAndShellsGoInOneByOne) {
    // Emptying the count directly starts nothing; the check for an empty gun comes with
    // prepare_end.
    count->SetValue(0);
    gunDispatcher->ReceiveEvent("prepare_end"); // an empty gun starts reloading by itself
    EXPECT_TRUE(reloading->Value());
    // Unlike the reload with 3 shells in, this press must not end the reload, or the gun would be
    // left with nothing to fire.
    shootAction->Invoke();
    EXPECT_TRUE(reloading->Value());
    EXPECT_EQ(shots, 0);
    // Each patron_load adds one shell, so the count follows the loop from 1 to 6. The sixth
    // reaches the capacity, which ends the reload without a further event.
    for (int shell = 1; shell <= 6; ++shell) {
        gunDispatcher->ReceiveEvent("patron_load");
        EXPECT_EQ(count->Value(), shell);
    }
    EXPECT_FALSE(reloading->Value());
    reloadAction->Invoke(); // full: nothing
    EXPECT_FALSE(reloading->Value());
}

TEST_F(ShotgunTest, ReloadSpeedFollowsTheWeightAndTheCapacityStatRefills) {
    struct Case { float weight, speed; };
    for (const Case& c : {Case{7.4f, 2.0f}, Case{1.0f, 0.4f}, Case{3.7f, 1.0f}}) {
        auto stat = Stat(c.weight);
        // This replaces the stat object on the weapon, so the reload has to look the stat up
        // afresh; one kept from Init would still give 3.7.
        WeaponAPI::SetDetailWeghtStat(weapon, stat);
        // A full gun ignores the reload action, and a running reload would not begin anew, so each
        // case starts with one shell and no reload.
        count->SetValue(1);
        reloading->SetValue(false);
        reloadAction->Invoke();
        EXPECT_FLOAT_EQ(animator->GetFloat("ReloadingSpeed"), c.speed) << c.weight;
    }
    // The stat becomes 6 + 2.5 = 8.5, which gives a capacity of 8 whole shells. The count, left at
    // 1 by the last case, jumps to the new capacity at once; the machine gun waits for its next
    // insert instead.
    capacityStat->Append(std::make_shared<Const<float>>(2.5f), ReactiveStatActionType::Sum);
    EXPECT_EQ(capacity->Value(), 8);
    EXPECT_EQ(count->Value(), 8);
}

class MachineGunTest : public GunTest {
protected:
    // The stats and the timer go in before the behaviour is initialised, and Enable comes last.
    // The rate of 600 is in shots per minute, so the charging time is 60 / 600 = 0.1 s.
    void SetUp() override {
        GunTest::SetUp();
        CoreAPI::AddDamageStat(weapon, Stat(20));
        WeaponAPI::AddBalanceStat(weapon, Stat(10));
        WeaponAPI::AddChargingPeriodStat(weapon, Stat(600));
        WeaponAPI::AddChargingTimer(weapon, timer = std::make_shared<Timer>());
        gun = std::make_shared<MachineGunBehaviour>();
        weapon.AddBehaviour(gun);
        weapon.Init();
        weapon.Enable();
    }

    // Moves one frame ahead. Nothing installed here ticks the timer for the weapon, so both need
    // the same step: the timer ends charging and the weapon's update recovers the accuracy.
    void Frame(float dt) {
        timer->Tick(dt);
        weapon.Update(dt);
    }

    std::shared_ptr<Timer> timer;
    // Kept under its own type so that tests can call CurrentAccuracy and TryReload, which the
    // weapon entity does not offer.
    std::shared_ptr<MachineGunBehaviour> gun;
};

TEST_F(MachineGunTest, ShotsComeAtTheFireRateAndAnEmptyMagazineReloads) {
    EXPECT_FLOAT_EQ(timer->GetDuration(), 0.1f);
    shootAction->Invoke();
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(count->Value(), 5);
    EXPECT_TRUE(charging->Value());
    EXPECT_TRUE(animator->GetBool("Shoot"));
    // The charging timer completes one tick after reaching its duration.
    Frame(0.05f);
    Frame(0.05f);
    EXPECT_TRUE(charging->Value());
    Frame(0.05f);
    EXPECT_FALSE(charging->Value());

    // One round is left, so this shot empties the magazine.
    count->SetValue(1);
    shootAction->Invoke();
    // Two frames reach the duration of 0.1 s and the third completes the timer. With the count at
    // 0, the end of charging starts a reload without any request.
    for (int i = 0; i < 3; ++i) Frame(0.05f);
    EXPECT_TRUE(reloading->Value());
    EXPECT_FLOAT_EQ(animator->GetFloat("ReloadingSpeed"), 1.6f); // weight 3.7 / 3.4, clamped up
    // The hero's animation drives this reload: one insert fills the whole magazine from 0 to 6,
    // and the separate stopReloading event marks its end.
    heroDispatcher->ReceiveEvent("ammoClip_insert");
    EXPECT_EQ(count->Value(), 6);
    heroDispatcher->ReceiveEvent("stopReloading");
    EXPECT_FALSE(reloading->Value());
    EXPECT_FALSE(gun->TryReload()); // full
}

// With these stats each shot costs 4 points, so the first one takes the accuracy from 80 to 76 and
// also writes it to the shoot angle on the weapon.
TEST_F(MachineGunTest, AccuracyDropsPerShotToItsFloorAndRecoversAfterAPause) {
    shootAction->Invoke();
    EXPECT_FLOAT_EQ(gun->CurrentAccuracy(), 76.0f);
    EXPECT_EQ(WeaponAPI::GetShootAngle(weapon)->Value(), 76.0f);
    // Eleven shots would take 80 down to 36, so the floor of 40 has to hold. No frames pass in
    // between: charging does not block a shot here.
    for (int i = 0; i < 10; ++i) shootAction->Invoke();
    EXPECT_FLOAT_EQ(gun->CurrentAccuracy(), 40.0f);

    // 0.4 s of waiting, then 40 points per second back up to exactly 80.
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    // Five frames make 0.5 s, just past the wait, and the accuracy has not moved yet. The sixth
    // frame brings the first gain, 40 * 0.1 = 4 points.
    EXPECT_FLOAT_EQ(gun->CurrentAccuracy(), 40.0f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(gun->CurrentAccuracy(), 44.0f);
    // From 44 the way up to 80 takes 9 frames; the rest check that recovery stops there. The
    // comparison below is exact because the value is held at the top, not summed up to it.
    for (int i = 0; i < 20; ++i) Frame(0.1f);
    EXPECT_EQ(gun->CurrentAccuracy(), 80.0f);
}

TEST_F(MachineGunTest, AShotWithAnEmptyMagazineLeavesItAtZero) {
    count->SetValue(0);
    shootAction->Invoke(); // the gun's own shot: its CanShoot here has no magazine member
    EXPECT_EQ(shots, 1);
    // The shot is counted, but the count must stop at 0 and not fall to -1.
    EXPECT_EQ(count->Value(), 0);
}

// Uses the base fixture, since the machine gun fixture would already have set a rate and a balance
// that are not zero.
TEST_F(GunTest, AMachineGunWithAZeroFireRateOrBalanceStaysFiniteAndLogsOnce) {
    CoreAPI::AddDamageStat(weapon, Stat(20));
    WeaponAPI::AddBalanceStat(weapon, Stat(0));
    WeaponAPI::AddChargingPeriodStat(weapon, Stat(0));
    auto timer = std::make_shared<Timer>();
    // A preset duration makes it visible whether the zero rate overwrites it; 60 / 0 would give an
    // endless charging time.
    timer->SetDuration(0.5f);
    WeaponAPI::AddChargingTimer(weapon, timer);
    auto gun = std::make_shared<MachineGunBehaviour>();
    weapon.AddBehaviour(gun);
    weapon.Init();
    weapon.Enable();

    // Each shot is followed by 30 * 0.05 = 1.5 s, well over the 0.5 s of charging. Three shots
    // also leave rounds in the magazine, so no reload mixes in.
    for (int i = 0; i < 3; ++i) {
        shootAction->Invoke();
        for (int f = 0; f < 30; ++f) {
            timer->Tick(0.05f);
            weapon.Update(0.05f);
        }
    }
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(timer->GetDuration(), 0.5f);
    EXPECT_EQ(gun->CurrentAccuracy(), 80.0f);
    // Comparing the whole list catches repeats: three shots may leave one line for each fault. The
    // weapon has no name, hence the two spaces after "of".
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Balance of  is 0: its accuracy does not drop with shots",
                                        "Fire rate of  is 0 shots per minute: the charging time stays 0.5 s"}));
}

// A hero's gun is made before its details are mounted: its fire rate is still 0 then, which is
// no fault; the first shot takes the rate the details gave.
TEST_F(GunTest, AMachineGunMadeBeforeItsDetailsTakesTheirFireRateAtTheFirstShot) {
    CoreAPI::AddDamageStat(weapon, Stat(20));
    WeaponAPI::AddBalanceStat(weapon, Stat(10));
    // A stat with nothing appended is 0, the state of a gun without details.
    auto rate = std::make_shared<ReactiveFloatStat>();
    WeaponAPI::AddChargingPeriodStat(weapon, rate);
    auto timer = std::make_shared<Timer>();
    WeaponAPI::AddChargingTimer(weapon, timer);
    weapon.AddBehaviour(std::make_shared<MachineGunBehaviour>());
    weapon.Init();
    weapon.Enable();
    // A zero rate at the start must pass in silence. In the test above the rate is still 0 when
    // shots are fired, and there it is logged.
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error), std::vector<std::string>{});

    // The rate changes on the stat the gun already has, so the shot must read it again: 60 / 600 =
    // 0.1 s.
    rate->Append(std::make_shared<Const<float>>(600.0f), ReactiveStatActionType::Sum);
    shootAction->Invoke();
    EXPECT_EQ(shots, 1);
    EXPECT_FLOAT_EQ(timer->GetDuration(), 0.1f);
    EXPECT_TRUE(charging->Value());
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error), std::vector<std::string>{});
}

// The capacity follows its stat at once, 6 + 4 = 10, while the count stays at 6 until the next
// insert fills it to 10.
TEST_F(MachineGunTest, CapacityChangesLeaveTheCountForTheNextInsert) {
    capacityStat->Append(std::make_shared<Const<float>>(4.0f), ReactiveStatActionType::Sum);
    EXPECT_EQ(capacity->Value(), 10);
    EXPECT_EQ(count->Value(), 6);
    heroDispatcher->ReceiveEvent("ammoClip_insert");
    EXPECT_EQ(count->Value(), 10);
}

} // namespace
