/*
 * Exercises the weapon behaviours and condition assets on bare entities, with no scene or input
 * behind them. A test fills an entity with reactive values, adds the behaviours under test and
 * calls Init, and then drives them by invoking events, setting values or calling Update with a
 * fixed time step. Results are read back from the same shared values, so the tests and the
 * behaviours meet only through what the entity holds. Behaviours that run on Update also need
 * Enable after Init. Time steps and periods are binary fractions where exact timing matters, so
 * sums of frames hit the period without rounding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Weapon/CanShootBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ChargeBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ChargingActionAsset.h"
#include "Game/Gameplay/Player/Weapon/DecreaseBulletBehaviour.h"
#include "Game/Gameplay/Player/Weapon/IsFullPatronsCondition_Asset.h"
#include "Game/Gameplay/Player/Weapon/IsHasPatronsCondition_Asset.h"
#include "Game/Gameplay/Player/Weapon/IsSingleChargingCondition_Asset.h"
#include "Game/Gameplay/Player/Weapon/MagazineReloadAnimationBehaviour.h"
#include "Game/Gameplay/Player/Weapon/NotChargingCondition_Asset.h"
#include "Game/Gameplay/Player/Weapon/ReloadBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ReloadingCondition_Asset.h"
#include "Game/Gameplay/Player/Weapon/ShootRequestBehaviour.h"
#include "Game/Gameplay/Player/Weapon/SingleShootChargeBehaviour.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"
#include "Support/ReactiveStat.h"

using namespace Game::Gameplay;
using namespace Corvel::Elements;
using Corvel::Entities::Entity;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;

namespace {

using EngineTesting::Stat;

// A weapon entity with the magazine, charge and shot values the behaviours read.
struct Weapon {
    Weapon(int count, int capacity) {
        // Assigning inside the call leaves the fixture and the entity sharing one object, so a
        // test sees what the behaviours write. The this-> is needed because the parameter hides
        // the member of the same name.
        WeaponAPI::AddPatronMagazineCount(entity, this->count = std::make_shared<ReactiveInt>(count));
        WeaponAPI::AddMaxPatronMagazineCount(entity, std::make_shared<ReactiveInt>(capacity));
        WeaponAPI::AddIsCharging(entity, charging = std::make_shared<ReactiveBool>(false));
        WeaponAPI::AddIsReloading(entity, reloading = std::make_shared<ReactiveBool>(false));
        WeaponAPI::AddCanShoot(entity, canShoot = std::make_shared<AndExpression<>>());
        WeaponAPI::AddShootAction(entity, shootAction = std::make_shared<Event<>>());
        WeaponAPI::AddShootEvent(entity, shootEvent = std::make_shared<Event<>>());
        // The callback captures this, so a Weapon must stay where it was built: a copy would share
        // the event, while the count would still go to the first object.
        shootEvent->Subscribe(Engine::Action<>([this] { ++shots; }));
    }

    Entity entity;
    std::shared_ptr<ReactiveInt> count;
    std::shared_ptr<ReactiveBool> charging, reloading;
    std::shared_ptr<AndExpression<>> canShoot;
    std::shared_ptr<Event<>> shootAction, shootEvent;
    int shots = 0;
};

class WeaponBehaviourTest : public EngineTesting::EngineTest {};

// The request goes in through shootAction and a granted shot comes out through shootEvent, which
// the fixture counts. With one cartridge, the two reasons for a refusal can be tested apart: first
// the charge, then the empty magazine.
TEST_F(WeaponBehaviourTest, AShotNeedsACartridgeAndNoChargeAndSpendsOne) {
    Weapon weapon(1, 6);
    weapon.entity.AddBehaviour(std::make_shared<CanShootBehaviour>());
    weapon.entity.AddBehaviour(std::make_shared<ShootRequestBehaviour>());
    weapon.entity.AddBehaviour(std::make_shared<DecreaseBulletBehaviour>());
    weapon.entity.Init();

    // The cartridge is still there, so charging alone has to block this request.
    weapon.charging->SetValue(true);
    weapon.shootAction->Invoke();
    EXPECT_EQ(weapon.shots, 0);
    weapon.charging->SetValue(false);
    weapon.shootAction->Invoke();
    EXPECT_EQ(weapon.shots, 1);
    EXPECT_EQ(weapon.count->Value(), 0);
    weapon.shootAction->Invoke(); // empty: no shot
    EXPECT_EQ(weapon.shots, 1);
    // The shot event itself spends too, but an empty magazine stays at 0.
    weapon.shootEvent->Invoke();
    // Invoking shootEvent directly goes round the check that guards shootAction, so the decrease
    // runs on a count of 0 and must not take it to -1.
    EXPECT_EQ(weapon.count->Value(), 0);
}

// Two frames of 0.25 make one period of 0.5, so the count rises on every second frame: 1 after
// frame 1, 2 after frame 3, and 6 after frame 11. Frames 12 and 13 show that it stops at the
// capacity.
TEST_F(WeaponBehaviourTest, ReloadAddsOneCartridgePerPeriodUntilFull) {
    Weapon weapon(0, 6);
    auto reloadTime = std::make_shared<ReactiveFloat>(0.0f);
    WeaponAPI::AddReloadTime(weapon.entity, reloadTime);
    WeaponAPI::AddReloadPeriodStat(weapon.entity, Stat(0.5f));
    weapon.entity.AddBehaviour(std::make_shared<ReloadBehaviour>());
    weapon.entity.Init();
    weapon.entity.Enable();

    std::vector<int> counts;
    for (int frame = 0; frame < 14; ++frame) {
        weapon.entity.Update(0.25f);
        counts.push_back(weapon.count->Value());
        // Frame 4 lies in the middle of a period, with 2 of 6 cartridges loaded, so the flag has
        // to hold between additions and not just on the frames that add one.
        if (frame == 4) {
            EXPECT_TRUE(weapon.reloading->Value());
        }
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6}));
    EXPECT_FALSE(weapon.reloading->Value());

    // Full: nothing changes, not even the flag.
    weapon.reloading->SetValue(true);
    // The flag was raised by hand because it was already false: a behaviour that cleared it on a
    // full magazine would otherwise go unnoticed.
    weapon.entity.Update(0.25f);
    EXPECT_EQ(reloadTime->Value(), 0.0f);
    EXPECT_TRUE(weapon.reloading->Value());
}

TEST_F(WeaponBehaviourTest, ChargeRunsDownAfterEachShot) {
    Weapon weapon(6, 6);
    auto chargingTime = std::make_shared<ReactiveFloat>(0.0f);
    auto period = Stat(0.25f);
    WeaponAPI::AddChargingTime(weapon.entity, chargingTime);
    WeaponAPI::AddChargingPeriodStat(weapon.entity, period);
    weapon.entity.AddBehaviour(std::make_shared<ChargeBehaviour>());
    weapon.entity.Init();
    weapon.entity.Enable();

    weapon.shootEvent->Invoke();
    EXPECT_EQ(chargingTime->Value(), 0.25f);
    weapon.entity.Update(0.125f);
    EXPECT_TRUE(weapon.charging->Value());
    weapon.entity.Update(0.125f);
    EXPECT_FALSE(weapon.charging->Value());

    // A period of 0 leaves the time at 0 and the flag alone.
    auto instant = std::make_shared<ReactiveFloatStat>();
    Weapon other(6, 6);
    auto otherTime = std::make_shared<ReactiveFloat>(0.0f);
    WeaponAPI::AddChargingTime(other.entity, otherTime);
    WeaponAPI::AddChargingPeriodStat(other.entity, instant);
    other.entity.AddBehaviour(std::make_shared<ChargeBehaviour>());
    other.entity.Init();
    other.entity.Enable();
    // Set by hand so that an untouched flag can be told from one that the behaviour cleared.
    other.charging->SetValue(true);
    other.shootEvent->Invoke();
    other.entity.Update(0.1f);
    EXPECT_EQ(otherTime->Value(), 0.0f);
    EXPECT_TRUE(other.charging->Value());
}

TEST_F(WeaponBehaviourTest, MagazineModelsSwapOnTheReloadAnimationEvents) {
    Entity weapon;
    auto object = Engine::GameObject::Create("Gun");
    auto dispatcher = object->AddComponent<AnimatorDispatcher>();
    VisualAPI::AddAnimatorDispatcher(weapon, dispatcher);
    auto magazine = Engine::GameObject::Create("Magazine");
    auto animated = Engine::GameObject::Create("MagazineInHand");
    // The starting state is the magazine in the gun shown and the one in the hand hidden; the
    // remove event swaps the two and the insert event swaps them back.
    animated->SetActive(false);
    auto behaviour = std::make_shared<MagazineReloadAnimationBehaviour>();
    behaviour->SetModels(magazine, animated);
    weapon.AddBehaviour(behaviour);
    weapon.Init();

    dispatcher->ReceiveEvent("ammoClip_remove");
    EXPECT_FALSE(magazine->ActiveSelf());
    EXPECT_TRUE(animated->ActiveSelf());
    dispatcher->ReceiveEvent("ammoClip_insert");
    EXPECT_TRUE(magazine->ActiveSelf());
    EXPECT_FALSE(animated->ActiveSelf());

    // Dispose has to end the subscription to the dispatcher, which outlives the entity here. The
    // magazine was left visible, so a handler still attached would hide it on the next event and
    // fail the check.
    weapon.Dispose();
    dispatcher->ReceiveEvent("ammoClip_remove");
    EXPECT_TRUE(magazine->ActiveSelf());
}

// Aiming starts as true so that setting it to false is a real change for the behaviour to react
// to.
TEST_F(WeaponBehaviourTest, LettingGoOfTheAimCancelsASingleShotCharge) {
    Entity weapon;
    auto aiming = std::make_shared<ReactiveBool>(true);
    auto single = std::make_shared<ReactiveBool>(true);
    WeaponAPI::AddIsAiming(weapon, aiming);
    WeaponAPI::AddIsSingleCharging(weapon, single);
    weapon.AddBehaviour(std::make_shared<SingleShootChargeBehaviour>());
    weapon.Init();
    aiming->SetValue(false);
    EXPECT_FALSE(single->Value());
}

TEST_F(WeaponBehaviourTest, ConditionAssetsReadTheirWeaponAtEachCallAndInvertWithIsNot) {
    Weapon weapon(0, 2);
    auto single = std::make_shared<ReactiveBool>(false);
    WeaponAPI::AddIsSingleCharging(weapon.entity, single);

    // Takes the asset as auto because the condition types differ. Each call gets a new asset, so
    // the plain and the inverted patron conditions don't share one IsNot flag, which is set before
    // Create. The asset is released once the condition is made, so the returned callable has to
    // work without it.
    auto make = [&](auto asset, bool isNot) {
        asset->IsNot = isNot;
        return asset->Create(weapon.entity);
    };
    auto hasPatrons = make(std::make_shared<IsHasPatronsCondition_Asset>(), false);
    auto empty = make(std::make_shared<IsHasPatronsCondition_Asset>(), true);
    auto full = make(std::make_shared<IsFullPatronsCondition_Asset>(), false);
    auto reloading = make(std::make_shared<ReloadingCondition_Asset>(), false);
    auto notSingle = make(std::make_shared<IsSingleChargingCondition_Asset>(), true);
    // These two assets are temporaries that are gone by the end of the statement, while their
    // callables are used further down.
    auto notCharging = NotChargingCondition_Asset().Create(weapon.entity);
    auto endCharge = ChargingActionAsset().Create(weapon.entity);

    EXPECT_FALSE(hasPatrons());
    EXPECT_TRUE(empty());
    EXPECT_FALSE(full());
    EXPECT_TRUE(notSingle());
    // The callables made above are kept and called again, so a condition that had stored its value
    // at creation would fail here. Two cartridges equal the capacity of 2, which makes the
    // magazine both non-empty and full.
    weapon.count->SetValue(2);
    weapon.reloading->SetValue(true);
    single->SetValue(true);
    EXPECT_TRUE(hasPatrons());
    EXPECT_FALSE(empty());
    EXPECT_TRUE(full());
    EXPECT_TRUE(reloading());
    EXPECT_FALSE(notSingle());

    weapon.charging->SetValue(true);
    EXPECT_FALSE(notCharging());
    // The action writes to the same flag that notCharging reads, so the condition turns true
    // without being created again.
    endCharge();
    EXPECT_FALSE(weapon.charging->Value());
    EXPECT_TRUE(notCharging());
}

} // namespace
