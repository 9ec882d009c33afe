/*
 * Follows weapon details from their configs through creation, upgrades paid from the camp storage,
 * and the figures and texts shown for them. The fixture tests register configs first and add
 * heroes afterwards, because a hero's detail objects are built from the configs known by then. An
 * upgrade looks up the material entry for the detail's current level, compares it with the
 * storage, takes the materials, raises the level and saves; the new level then sets the stat
 * values. The last three tests need no fixture and feed hand-made values to the name lookup, the
 * text formatting and the weapon totals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/System/GunDetailService.h"
#include "Game/Gameplay/Player/System/GunDetailServiceInstaller.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailStatsInfoUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/IGunDetailService.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailController.h"
#include "Game/Meta/Camp/CampBuildings/Armory/WeaponStatValueUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryFixture.h"
#include "Plugins/Corvel/Context/Context.h"

namespace {

using namespace ArmoryTesting;
using Game::Gameplay::DetailStatInfo;

class DetailModel : public ArmoryFixture {
protected:
    void SetUp() override {
        ArmoryFixture::SetUp();
        // The controller is a component, so it needs a game object, and a frame must pass before
        // its first use. Doing both here lets a test call it at once; without the step it would
        // have no storage to check or take from.
        upgrades = Engine::GameObject::Create("Upgrades")->AddComponent<UpgradeDetailController>();
        Step(); // takes the camp storage at its start
    }

    // One condition asks for one material. An entry that needs several materials is given several
    // of these.
    DetailUpgradeCondition Needs(const InventoryItemConfigPtr& config, int count) { return {Loot(config, count)}; }

    std::shared_ptr<UpgradeDetailController> upgrades;
};

// The entry index is the level being left, not the one being reached. A common detail starts at
// level 1, so the step to level 2 pays entry 1, which is 2 wood, and entry 0 is never charged.
TEST_F(DetailModel, ACommonDetailUpgradesThroughItsTableEntriesFromTheStorageAndStopsAtTheTop) {
    // Entry i costs i + 1 wood, so the wood taken shows which entry each upgrade used.
    auto config = Detail("SG_Barrel", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Common, 5, {Stat(20, {1, 2, 3, 4, 5})});
    for (int i = 0; i < 5; ++i) config->DetailUpgradeTable.UpgradeConditions[static_cast<std::size_t>(i)] = Entry({Needs(wood, i + 1)});
    AddConfig(config);
    auto hero = AddHero("Roman", GunType::ShootGun);
    auto detail = DetailOf(*hero, "SG_Barrel");
    // The loop below counts its levels from 2, so a different start would make each of its
    // expectations misleading; hence the hard stop.
    ASSERT_EQ(detail->Level->Value(), 1);
    EXPECT_EQ(detail->MaxLevel, 5);
    storage->AddItems(*wood, 100);
    playerInventory->AddItems(*wood, 50); // never counted

    for (int level = 2; level <= 5; ++level) {
        // Read again on each pass, so the difference shows the price of this single upgrade and
        // not a running total.
        const int before = Held(*storage, wood);
        ASSERT_TRUE(upgrades->TryUpgrade("Roman", "SG_Barrel")) << level;
        EXPECT_EQ(before - Held(*storage, wood), level) << "entry " << level - 1;
        EXPECT_EQ(detail->Level->Value(), level);
        // The stat table holds 1 to 5, so the value at level n is table item n - 1 and equals the
        // level itself.
        EXPECT_EQ(detail->DetailStats[0]->Variable->Value(), static_cast<float>(level));
    }
    EXPECT_TRUE(detail->IsMaxLevel());
    std::shared_ptr<CheckDetailUpgradeData> check;
    EXPECT_FALSE(upgrades->CanUpgrade(*detail, check));
    // At the top level no material list is made at all. A refusal for lack of materials does fill
    // it, so a caller can tell the two apart by the null pointer.
    EXPECT_EQ(check, nullptr);
    EXPECT_FALSE(upgrades->TryUpgrade("Roman", "SG_Barrel"));
    // The four upgrades took 14 of the 100 wood, and the refused fifth took nothing.
    EXPECT_EQ(Held(*storage, wood), 100 - 2 - 3 - 4 - 5);
    EXPECT_EQ(Held(*playerInventory, wood), 50);
    // One save for each successful upgrade; the refused attempt adds none.
    EXPECT_EQ(Saves(), 4);
    EXPECT_TRUE(log->Contains("Detail SG_Barrel. Level up. Level = 5"));
}

// Details above common rarity start at level 0, so their first upgrade pays entry 0, which a
// common detail skips.
TEST_F(DetailModel, AnUncommonDetailIsCreatedByEntryZeroAndHoldsItsFirstValuesUntilThen) {
    auto config = Detail("SG_Handle", GunType::ShootGun, GunDetailType::Handle, ItemRarity::Uncommon, 2, {Stat(20, {7, 9})});
    config->DetailUpgradeTable.UpgradeConditions[0] = Entry({Needs(nails, 3)});
    AddConfig(config);
    auto hero = AddHero("Roman", GunType::ShootGun);
    auto detail = DetailOf(*hero, "SG_Handle");
    EXPECT_EQ(detail->Level->Value(), 0);
    // Level 0 has no table item of its own and reads the first one, 7. Reaching level 1 therefore
    // changes the level but not the value.
    EXPECT_EQ(detail->DetailStats[0]->Variable->Value(), 7.0f);

    storage->AddItems(*nails, 3);
    EXPECT_TRUE(upgrades->TryUpgrade("Roman", "SG_Handle"));
    EXPECT_EQ(detail->Level->Value(), 1);
    EXPECT_EQ(Held(*storage, nails), 0);
}

// The detail is common and starts at level 1, so entry 1 is the first to be checked and entry 2
// the second.
TEST_F(DetailModel, EveryMaterialIsCheckedAndAShortOneRefusesWithoutTakingAnything) {
    auto config = Detail("AR_Device", GunType::AR, GunDetailType::Device, ItemRarity::Common, 3);
    config->DetailUpgradeTable.UpgradeConditions[1] = Entry({Needs(wood, 5), Needs(nails, 2)});
    config->DetailUpgradeTable.UpgradeConditions[2] = Entry(); // no materials
    AddConfig(config);
    auto hero = AddHero("Max", GunType::AR);
    auto detail = DetailOf(*hero, "AR_Device");
    // Wood is short, 3 of 5, while nails are ample, 4 of 2. The 10 wood in the player's inventory
    // would cover the gap if it were counted.
    storage->AddItems(*wood, 3);
    storage->AddItems(*nails, 4);
    playerInventory->AddItems(*wood, 10);

    std::shared_ptr<CheckDetailUpgradeData> check;
    EXPECT_FALSE(upgrades->CanUpgrade(*detail, check));
    // A shortage still fills the check, with one row for each material in the entry's order. In a
    // row, Loot.Count is the amount held in the storage and RequiredCount the price.
    ASSERT_TRUE(check);
    ASSERT_EQ(check->RarityItemUpgradeData.size(), 2u);
    EXPECT_EQ(check->RarityItemUpgradeData[0].RequiredCount, 5);
    EXPECT_EQ(check->RarityItemUpgradeData[0].Loot.Count, 3);
    EXPECT_FALSE(check->RarityItemUpgradeData[0].IsEnough);
    EXPECT_EQ(check->RarityItemUpgradeData[1].Loot.Count, 4);
    EXPECT_TRUE(check->RarityItemUpgradeData[1].IsEnough);
    EXPECT_FALSE(upgrades->TryUpgrade("Max", "AR_Device"));
    // The nails alone would have sufficed, yet all 4 remain: the whole entry is checked before
    // anything is taken, so a refusal never leaves a half-paid upgrade.
    EXPECT_EQ(Held(*storage, nails), 4);
    EXPECT_EQ(detail->Level->Value(), 1);

    // Brings wood to exactly 5. Holding just the required amount is enough, and the upgrade leaves
    // 0 wood and 4 - 2 = 2 nails.
    storage->AddItems(*wood, 2);
    EXPECT_TRUE(upgrades->TryUpgrade("Max", "AR_Device"));
    EXPECT_EQ(Held(*storage, wood), 0);
    EXPECT_EQ(Held(*storage, nails), 2);
    // An entry without materials passes with an empty check and takes nothing.
    EXPECT_TRUE(upgrades->CanUpgrade(*detail, check));
    // The check object still held two rows from the refusal above, so an empty list shows that the
    // call replaced it.
    EXPECT_TRUE(check->RarityItemUpgradeData.empty());
    EXPECT_TRUE(upgrades->TryUpgrade("Max", "AR_Device"));
    EXPECT_EQ(detail->Level->Value(), 3);
    EXPECT_EQ(Held(*storage, nails), 2);
}

// A stat reads table item level - 1, held within the bounds of its own table. The two tables here
// have four and two items while the detail allows five levels, so each stat runs out at a
// different level.
TEST_F(DetailModel, StatsFollowTheLevelEachClampedByItsOwnTable) {
    AddConfig(Detail("SG_Magazine", GunType::ShootGun, GunDetailType::Magazine, ItemRarity::Common, 5,
                     {Stat(20, {10, 20, 30, 40}), Stat(32, {1, 2}, ReactiveStatActionType::Multiply)}));
    auto hero = AddHero("Roman", GunType::ShootGun);
    auto detail = DetailOf(*hero, "SG_Magazine");
    ASSERT_EQ(detail->DetailUpgrades.size(), 2u);
    // The upgrade at an index drives the very stat object at the same index, which is why a level
    // change shows up in DetailStats without a copy step.
    EXPECT_EQ(detail->DetailUpgrades[1]->EntityStat(), detail->DetailStats[1]);
    EXPECT_EQ(detail->DetailStats[1]->ActionType, ReactiveStatActionType::Multiply);

    // Each row is the level, then the expected first and second stat. Level 3 asks for item 2: the
    // first table gives 30, the second ends at item 1 and stays at 2. Level 0 falls back to the
    // first items.
    const std::vector<std::vector<float>> cases = {{0, 10, 1}, {2, 20, 2}, {3, 30, 2}, {9, 40, 2}};
    for (const auto& c : cases) {
        detail->SetLevel(static_cast<int>(c[0]));
        // Only the table lookup is clamped. SetLevel itself keeps the number it is given, even 9
        // on a detail whose maximum is 5.
        EXPECT_EQ(detail->Level->Value(), static_cast<int>(c[0]));
        EXPECT_EQ(detail->DetailStats[0]->Variable->Value(), c[1]) << c[0];
        EXPECT_EQ(detail->DetailStats[1]->Variable->Value(), c[2]) << c[0];
    }
}

// Two heroes share a gun type and a third has another one, so the test covers both the filter by
// gun type and the separation between heroes.
TEST_F(DetailModel, CreateDetailDataGivesEveryHeroItsOwnDetailsOfItsGunType) {
    AddConfig(Detail("SG_Barrel", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Common, 3, {Stat(20, {1, 2, 3})}));
    AddConfig(Detail("SG_Barrel_Blue", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Uncommon, 3));
    AddConfig(Detail("AR_Barrel", GunType::AR, GunDetailType::Barrel, ItemRarity::Common, 3));
    auto roman = AddHero("Roman", GunType::ShootGun);
    auto lisa = AddHero("Lisa", GunType::ShootGun);
    auto max = AddHero("Max", GunType::AR);

    EXPECT_EQ(roman->WeaponData->AllDetails.size(), 2u);
    EXPECT_EQ(roman->WeaponData->GetDetails(GunDetailType::Barrel).size(), 2u);
    EXPECT_EQ(max->WeaponData->AllDetails.size(), 1u);
    EXPECT_EQ(DetailOf(*roman, "SG_Barrel_Blue")->Level->Value(), 0);
    // Distinct objects for the same id are what keep Roman's level out of Lisa's weapon. With a
    // shared object, the SetLevel(3) below would raise hers as well.
    EXPECT_NE(DetailOf(*roman, "SG_Barrel"), DetailOf(*lisa, "SG_Barrel"));
    DetailOf(*roman, "SG_Barrel")->SetLevel(3);
    EXPECT_EQ(DetailOf(*lisa, "SG_Barrel")->Level->Value(), 1);
    EXPECT_EQ(DetailOf(*lisa, "SG_Barrel")->DetailStats[0]->Variable->Value(), 1.0f);
}

TEST_F(DetailModel, TheInstallerFillsTheServiceWithOneDetailPerConfigAndAListPerPair) {
    AddConfig(Detail("SG_Barrel", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Common, 2));
    AddConfig(Detail("SG_Barrel_Blue", GunType::ShootGun, GunDetailType::Barrel, ItemRarity::Uncommon, 2));
    AddConfig(Detail("AR_Handle", GunType::AR, GunDetailType::Handle, ItemRarity::Common, 2));
    auto context = std::make_shared<Corvel::Contexts::Context>();
    auto holder = std::make_shared<Game::Gameplay::GameConfigService>();
    // The holder has to be in the context before Install runs, because the installer puts its
    // details config into it; the first expectation after Install checks this.
    GameContextAPI::AddGameConfigService(*context, holder);
    GunDetailServiceInstaller installer;
    installer.SetDetailsConfigService(details);
    installer.Install(*context);

    EXPECT_EQ(holder->GunDetailsConfigService, details);
    // The cast reaches the concrete service and its Details list. It yields null if the context
    // holds no such service, hence the assertion before use.
    auto service = std::dynamic_pointer_cast<GunDetailService>(CampContextAPI::GetGunDetailService(*context));
    ASSERT_TRUE(service);
    EXPECT_EQ(service->Details().size(), 3u);
    // Walks all 12 pairs of gun and slot. A pair without configs must still give a list, an empty
    // one, so callers can loop over it without a test for missing keys.
    for (int gun = 0; gun < 3; ++gun)
        for (int slot = 0; slot < 4; ++slot) {
            const auto& list = service->GetDetails(static_cast<GunType>(gun), static_cast<GunDetailType>(slot));
            const std::size_t expected = gun == 0 && slot == 0 ? 2u : gun == 1 && slot == 1 ? 1u : 0u;
            EXPECT_EQ(list.size(), expected) << gun << "/" << slot;
        }
    std::shared_ptr<DetailData> blue;
    ASSERT_TRUE(service->TryGetDetail("SG_Barrel_Blue", blue));
    EXPECT_EQ(blue->Level->Value(), 0);

    // This config is built but never registered, so the service has no detail for it. It is
    // skipped with one log line, and the others come back in the order asked for, not in the order
    // they were added.
    auto unknown = Detail("Gone", GunType::AR, GunDetailType::Barrel, ItemRarity::Common, 1);
    const auto found = service->GetDetails({details->DetailsConfigs["AR_Handle"], unknown, details->DetailsConfigs["SG_Barrel"]});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Id, "AR_Handle");
    EXPECT_EQ(found[1]->Id, "SG_Barrel");
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"GUNDETAILSERVICE: Detail with Gone is not exist in service"}));
}

TEST_F(DetailModel, ReadOutsCarryTheStatConfigAtTheLevelAndTheHerosOwnLevel) {
    auto damage = Stat(20, {10, 12.5f, 15});
    damage->HavePrefix = true;
    damage->Description = "UI.Detail.Damage";
    auto accuracy = Stat(49, {1.1f, 1.2f}, ReactiveStatActionType::Multiply);
    accuracy->IsPercentage = true;
    accuracy->IsNegativeProgression = true;
    accuracy->Hide = true;
    accuracy->Postfix = "!";
    AddConfig(Detail("SG_Device", GunType::ShootGun, GunDetailType::Device, ItemRarity::Common, 3, {damage, accuracy}));
    auto hero = AddHero("Roman", GunType::ShootGun);
    DetailOf(*hero, "SG_Device")->SetLevel(2);

    // The level is an argument here and the hero's own level 2 plays no part: item 2 of the damage
    // table gives 15, not 12.5.
    const auto at3 = DetailStatsInfoUseCases::GetDetailStatsInfo("SG_Device", 3);
    ASSERT_TRUE(at3);
    ASSERT_EQ(at3->size(), 2u);
    const DetailStatInfo& first = (*at3)[0];
    EXPECT_EQ(first.NameLocalizeKey, "UI.Gun_Damage");
    EXPECT_EQ(first.Value, 15.0f);
    EXPECT_TRUE(first.HavePrefix);
    EXPECT_EQ(first.Description, "UI.Detail.Damage");
    const DetailStatInfo& second = (*at3)[1];
    EXPECT_EQ(second.NameLocalizeKey, "UI.Gun_Accuracy");
    EXPECT_EQ(second.Value, 1.2f); // clamped to its own two levels
    EXPECT_TRUE(second.Hide && second.IsPercentageValue && second.IsNegativeProgression);
    EXPECT_EQ(second.Postfix, "!");

    // These two start from the hero's level 2: the current value is item 1, 12.5, and the next is
    // item 2, 15.
    EXPECT_EQ((*DetailStatsInfoUseCases::GetCurrentDetailLevelStats("Roman", "SG_Device"))[0].Value, 12.5f);
    EXPECT_EQ((*DetailStatsInfoUseCases::GetNextDetailLevelStats("Roman", "SG_Device"))[0].Value, 15.0f);
    // An unknown detail or hero gives an empty result, so callers must test it before they read
    // it.
    EXPECT_FALSE(DetailStatsInfoUseCases::GetDetailStatsInfo("Nope", 1));
    EXPECT_FALSE(DetailStatsInfoUseCases::GetCurrentDetailLevelStats("Nobody", "SG_Device"));
}

// A key outside the table gets the fallback text and not an empty string, as 31 shows.
TEST(DetailStatNames, EveryKnownKeyHasItsNameAndOthersNone) {
    const std::vector<std::pair<int, std::string>> names = {{20, "UI.Gun_Damage"},     {32, "UI.Gun_AmmoCapacity"}, {43, "UI.Gun_FireRate"},
                                                            {49, "UI.Gun_Accuracy"},   {207, "UI.Gun_Balance"},     {208, "UI.Gun_Weight"},
                                                            {31, "No name stat"}};
    for (const auto& [key, name] : names) EXPECT_EQ(DetailStatsInfoUseCases::GetName(key), name) << key;
}

// A percentage value is a factor, shown as its distance from 1: 1.25 gives +25% and 0.75 gives
// -25%. Negative progression turns the sign, so 0.75 becomes +25%. Without the prefix flag a
// percentage loses its sign, so 0.95 reads 5%. Plain numbers are cut downwards to tenths, which is
// why 12.34 gives 12.3 but -12.34 gives -12.4, and a whole number shows no decimals.
TEST(WeaponStatValue, TextsCutToTenthsWithTheirSignsAndPostfixes) {
    struct Case {
        float value;
        bool percentage, prefix, negative;
        std::string postfix, text;
    };
    const std::vector<Case> cases = {
        {1.25f, true, true, false, "", "+25%"},   {0.75f, true, true, false, "", "-25%"},  {0.75f, true, true, true, "", "+25%"},
        {12.34f, false, false, false, "", "12.3"}, {3, false, false, false, " m", "3 m"},   {-12.34f, false, false, false, "", "-12.4"},
        {5, false, true, true, "", "-5"},        {1.1f, true, false, false, "", "10%"},
        {0.95f, true, false, false, "", "5%"},
    };
    for (const Case& c : cases) {
        DetailStatInfo info;
        info.Value = c.value;
        info.IsPercentageValue = c.percentage;
        info.HavePrefix = c.prefix;
        info.IsNegativeProgression = c.negative;
        info.Postfix = c.postfix;
        EXPECT_EQ(WeaponStatValueUseCases::GetValue(info), c.text) << c.value;
    }
}

// The total is the sum of the Sum stats times the product of the Multiply stats. Damage is 10 x
// 1.5 = 15; if the second damage stat of the first detail counted too, it would be 110 x 1.5 =
// 165.
TEST(WeaponTotals, FirstDamageStatOfEachDetailJoinsSumsTimesProducts) {
    auto sum = std::make_shared<DetailData>();
    sum->AddStat(std::make_shared<EntityStat>(20, ReactiveStatActionType::Sum));
    sum->DetailStats[0]->Variable->SetValue(10);
    sum->AddStat(std::make_shared<EntityStat>(20, ReactiveStatActionType::Sum)); // only the first counts
    sum->DetailStats[1]->Variable->SetValue(100);
    auto product = std::make_shared<DetailData>();
    product->AddStat(std::make_shared<EntityStat>(43, ReactiveStatActionType::Sum));
    product->DetailStats[0]->Variable->SetValue(60);
    product->AddStat(std::make_shared<EntityStat>(20, ReactiveStatActionType::Multiply));
    product->DetailStats[1]->Variable->SetValue(1.5f);

    EXPECT_EQ(WeaponStatValueUseCases::CalculateDamage({sum, product}), 15.0f);
    // Stat 43 occurs once, as a sum of 60, and nothing multiplies it, so it comes through
    // unchanged.
    EXPECT_EQ(WeaponStatValueUseCases::CalculateChargingPeriod({sum, product}), 60.0f);
    // With no matching stat the sum is 0 and the total stays 0, whatever the neutral factor is.
    EXPECT_EQ(WeaponStatValueUseCases::CalculateDamage({std::make_shared<DetailData>()}), 0.0f);
}

} // namespace
