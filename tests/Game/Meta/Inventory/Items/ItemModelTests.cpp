/*
 * Checks the item model from prototype to config: what a clone copies and what it shares, how
 * components are looked up by type, how description text is put together, and how a config is read
 * from JSON. The plain tests build items with the helpers from TestItems.h and need no engine
 * state. Those on the ItemData fixture use the localization instance or the captured log. Clones
 * are mostly checked by changing or comparing one side and then looking at the other, so a shallow
 * copy of a mutable value would show up here.
 */
#include <gtest/gtest.h>

#include "Engine/Data/JsonSerializer.h"
#include "Engine/Localization/Localization.h"
#include "Game/Meta/Inventory/Items/ConversionComponent.h"
#include "Game/Meta/Inventory/Items/DamageComponent.h"
#include "Game/Meta/Inventory/Items/ExpComponent.h"
#include "Game/Meta/Inventory/Items/HardCurrencyComponent.h"
#include "Game/Meta/Inventory/Items/HealComponent.h"
#include "Game/Meta/Inventory/Items/ItemKitComponent.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Support/EngineTest.h"

using namespace Game::Meta;
using namespace InventoryTesting;

// The prototype gets an owner before cloning, so the null owner on the clone shows that ownership
// is left behind and not merely unset. An item has to be added to an inventory before it belongs
// to one.
TEST(InventoryItem, CloneCopiesFieldsAndComponentsButNotOwner) {
    auto prototype = MakeStack("wood", 10, 3, InventoryItemType::Resources, InventoryItemFlags::Deletable);
    prototype->SetRarity(ItemRarity::Epic);
    prototype->MetaData().Name_LocalizationKey = "Item.Wood";
    prototype->MetaData().Locations_LocalizationKey = std::vector<std::string>{"Loc.A"};
    auto owner = MakeInventory();
    prototype->SetOwner(owner);

    auto clone = prototype->Clone();

    EXPECT_NE(clone, prototype);
    EXPECT_EQ(clone->Id(), "wood");
    EXPECT_EQ(clone->Type(), InventoryItemType::Resources);
    // MakeStack was given just Deletable and adds Stackable itself, which is why the clone is
    // expected to carry both flags.
    EXPECT_EQ(clone->Flags(), InventoryItemFlags::Deletable | InventoryItemFlags::Stackable);
    EXPECT_EQ(clone->Rarity(), ItemRarity::Epic);
    EXPECT_EQ(clone->MetaData().Name_LocalizationKey, "Item.Wood");
    EXPECT_EQ(clone->MetaData().Locations_LocalizationKey, prototype->MetaData().Locations_LocalizationKey);
    EXPECT_EQ(clone->Owner(), nullptr);

    // Changing the clone's count to 7 must leave the prototype at 3, which proves the stack
    // component was duplicated. The limit of 10 has to come across unchanged.
    clone->GetComponent<StackableComponent>()->SetCount(7);
    EXPECT_EQ(StackCount(prototype), 3);
    EXPECT_EQ(clone->GetComponent<StackableComponent>()->MaxCount(), 10);
}

// Cloning also writes to its source: an item whose component list and locations are unset has both
// set to empty containers afterwards, as has the clone. Code that tells "unset" from "empty" must
// therefore look before the first Clone.
TEST(InventoryItem, MissingArraysBecomeEmptyOnSourceAndClone) {
    auto item = MakeItem("scrap");
    // Asserted first, because the checks after Clone prove a change only if both optionals really
    // start without a value.
    ASSERT_FALSE(item->GetComponents().has_value());
    ASSERT_FALSE(item->MetaData().Locations_LocalizationKey.has_value());

    auto clone = item->Clone();

    ASSERT_TRUE(item->GetComponents().has_value());
    EXPECT_TRUE(item->GetComponents()->empty());
    ASSERT_TRUE(clone->GetComponents().has_value());
    EXPECT_TRUE(clone->GetComponents()->empty());
    ASSERT_TRUE(item->MetaData().Locations_LocalizationKey.has_value());
    ASSERT_TRUE(clone->MetaData().Locations_LocalizationKey.has_value());
    EXPECT_TRUE(clone->MetaData().Locations_LocalizationKey->empty());
}

