/*
 * Checks that each squad hero's gun receives the details saved in that hero's own record, at game
 * start for the first hero and at the hand-over for the next. The fixture builds hero templates
 * with an empty detail gun and a config service that knows one barrel with a damage value per
 * level. Armed prepares a record with this barrel at a chosen level, and Damage reads the effect
 * back from the weapon. Configs and records must be in place before the squad is loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroesData.h"
#include "Game/Gameplay/Player/Weapon/GunDetailSetupBehaviour.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/GunDetailsApplier.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "SquadFixture.h"

using namespace Corvel::Objects;
using Corvel::Contexts::GameContextAPI;
using Corvel::Entities::EntityPtr;
using Game::Gameplay::GunDetailType;
using Game::Gameplay::GunType;
using Game::Gameplay::HeroesId;

namespace {

// A weapon that installs raised details, held under the hero's weapon key.
class DetailGunInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override {
        auto weapon = std::make_shared<Corvel::Entities::Entity>();
        WeaponAPI::AddGunDetails(*weapon, std::make_shared<Engine::Dictionary<GunDetailType, EntityPtr>>());
        // The detail map starts empty, and details arrive later through this action. The map, the
        // action and the behaviour are all on the weapon before it is initialised.
        WeaponAPI::AddSetupGunDetailAction(*weapon, std::make_shared<Corvel::Elements::Event<EntityPtr>>());
        weapon->AddBehaviour(std::make_shared<Game::Gameplay::GunDetailSetupBehaviour>());
        weapon->Init();
        WeaponAPI::AddWeapon(entity, std::make_shared<Corvel::Elements::ReactiveVariable<EntityPtr>>(weapon));
    }
    // The type has no fields to read from JSON. The cast to void keeps the compiler from warning
    // about an unused parameter.
    static void Register(Engine::TypeBuilder<DetailGunInstaller> type) { (void)type; }
};

// The static object registers the installer before a test runs. Its string has to equal the
// "$type" used for the gun in SetUp.
static const Engine::TypeRegistration<DetailGunInstaller> s_gun{"HeroGunDetailsTest::DetailGunInstaller"};

class HeroGunDetailsTest : public SquadTesting::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        // Both heroes share this JSON but get separate templates. The pipeline names the life
        // installer before the gun.
        auto hero = Engine::Json::parse(R"({"name": "Hero",
            "components": [{"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "life"}, {"$ref": "gun"}]},
                           {"$type": "SquadTesting::HeroInstaller", "$id": "life"},
                           {"$type": "HeroGunDetailsTest::DetailGunInstaller", "$id": "gun"}],
            "children": [{"name": "Visual"}]})");
        for (const char* id : {HeroesId::Roman, HeroesId::Lisa}) {
            auto prefab = std::make_shared<Engine::ObjectTemplate>();
            prefab->SetRoot(hero);
            configs->HeroConfigs()[id]->Hero = prefab;
        }
        auto details = std::make_shared<Game::Meta::GunDetailsConfigService>();
        auto barrel = std::make_shared<Game::Meta::DetailConfig>();
        barrel->Id = "SG_Barrel";
        // Three upgrade conditions go with the maximum level of 3 and the three entries of the
        // manual table below.
        barrel->DetailUpgradeTable.UpgradeConditions.resize(3);
        auto damage = std::make_shared<Game::Meta::DetailUpgradeConfig>(20, CoreAPI::DamageStat, ReactiveStatActionType::Sum);
        damage->UseManual = true;
        damage->SetMaxLevel(3);
        // The table is read by level starting from 1: level 1 gives 10 damage, level 2 gives 20
        // and level 3 gives 30. The test uses levels 1 and 3, so the two heroes can't be mixed up
        // unnoticed.
        damage->ManualTable()._levels = {10, 20, 30};
        barrel->DetailUpgradeConfigs = {damage};
        auto prefab = std::make_shared<Engine::ObjectTemplate>();
        prefab->SetRoot(Engine::Json::parse(R"({"name": "Barrel",
            "components": [{"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "detail"}]},
                           {"$type": "Corvel::Entities::SceneEntityInstaller", "$id": "detail",
                            "installers": [{"$type": "Game::Gameplay::GunDetailInstaller"}]}]})"));
        barrel->DetailPrefab = prefab;
        // The key must be the same id that Armed writes into the record, since the saved detail
        // refers to its config by id alone.
        details->DetailsConfigs[barrel->Id] = barrel;
        GameContextAPI::GetGameConfigService(*context)->GunDetailsConfigService = details;
    }

    std::shared_ptr<Game::Gameplay::HeroData> Armed(const std::string& id, int squadIndex, int barrelLevel) {
        auto record = Record(id, squadIndex);
        record->WeaponData->GunType = GunType::ShootGun;
        record->WeaponData->AddInstalledDetail(GunDetailType::Barrel, "SG_Barrel");
        Game::Gameplay::HeroesData roster;
        roster.Data.push_back(record);
        // Creating the detail data works on a whole roster, so the record is wrapped in a
        // temporary one. The record is shared, so the created data outlives the roster. This must
        // come before GetDetail, which throws for an id that hasn't been filed.
        Game::Meta::GunDetailsApplier::CreateDetailData(roster);
        record->WeaponData->GetDetail("SG_Barrel")->SetLevel(barrelLevel);
        return record;
    }

    static float Damage(const std::shared_ptr<Corvel::Entities::SceneEntity>& hero) {
        auto weapon = WeaponAPI::GetWeapon(*hero)->Value();
        auto stat = CoreAPI::GetDamageStat(*weapon);
        // Returns -1 when the weapon has no damage stat at all, which keeps "no detail mounted"
        // apart from a stat that is merely 0.
        return stat ? stat->Value() : -1.0f;
    }
};

} // namespace

TEST_F(HeroGunDetailsTest, EachHeroTakingOverMountsItsOwnSavedDetails)
{
    Load({Armed(HeroesId::Roman, 0, 1), Armed(HeroesId::Lisa, 1, 3)});
    Game::Meta::GunDetailsApplier applier;
    applier.OnStartGame(); // the first hero's gun at game start
    EXPECT_EQ(Damage(Slot(0)->Hero), 10.0f);
    const auto lisa = Slot(1)->Hero;
    EXPECT_EQ(Damage(lisa), -1.0f); // not active yet: its gun has no details

    // The hand-over is what mounts Lisa's barrel; OnStartGame isn't called a second time.
    squad->SwitchHero(1);
    EXPECT_EQ(Damage(lisa), 30.0f);
    // One mounted detail and a damage of 30 show that Roman's barrel wasn't carried over. With
    // both applied, the sum would be 40.
    EXPECT_EQ(WeaponAPI::GetGunDetails(*WeaponAPI::GetWeapon(*lisa)->Value())->size(), 1u);
    Steps(3); // the animator refresh two frames later finds no animator and does nothing
    EXPECT_TRUE(log->Messages(Engine::LogLevel::Error).empty());
}
