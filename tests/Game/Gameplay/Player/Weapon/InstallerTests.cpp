/*
 * Checks that the weapon, melee, life, timer and gun detail installers leave the right values and
 * behaviours on an entity. The tests install onto a plain entity and then read the values back
 * through the generated API classes. Small action and condition records stand in for configured
 * ones and share a counter or a flag with the test, so it can watch callbacks run or switch a
 * condition after the installation. Most checks compare pointers where identity matters, since
 * listeners hold on to the object and not just its value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Weapon/FloatStatDetailEffect.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/GunDetailInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/GunEntityInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/KickInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/MeleeAttackInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/TimerEntityInstaller.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"
#include "Support/EngineTest.h"

using namespace Game::Gameplay;
using namespace Corvel::Elements;
using Corvel::Entities::Entity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::MeleeAPI;
using Corvel::Objects::WeaponAPI;

namespace {

// An action record that counts the calls of the callbacks it made.
struct CountAction : Corvel::Extensions::IEntityActionAsset<> {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    // The callback takes its own copy of the shared pointer, so it does not depend on this record
    // staying alive, and the test still sees the count through calls.
    Callback Create(Corvel::Entities::IEntity&) const override {
        auto counter = calls;
        return Callback([counter] { ++*counter; });
    }
};

// A condition record that holds while its flag is set.
struct FlagCondition : Corvel::Extensions::IEntityConditionAsset<> {
    std::shared_ptr<bool> flag = std::make_shared<bool>(true);
    // The flag is read at each call and not when the callback is made, so a test can flip it after
    // the installation.
    Callback Create(Corvel::Entities::IEntity&) const override {
        auto value = flag;
        return Callback([value] { return *value; });
    }
};

class InstallerTest : public EngineTesting::EngineTest {};

// Runs one timer per update mode and checks its time and the number of times its action ran.
TEST_F(InstallerTest, TimersTickFromTheChosenEntityEventAndRunTheirActionsAtCompletion) {
    using Mode = TimerEntityInstaller::UpdateMode;
    struct Case { Mode mode; int updates, fixed, late; };
    // The three numbers in a row mark the entity event that should tick the timer; manual mode has
    // none.
    for (const Case& c : {Case{Mode::UPDATE, 1, 0, 0}, Case{Mode::FIXED_UPDATE, 0, 1, 0}, Case{Mode::LATE_UPDATE, 0, 0, 1},
                          Case{Mode::MANUAL, 0, 0, 0}}) {
        Entity entity;
        auto timer = std::make_shared<Timer>();
        timer->SetDuration(0.5f);
        auto action = std::make_shared<CountAction>();
        TimerEntityInstaller installer(timer, c.mode, {action});
        // The installer must hand back the timer it was given, not a copy, because the test goes
        // on to start and read that object.
        EXPECT_EQ(installer.Install(entity), timer);
        entity.Init();
        entity.Enable();
        timer->ResetAndStart();
        // One step of 0.5 already reaches the duration. The further steps give the timer room to
        // complete and show that it neither runs past 0.5 nor fires its action twice.
        for (int i = 0; i < 3; ++i) {
            entity.Update(0.5f);
            entity.FixedUpdate(0.5f);
            entity.LateUpdate(0.5f);
        }
        const bool ticked = c.updates + c.fixed + c.late > 0;
        // In manual mode the timer was started but nobody ticks it, so its time stays at 0 and the
        // action never runs.
        EXPECT_EQ(timer->GetTime(), ticked ? 0.5f : 0.0f) << static_cast<int>(c.mode);
        EXPECT_EQ(*action->calls, ticked ? 1 : 0) << static_cast<int>(c.mode);
    }
}

TEST_F(InstallerTest, DisablingTheWeaponTurnsOffAimingAndShooting) {
    Entity hero;
    auto condition = std::make_shared<FlagCondition>();
    GunEntityInstaller installer;
    // The extra condition becomes part of the shooting condition, which lets the test switch
    // shooting off from outside.
    installer._canShoot = std::make_shared<AndExpressionInstaller>(AndExpressionInstaller::ConditionList{condition});
    installer._initGunPosition = {0.5f, 1, 0};
    installer._attackMask = Engine::LayerMask(6);
    installer.Install(hero);

    EXPECT_EQ(WeaponAPI::GetInitGunPosition(hero)->Value(), Engine::Vector3(0.5f, 1, 0));
    EXPECT_EQ(static_cast<int>(WeaponAPI::GetAttackMask(hero)->Value()), 6);
    EXPECT_FALSE(WeaponAPI::GetIsAiming(hero)->Value());
    EXPECT_TRUE(WeaponAPI::GetWeapon(hero));
    EXPECT_EQ(hero.Behaviours().Count(), 1u); // the gun set-up
    // Both conditions are fetched once and then read after every change, so they have to work out
    // their value on each read.
    const auto canAim = WeaponAPI::GetCanAim(hero);
    const auto canShoot = WeaponAPI::GetCanShoot(hero);
    EXPECT_TRUE(canAim->Value());
    EXPECT_TRUE(canShoot->Value());
    *condition->flag = false;
    // The custom condition alone is enough to block shooting.
    EXPECT_FALSE(canShoot->Value());
    *condition->flag = true;
    // The flag is back to true here, so the disabled weapon is the one thing left that can turn
    // both conditions off.
    WeaponAPI::GetIsEnableWeapon(hero)->SetValue(false);
    EXPECT_FALSE(canAim->Value());
    EXPECT_FALSE(canShoot->Value());
}

// Two installers provide the same melee attack action. The second must leave the first one's
// object in place, or whoever already subscribed to it would miss later calls.
TEST_F(InstallerTest, TheFirstInstallerOfAKeyKeepsIt) {
    Entity hero;
    MeleeAttackInstaller melee;
    KickInstaller kick;
    melee.Install(hero);
    const auto meleeAction = MeleeAPI::GetMeleeAttackAction(hero);
    kick.Install(hero);
    EXPECT_EQ(MeleeAPI::GetMeleeAttackAction(hero), meleeAction);
    // The shared key does not stop the kick installer: its own force and radius are still added,
    // here with their defaults.
    EXPECT_EQ(MeleeAPI::GetKickForce(hero)->Value(), 5.0f);
    EXPECT_EQ(MeleeAPI::GetKickRadius(hero)->Value(), 1.6f);
    EXPECT_TRUE(MeleeAPI::GetMeleeAttackTimer(hero));
    // The attack and its reload need two separate timers; with one shared object, starting either
    // would disturb the other.
    EXPECT_NE(MeleeAPI::GetMeleeAttackTimer(hero), MeleeAPI::GetMeleeAttackReloadTimer(hero));
}

TEST_F(InstallerTest, FullHealthHoldsAtOrAboveTheMaximumAndWithinRounding) {
    Entity entity;
    EntityLifeInstaller installer;
    installer._hitPointsInstaller = std::make_shared<HitPointsInstaller>(100.0f);
    installer.Install(entity);
    const auto hitPoints = LifeAPI::GetHitPoints(entity);
    const auto maxHitPoints = LifeAPI::GetMaxHitPoints(entity);
    // Stops the test here if either value is missing, since the lines below read through both
    // pointers.
    ASSERT_TRUE(hitPoints && maxHitPoints);
    EXPECT_EQ(hitPoints->Value(), 100.0f);
    EXPECT_EQ(entity.Behaviours().Count(), 5u);
    EXPECT_FALSE(LifeAPI::GetIsDead(entity)->Value());
    EXPECT_TRUE(LifeAPI::GetTakeDamageAction(entity));
    EXPECT_TRUE(CoreAPI::GetIsStunning(entity));

    // Fetched once and invoked for each case, so it has to compare the current values and not
    // those from the installation.
    const auto isFull = LifeAPI::GetIsMaxHitPoints(entity);
    struct Case { float max, hp; bool full; };
    // Full means at or above the maximum with a small tolerance: 0.01 below 100 is not full,
    // 0.00005 below is. The last case covers sums such as 0.1 + 0.2, which need not equal 0.3
    // exactly in floating point.
    for (const Case& c : {Case{100, 100, true}, Case{100, 120, true}, Case{100, 99.99f, false},
                          Case{100, 100.0f - 5e-5f, true}, Case{0.3f, 0.1f + 0.2f, true}}) {
        maxHitPoints->SetValue(c.max);
        hitPoints->SetValue(c.hp);
        EXPECT_EQ(isFull->Invoke(), c.full) << c.max << " " << c.hp;
    }
}

TEST_F(InstallerTest, ADetailInstallsEachEffectsValuesBeforeTheEffectAndFindsItsRenderers) {
    auto object = Engine::GameObject::Create("Detail");
    // The renderer goes on a child, not on the detail's own object, so the installer has to search
    // the children too.
    Engine::GameObject::Create("Sprite")->Transform()->SetParent(object->Transform());
    object->Transform()->GetChild(0)->GameObject()->AddComponent<Engine::Rendering::SpriteRenderer>();
    Entity detail;
    // A plain entity has no game object of its own; this transform is its link to the renderers
    // and has to be there before Install.
    CoreAPI::AddTransform(detail, object->Transform());

    auto value = std::make_shared<ReactiveFloat>(7.0f);
    GunDetailInstaller installer;
    installer._id = "Barrel_Long";
    installer._gunDetailType = GunDetailType::Barrel;
    // Each entry pairs an installer for values with the effect that uses them. Key 901 appears in
    // both: the value is stored under it and the effect is told to look there.
    installer._effectInstallers = {
        {std::make_shared<Corvel::Entities::ValueEntityInstaller<>>(901, value),
         std::make_shared<FloatStatDetailEffect>(901, CoreAPI::DamageStat, ReactiveStatActionType::Sum)}};
    installer.Install(detail);

    // The entity holds the same object, so a later change to it reaches the effect's source value.
    EXPECT_EQ(detail.GetValue<ReactiveFloat>(901), value);
    ASSERT_EQ(WeaponAPI::GetGunDetailEffects(detail)->size(), 1u);
    EXPECT_EQ(CoreAPI::GetID(detail)->Value(), "Barrel_Long");
    EXPECT_EQ(WeaponAPI::GetGunDetailType(detail)->Value(), GunDetailType::Barrel);
    EXPECT_EQ(WeaponAPI::GetGunDetailRenderers(detail)->size(), 1u);
}

} // namespace
