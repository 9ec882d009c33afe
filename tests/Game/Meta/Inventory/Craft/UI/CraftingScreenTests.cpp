/*
 * Drives the crafting screen from the outside: the tests click its buttons, sliders and tabs, then
 * read back texts, colours and active flags. The fixture loads the authored UI template, wires it
 * to a workshop and its craft slots, and shares the same recipe objects between the config
 * service, the workshop and the assertions. Ingredients come from the camp storage, running crafts
 * sit in the slots, and stepped frames move the clock on. The hard currency wallet and the ads
 * manager outlive a single test, so the fixture resets them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Game/Meta/Inventory/Craft/CraftSlotReward.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Game/Meta/Inventory/Craft/CraftingReceiptConfigsService.h"
#include "Game/Meta/Inventory/Craft/ItemCraftUseCases.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingView.h"
#include "Game/Meta/Inventory/Craft/UI/ItemRarityComponent.h"
#include "Game/Meta/Inventory/Items/ItemKitComponent.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "GameSourceDir.h"

namespace {

using namespace CampTesting;
using Game::Ads::AdsManager;
using Game::Shop::ShopManager;

InventoryItemReceiptPtr Recipe(std::string id, InventoryItemConfigPtr result, std::vector<InventoryItemIngredient> ingredients, float time,
                               RecipeType type) {
    auto recipe = std::make_shared<InventoryItemReceipt>();
    recipe->Id = std::move(id);
    recipe->ItemResult = std::move(result);
    recipe->Ingredients = std::move(ingredients);
    recipe->CraftTime = time;
    recipe->ReceiptType = type;
    return recipe;
}

// The argument is the total a level offers, not an increase: Slots(3) on level 2 means three
// usable slots there, one more than Slots(2) gives on level 1.
std::shared_ptr<CraftSlotReward> Slots(int total) {
    auto reward = std::make_shared<CraftSlotReward>();
    reward->SetSlotCount(total);
    return reward;
}

// Walks the hierarchy one name per slash, so "Window/Tabs" looks for Window under the root and
// then Tabs under Window. The root's own name is not part of the path. Inactive children are found
// too, which lets tests check that something is hidden. The result is null as soon as a name has
// no match.
std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& path) {
    auto object = root;
    std::size_t start = 0;
    while (object && start <= path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::shared_ptr<Engine::GameObject> next;
        // The loop has no break, so among children sharing a name the last one is taken.
        for (const auto& child : object->ChildObjects())
            if (child->Name() == name) next = child;
        object = next;
        // Without a further slash the name just matched was the last one, and the object found for
        // it is the result.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return object;
}

// The authored workshop screen on a workshop whose levels 1, 2 and 3 give 2, 3 and 4 slots,
// offering two Health recipes and one Materials recipe; the camp storage starts empty.
class CraftingScreenTest : public CampFixture {
protected:
    void SetUp() override {
        CampFixture::SetUp();
        // The wallet is reached through a static accessor and not through the fixture, so it
        // starts from zero here. The payment test relies on that to begin with too little money.
        ShopManager::HardCurrency().SetValue(0);
        // The texts are short and differ from their keys, so an expectation such as "2 queued"
        // shows both that the key was looked up and that its number was filled in.
        Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "UI.Recipes": {"English": "Recipes"}, "UI.Queue": {"English": "Queue"}, "UI.Crafting": {"English": "Crafting"},
            "UI.ToCreateYouNeed": {"English": "You need"}, "UI.StartCreate": {"English": "Start"}, "UI.NoFreeSlots": {"English": "No slots"},
            "UI.YourItemTransferToQueue": {"English": "Queued"}, "UI.YourItemsTransferToQueue_Format": {"English": "{0} queued"},
            "UI.Remove": {"English": "Remove"}, "UI.CancelCraftResourcesToStorageTooltip": {"English": "Back to storage"},
            "UI.FreeSlot": {"English": "Free"}, "UI.CraftUpgradeCondition_Format": {"English": "From level {0}"},
            "UI.LevelOfBuilding_Format": {"English": "Now {0}"}, "UI.SlotCount_Format": {"English": "{0} of {1}"},
            "UI.AccelerateCrafting": {"English": "Speed up"}, "UI.ItemCraft": {"English": "craft"},
            "UI.SpendHardCurrencyTo_Format": {"English": "Spend {0} on {1}"}, "UI.HealHpItemDescription_Format": {"English": "Heals {0}%"},
            "UI.TimeHours_Format": {"English": "{0}h"}, "UI.TimeMinutes_Format": {"English": "{0}m"}, "UI.TimeSeconds_Format": {"English": "{0}s"},
            "UI.RemainingTimeSeconds_Format": {"English": "{0}s left"}, "Item.Rarity.Rare": {"English": "Rare"},
            "Item.Rarity.Common": {"English": "Common"}, "Item.Kit": {"English": "Med kit"}, "Item.Bandage": {"English": "Bandage"},
            "Item.Plank": {"English": "Plank"}}})", "test");

        assets = std::make_unique<Engine::AssetDatabase>(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
        auto configs = std::make_shared<Game::Gameplay::GameConfigService>();
        // The rarity colours come from the real asset. Tests compare against this object instead
        // of literal colours, so changing a colour in the asset does not break them.
        configs->ItemViewRarityConfig = assets->Load<ItemViewRarityConfig>("Configs/Crafting/ItemViewRarityConfig.json");
        ASSERT_NE(configs->ItemViewRarityConfig, nullptr);
        rarities = configs->ItemViewRarityConfig;

        auto kit = InventoryTesting::MakeStack("kit", 100);
        kit->SetRarity(ItemRarity::Rare);
        kit->MetaData().Name_LocalizationKey = "Item.Kit";
        kit->AddComponent(std::make_shared<ItemKitComponent>(0.5f));
        auto bandage = InventoryTesting::MakeStack("bandage", 100);
        bandage->MetaData().Name_LocalizationKey = "Item.Bandage";
        auto plank = InventoryTesting::MakeStack("plank", 100);
        plank->MetaData().Name_LocalizationKey = "Item.Plank";
        // The time is chosen to use every unit of the time text: 3725 seconds are 3600 + 120 + 5,
        // shown as "1h 2m 5s". One kit costs 2 wood and 1 nails, and its component value 0.5
        // appears as "Heals 50%".
        kitRecipe = Recipe("Kit", InventoryTesting::MakeConfig(kit), {{wood, 2}, {nails, 1}}, 3725.0f, RecipeType::Health);
        bandageRecipe = Recipe("Bandage", InventoryTesting::MakeConfig(bandage), {{wood, 1}}, 30.0f, RecipeType::Health);
        plankRecipe = Recipe("Plank", InventoryTesting::MakeConfig(plank), {{nails, 3}}, 600.0f, RecipeType::Materials);
        configs->CraftingReceiptConfigsService = std::make_shared<CraftingReceiptConfigsService>();
        configs->CraftingReceiptConfigsService->Receipts = {kitRecipe, bandageRecipe, plankRecipe};
        GameContextAPI::AddGameConfigService(*game, configs);

        auto authored = assets->Load<Engine::ObjectTemplate>("Templates/UI/Workshop.json");
        ASSERT_NE(authored, nullptr) << testing::PrintToString(log->Messages());
        root = authored->Instantiate();
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<CraftingView>();
        ASSERT_NE(view, nullptr);

        // The level gaps decide the locked texts: slot 3 first exists at level 2 and slot 4 at
        // level 3, so at level 1 those two cards name levels 2 and 3.
        upgrade = Config("workshop", {Level({}, 0, 0.0f, {Slots(2)}), Level({}, 0, 0.0f, {Slots(3)}), Level({}, 0, 0.0f, {Slots(4)})});
        auto object = Engine::GameObject::Create("Workshop");
        // The object stays inactive while its components are added, wired and given level 1.
        // Activation and OnStartGame come last, when slots, view and recipes are in place.
        object->SetActive(false);
        campBuilding = object->AddComponent<CampBuilding>();
        campBuilding->SetPlaceType(CampPlaceType::Workshop);
        campBuilding->SetUpgradeConfig(upgrade);
        slots = object->AddComponent<CraftSlotsController>();
        workshop = object->AddComponent<CraftingBuilding>();
        // The 100 is the number of seconds one watched ad or one payment takes off a craft; the
        // speed-up tests below count on it, for instance 600 down to 500.
        workshop->Wire({campBuilding, slots, 100.0f, view});
        workshop->ReceiptsService().Receipts = {kitRecipe, bandageRecipe, plankRecipe};
        CampContextAPI::SetCraftingBuilding(*camp, workshop);
        campBuilding->SetupLevel(1);
        object->SetActive(true);
        workshop->OnStartGame();
    }

    // Goes from the inside out: the workshop finishes while the ads manager and the camp still
    // exist, then the ads manager and wallet are reset, and the base fixture goes last.
    void TearDown() override {
        workshop->OnFinishGame();
        AdsManager::Destroy(true);
        ShopManager::HardCurrency().SetValue(0);
        CampFixture::TearDown();
    }

    // Opens the screen the way play does, through the building's event, and then gives it 20 steps
    // to appear. It does not select a tab, so a reopened screen shows whichever tab it kept.
    void Open() {
        campBuilding->OnOpened.Invoke(CampPlaceType::Workshop);
        Steps(20);
    }

    // Returns null for a path that does not exist, and most callers read a component from the
    // result at once, so paths given here must match the names in the template.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const { return Find(root, "Window/" + path); }
    // Reads the text whether or not the object is visible. Where visibility matters, as with the
    // warning and the notification, the tests check ActiveSelf as well.
    std::string TextOf(const std::string& path) const { return Part(path)->GetComponent<Engine::UI::Text>()->GetText(); }
    ReceiptView& Panel() const { return *view->ReceiptView(); }
    CraftSlotsViewPresenter& Queue() const { return *view->CraftSlotsViewPresenter(); }
    std::shared_ptr<Modules::BaseUI::SimpleTextButton> Submit() const {
        return Part("Receipt/Submit")->GetComponent<Modules::BaseUI::SimpleTextButton>();
    }
    // A fatal assertion needs a function returning void. When it fails it leaves just this helper,
    // and the calling test carries on.
    void ClickTab(const std::string& name) { ASSERT_TRUE(Part("Tabs/" + name)->GetComponent<Engine::UI::Toggle>()->Click()); }

    std::vector<std::string> CardNames() const {
        std::vector<std::string> names;
        for (const auto& card : view->ReceiptCards()) names.push_back(Find(card->GameObject(), "Name")->GetComponent<Engine::UI::Text>()->GetText());
        return names;
    }
    // "6/6+" per material card: its text, + in the enough colour, - in the other.
    std::vector<std::string> Materials() const {
        std::vector<std::string> texts;
        // Each text is held units, a slash, then the need for the chosen amount. With 6 wood and 3
        // kits at 2 wood apiece the card reads "6/6+"; with no nails for a single kit it reads
        // "0/1-".
        for (const auto& card : Panel().MaterialViews())
            texts.push_back(card->Text()->GetText() + (card->Text()->Color() == rarities->GreenEnoughColor ? "+" : "-"));
        return texts;
    }
    std::vector<std::string> DescriptionLines() const {
        std::vector<std::string> lines;
        for (const auto& line : Panel().DescriptionViews()) lines.push_back(line->Text()->GetText());
        return lines;
    }
    // Per card: "#From level 3|Now 1" locked, "-Free" free, "Kit:1h 2m 5s left" occupied; "*" marks the selected card.
    std::string Cards() const {
        std::string text;
        for (const auto& card : Queue().SlotViews()) {
            if (!text.empty()) text += ' ';
            auto part = [&](const char* name) { return Find(card->GameObject(), name)->GetComponent<Engine::UI::Text>()->GetText(); };
            // The locked look is tested first and the free look second; a card showing neither is
            // read as occupied, since no separate look is checked for that state.
            if (Find(card->GameObject(), "LockedLook")->ActiveSelf())
                text += "#" + part("LockedLook/Condition") + "|" + part("LockedLook/BuildingLevel");
            else if (Find(card->GameObject(), "FreeLook")->ActiveSelf())
                text += "-" + part("Name");
            else
                text += part("Name") + ":" + part("Remaining");
            // Compares card objects, not their contents, so the mark stays with the same card even
            // after its craft ends and the slot turns free.
            if (card == Queue().SelectedSlotView()) text += "*";
        }
        return text;
    }
    // Adds to what is already stored and does not set a total, so later calls in a test have to be
    // summed with what earlier crafts left behind.
    void Stock(const InventoryItemConfigPtr& config, int units) { storage->AddItemUnits(config->Item(), units); }

    std::unique_ptr<Engine::AssetDatabase> assets;
    std::shared_ptr<ItemViewRarityConfig> rarities;
    // The tests compare these pointers directly with what the panel and the slots hold, so the
    // same objects must be handed to the workshop.
    InventoryItemReceiptPtr kitRecipe, bandageRecipe, plankRecipe;
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<CraftingView> view;
    std::shared_ptr<BuildingUpgradeConfig> upgrade;
    std::shared_ptr<CampBuilding> campBuilding;
    std::shared_ptr<CraftSlotsController> slots;
    std::shared_ptr<CraftingBuilding> workshop;
};

// Goes through the recipe panel with a growing storage, so each reason for a disabled button
// appears on its own: first a missing ingredient, then too few slots.
TEST_F(CraftingScreenTest, OpeningShowsTheHealthRecipesAndThePanelOfTheFirstWithHeldAgainstNeeded) {
    Stock(wood, 6);
    Open();
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(TextOf("Tabs/Recipes/Label"), "Recipes");
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"Med kit", "Bandage"}));
    ASSERT_EQ(view->SelectedReceiptView(), view->ReceiptCards()[0]);
    EXPECT_TRUE(Find(view->ReceiptCards()[0]->GameObject(), "Selected")->ActiveSelf());
    EXPECT_EQ(Find(view->ReceiptCards()[0]->GameObject(), "Rarity")->GetComponent<Engine::UI::Image>()->Color(),
              rarities->Colors.find(ItemRarity::Rare)->second);
    EXPECT_EQ(TextOf("Receipt/Title"), "Crafting");
    EXPECT_EQ(TextOf("Receipt/Tooltip"), "You need");
    EXPECT_EQ(TextOf("Receipt/ItemName"), "Med kit");
    EXPECT_EQ(TextOf("Receipt/ItemRarity"), "Rare");
    // The kit's effect, then the craft time last.
    EXPECT_EQ(DescriptionLines(), (std::vector<std::string>{"Heals 50%", "1h 2m 5s"}));
    // Wood covers the need with 6 against 2, while nails are at 0 against 1. That one shortage is
    // enough to keep the button disabled.
    EXPECT_EQ(Materials(), (std::vector<std::string>{"6/2+", "0/1-"}));
    EXPECT_FALSE(Submit()->IsInteractable());
    EXPECT_EQ(TextOf("Receipt/Submit/Label"), "Start");

    // The amount multiplies the need; two free slots do not take three crafts.
    Stock(nails, 3);
    // Three kits need 6 wood and 3 nails, exactly what is held. With the ingredients covered, the
    // slot count is the remaining reason for the warning and the disabled button.
    Find(root, "Window/Receipt/Amount")->GetComponent<CraftingSlider>()->SetValue(3);
    EXPECT_EQ(Materials(), (std::vector<std::string>{"6/6+", "3/3+"}));
    EXPECT_TRUE(Part("Receipt/Warning")->ActiveSelf());
    EXPECT_EQ(TextOf("Receipt/Warning"), "No slots");
    EXPECT_FALSE(Submit()->IsInteractable());
    // Two crafts fit the two slots of level 1, so this is the upper edge at which the button
    // works.
    Find(root, "Window/Receipt/Amount")->GetComponent<CraftingSlider>()->SetValue(2);
    EXPECT_FALSE(Part("Receipt/Warning")->ActiveSelf());
    EXPECT_TRUE(Submit()->IsInteractable());

    // The other category shows its own recipes; clicking a card moves the panel.
    ASSERT_TRUE(Part("Categories/Materials")->GetComponent<Engine::UI::Toggle>()->Click());
    EXPECT_EQ(view->SelectedRecipeType(), RecipeType::Materials);
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"Plank"}));
    EXPECT_FALSE(Find(root, "Window/Categories/Materials/Dimmed")->ActiveSelf());
    EXPECT_TRUE(Find(root, "Window/Categories/Health/Dimmed")->ActiveSelf());
    ASSERT_TRUE(Part("Categories/Health")->GetComponent<Engine::UI::Toggle>()->Click());
    // The index refers to the cards of the category shown now, so Health has to be selected again
    // before card 1 can mean the bandage.
    view->ReceiptCards()[1]->Click();
    EXPECT_EQ(view->SelectedReceiptView(), view->ReceiptCards()[1]);
    EXPECT_FALSE(view->ReceiptCards()[0]->IsSelected());
    EXPECT_EQ(TextOf("Receipt/ItemName"), "Bandage");
}

// Follows storage and slots through three starts: one kit from exactly enough stock, one bandage
// into the last free slot, and two bandages at once after the building gains levels.
TEST_F(CraftingScreenTest, StartingTakesExactlyTheIngredientsQueuesEachCraftAndTellsHowMany) {
    Stock(wood, 2);
    Stock(nails, 1);
    Open();
    ASSERT_TRUE(Submit()->IsInteractable());
    Submit()->Click();
    EXPECT_EQ(Held(*storage, wood), 0);
    EXPECT_EQ(Held(*storage, nails), 0);
    EXPECT_EQ(slots->OccupiedSlotsCount(), 1);
    EXPECT_EQ(slots->CraftSlots()[0]->ItemReceipt, kitRecipe);
    // The panel keeps the recipe selected after the start and shows the need for the next craft,
    // now against an empty storage.
    EXPECT_EQ(Materials(), (std::vector<std::string>{"0/2-", "0/1-"}));
    EXPECT_FALSE(Submit()->IsInteractable());
    EXPECT_TRUE(Part("Receipt/Notify")->ActiveSelf());
    EXPECT_EQ(TextOf("Receipt/Notify"), "Queued");

    Stock(wood, 5);
    view->ReceiptCards()[1]->Click();
    // Five wood would pay for two bandages at 1 wood apiece, so the warning can come from the
    // slots alone: the kit holds one of the two.
    Find(root, "Window/Receipt/Amount")->GetComponent<CraftingSlider>()->SetValue(2);
    EXPECT_TRUE(Part("Receipt/Warning")->ActiveSelf()) << "one free slot left";
    Find(root, "Window/Receipt/Amount")->GetComponent<CraftingSlider>()->SetValue(1);
    Submit()->Click();
    EXPECT_EQ(Held(*storage, wood), 4);
    EXPECT_EQ(slots->OccupiedSlotsCount(), 2);
    // A press that reaches the button once no slot is free starts nothing.
    Submit()->Click();
    EXPECT_EQ(Held(*storage, wood), 4);

    // Level 3 gives four slots, two of them occupied. CheckSlotsAvailable follows the level change
    // so that the two new slots are open before amount 2 is submitted.
    campBuilding->SetupLevel(3);
    workshop->CheckSlotsAvailable();
    Find(root, "Window/Receipt/Amount")->GetComponent<CraftingSlider>()->SetValue(2);
    Submit()->Click();
    EXPECT_EQ(Held(*storage, wood), 2);
    EXPECT_EQ(slots->OccupiedSlotsCount(), 4);
    // More than one craft uses the format text with the number; the single kit earlier used the
    // text without one.
    EXPECT_EQ(TextOf("Receipt/Notify"), "2 queued");
}

// Follows the same row of cards through a level-up, a ticking craft, its completion, a tab switch
// and a reopening. The cards are read as one string, so a change in any of them shows.
TEST_F(CraftingScreenTest, TheQueueShowsLockedFreeAndRunningSlotsAndTheirCountAndFollowsTheClock) {
    EXPECT_EQ(Queue().SlotViews().size(), 4u) << "a card for every slot of every level";
    // Fills a slot directly, without taking ingredients, which is why the storage can stay empty
    // in this test.
    slots->AddReceipt(kitRecipe);
    Open();
    ClickTab("Queue");
    EXPECT_EQ(view->SelectedCraftTabState(), CraftTabState::Queue);
    EXPECT_TRUE(view->ReceiptCards().empty());
    EXPECT_FALSE(Part("Categories/Health")->ActiveSelf());
    EXPECT_FALSE(Part("Receipt/Amount")->ActiveSelf());
    // Two slots are open at level 1. The other cards name the level that unlocks them and the
    // building's present level, so the text changes with both.
    EXPECT_EQ(Cards(), "Med kit:1h 2m 5s left* -Free #From level 2|Now 1 #From level 3|Now 1");
    EXPECT_EQ(TextOf("SlotsCount"), "1 of 2");
    EXPECT_TRUE(Find(Queue().SlotViews()[0]->GameObject(), "SpeedUp")->ActiveSelf());

    // A level-up in play: the reward's new slot gets its card, locked until its level.
    campBuilding->SetupLevel(2);
    // The reward is raised by hand for a level beyond the configured three. It brings a fifth card
    // that asks for level 4, while the building itself stays at level 2 and so opens just three
    // slots.
    Slots(5)->OnLevelUp(4);
    ASSERT_EQ(Queue().SlotViews().size(), 5u);
    view->Show();
    EXPECT_EQ(Cards(), "Med kit:1h 2m 5s left* -Free -Free #From level 3|Now 2 #From level 4|Now 2");
    EXPECT_EQ(TextOf("SlotsCount"), "1 of 3");

    Steps(51);
    // The first 22 characters are exactly the first card with its selection mark, so the cards
    // after it do not matter here.
    EXPECT_EQ(Cards().substr(0, 22), "Med kit:1h 2m 4s left*");
    // One second has already ticked off, so 3725 - 1 = 3724 uses up the rest. The steps after it
    // let the screen catch up with the finished craft.
    slots->PassTime(slots->CraftSlots()[0], 3724.0f);
    Steps(51);
    EXPECT_EQ(storage->GetItemCount(kitRecipe->ItemResult->InstantiateItem()), 1);
    // The completed card turns free and stays the selected one; the panel has nothing to show.
    EXPECT_EQ(Cards(), "-Free* -Free -Free #From level 3|Now 2 #From level 4|Now 2");
    EXPECT_EQ(TextOf("Receipt/ItemName"), "");
    EXPECT_FALSE(Submit()->IsInteractable());
    EXPECT_EQ(TextOf("Receipt/Title"), "Remove");

    // Back on Recipes the cards hide and the recipes return; closing and reopening keeps the tab.
    ClickTab("Recipes");
    // Slot cards are hidden and kept when the tab changes, whereas the list of recipe cards is
    // emptied on the Queue tab.
    EXPECT_FALSE(Queue().SlotViews()[0]->GameObject()->ActiveSelf());
    EXPECT_EQ(CardNames().size(), 2u);
    EXPECT_TRUE(Part("Receipt/Amount")->ActiveSelf());
    ClickTab("Queue");
    campBuilding->OnZoneExit.Invoke(CampPlaceType::Workshop);
    Steps(20);
    EXPECT_FALSE(view->IsShow());
    Open();
    EXPECT_EQ(view->SelectedCraftTabState(), CraftTabState::Queue);
    EXPECT_TRUE(Queue().SlotViews()[0]->GameObject()->ActiveSelf());
}

TEST_F(CraftingScreenTest, RemovingACraftAsksFirstThenReturnsItsIngredientsAndShowsTheNextCraft) {
    // The stock is exactly one kit and one plank: 2 wood, and 1 + 3 nails. Both starts together
    // empty the storage, so whatever is held later was returned.
    Stock(wood, 2);
    Stock(nails, 4);
    // StartCraft takes the ingredients and AddReceipt occupies a slot. Both calls are needed to
    // set up a craft that was really paid for.
    ASSERT_TRUE(ItemCraftUseCases::StartCraft(*storage, *kitRecipe));
    slots->AddReceipt(kitRecipe);
    ASSERT_TRUE(ItemCraftUseCases::StartCraft(*storage, *plankRecipe));
    slots->AddReceipt(plankRecipe);
    Open();
    ClickTab("Queue");
    EXPECT_EQ(Panel().ItemReceipt(), kitRecipe);
    EXPECT_EQ(TextOf("Receipt/Tooltip"), "Back to storage");
    EXPECT_EQ(TextOf("Receipt/Submit/Label"), "Remove");
    EXPECT_TRUE(Submit()->IsInteractable());
    // Selecting another card moves the speed-up target, not the panel.
    Queue().SlotViews()[1]->Click();
    EXPECT_EQ(Queue().SelectedSlotView(), Queue().SlotViews()[1]);
    EXPECT_EQ(Panel().ItemReceipt(), kitRecipe);

    Submit()->Click();
    ASSERT_TRUE(Part("Receipt/ConfirmRemove")->ActiveSelf());
    auto popup = Part("Receipt/ConfirmRemove")->GetComponent<ConfirmRemoveCraftView>();
    ASSERT_EQ(popup->MaterialViews().size(), 2u);
    // The popup lists what this one kit gives back, 2 wood and 1 nails, and not the total of the
    // queue.
    EXPECT_EQ(popup->MaterialViews()[0]->Text()->GetText(), "2");
    EXPECT_EQ(popup->MaterialViews()[1]->Text()->GetText(), "1");
    popup->ConfirmButton()->Click();
    EXPECT_EQ(Held(*storage, wood), 2);
    // One of the four nails is back; the three spent on the plank stay spent, as that craft is
    // still running.
    EXPECT_EQ(Held(*storage, nails), 1);
    EXPECT_EQ(Panel().ItemReceipt(), plankRecipe);
    // Removing leaves a gap and does not shift the queue: the plank keeps slot 1, and the next
    // craft added below goes into slot 0.
    EXPECT_TRUE(slots->CraftSlots()[0]->IsFree);
    Steps(20);
    EXPECT_FALSE(Part("Receipt/ConfirmRemove")->ActiveSelf());

    // The listed craft completes while the popup is open: confirming cancels nothing else.
    Stock(wood, 1);
    ASSERT_TRUE(ItemCraftUseCases::StartCraft(*storage, *bandageRecipe));
    slots->AddReceipt(bandageRecipe);
    view->SelectFirstSlotView();
    ASSERT_EQ(Panel().ItemReceipt(), bandageRecipe);
    Submit()->Click();
    // Uses up the bandage's whole 30 seconds while its removal is still waiting for an answer. The
    // panel then moves on to the plank, which the pending confirmation must not touch.
    slots->PassTime(slots->CraftSlots()[0], 30.0f);
    Steps(51);
    EXPECT_EQ(Panel().ItemReceipt(), plankRecipe);
    popup->ConfirmButton()->Click();
    EXPECT_EQ(slots->CraftSlots()[1]->ItemReceipt, plankRecipe);
    // A cancelled plank would have returned 3 nails, making 4. A count of 1 shows that nothing
    // came back.
    EXPECT_EQ(Held(*storage, nails), 1);
    EXPECT_EQ(storage->GetItemCount(bandageRecipe->ItemResult->InstantiateItem()), 1);
}

TEST_F(CraftingScreenTest, ARewardedAdSpeedsUpTheSelectedCardsOwnSlotAndCountsTowardsTheDailyLimit) {
    SetNow(10, 0, 0);
    // Both slots run the same recipe with the same 600 seconds, so only the slot position can tell
    // them apart. Slot 0 serves as the control that must not be sped up.
    slots->AddReceipt(plankRecipe);
    slots->AddReceipt(plankRecipe);
    Open();
    ClickTab("Queue");
    auto cards = Queue().SlotViews();
    cards[1]->Click();
    ASSERT_EQ(Queue().SelectedSlotView(), cards[1]);
    Find(cards[1]->GameObject(), "SpeedUp")->GetComponent<Modules::BaseUI::SimpleButton>()->Click();
    ASSERT_TRUE(Part("AcceleratePopup")->ActiveSelf());
    EXPECT_EQ(TextOf("AcceleratePopup/Title"), "Speed up");
    EXPECT_EQ(TextOf("AcceleratePopup/Description"), "Spend 15 on craft");
    EXPECT_EQ(TextOf("AcceleratePopup/Wallet"), "0/15");
    // With an empty wallet paying is blocked, while watching stays possible: the two ways to speed
    // up depend on separate conditions.
    EXPECT_FALSE(Part("AcceleratePopup/Pay")->GetComponent<Modules::BaseUI::SimpleButton>()->IsInteractable());
    auto watch = Part("AcceleratePopup/Watch")->GetComponent<Modules::BaseUI::SimpleButton>();
    ASSERT_TRUE(watch->IsInteractable());

    // The simulated ad fails by default: nothing is taken off, nothing recorded.
    AdsManager::Instance();
    Step();
    watch->Click();
    Steps(60);
    // The one second missing is the normal clock, which takes off whole seconds; a successful ad
    // would have taken a further 100.
    EXPECT_FLOAT_EQ(slots->CraftSlots()[1]->RemainingTime, 600.0f - 1.0f);
    EXPECT_TRUE(workshop->AdsTimeData.DatesTime.empty());

    AdsManager::Instance()->SetSimulatedResult(true);
    const long saves = Saves();
    watch->Click();
    Steps(55);
    // By now the clock has taken 2 seconds off both slots. The selected one also loses the 100 of
    // the ad: 600 - 2 - 100 = 498, against 598 in slot 0.
    EXPECT_FLOAT_EQ(slots->CraftSlots()[1]->RemainingTime, 600.0f - 2.0f - 100.0f);
    EXPECT_FLOAT_EQ(slots->CraftSlots()[0]->RemainingTime, 600.0f - 2.0f);
    EXPECT_EQ(workshop->AdsTimeData.DatesTime, (std::vector<std::string>{"12/27/2026 10:00:00"}));
    EXPECT_GT(Saves(), saves);

    // Together with the recorded watch this makes five entries for the same day, which uses up the
    // limit. The entries go straight into the data, so the slot info is refreshed by hand
    // afterwards.
    for (int i = 0; i < 4; ++i) workshop->AdsTimeData.AddTime("12/27/2026 10:00:00");
    Queue().UpdateAllSlotsInfo();
    EXPECT_FALSE(cards[1]->CanWatchAds());
    Queue().ShowAcceleratePopup(cards[1]);
    EXPECT_FALSE(watch->IsInteractable());
}

TEST_F(CraftingScreenTest, PayingTakesTheAdTimeOffTheSelectedCraftWithoutAnAdAndOnlyWhenTheWalletHoldsTheCost) {
    slots->AddReceipt(plankRecipe);
    slots->AddReceipt(bandageRecipe);
    Open();
    ClickTab("Queue");
    auto cards = Queue().SlotViews();
    cards[0]->Click();
    auto popup = Part("AcceleratePopup")->GetComponent<HardCurrencyAcceleratePopup>();
    Queue().ShowAcceleratePopup(cards[0]);
    // The wallet holds 0 and the cost is 15, so confirming must leave the craft at its full 600
    // seconds.
    popup->OnConfirmButtonClicked();
    EXPECT_FLOAT_EQ(slots->CraftSlots()[0]->RemainingTime, 600.0f);

    ShopManager::HardCurrency().SetValue(20);
    popup->ShowPopup(15, true);
    popup->OnConfirmButtonClicked();
    // 20 - 15 = 5 remain, and the selected craft drops by the same 100 seconds an ad would give,
    // while the bandage keeps its 30.
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 5);
    EXPECT_FLOAT_EQ(slots->CraftSlots()[0]->RemainingTime, 500.0f);
    EXPECT_FLOAT_EQ(slots->CraftSlots()[1]->RemainingTime, 30.0f);
    EXPECT_TRUE(workshop->AdsTimeData.DatesTime.empty()) << "a payment is no ad watch";

    // Every craft ended while the popup was open: the payment comes back.
    ShopManager::HardCurrency().SetValue(15);
    cards[1]->Click();
    // Slot 0 has 500 seconds left after the payment and slot 1 its full 30, so these two calls
    // leave no running craft for the payment to speed up.
    slots->PassTime(slots->CraftSlots()[0], 500.0f);
    slots->PassTime(slots->CraftSlots()[1], 30.0f);
    Steps(51);
    ASSERT_EQ(Queue().SelectedSlotView(), cards[1]);
    popup->OnConfirmButtonClicked();
    // The wallet held exactly the cost. Still reading 15 means the payment had no lasting effect,
    // and the missing log line tells this case apart from having no card selected.
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 15);
    EXPECT_FALSE(log->Contains("You don't select slot view"));
}

TEST_F(CraftingScreenTest, AnAdWithoutASelectedCardAndARarityWithoutAColourAreReported) {
    // The screen was never opened here, so no card is selected when the ad reports completion. The
    // missing selection ends up in the log.
    Queue().OnAdComplete();
    EXPECT_TRUE(log->Contains("You don't select slot view"));

    ItemRarityComponent rarity;
    // A default config holds no colours, so the lookup for Epic misses and the message names the
    // rarity that was asked for.
    rarity.SetConfig(std::make_shared<ItemViewRarityConfig>());
    rarity.SetRarity(ItemRarity::Epic);
    EXPECT_TRUE(log->Contains("Don't exist color from rarity = Epic"));
}

} // namespace