// Each component type is cloned in its own way, so the item carries one of each. Values that can
// change at run time must be separate per clone, while the ingredient list may be common to both.
TEST(InventoryItem, ComponentClonesShareOnlyTheConversionList) {
    auto item = MakeItem("gear");
    auto conversion = std::make_shared<ConversionComponent>(ConversionComponent::IngredientList{{MakeConfig(MakeItem("metal")), 3}});
    item->AddComponent(conversion);
    item->AddComponent(std::make_shared<DamageComponent>(ReactiveStatActionType::Multiply, 5.0f));
    item->AddComponent(std::make_shared<HealComponent>(20));
    item->AddComponent(std::make_shared<ExpComponent>(40));
    item->AddComponent(std::make_shared<HardCurrencyComponent>());
    item->AddComponent(std::make_shared<ItemKitComponent>(0.5f));

    auto clone = item->Clone();

    EXPECT_EQ(clone->GetComponent<ConversionComponent>()->SharedIngredients(), conversion->SharedIngredients());
    auto damage = clone->GetComponent<DamageComponent>();
    EXPECT_EQ(damage->StatActionType(), ReactiveStatActionType::Multiply);
    // Writing 9 through the clone's value object and still reading 5 on the source shows that the
    // value object itself was copied, not just the component around it.
    damage->Value()->SetValue(9.0f);
    EXPECT_EQ(item->GetComponent<DamageComponent>()->Value()->Value(), 5.0f);
    auto heal = clone->GetComponent<HealComponent>();
    heal->Value()->SetValue(1);
    EXPECT_EQ(item->GetComponent<HealComponent>()->Value()->Value(), 20);
    EXPECT_EQ(clone->GetComponent<ExpComponent>()->Exp(), 40);
    // No value is set on this component, so the differing pointers are the evidence that it was
    // cloned.
    EXPECT_NE(clone->GetComponent<HardCurrencyComponent>(), item->GetComponent<HardCurrencyComponent>());
    EXPECT_EQ(clone->GetComponent<ItemKitComponent>()->HealPercent(), 0.5f);
    // Six components went in and six must come out; a clone that skipped or doubled one would fail
    // here even if the lookups above passed.
    EXPECT_EQ(clone->GetComponents()->size(), 6u);
}

// Order of insertion decides between components of the same type: the 5/1 stack was added before
// the 9/9 one and is the one returned, although an ExpComponent stands ahead of both.
TEST(InventoryItem, GetComponentGivesTheFirstOfItsKind) {
    auto item = MakeItem("a");
    auto first = std::make_shared<StackableComponent>(5, 1);
    item->AddComponent(std::make_shared<ExpComponent>(1));
    item->AddComponent(first);
    item->AddComponent(std::make_shared<StackableComponent>(9, 9));

    EXPECT_EQ(item->GetComponent<StackableComponent>(), first);
    std::shared_ptr<HealComponent> heal;
    // A failed lookup is reported through the return value and leaves the out pointer null, so
    // callers can test either.
    EXPECT_FALSE(item->TryGetComponent(heal));
    EXPECT_EQ(heal, nullptr);
    // Lookup by an interface type follows the same rule: neither the experience nor the stack
    // components here count as a description component.
    std::shared_ptr<IDescriptionItemComponent> none;
    EXPECT_FALSE(item->TryGetComponent(none));
}

// Each instantiated item must be a new object, since handing out the prototype would let one
// inventory's changes reach everything built from the same config.
TEST(InventoryItem, ConfigInstantiatesClones) {
    auto config = MakeConfig(MakeStack("wood", 5));
    auto a = config->InstantiateItem();
    EXPECT_NE(a, config->Item());
    EXPECT_EQ(a->Id(), "wood");
    EXPECT_EQ(ItemKitComponent().HealPercent(), 0.2f);
}

