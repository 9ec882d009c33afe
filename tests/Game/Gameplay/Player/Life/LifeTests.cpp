/*
 * Covers the life of an entity apart from the damage arithmetic: dying, reviving, changing the
 * maximum, health percent, life timers and the installers that put these values on an entity. Most
 * checks compare the whole journal, so both the order of the entries and the absence of others
 * matter. Journal is called after the setup steps to keep those out of the record. Installers and
 * use cases that need no behaviours run on plain entities without Init.
 */
#include <gtest/gtest.h>

#include "Engine/Data/JsonSerializer.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Gameplay/Player/Life/HitPointsInstaller.h"
#include "Game/Gameplay/Player/Life/ShootInfoInstaller.h"
#include "Game/Gameplay/Player/Life/LifeUseCases.h"
#include "Game/Gameplay/Player/Life/SetMaxHitPointBehaviour.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "LifeFixture.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

namespace {

using namespace LifeTesting;
using Corvel::Objects::LifeAPI;
using Game::Gameplay::LifeUseCases;
using Game::Gameplay::TakeDamageUseCases;

class LifeTest : public EngineTesting::EngineTest {};

TEST_F(LifeTest, HealingFromZeroRevivesWithoutDeathEvents) {
    LifeEntity target(10);
    target.entity->Init();
    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(10));
    // The journal starts after the first death, so that death leaves no entries and the first one
    // must come from the heal.
    target.Journal();

    target.hp->SetValue(5);
    EXPECT_FALSE(target.isDead->Value());
    // Killed again after the heal: the deaths are raised again.
    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(7));
    // The heal from 0 to 5 gives "alive" alone. The hit of 7 then takes 5 to 0, and the
    // after-damage event still carries the full 7, not the 5 that were left.
    EXPECT_EQ(target.journal, (std::vector<std::string>{"alive", "dead", "deathEvent", "deathAction", "afterDamage 7"}));
}

TEST_F(LifeTest, WithoutADeathRequestOnlyTheFlagChanges) {
    LifeEntity target(10);
    // The request is taken away before Init, so the behaviours start without it. The death event
    // is still registered, yet it must stay silent too.
    target.entity->DelValue(LifeAPI::DeathAction);
    target.entity->Init();
    target.Journal();

    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(10));
    EXPECT_EQ(target.journal, (std::vector<std::string>{"dead", "afterDamage 10"}));
}

TEST_F(LifeTest, ADisposedEntityNoLongerWatchesItsHitPoints) {
    LifeEntity target(10);
    target.entity->Init();
    target.entity->Dispose();
    // Zero hit points would set the flag on a live entity; after Dispose the flag keeps its old
    // value.
    target.hp->SetValue(0);
    EXPECT_FALSE(target.isDead->Value());
}

TEST_F(LifeTest, SetMaxHitPointsHealsToTheNewMaximumAndZeroKills) {
    LifeEntity target(10);
    auto setMax = std::make_shared<Corvel::Elements::Event<float>>();
    LifeAPI::AddSetMaxHitPointAction(*target.entity, setMax);
    target.entity->AddBehaviour(std::make_shared<Game::Gameplay::SetMaxHitPointBehaviour>());
    target.entity->Init();
    // Wounding the entity first makes the heal visible: one request moves the hit points from 3 to
    // 50 together with the maximum.
    target.hp->SetValue(3);

    setMax->Invoke(50);
    EXPECT_EQ(target.maxHp->Value(), 50.0f);
    EXPECT_EQ(target.hp->Value(), 50.0f);
    EXPECT_FLOAT_EQ(LifeUseCases::GetHealthPercent(*target.entity), 1.0f);

    target.Journal();
    // A maximum of 0 pulls the hit points down to 0, which runs the same death steps as a hit. No
    // damage was dealt, so there is no afterDamage entry.
    setMax->Invoke(0);
    EXPECT_EQ(target.journal, (std::vector<std::string>{"dead", "deathEvent", "deathAction"}));
}

TEST_F(LifeTest, HitPointsInstallerKeepsHitPointsAlreadyThere) {
    Corvel::Entities::Entity fresh("Fresh");
    Game::Gameplay::HitPointsInstaller().Install(fresh);
    EXPECT_EQ(LifeAPI::GetMaxHitPoints(fresh)->Value(), 10.0f);
    EXPECT_EQ(LifeAPI::GetHitPoints(fresh)->Value(), 10.0f);
    // The two must be separate elements. If they were shared, every hit would lower the maximum as
    // well and the health percent would never drop.
    EXPECT_NE(LifeAPI::GetMaxHitPoints(fresh), LifeAPI::GetHitPoints(fresh));

    Corvel::Entities::Entity wounded("Wounded");
    // The hit points are on the entity before the installer runs, so it adds just the maximum. The
    // percent is then 3 / 25 = 0.12.
    LifeAPI::AddHitPoints(wounded, std::make_shared<Corvel::Elements::ReactiveFloat>(3.0f));
    Game::Gameplay::HitPointsInstaller(25).Install(wounded);
    EXPECT_EQ(LifeAPI::GetMaxHitPoints(wounded)->Value(), 25.0f);
    EXPECT_EQ(LifeAPI::GetHitPoints(wounded)->Value(), 3.0f);
    EXPECT_FLOAT_EQ(LifeUseCases::GetHealthPercent(wounded), 0.12f);
}

