/*
 * Checks how items in an inventory change a hero's damage and hit points by three routes: an
 * observer that follows entries as they come and go, an observer that heals when a unit is
 * consumed, and static kit calls that take all they need as arguments. The damage observer works
 * from the context, where SetUp registers the inventory and the player before its Init, while the
 * healing observer is handed an inventory and a hero directly. Expected logs are compared as whole
 * lists, so an extra message fails a test as surely as a wrong number.
 */
#include <gtest/gtest.h>

#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/DamageComponent.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Meta/Inventory/Items/HealComponent.h"
#include "Game/Meta/Inventory/Items/ItemKitComponent.h"
#include "Game/Meta/Inventory/Items/KitRarityProvider.h"
#include "Game/Meta/Inventory/UseCases/KitItemsUseCases.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/Inventory/UseCases/ItemDamageObserver.h"
#include "Game/Meta/Inventory/UseCases/ItemHealingObserver.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

using namespace Game::Meta;
using namespace InventoryTesting;
using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::WeaponAPI;

namespace {

using EntityPtr = std::shared_ptr<Corvel::Entities::IEntity>;
using EntityVariable = Corvel::Elements::ReactiveVariable<EntityPtr>;

class ItemObserverTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        inventory = MakeInventory();
        player = MakeHero();
        GameContextAPI::AddInventory(context, inventory);
        // The context gets a variable around the hero; the healing test reads it later to see that
        // the player was not swapped.
        playerVariable = std::make_shared<EntityVariable>(player);
        GameContextAPI::AddPlayer(context, playerVariable);
    }

    // A hero with 100 hit points holding a weapon of base damage 10.
    EntityPtr MakeHero() {
        auto hero = std::make_shared<Corvel::Entities::Entity>();
        auto weapon = std::make_shared<Corvel::Entities::Entity>();
        auto stat = std::make_shared<ReactiveFloatStat>();
        // The base damage is itself a Sum member of the stat, so a bonus that joins as another Sum
        // member adds to it: 10 + 5 = 15.
        stat->Append(std::make_shared<Corvel::Elements::Const<float>>(10.0f), ReactiveStatActionType::Sum);
        CoreAPI::AddDamageStat(*weapon, stat);
        WeaponAPI::AddWeapon(*hero, std::make_shared<EntityVariable>(weapon));
        LifeAPI::AddHitPoints(*hero, std::make_shared<Corvel::Elements::ReactiveFloat>(100.0f));
        return hero;
    }

    // Goes from hero to weapon variable to stat on each call, so it reports the weapon held at
    // that moment. The hero must have a weapon, and the weapon a damage stat, because each step is
    // dereferenced directly.
    static float Damage(const EntityPtr& hero) {
        return CoreAPI::GetDamageStat(*WeaponAPI::GetWeapon(*hero)->Value())->Value();
    }

    static InventoryItemPtr DamageItem(std::string id, float value) {
        auto item = MakeStack(std::move(id), 9, 1);
        // The component carries Multiply, yet the tests expect 10 + 5 = 15 and not 10 * 5 = 50:
        // the observer is expected to add the value whatever action type the component names.
        item->AddComponent(std::make_shared<DamageComponent>(ReactiveStatActionType::Multiply, value));
        return item;
    }

    Corvel::Contexts::Context context;
    InventoryPtr inventory;
    EntityPtr player;
    std::shared_ptr<EntityVariable> playerVariable;
};

} // namespace

TEST_F(ItemObserverTest, DamageItemsAddToTheCurrentWeaponPerEntry) {
    ItemDamageObserver observer;
    observer.Init(context);

    inventory->AddItems(DamageItem("scope", 5.0f), 1);
    EXPECT_EQ(Damage(player), 15.0f);
    // More units into the same stack add nothing; a second entry adds again, as a Sum member.
    inventory->AddItems(DamageItem("scope", 5.0f), 3);
    EXPECT_EQ(Damage(player), 15.0f);
    inventory->AddItems(DamageItem("sight", 5.0f), 1);
    EXPECT_EQ(Damage(player), 20.0f);

    // The bonus leaves the weapon that is current when the entry leaves.
    inventory->DeleteItem(inventory->Items()[0]);
    EXPECT_EQ(Damage(player), 15.0f);
    // Four inventory changes give three messages, since growing the scope stack leaves the damage
    // as it was.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Damage = 15", "Damage = 20", "Damage = 15"}));

    // Dispose stops the following but takes no bonus back: the sight's 5 is still in the stat, and
    // the Clear after it no longer removes it.
    observer.Dispose(context);
    inventory->Clear();
    EXPECT_EQ(Damage(player), 15.0f);
}

