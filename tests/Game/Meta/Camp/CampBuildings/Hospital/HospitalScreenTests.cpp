/*
 * Drives the hospital screen through a real building, view and popup, and checks that slot cards,
 * queue cards, kits and the speed-up popup follow the heroes' hit points. The scene comes from
 * JSON text: SetUp instantiates the screen, looks its parts up by object name and wires them into
 * the view before the camp starts. A test then adds heroes, and in one case a kit, calls Start to
 * open the building, and raises clicks or changes the model, reading the results back from the
 * cards. The hard-currency wallet is static and outlives a test, so it is zeroed on both sides.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Configs/HeroPrefabConfig.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalFixture.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalView.h"
#include "Game/Meta/Inventory/Items/ItemKitComponent.h"
#include "Game/Meta/Inventory/Items/KitRarityProvider.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"

namespace {

using namespace HospitalTesting;
using Game::Meta::HeroUpgrades::HeroClass;
using Game::Shop::ShopManager;

// One layout serves slot and queue cards alike. The $ref entries tie the component's fields to the
// children carrying the same $id, while the tests find those children by "name", so renaming a
// child breaks the lookups even though the references still resolve.
const char* CARD = R"({"name": "Card", "components": [
    {"$type": "Game::Meta::HospitalHeroView", "name": {"$ref": "n"}, "freeSlotText": {"$ref": "f"}, "levelText": {"$ref": "l"},
     "selectButton": {"$ref": "sel"}, "speedUpButton": {"$ref": "up"}, "healthProgressBar": {"$ref": "bar"},
     "upgradeCondition": {"$ref": "cond"}, "heroTypeIcon": {"$ref": "ty"}, "buildingLevelText": {"$ref": "bl"}, "rarityImage": {"$ref": "rar"},
     "config": {"$type": "Game::Meta::ItemViewRarityConfig"}}],
  "children": [
    {"name": "N", "components": [{"$type": "Engine::UI::Text", "$id": "n"}]},
    {"name": "F", "components": [{"$type": "Engine::UI::Text", "$id": "f"}]},
    {"name": "L", "components": [{"$type": "Engine::UI::Text", "$id": "l"}]},
    {"name": "Cond", "components": [{"$type": "Engine::UI::Text", "$id": "cond"}]},
    {"name": "BL", "components": [{"$type": "Engine::UI::Text", "$id": "bl"}]},
    {"name": "Rar", "components": [{"$type": "Engine::UI::Image", "$id": "rar"}]},
    {"name": "Type", "components": [{"$type": "Engine::UI::Image", "$id": "ty"}]},
    {"name": "Sel", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "sel"}]},
    {"name": "Up", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "up"}]},
    {"name": "Bar", "components": [{"$type": "Engine::UI::Image", "$id": "barImage"}, {"$type": "Engine::UI::Text", "$id": "barText"},
        {"$type": "Modules::BaseUI::ImageTextProgressBar", "$id": "bar", "progressImage": {"$ref": "barImage"}, "progressText": {"$ref": "barText"}}]}]})";

// Icon and rarity image point at the same Image, so that object holds whichever sprite was set
// last.
const char* KIT_CARD = R"({"name": "Kit", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Game::Meta::ItemCard",
    "countText": {"$ref": "c"}, "icon": {"$ref": "i"}, "rarityImage": {"$ref": "i"},
    "rarityConfig": {"$type": "Game::Meta::ItemViewRarityConfig"}}],
  "children": [{"name": "C", "components": [{"$type": "Engine::UI::Text", "$id": "c"}]},
               {"name": "I", "components": [{"$type": "Engine::UI::Image", "$id": "i"}]}]})";

// Slots, Queue and Kits are bare objects whose transforms SetUp hands to the view together with
// the card templates. The popup's texts (PT, PD, Cur) have names that no card child uses, because
// Find searches the whole tree by name.
const char* SCREEN = R"({"name": "Screen", "children": [
  {"name": "Slots"}, {"name": "Queue"}, {"name": "Kits"}, {"name": "Tooltip"},
  {"name": "KitsPanel", "components": [{"$type": "Game::Meta::KitsView", "$id": "kitsView", "submitButton": {"$ref": "submit"}}],
   "children": [{"name": "Submit", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "submit"}]}]},
  {"name": "KitDetail", "components": [{"$type": "Game::Meta::KitView", "name": {"$ref": "kn"}, "healingText": {"$ref": "kh"}}],
   "children": [{"name": "KN", "components": [{"$type": "Engine::UI::Text", "$id": "kn"}]},
                {"name": "KH", "components": [{"$type": "Engine::UI::Text", "$id": "kh"}]}]},
  {"name": "Popup", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "pg"}, {"$type": "Game::Meta::PopupShower", "$id": "shower", "canvasGroup": {"$ref": "pg"}},
      {"$type": "Game::Meta::HardCurrencyAcceleratePopup", "hardCurrencyText": {"$ref": "cur"}, "titleText": {"$ref": "pt"},
       "descriptionText": {"$ref": "pd"}, "confirmButton": {"$ref": "ok"}, "viewAdsButton": {"$ref": "ad"}, "closeButton": {"$ref": "x"},
       "popupShower": {"$ref": "shower"}}],
   "children": [{"name": "Cur", "components": [{"$type": "Engine::UI::Text", "$id": "cur"}]},
                {"name": "PT", "components": [{"$type": "Engine::UI::Text", "$id": "pt"}]},
                {"name": "PD", "components": [{"$type": "Engine::UI::Text", "$id": "pd"}]},
                {"name": "Ok", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "ok"}]},
                {"name": "Ad", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "ad"}]},
                {"name": "X", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "x"}]}]},
  {"name": "View", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "vg"},
      {"$type": "Game::Meta::HospitalView", "canvasGroup": {"$ref": "vg"}, "useScale": false}]}]})";

// Depth-first search that tests the root itself before its children and stops at the first exact
// match, so a name looked up here has to be unique under the given root. "Kits" does not match
// "KitsPanel".
std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    if (root->Name() == name) return root;
    for (const auto& child : root->ChildObjects())
        if (auto found = Find(child, name)) return found;
    // Callers use the result without a check, so a misspelt name ends in a null dereference, not
    // in a failed expectation.
    return nullptr;
}

std::shared_ptr<Engine::ObjectTemplate> Template(const char* json) {
    auto t = std::make_shared<Engine::ObjectTemplate>();
    t->SetRoot(Engine::Json::parse(json));
    return t;
}

// The infirmary of two slots (one from level 2) healing 1 hit point per second, its screen built
// from scene data, Rare kits healing half the maximum in the storage.
class HospitalScreenTest : public HospitalFixture {
protected:
    // The order matters: configs and the screen must exist before the building is wired, and the
    // building must be registered before StartCamp runs. Opening the building is left to Start so
    // that a test can fill the roster and the storage first.
    void SetUp() override {
        HospitalFixture::SetUp();
        ShopManager::HardCurrency().SetValue(0);
        // Lisa has a name in the table, while Max and Felix deliberately have none here; the card
        // test relies on that to see the key itself shown for Max.
        Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "UI.InfirmaryUpgradeCondition_Format": {"English": "From level {0}"}, "UI.LevelOfBuilding_Format": {"English": "Level {0}"},
            "UI.AccelerateTreatment": {"English": "Speed up"}, "UI.CharacterTreatment": {"English": "treatment"},
            "UI.SpendHardCurrencyTo_Format": {"English": "Spend {0} on {1}"}, "UI.Stats_Lvl_Format": {"English": "Lvl {0}"},
            "Hero.Lisa": {"English": "Lisa"}, "Item.Kit": {"English": "Med kit"}}})", "test");
        configs = std::make_shared<Game::Gameplay::GameConfigService>();
        configs->HeroPrefabConfigs = std::make_shared<Game::Gameplay::HeroPrefabConfigs>();
        for (const char* id : {"Lisa", "Max", "Felix"}) {
            auto config = std::make_shared<Game::Gameplay::HeroPrefabConfig>();
            config->NameLocalizeKey = std::string("Hero.") + id;
            // Max differs in class from the other two, so a card showing the wrong hero's icon is
            // caught.
            config->Class = std::string(id) == "Max" ? HeroClass::Tech : HeroClass::Tactic;
            configs->HeroPrefabConfigs->HeroConfigs()[id] = config;
        }
        configs->HeroClassConfig = std::make_shared<Game::Meta::HeroUpgrades::HeroClassConfig>();
        configs->HeroClassConfig->ConfigsData()[HeroClass::Tactic] = {"Class.Tactic", tacticIcon};
        configs->HeroClassConfig->ConfigsData()[HeroClass::Tech] = {"Class.Tech", techIcon};
        configs->KitRarityProvider = std::make_shared<KitRarityProvider>();
        auto kit = InventoryTesting::MakeStack("kit_rare", 9, 1, InventoryItemType::Consumables, InventoryItemFlags::Consumable);
        kit->SetRarity(ItemRarity::Rare);
        kit->MetaData().Name_LocalizationKey = "Item.Kit";
        kit->AddComponent(std::make_shared<ItemKitComponent>(0.5f));
        kitConfig = InventoryTesting::MakeConfig(kit);
        // Rare is the one rarity given an item, yet the kit panel still shows four cards; the
        // others have nothing to offer.
        configs->KitRarityProvider->KitItems[ItemRarity::Rare] = kitConfig;
        GameContextAPI::AddGameConfigService(*game, configs);

        Engine::ObjectTemplate screen;
        screen.SetRoot(Engine::Json::parse(SCREEN));
        root = screen.Instantiate();
        ASSERT_NE(root, nullptr);
        view = Find(root, "View")->GetComponent<HospitalView>();
        popup = Find(root, "Popup")->GetComponent<HardCurrencyAcceleratePopup>();
        // Kept in a variable because OnLevelUp is called on it at the end. The value 60 comes to
        // one hit point per second, which the speed-up test counts on when 30 s heal 30.
        auto rate = Rate(60);
        // The list index is the level minus one: the first entry gives one slot and the healing
        // rate, the second gives two slots. That is why the second card reads "From level 2".
        infirmary = AddBuilding("Infirmary", Config("Infirmary", {Level({}, 1, 0, {Slots(1), rate}), Level({}, 1, 0, {Slots(2)})}),
                                CampPlaceType::Infirmary);
        infirmary->Level()->SetValue(1);
        auto object = Engine::GameObject::Create("Hospital");
        // Inactive while it is being assembled, so that activation further down finds the camp
        // building and the view already set.
        object->SetActive(false);
        hospital = object->AddComponent<HospitalBuilding>();
        hospital->SetCampBuilding(infirmary);
        hospital->SetView(view);
        // The parts are matched by position. Several neighbours have the same type, such as the
        // two templates and the three transforms, so swapping them would still compile and put
        // cards in the wrong place.
        view->Wire({nullptr, Template(CARD), Template(KIT_CARD), hospital, Find(root, "Slots")->Transform(), Find(root, "Queue")->Transform(),
                    Find(root, "Kits")->Transform(), Find(root, "KitDetail")->GetComponent<KitView>(),
                    Find(root, "KitsPanel")->GetComponent<KitsView>(), Find(root, "Tooltip"), popup});
        CampContextAPI::AddHospitalBuilding(*camp, hospital);
        object->SetActive(true);
        StartCamp();
        rate->OnLevelUp(1);
    }

    // The wallet is static, so currency left by a test would otherwise be there for the next one.
    void TearDown() override {
        ShopManager::HardCurrency().SetValue(0);
        HospitalFixture::TearDown();
    }

    // Call it after the heroes and kits are added. The game start comes first, then the building
    // is opened, and the slot and kit presenters are read after both.
    void Start() {
        hospital->OnStartGame();
        infirmary->OpenBuilding();
    }

    // Returns the presenter's own list by reference, so calling it again after a change of the
    // model shows the current cards.
    const std::vector<HospitalHeroViewPtr>& SlotCards() { return view->SlotsViewPresenter()->SlotViews(); }
    // Reads the Text on a named child of the card. It works for "Bar" too, because that child
    // carries its Text next to the Image.
    std::string CardText(const HospitalHeroViewPtr& card, const std::string& child) {
        return Find(card->GameObject(), child)->GetComponent<Engine::UI::Text>()->GetText();
    }

    std::shared_ptr<Game::Gameplay::GameConfigService> configs;
    // Created with the fixture object, before SetUp copies the pointers into the class config.
    // Tests compare these pointers, so the same sprite object has to reach the card.
    std::shared_ptr<Engine::Sprite> tacticIcon = std::make_shared<Engine::Sprite>("Class.Tactic"),
                                    techIcon = std::make_shared<Engine::Sprite>("Class.Tech");
    // Source of the kit items: tests instantiate it both to stock the storage and to ask how many
    // are left.
    InventoryItemConfigPtr kitConfig;
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<HospitalView> view;
    std::shared_ptr<HardCurrencyAcceleratePopup> popup;
};

TEST_F(HospitalScreenTest, SlotAndQueueCardsFollowTheModel) {
    // Health is 40, 10 and 70 in the order added. The lowest, 10, goes to the slot although it
    // came second, and 40 and 70 wait in rising order.
    auto lisa = AddRosterHero("Lisa", 40);
    AddRosterHero("Max", 10);
    AddRosterHero("Felix", 70);
    Start();

    // A locked slot still has a card, so there are two cards at level 1 with one usable slot.
    ASSERT_EQ(SlotCards().size(), 2u);
    // Max is lowest and takes the one usable slot; the second waits for level 2.
    EXPECT_EQ(SlotCards()[0]->HeroId(), "Max");
    EXPECT_EQ(CardText(SlotCards()[0], "N"), "Hero.Max"); // no text in the table: the key
    EXPECT_EQ(CardText(SlotCards()[0], "L"), "Lvl 1");
    EXPECT_EQ(CardText(SlotCards()[1], "Cond"), "From level 2");
    EXPECT_EQ(CardText(SlotCards()[1], "BL"), "Level 1");
    const auto& queue = view->QueueViewPresenter()->QueueCards();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->HeroId(), "Lisa");
    EXPECT_EQ(CardText(queue[0], "Bar"), "40/100");
    EXPECT_EQ(queue[1]->HeroId(), "Felix");
    // Each card shows its hero's class icon.
    auto typeIcon = [&](const HospitalHeroViewPtr& card) { return Find(card->GameObject(), "Type")->GetComponent<Engine::UI::Image>()->Sprite(); };
    EXPECT_EQ(typeIcon(SlotCards()[0]), techIcon);
    EXPECT_EQ(typeIcon(queue[0]), tacticIcon);

    // A queue card is not selectable; the slot card is, and its hero becomes the kit target.
    EXPECT_EQ(view->SlotsViewPresenter()->SelectedSlotView(), SlotCards()[0]);
    EXPECT_EQ(view->KitPresenter()->HeroData()->Id, "Max");
    // The event is raised directly, as a press on the card would do; the log line is the effect
    // checked here.
    queue[0]->GetComponent<HospitalHeroView>()->OnClicked.Invoke(queue[0]);
    EXPECT_TRUE(log->Contains("Clicked = Lisa"));

    // Level 2: the second slot opens and takes Lisa; her queue card goes.
    infirmary->Level()->SetValue(2);
    EXPECT_EQ(SlotCards()[1]->HeroId(), "Lisa");
    ASSERT_EQ(view->QueueViewPresenter()->QueueCards().size(), 1u);
    EXPECT_EQ(view->QueueViewPresenter()->QueueCards()[0]->HeroId(), "Felix");
    (void)lisa;
}

TEST_F(HospitalScreenTest, HardCurrencyHealsTheSelectedHeroOnlyWhenPaid) {
    auto max = AddRosterHero("Max", 10);
    Start();
    // Raising the card's event fills the popup with the price of 15, and the empty wallet gives
    // "0/15".
    SlotCards()[0]->OnSpeedUpClicked.Invoke(SlotCards()[0]);
    EXPECT_EQ(Find(root, "PT")->GetComponent<Engine::UI::Text>()->GetText(), "Speed up");
    EXPECT_EQ(Find(root, "PD")->GetComponent<Engine::UI::Text>()->GetText(), "Spend 15 on treatment");
    EXPECT_EQ(Find(root, "Cur")->GetComponent<Engine::UI::Text>()->GetText(), "0/15");

    // Calls the handler itself, past any button state, so it is the handler that must refuse: the
    // wallet holds 0 of 15 and Max stays at 10.
    popup->OnConfirmButtonClicked();
    EXPECT_FLOAT_EQ(max->CommonStats->HitPoints->Value(), 10.0f);

    ShopManager::HardCurrency().SetValue(15);
    popup->ShowPopup(15, true);
    popup->OnConfirmButtonClicked();
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 0);
    EXPECT_FLOAT_EQ(max->CommonStats->HitPoints->Value(), 40.0f); // 30 s at 1 per second
    // The log speaks of ads although currency was paid. What tells the two apart is AdsTimeData,
    // still empty after a payment.
    EXPECT_TRUE(log->Contains("Heal 30 by ads"));
    EXPECT_TRUE(hospital->AdsTimeData.DatesTime.empty());

    // The ad's reward heals the same way and records the watch.
    view->SlotsViewPresenter()->OnAdComplete();
    EXPECT_FLOAT_EQ(max->CommonStats->HitPoints->Value(), 70.0f);
    EXPECT_EQ(hospital->AdsTimeData.DatesTime.size(), 1u);
    // One watch is already recorded, so four more make five, and with five the card no longer
    // offers an ad. The refresh call comes before the flag is read.
    for (int i = 0; i < 4; ++i) hospital->AdsTimeData.AddTime("12/27/2026 10:00:00");
    view->SlotsViewPresenter()->UpdateAllSlotsInfo();
    EXPECT_FALSE(SlotCards()[0]->CanWatchAds());
}

TEST_F(HospitalScreenTest, ARareKitHealsTheSelectedHeroAndLeavesTheSlotAtTheNextPass) {
    auto max = AddRosterHero("Max", 10);
    // Stocked before Start, so the kit is already in the storage when the screen opens.
    storage->AddItems(kitConfig->InstantiateItem(), 1);
    Start();
    const auto& kits = view->KitPresenter()->KitViews();
    ASSERT_EQ(kits.size(), 4u);
    // The Uncommon card was tried first and holds nothing.
    EXPECT_EQ(view->KitPresenter()->SelectedViewCard(), nullptr);
    // Index 1 is the Rare card, right after the Uncommon one at index 0.
    view->KitPresenter()->OnKitClicked(kits[1]);
    EXPECT_EQ(view->KitPresenter()->SelectedViewCard(), kits[1]);
    EXPECT_EQ(Find(root, "KN")->GetComponent<Engine::UI::Text>()->GetText(), "Med kit");
    EXPECT_TRUE(Find(root, "Submit")->ActiveSelf());

    Find(root, "Submit")->GetComponent<Modules::BaseUI::SimpleButton>()->Click();
    // The kit heals a share of the maximum, not of what is missing: 10 + 0.5 * 100 = 60.
    EXPECT_FLOAT_EQ(max->CommonStats->HitPoints->Value(), 60.0f);
    // The count is asked with a newly made item, so it matches by kind of item and not by
    // instance.
    EXPECT_EQ(storage->GetItemCount(kitConfig->InstantiateItem()), 0);
    EXPECT_FALSE(Find(root, "Submit")->ActiveSelf());
    view->KitPresenter()->OnKitClicked(kits[1]); // none left: nothing selected
    EXPECT_EQ(Find(root, "KN")->GetComponent<Engine::UI::Text>()->GetText(), "");

    // Full health is set directly, and the hospital's time pass that follows is what releases the
    // slot.
    max->CommonStats->HitPoints->SetValue(100);
    hospital->PassTime(1.0f);
    // The card stays in the list with an empty hero id. No other hero is on the roster to take the
    // place, so the selection becomes null as well.
    EXPECT_EQ(SlotCards()[0]->HeroId(), "");
    EXPECT_EQ(view->SlotsViewPresenter()->SelectedSlotView(), nullptr);
}

} // namespace