TEST_F(LifeTest, AZeroMaximumGivesAHealthPercentOfZeroAndLogsOnce) {
    LifeEntity target(0, "Crate", false);
    // The constructor left both values at 0. With 5 hit points the percent would be 5 / 0, so the
    // zero maximum needs its own branch.
    target.hp->SetValue(5);
    EXPECT_EQ(LifeUseCases::GetHealthPercent(*target.entity), 0.0f);
    // Asked a second time on purpose: the answer stays 0, but the error below must appear once.
    EXPECT_EQ(LifeUseCases::GetHealthPercent(*target.entity), 0.0f);
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Max hit points of Crate are 0: its health percent is taken as 0"}));
}

TEST_F(LifeTest, DeathRaisesTheRequestBeforeTheEvent) {
    LifeEntity projectile(1, "Projectile", false);
    projectile.Journal();
    LifeUseCases::Death(*projectile.entity);
    // A killing hit on an entity with the standard behaviours gives these two in the opposite
    // order, deathEvent first. Listeners cannot count on one order for both paths.
    EXPECT_EQ(projectile.journal, (std::vector<std::string>{"deathAction", "deathEvent"}));

    Corvel::Entities::Entity bare("Bare");
    // The direct call needs the death values to be there and throws without them, unlike a killing
    // hit, which copes with a missing death request.
    EXPECT_THROW(LifeUseCases::Death(bare), Engine::KeyNotFoundException);
}

TEST_F(LifeTest, TrySetupLifeTimeRestartsThePuddleTimer) {
    auto puddleObject = Engine::GameObject::Create("Puddle");
    auto puddle = puddleObject->AddComponent<Corvel::Entities::SceneEntity>();
    auto timer = std::make_shared<Corvel::Elements::Timer>(1.0f, false);
    // The timer stands halfway and not playing, so a restart shows in all three values: duration
    // 6, time 0 and playing.
    timer->SetTime(0.5f);
    LifeAPI::AddLifeTimer(*puddle, timer);

    Corvel::Entities::Entity molotov("Molotov");
    LifeUseCases::TrySetupLifeTime(molotov, puddle.get());  // no life time: nothing
    EXPECT_EQ(timer->GetDuration(), 1.0f);

    LifeAPI::AddLifeTime(molotov, std::make_shared<Corvel::Elements::ReactiveFloat>(6.0f));
    LifeUseCases::TrySetupLifeTime(molotov, puddle.get());
    EXPECT_EQ(timer->GetDuration(), 6.0f);
    EXPECT_EQ(timer->GetTime(), 0.0f);
    EXPECT_TRUE(timer->IsPlaying());

    // A null puddle must be ignored; the check is that this call returns normally.
    LifeUseCases::TrySetupLifeTime(molotov, nullptr);
}

} // namespace

namespace {

TEST_F(LifeTest, OneValueInstallersReadFromData) {
    struct Case {
        const char* type;
        int key;
    };
    // Each row pairs the type name that the serializer must be able to create with the key under
    // which the element has to land.
    for (const Case c : {Case{"Game::Gameplay::EventFloat_Installer", 211}, Case{"Game::Gameplay::EventVector_Installer", 68},
                         Case{"Game::Gameplay::ShootBodyActionInstaller", 116}, Case{"Game::Gameplay::ShootInfoInstaller", 117},
                         Case{"Game::Gameplay::EventExplosionInfo_Installer", 160}}) {
        auto installer = Engine::JsonSerializer::Read<Corvel::Entities::IEntityInstaller>({{"$type", c.type}, {"id", c.key}}, "installer.json");
        // An assertion that ends the test, since the installer is dereferenced two lines further
        // on.
        ASSERT_TRUE(installer) << c.type;
        Corvel::Entities::Entity entity("Entity");
        installer->Install(entity);
        // The lookup uses the raw key and the common base type, so one loop can serve installers
        // whose elements have different types.
        EXPECT_TRUE(entity.GetValue<Engine::Object>(c.key)) << c.type;  // a new element, not null
    }
    // The typed accessors find what the installers put there.
    Corvel::Entities::Entity body("Body");
    Game::Gameplay::ShootInfoInstaller(Corvel::Objects::BodyAPI::LastShootInfo, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Game::Gameplay::ShootInfo>>>()).Install(body);
    EXPECT_TRUE(Corvel::Objects::BodyAPI::GetLastShootInfo(body));
}

} // namespace
