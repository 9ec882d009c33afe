/*
 * Checks how the details a hero has chosen end up on a weapon entity and how their numbers reach
 * the weapon's stats. Setup sends detail entities through the weapon's setup action, where a
 * behaviour installs them by slot; the stat values are written into floats on those entities,
 * whose effects change the weapon's damage or accuracy. Later level changes need an explicit apply
 * call, which reuses the installed entities. The last test loads the shipped configs and measures
 * the spread of real shot directions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Math/Random.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Weapon/GunDetailSetupBehaviour.h"
#include "Game/Gameplay/Player/Weapon/GunDetailUseCases.h"
#include "Game/Gameplay/Player/Weapon/ShootUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryFixture.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "GameSourceDir.h"

namespace {

using namespace ArmoryTesting;
using Corvel::Entities::EntityPtr;
using Corvel::Entities::SceneEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;

constexpr int DAMAGE_VALUE = 20; // the detail's float; its effect adds it to the weapon's damage stat (25)

// The three shotgun configs are chosen so that damage is the barrel's value times the handle's
// factor: a barrel at level 3 with a handle at level 1 gives 30 x 2 = 60.
class GunDetailsApplierTest : public ArmoryFixture {
protected:
    void SetUp() override {
        ArmoryFixture::SetUp();
        AddConfig(Detail("SG_Barrel", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Common, 4, {Stat(DAMAGE_VALUE, {10, 20, 30})}));
        AddConfig(Detail("SG_Barrel_Blue", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Uncommon, 4,
                         {Stat(DAMAGE_VALUE, {50, 60})}));
        AddConfig(Detail("SG_Handle", GunType::ShootGun, GunDetailType::Handle, ItemRarity::Common, 4,
                         {Stat(DAMAGE_VALUE, {2, 3}, ReactiveStatActionType::Multiply)}));
    }

    // A weapon that installs raised details through its setup behaviour.
    std::shared_ptr<SceneEntity> MakeWeapon() {
        auto object = Engine::GameObject::Create("Weapon");
        auto weapon = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*weapon, object->Transform());
        // The slot dictionary and the setup action go onto the entity before the behaviour is
        // added and Init runs, so both are present when the behaviour starts. The dictionary is
        // keyed by slot and holds one detail for each.
        WeaponAPI::AddGunDetails(*weapon, std::make_shared<Engine::Dictionary<GunDetailType, EntityPtr>>());
        WeaponAPI::AddSetupGunDetailAction(*weapon, std::make_shared<Corvel::Elements::Event<EntityPtr>>());
        weapon->AddBehaviour(std::make_shared<Game::Gameplay::GunDetailSetupBehaviour>());
        weapon->Init();
        return weapon;
    }

    static float Damage(const Corvel::Entities::IEntity& weapon) { return CoreAPI::GetDamageStat(weapon)->Value(); }

    static std::vector<std::string> InstalledIds(const Corvel::Entities::IEntity& weapon) {
        std::vector<std::string> ids;
        // The ids come out in the dictionary's iteration order, and the tests compare that order
        // exactly.
        for (const auto& [slot, detail] : *WeaponAPI::GetGunDetails(weapon)) ids.push_back(CoreAPI::GetID(*detail)->Value());
        return ids;
    }
};

// The hero picks a barrel, a handle and a device id that no config has. That last choice yields no
// detail and no log message.
TEST_F(GunDetailsApplierTest, SetupGunLeavesExactlyTheInstalledDetailsWithTheHerosValues) {
    auto hero = AddHero("Roman", GunType::ShootGun,
                        {{GunDetailType::Barrel, "SG_Barrel"}, {GunDetailType::Handle, "SG_Handle"}, {GunDetailType::Device, "Unknown"}});
    DetailOf(*hero, "SG_Barrel")->SetLevel(3);
    auto weapon = MakeWeapon();
    // A detail of a slot the hero leaves empty is gone afterwards too.
    auto stale = Game::Gameplay::GunDetailUseCases::CreateDetail(*Detail("Old", GunType::ShootGun, GunDetailType::Device, ItemRarity::Common, 1));
    // Installs the detail the way the game code does, by invoking the action, so it is a real
    // occupant of the device slot and not just a dictionary entry.
    WeaponAPI::GetSetupGunDetailAction(*weapon)->Invoke(stale);
    ASSERT_EQ(InstalledIds(*weapon), (std::vector<std::string>{"Old"}));

    GunDetailsApplier::SetupGunByHeroId("Roman", weapon);
    EXPECT_EQ(InstalledIds(*weapon), (std::vector<std::string>{"SG_Barrel", "SG_Handle"}));
    // The barrel at level 3 adds 30 and the handle at its starting level 1 doubles it. The old
    // device must have taken its effects with it.
    EXPECT_EQ(Damage(*weapon), 30.0f * 2.0f);
    EXPECT_TRUE(log->Messages().empty());

    GunDetailsApplier::SetupGunByHeroId("Nobody", weapon); // unknown hero: untouched
    EXPECT_EQ(InstalledIds(*weapon).size(), 2u);
}

TEST_F(GunDetailsApplierTest, NewValuesReachTheGunWithoutRebuildingItsDetails) {
    auto hero = AddHero("Roman", GunType::ShootGun, {{GunDetailType::Barrel, "SG_Barrel"}, {GunDetailType::Handle, "SG_Handle"}});
    auto heroEntity = Engine::GameObject::Create("Hero")->AddComponent<SceneEntity>();
    auto weapon = MakeWeapon();
    // The gun is reached through the hero entity's weapon variable, so the entity must hold one
    // before SetupActualGun is called.
    WeaponAPI::AddWeapon(*heroEntity, std::make_shared<Corvel::Elements::ReactiveVariable<EntityPtr>>(weapon));
    GunDetailsApplier::SetupActualGun("Roman", *heroEntity);
    // Both details are at level 1: 10 x 2.
    EXPECT_EQ(Damage(*weapon), 20.0f);
    // Kept to compare identity at the end: a rebuilt barrel would be another entity even with the
    // same id and value.
    const auto barrel = WeaponAPI::GetGunDetails(*weapon)->at(GunDetailType::Barrel);

    // Raising the levels changes only the hero's data. The gun stays at 20 until the values are
    // applied to it, and then reads 20 x 3 = 60.
    DetailOf(*hero, "SG_Barrel")->SetLevel(2);
    DetailOf(*hero, "SG_Handle")->SetLevel(2);
    GunDetailsApplier::ApplyDetailStatsToActiveHero(); // no squad: nothing
    EXPECT_EQ(Damage(*weapon), 20.0f);
    GunDetailsApplier::ApplyDetailsStatsToHero("Roman", *heroEntity);
    EXPECT_EQ(Damage(*weapon), 60.0f);
    EXPECT_EQ(WeaponAPI::GetGunDetails(*weapon)->at(GunDetailType::Barrel), barrel);
}

// The second stat uses a key the detail entity lacks. Such a stat is passed over: it neither fails
// nor creates the value, and the stat beside it is still written.
TEST_F(GunDetailsApplierTest, StatValuesGoOnlyIntoFloatsTheDetailHolds) {
    auto detail = Engine::GameObject::Create("Detail")->AddComponent<SceneEntity>();
    auto held = std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f);
    detail->AddValue(DAMAGE_VALUE, held);
    auto damage = std::make_shared<EntityStat>(DAMAGE_VALUE, ReactiveStatActionType::Sum);
    damage->Variable->SetValue(7);
    auto missing = std::make_shared<EntityStat>(DAMAGE_VALUE + 1, ReactiveStatActionType::Sum);
    missing->Variable->SetValue(9);
    GunDetailsApplier::ApplyDetailsStatToDetail(*detail, {damage, missing});
    EXPECT_EQ(held->Value(), 7.0f);
    EXPECT_FALSE(detail->HasValue(DAMAGE_VALUE + 1));
}

// The shipped details: a barrel's hidden base of 100 (no spread) times the details' accuracy;
// a volley then spreads up to (1 - accuracy / 100) x 25 degrees.
TEST_F(GunDetailsApplierTest, TheShippedDetailsGiveEachGunItsAccuracyAndAVolleyItsSpread) {
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    // Replaces the fixture's configs before a hero is added, because AddHero builds the details
    // from whatever config service is set at that moment.
    configService->GunDetailsConfigService = assets.Load<GunDetailsConfigService>("Configs/Armory/GunDetailsConfigService.json");
    ASSERT_TRUE(configService->GunDetailsConfigService);
    // A fixed seed makes the 200 draws below the same on each run, so the lower limit on the
    // widest shot cannot fail by chance.
    Engine::Random::InitState(3);
    struct Case { const char* hero; GunType gun; const char* barrel; const char* device; float accuracy; };
    for (const Case& c : {Case{"Roman", GunType::ShootGun, "SG_Barrel_0Common_0", "SG_Device_0Common_0", 95.0f},
                          Case{"Felix", GunType::AR, "AR_Barrel_1Uncommon_0", "AR_Device_1Uncommon_0", 85.5f},
                          Case{"Max", GunType::SWG, "SMG_Barrel_0Common_0", "SMG_Device_0Common_2", 91.0f}}) {
        auto hero = AddHero(c.hero, c.gun, {{GunDetailType::Barrel, c.barrel}, {GunDetailType::Device, c.device}});
        // Uncommon details start at level 0 and common ones at 1; this puts every case on level 1
        // before the values are installed.
        for (const char* id : {c.barrel, c.device}) DetailOf(*hero, id)->SetLevel(1);
        auto weapon = MakeWeapon();
        // As the heroes' weapons declare it: empty until the details come.
        WeaponAPI::AddShootAngleStat(*weapon, std::make_shared<ReactiveFloatStat>());
        // The accuracy stat must already be on the weapon here, since the details' effects need it
        // as their target.
        GunDetailsApplier::SetupGunByHeroId(c.hero, weapon);
        const float accuracy = WeaponAPI::GetShootAngleStat(*weapon)->Value();
        EXPECT_FLOAT_EQ(accuracy, c.accuracy) << c.hero;

        WeaponAPI::AddGunAimTransform(*weapon, weapon->GameObject()->Transform());
        // Nothing in this test links the stat to the float the shot uses, so the value is carried
        // over by hand.
        WeaponAPI::AddShootAngle(*weapon, std::make_shared<Corvel::Elements::ReactiveFloat>(accuracy));
        // An accuracy of 95 allows 0.05 x 25 = 1.25 degrees, 85.5 allows 3.625 and 91 allows 2.25.
        const float bound = (1.0f - accuracy / 100.0f) * Game::Gameplay::ShootUseCases::MAX_SPREAD_ANGLE;
        float widest = 0.0f;
        for (int i = 0; i < 200; ++i) {
            const Engine::Vector3 d = Game::Gameplay::ShootUseCases::GetShootRay(*weapon, false, {}).direction;
            // The angle is taken from the right axis, along which the unrotated weapon aims.
            // Rounding can push the dot product just past 1, where acos gives NaN; std::max would
            // then drop that shot silently, hence the clamp. The last factor turns radians into
            // degrees.
            widest = std::max(widest, std::acos(std::clamp(Engine::Vector3::Dot(d, Engine::Vector3::Right()), -1.0f, 1.0f)) * 57.29578f);
        }
        EXPECT_LE(widest, bound + 0.05f) << c.hero;
        // The upper limit alone would also hold for shots with no spread at all, so the widest one
        // must pass 60% of the bound: 0.75 degrees for an accuracy of 95.
        EXPECT_GT(widest, bound * 0.6f) << c.hero;
    }
    EXPECT_TRUE(log->Messages().empty()) << ::testing::PrintToString(log->Messages());
}

} // namespace