TEST_F(ItemObserverTest, ConsumedHealItemsRaiseHitPointsUpToTheMaximumOnly) {
    ItemHealingObserver observer;
    // A second hero, unknown to the context, shows that healing goes to the hero passed to Init
    // and not to the registered player.
    auto other = MakeHero();
    LifeAPI::GetHitPoints(*other)->SetValue(60.0f);
    // MakeHero sets current hit points without a maximum, so the cap has to be added here.
    LifeAPI::AddMaxHitPoints(*other, std::make_shared<Corvel::Elements::ReactiveFloat>(100.0f));
    observer.Init(inventory, other);
    EXPECT_EQ(playerVariable->Value(), player);
    auto potion = MakeStack("potion", 9, 3, InventoryItemType::Consumables, InventoryItemFlags::Consumable);
    potion->AddComponent(std::make_shared<HealComponent>(30));
    inventory->AddItems(potion, 1);

    // The stack starts with 3 units and each call takes one, so entry 0 is still the potion for
    // all three calls. The first heals 60 + 30 = 90; the second would reach 120 and stops at 100.
    inventory->ConsumeItem(inventory->Items()[0]);
    EXPECT_EQ(LifeAPI::GetHitPoints(*other)->Value(), 90.0f);
    inventory->ConsumeItem(inventory->Items()[0]);
    EXPECT_EQ(LifeAPI::GetHitPoints(*other)->Value(), 100.0f);
    // The log tells the potion's nominal 30 both times, although the second one raised the hit
    // points by just 10.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Hit points add = 30", "Hit points add = 30"}));
    observer.Dispose(context);
    inventory->ConsumeItem(inventory->Items()[0]);
    EXPECT_EQ(LifeAPI::GetHitPoints(*other)->Value(), 100.0f);
}

namespace {

// A hero at 50 of 200 hit points and an inventory holding two rare kits; only Rare has a kit.
class KitItemsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto prototype = MakeStack("kit_rare", 9, 2, InventoryItemType::Consumables, InventoryItemFlags::Consumable);
        prototype->SetRarity(ItemRarity::Rare);
        prototype->AddComponent(std::make_shared<ItemKitComponent>(0.5f));
        kits.KitItems[ItemRarity::Rare] = MakeConfig(prototype);
        inventory = MakeInventory();
        // The bandage goes in first so that it is entry 0 and the kit entry 1; the test addresses
        // both by index.
        inventory->AddItems(MakeStack("bandage", 9, 1), 1);
        inventory->AddItems(prototype, 1);

        hero.Id = "hero_1";
        // Maximum health is a stat in the hero's list, apart from the current hit points. UseKit
        // needs it twice: for the share to heal, 0.5 * 200 = 100, and for the cap.
        auto maxHealth = std::make_shared<Game::Meta::HeroUpgrades::HeroStat>(Game::Meta::HeroUpgrades::HeroUpgradeId::MaxHealth, 0,
                                                                              ReactiveStatActionType::Sum);
        maxHealth->Stat()->Append(std::make_shared<Corvel::Elements::Const<float>>(200.0f), ReactiveStatActionType::Sum);
        hero.CommonStats->Stats.push_back(maxHealth);
        hero.CommonStats->HitPoints->SetValue(50.0f);
    }

    KitRarityProvider kits;
    InventoryPtr inventory;
    Game::Gameplay::HeroData hero;
};

} // namespace

TEST_F(KitItemsTest, FindsConsumesAndUsesKitsByRarity) {
    InventoryItemPtr kit;
    ASSERT_TRUE(KitItemsUseCases::TryFindKit(*inventory, ItemRarity::Rare, kit, &kits));
    // Pointers are compared, so the search must hand out the inventory's own entry and not a copy.
    EXPECT_EQ(kit, inventory->Items()[1]);
    EXPECT_TRUE(KitItemsUseCases::IsKitItem(*kit, &kits));
    EXPECT_FALSE(KitItemsUseCases::IsKitItem(*inventory->Items()[0], &kits));
    // A rarity without a configured kit, and no provider at all, find nothing.
    EXPECT_FALSE(KitItemsUseCases::TryFindKit(*inventory, ItemRarity::Epic, kit, &kits));
    // The variable still held the rare kit from the first search, so a failed search has to clear
    // it.
    EXPECT_EQ(kit, nullptr);
    EXPECT_FALSE(KitItemsUseCases::TryFindKit(*inventory, ItemRarity::Rare, kit, nullptr));

    // With no kit configured for Epic the call changes nothing: the rare stack keeps its 2 units.
    KitItemsUseCases::ConsumeSelectedKit(*inventory, ItemRarity::Epic, &kits);
    EXPECT_EQ(Describe(*inventory), "bandage:1 kit_rare:2");
    KitItemsUseCases::ConsumeSelectedKit(*inventory, ItemRarity::Rare, &kits);
    EXPECT_EQ(Describe(*inventory), "bandage:1 kit_rare:1");

    // Half of the 200 maximum heals 50 -> 150, then stops at the maximum.
    const auto item = inventory->Items()[1];
    // UseKit gets the item and the hero but no inventory, so it can run twice on a stack with one
    // unit left. Taking the unit is the separate job of ConsumeSelectedKit.
    KitItemsUseCases::UseKit(*item, hero);
    EXPECT_EQ(hero.CommonStats->HitPoints->Value(), 150.0f);
    KitItemsUseCases::UseKit(*item, hero);
    EXPECT_EQ(hero.CommonStats->HitPoints->Value(), 200.0f);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Consume kit Rare to hero hero_1", "Consume kit Rare to hero hero_1"}));
}