// Breaks in front of a later part stay even when the earlier parts are empty, so an effect alone
// gives two leading breaks and an info alone gives one. Whitespace is cut at the end only, which
// also removes the space in "D ".
TEST(MetaDataInventoryItem, DescriptionBlockKeepsInnerBreaksAndTrimsTheEnd) {
    struct Case {
        std::string description, info, effect, expected;
    };
    const Case cases[] = {
        {"D", "I", "E", "D\n\nI\n\nE"},
        {"", "", "E", "\n\nE"},
        {"D", "", "", "D"},
        {"", "I", "", "\nI"},
        {"", "", "", ""},
        {"D ", "", "", "D"},
    };
    for (const Case& c : cases) {
        MetaDataInventoryItem meta;
        meta.Description_LocalizationKey = c.description;
        meta.Info_LocalizationKey = c.info;
        meta.Effect_LocalizationKey = c.effect;
        // The three inputs are streamed into the message because the loop shares one assertion and
        // a failure would not otherwise tell which row it came from.
        EXPECT_EQ(meta.GetFormattedDescriptionBlock(), c.expected) << c.description << "|" << c.info << "|" << c.effect;
    }
}

// Adds nothing of its own; it gives the tests below the engine fixture's setup and its log.
class ItemData : public EngineTesting::EngineTest {};

// The kit stores a fraction and shows a percentage: the default 0.2 becomes 20. The value 0.35f is
// stored slightly below 0.35, so a conversion that simply cut off the decimals of the exact
// product would print 34 and fail here.
TEST_F(ItemData, DescriptionsFormatTheHealKey) {
    auto& localization = Engine::Localization::Instance();
    const std::string table = R"({"Languages": ["English"], "Texts": {"UI.HealHpItemDescription_Format": {"English": "Heals {0}"}}})";
    ASSERT_TRUE(localization.LoadText(table, "test"));
    EXPECT_EQ(HealComponent(25).GetDescription(), "Heals 25");
    EXPECT_EQ(ItemKitComponent().GetDescription(), "Heals 20");
    EXPECT_EQ(ItemKitComponent(0.35f).GetDescription(), "Heals 35");
    // The localization instance is shared rather than owned by this test, so it is reset before
    // leaving.
    localization.Reset();
}

// Reads a whole config as it would be stored, with components picked by their "$type". Enums are
// written as numbers: flags 3 must come out as Consumable combined with Stackable, and rarity 2 as
// Rare. The nested ingredient config carries no "$type" and is still read.
TEST_F(ItemData, PrototypeReadsWithItsComponents) {
    const auto json = Engine::Json::parse(R"({"$type": "Game::Meta::InventoryItemConfig", "Item": {
        "Id": "scrap", "Type": 1, "Flags": 3, "Rarity": 2,
        "MetaData": {"Name_LocalizationKey": "Item.Scrap"},
        "components": [
            {"$type": "Game::Meta::StackableComponent", "MaxCount": 10, "Count": 2},
            {"$type": "Game::Meta::ConversionComponent", "Ingredients": [{"ItemConfig": {"Item": {"Id": "metal"}}, "Amount": 3}]},
            {"$type": "Game::Meta::DamageComponent", "Value": {"value": 1.5}},
            {"$type": "Game::Meta::HardCurrencyComponent"}]}})");
    auto config = Engine::JsonSerializer::Read<InventoryItemConfig>(json, "Configs/Items/Scrap.json");
    // On failure the captured log is printed, which is where the reader's own messages would show.
    // The assertion also guards the dereference that follows.
    ASSERT_NE(config, nullptr) << ::testing::PrintToString(log->Messages());
    const auto& item = config->Item();
    EXPECT_EQ(item->Id(), "scrap");
    EXPECT_EQ(item->Flags(), InventoryItemFlags::Consumable | InventoryItemFlags::Stackable);
    EXPECT_EQ(item->Rarity(), ItemRarity::Rare);
    EXPECT_EQ(StackCount(item), 2);
    const auto& ingredients = item->GetComponent<ConversionComponent>()->Ingredients();
    // An assertion and not an expectation, since indexing an empty list below would be undefined
    // behaviour.
    ASSERT_EQ(ingredients.size(), 1u);
    EXPECT_EQ(ingredients[0].ItemConfig->Item()->Id(), "metal");
    EXPECT_EQ(ingredients[0].Amount, 3);
    EXPECT_EQ(item->GetComponent<DamageComponent>()->Value()->Value(), 1.5f);
    EXPECT_NE(item->GetComponent<HardCurrencyComponent>(), nullptr);
}
