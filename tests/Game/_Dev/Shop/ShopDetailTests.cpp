/*
 * Runs the shop's detail view on a whole screen built from JSON and checks what is shown, charged,
 * granted and reported for each kind of good. Clicking a card opens a good, and its presenter
 * fills the matching content part. The buy button leads to the confirmation popup or, for a
 * currency pack, straight to the payment, and the outcome comes back as a notice. The money is a
 * value shared through ShopManager, so a test that depends on the balance sets it first. The
 * weapon tests put gun details on top of the same screen.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/Slider.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/System/GunDetailService.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryFixture.h"
#include "Game/Meta/Camp/CampBuildings/Armory/IGunDetailService.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroStatsView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingSlider.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/ConfirmationPopup.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/DetailShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/ShopItemDetailViewPresenter.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/WeaponShopItemPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"
#include "Game/_Dev/Shop/Scripts/ShopItemsPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopItemView.h"
#include "ShopTesting.h"

using namespace ShopTesting;
using Game::Meta::ShopView;

namespace {

// The id serves as both object name and component id: the tests find the object by its name, while
// the views in the JSON refer to the text by its id.
std::string Text(const char* id) { return std::string(R"({"name": ")") + id + R"(", "components": [{"$type": "Engine::UI::Text", "$id": ")" + id + R"("}]})"; }
std::string Image(const char* id) { return std::string(R"({"name": ")") + id + R"(", "components": [{"$type": "Engine::UI::Image", "$id": ")" + id + R"("}]})"; }
// The id belongs to the SimpleButton, not to the engine's button beside it, because the views
// refer to that one and the tests click it.
std::string Button(const char* id) {
    return std::string(R"({"name": ")") + id + R"(", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": ")" + id + R"("}]})";
}

// The shop screen with one card template and the detail view with its four content parts, the
// confirmation popup and the notice.
std::string Screen() {
    // References may point forward: the presenters at the top name contents, texts and buttons
    // that are declared further down, and the shop refers to itself. Ids inside a template belong
    // to its copies, so rowName can occur in both the hero rows and the detail rows. The pieces
    // built by the helpers are joined in as text, so a missing comma or bracket between them
    // breaks the parsing of the whole screen.
    return R"({"name": "Shop", "components": [{"$type": "Game::Meta::ShopView", "$id": "shop",
      "smallShopItemViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Card", "components": [
          {"$type": "Engine::UI::Button"}, {"$type": "Game::Shop::ShopItemView"}]}},
      "bigShopItemViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Card", "components": [
          {"$type": "Engine::UI::Button"}, {"$type": "Game::Shop::ShopItemView"}]}},
      "shopItemDetailViewPresenter": {"shopItemDetailView": {"$ref": "detail"}, "shopView": {"$ref": "shop"},
        "heroShopItemPresenter": {"content": {"$ref": "heroContent"}, "upgradeHeroStatsView": {"$ref": "heroStats"},
                                  "descriptionText": {"$ref": "heroDescription"}},
        "kitShopItemPresenter": {"content": {"$ref": "kitContent"}, "container": {"$ref": "kitBox"}, "gradientView": {"$ref": "gradient"},
          "cardTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "KitCard", "components": [
              {"$type": "Game::Meta::KitShopItemCard", "nameText": {"$ref": "kitName"}, "amountText": {"$ref": "kitAmount"}}],
              "children": [)" + Text("kitName") + "," + Text("kitAmount") + R"(]}},
          "descriptionText": {"$ref": "kitDescription"}},
        "stepShopItemPresenter": {"content": {"$ref": "stepContent"}, "craftingSlider": {"$ref": "slider"},
                                  "descriptionText": {"$ref": "stepDescription"}, "currencyText": {"$ref": "total"},
                                  "itemCountText": {"$ref": "stepCount"}},
        "currencyShopItemPresenter": {"content": {"$ref": "packContent"}, "descriptionView": {"$ref": "packDescription"}},
        "detailShopItemPresenter": {"content": {"$ref": "detailContent"}, "upgradeHeroStatsView": {"$ref": "detailStats"}},
        "weaponShopItemPresenter": {"content": {"$ref": "weaponContent"}, "gradient": {"$ref": "weaponGradient"},
          "contatiner": {"$ref": "weaponBox"}, "damageText": {"$ref": "dps"},
          "cardTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "WeaponCard", "components": [
              {"$type": "Game::Meta::WeaponDetailShopItemCard", "nameText": {"$ref": "cardName"}, "rarityImage": {"$ref": "cardRarity"},
               "separatingLineImage": {"$ref": "cardLine"}, "container": {"$ref": "cardRows"},
               "statUIViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "StatRow", "components": [
                   {"$type": "Modules::BaseUI::StatUIView", "statName": {"$ref": "statName"}, "statValue": {"$ref": "statValue"}}],
                   "children": [)" + Text("statName") + "," + Text("statValue") + R"(]}}}],
              "children": [)" + Text("cardName") + "," + Image("cardRarity") + "," + Image("cardLine") + R"(,
                {"name": "Rows", "transform": {"$type": "Engine::RectTransform", "$id": "cardRows"}}]}}},
        "notifyView": {"$ref": "notice"}, "confirmationPopup": {"$ref": "popup"}}}],
  "children": [
    {"name": "Detail", "components": [{"$type": "Game::Shop::ShopItemDetailView", "$id": "detail",
        "limitedReachedView": {"$ref": "limited"}, "nameText": {"$ref": "name"}, "productValueText": {"$ref": "category"},
        "currencyPackText": {"$ref": "pack"}, "currencyView": {"$ref": "currency"}, "confirmButton": {"$ref": "buy"},
        "cancelButton": {"$ref": "cancel"}}],
     "children": [{"$id": "limited", "name": "Limited"}, )" + Text("name") + "," + Text("category") + "," + Text("pack") + "," + Button("buy") + "," +
           Button("cancel") + R"(,
       {"name": "Currency", "components": [{"$type": "Game::Shop::ShopCurrencyView", "$id": "currency", "currentPriceText": {"$ref": "price"},
          "oldPriceText": {"$ref": "old"}}], "children": [)" + Text("price") + "," + Text("old") + R"(]},
       {"$id": "heroContent", "name": "HeroContent", "children": [)" + Text("heroDescription") + R"(,
          {"name": "HeroStats", "components": [{"$type": "Game::Meta::HeroUpgrades::UpgradeHeroStatsView", "$id": "heroStats",
             "statsViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Row", "components": [
                 {"$type": "Modules::BaseUI::TextView::UpgradeHeroStatUIView", "statName": {"$ref": "rowName"},
                  "statValue": {"$ref": "rowValue"}, "nextLevelStatValue": {"$ref": "rowNext"}}],
                 "children": [)" + Text("rowName") + "," + Text("rowValue") + "," + Text("rowNext") + R"(]}}}]}]},
       {"$id": "kitContent", "name": "KitContent", "children": [)" + Text("kitDescription") + R"(, {"$id": "gradient", "name": "Gradient"},
          {"name": "KitBox", "transform": {"$type": "Engine::RectTransform", "$id": "kitBox"}}]},
       {"$id": "stepContent", "name": "StepContent", "children": [)" + Text("stepDescription") + "," + Text("total") + "," + Text("stepCount") + R"(,
          {"name": "Slider", "components": [{"$type": "Engine::UI::Slider", "$id": "toolkitSlider"},
             {"$type": "Game::Meta::CraftingSlider", "$id": "slider", "slider": {"$ref": "toolkitSlider"}}]}]},
       {"$id": "weaponContent", "name": "WeaponContent", "children": [)" + Text("dps") + R"(, {"$id": "weaponGradient", "name": "WeaponGradient"},
          {"name": "WeaponBox", "transform": {"$type": "Engine::RectTransform", "$id": "weaponBox"}}]},
       {"$id": "detailContent", "name": "DetailContent", "children": [
          {"name": "DetailStats", "components": [{"$type": "Game::Meta::HeroUpgrades::UpgradeHeroStatsView", "$id": "detailStats",
             "container": {"$ref": "detailRows"}, "statsViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Row", "components": [
                 {"$type": "Modules::BaseUI::TextView::UpgradeHeroStatUIView", "statName": {"$ref": "rowName"},
                  "statValue": {"$ref": "rowValue"}, "nextLevelStatValue": {"$ref": "rowNext"}}],
                 "children": [)" + Text("rowName") + "," + Text("rowValue") + "," + Text("rowNext") + R"(]}}}],
           "children": [{"name": "DetailRows", "transform": {"$type": "Engine::RectTransform", "$id": "detailRows"}}]}]},
       {"$id": "packContent", "name": "PackContent", "children": [
          {"name": "PackDescription", "components": [{"$type": "Engine::UI::Text", "$id": "packText"},
             {"$type": "Modules::BaseUI::TextView::TextBaseUIView", "$id": "packDescription", "text": {"$ref": "packText"}}]}]}]},
    {"name": "Popup", "active": false, "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "group"},
        {"$type": "Game::Meta::PopupShower", "$id": "shower", "canvasGroup": {"$ref": "group"}},
        {"$type": "Game::Meta::ConfirmationPopup", "$id": "popup", "cancelButton": {"$ref": "no"}, "confirmButton": {"$ref": "yes"},
         "titleText": {"$ref": "title"}, "currencyText": {"$ref": "popupPrice"}, "descriptionText": {"$ref": "description"},
         "popupShower": {"$ref": "shower"}}],
     "children": [)" + Button("yes") + "," + Button("no") + "," + Text("title") + "," + Text("popupPrice") + "," + Text("description") + R"(]},
    {"name": "Notice", "components": [{"$type": "Engine::UI::Text", "$id": "noticeText"},
        {"$type": "Game::Meta::CraftNotifyView", "$id": "notice", "text": {"$ref": "noticeText"}}]}]})";
}

// Searches depth first, the root itself included, and returns the first match or null. Hidden
// objects are found too. Names that occur in several cards must be searched for from the card,
// since a search from the screen's root ends at the first one.
std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    if (root->Name() == name) return root;
    for (const auto& child : root->Transform()->Children())
        if (auto found = Find(child, name)) return found;
    return nullptr;
}

// Pays for nothing and reports nothing, like a store that has not answered yet.
class PendingPayment : public Game::Meta::IShopCurrencyPayment {
public:
    // Only notes the product and leaves the checkout alone, so the view goes on waiting until the
    // test raises an answer itself.
    void Pay(const ShopItemConfigPtr& good, ShopCheckout&) override { paid.push_back(good->ProductId); }
    std::vector<std::string> paid;
};

class ShopDetail : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The expected strings in the tests are made from these texts, so a changed format here
        // changes what they must compare with.
        Engine::Localization::Instance().LoadText(R"json({"Languages": ["English"], "Texts": {
            "Shop.kit.Name": {"English": "Builder's kit"}, "Shop.kit.Description": {"English": "Wood for the camp"},
            "UI.SpendToBuy": {"English": "Spend {0} on {1}?"}, "Item.Wood": {"English": "Wood"},
            "Shop.Success_Purchase_Notify": {"English": "Purchase complete"}, "Shop.Failed_Purchase_Notify": {"English": "The purchase failed"},
            "UI.ShopBonus_Format": {"English": "{0} +{1} ({2})"}, "UI.DPS": {"English": "DPS {0}"},
            "UI.Gun_Damage": {"English": "Damage"}, "UI.Gun_FireRate": {"English": "Fire rate"},
            "Item.Barrel": {"English": "Long barrel"}, "Item.Stock": {"English": "Light stock"}, "Item.Scope": {"English": "Red dot"}}})json", "test");
        auto woodItem = InventoryTesting::MakeStack("wood", 1000);
        woodItem->MetaData().Name_LocalizationKey = "Item.Wood";
        wood = InventoryTesting::MakeConfig(woodItem);

        kit = Good("kit", ShopItemCategory::Sets, 100, {});
        auto content = std::make_shared<ItemsKitShopComponent>();
        // The four entries add up to 5 + 6 + 7 + 8 = 26 wood, and four are enough to bring up the
        // gradient.
        content->Items = {{wood, 5}, {wood, 6}, {wood, 7}, {wood, 8}};
        kit->Components = {content};
        kit->NameLocalizationKey = "Shop.kit.Name";
        kit->DescriptionLocalizationKey = "Shop.kit.Description";
        units = Good("units", ShopItemCategory::Materials, 10, {Units(wood)});
        pack = Good("pack", ShopItemCategory::Currency, 0, {Currency(100)});
        roman = Good("roman", ShopItemCategory::Characters, 10, {Hero(ROMAN)});
        provider = std::make_shared<ShopItemConfigsProvider>();
        // All four goods share the Sets page whatever their own category, so showing that one page
        // makes a card for each.
        provider->SetPage(ShopCategory::Sets, Page(ShopCategory::Sets, {kit, units, pack, roman}));

        Engine::ObjectTemplate screen;
        screen.SetRoot(Engine::Json::parse(Screen()));
        root = screen.Instantiate();
        // Everything below reads from the root, so a screen that could not be built ends the setup
        // here and prints the log to tell why.
        ASSERT_NE(root, nullptr) << testing::PrintToString(log->Messages());
        view = root->GetComponent<ShopView>();
        view->SetShopItemConfigsProvider(provider);
        view->SetShopCheckout(checkout);
        // Both containers are objects of their own and not children of the screen, so nothing
        // placed in them turns up in a search from the root.
        view->SetContainers(Engine::GameObject::Create("Main")->AddComponent<Engine::RectTransform>(),
                           Engine::GameObject::Create("Top")->AddComponent<Engine::RectTransform>());
        Corvel::Contexts::CampContextAPI::AddShopCheckout(*camp, checkout);
        view->OnInitGame();
        view->OnStartGame();
        presenter = view->DetailViewPresenter();
        detail = Find(root, "Detail");
        buy = Find(root, "buy")->GetComponent<Modules::BaseUI::SimpleButton>();
        slider = Find(root, "Slider")->GetComponent<Game::Meta::CraftingSlider>();
        popup = Find(root, "Popup");
        // The cards must exist before a test can open a good, because opening works by clicking
        // one.
        view->ItemsPresenter()->ShowItems(ShopCategory::Sets);
        // Messages from building the screen are dropped, so that a test can compare the log with
        // an exact list.
        log->Clear();
    }

    // Clicks the first card that holds this very good, compared by pointer, and returns before the
    // failure line. The good must be on the page shown last; a good without a card fails the test
    // by its id.
    void Open(const ShopItemConfigPtr& good) {
        for (const auto& card : view->ItemsPresenter()->ItemViews())
            if (card->ShopItemConfig() == good) return card->Click();
        FAIL() << "no card for " << good->ProductId;
    }

    // Expects the name to exist and to carry a text; the result of the search is used without a
    // check for null. Hidden texts can be read too.
    std::string TextOf(const char* name) const { return Find(root, name)->GetComponent<Engine::UI::Text>()->GetText(); }
    // Asks for the whole chain of parents, so a content part that is switched on inside a closed
    // detail view does not count as shown.
    bool Shown(const char* name) const { return Find(root, name)->ActiveInHierarchy(); }
    void Press(const char* button) { Find(root, button)->GetComponent<Modules::BaseUI::SimpleButton>()->Click(); }

    Game::Meta::InventoryItemConfigPtr wood;
    ShopItemConfigPtr kit, units, pack, roman;
    std::shared_ptr<ShopItemConfigsProvider> provider;
    std::shared_ptr<Engine::GameObject> root, detail, popup;
    std::shared_ptr<ShopView> view;
    std::shared_ptr<Game::Meta::ShopItemDetailViewPresenter> presenter;
    std::shared_ptr<Modules::BaseUI::SimpleButton> buy;
    std::shared_ptr<Game::Meta::CraftingSlider> slider;
};

} // namespace

TEST_F(ShopDetail, AKitIsShownAskedForAndBoughtWithTheNoticeBeforeTheItems) {
    EXPECT_FALSE(detail->ActiveSelf());
    // The balance equals the price, so the kit can be bought exactly once and the button must go
    // dead afterwards.
    ShopManager::HardCurrency().SetValue(100);
    Open(kit);
    EXPECT_TRUE(detail->ActiveSelf());
    EXPECT_EQ(TextOf("name"), "Builder's kit");
    EXPECT_EQ(TextOf("price"), "100");
    EXPECT_EQ(TextOf("kitDescription"), "Wood for the camp");
    EXPECT_TRUE(Shown("KitContent"));
    EXPECT_FALSE(Shown("StepContent"));
    EXPECT_TRUE(Shown("Gradient")); // four entries
    EXPECT_EQ(Find(root, "KitBox")->Transform()->ChildCount(), 4);
    EXPECT_TRUE(buy->IsInteractable());

    Press("buy");
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error), std::vector<std::string>{"Selected config: kit Category: Sets"});
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(TextOf("popupPrice"), "100");
    EXPECT_EQ(TextOf("title"), "Builder's kit");
    // The description names the good by its text, not by its key.
    EXPECT_EQ(TextOf("description"), "Spend 100 on Builder's kit?");

    // The observer spends before it grants: the notice is up by then.
    std::string noticeWhenCharged;
    // This runs in the middle of the purchase, at the moment the balance changes, and copies the
    // notice as it stands then. Afterwards the order could no longer be seen. The action has a
    // name so that the same object can be unsubscribed, which must happen before the local string
    // it writes to is gone.
    const Engine::Action<int> charged = [&](int) { noticeWhenCharged = TextOf("Notice"); };
    ShopManager::HardCurrency().Subscribe(charged);
    Press("yes");
    ShopManager::HardCurrency().Unsubscribe(charged);
    EXPECT_EQ(noticeWhenCharged, "Purchase complete");
    EXPECT_EQ(storage->GetItemCount(wood->Item()), 26);
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 0);
    // The empty wallet no longer covers the price, and the button follows without the good being
    // opened again.
    EXPECT_FALSE(buy->IsInteractable());
    // The popup gets a second to close before it is checked.
    Steps(50);
    EXPECT_FALSE(popup->ActiveSelf());

    // Opening it again makes the kit's cards afresh.
    Press("cancel");
    EXPECT_FALSE(detail->ActiveSelf());
    Open(kit);
    // Four and not eight: the cards of the first opening are gone.
    EXPECT_EQ(Find(root, "KitBox")->Transform()->ChildCount(), 4);
}

TEST_F(ShopDetail, AStepGoodChargesTheUnitPriceTimesTheSliderCount) {
    // 25 covers two units at 10 each but not three, so the button turns off at a count of 3 and
    // comes back at 2.
    ShopManager::HardCurrency().SetValue(25);
    Open(units);
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(TextOf("total"), "10");
    slider->SetValue(3.0f);
    EXPECT_EQ(TextOf("total"), "30");
    EXPECT_FALSE(buy->IsInteractable());
    slider->SetValue(2.0f);
    EXPECT_TRUE(buy->IsInteractable());

    Press("buy");
    EXPECT_EQ(TextOf("popupPrice"), "20");
    Press("yes");
    EXPECT_EQ(storage->GetItemCount(wood->Item()), 2);
    // Two units cost 20 and leave 5, less than the price of a single unit, so the button is off
    // again.
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 5);
    EXPECT_FALSE(buy->IsInteractable());

    // Half units round to even.
    for (const auto& [value, price] : {std::pair{2.5f, 20}, std::pair{3.5f, 40}}) {
        slider->SetValue(value);
        // The call passes only the good; the count is read from the slider. 2.5 counts as 2 and
        // costs 20, while 3.5 counts as 4 and costs 40.
        EXPECT_EQ(presenter->PriceToCharge(*units), price) << value;
    }
}

TEST_F(ShopDetail, TheSliderKeepsItsPlaceForTheSameGoodAndStartsAtTheMinimumForAnother) {
    Open(units);
    slider->SetValue(4.0f);
    Open(units);
    EXPECT_EQ(slider->Value(), 4.0f);
    // Opening the kit in between makes the units a newly chosen good, so the slider returns to 1
    // instead of keeping 4.
    Open(kit);
    Open(units);
    EXPECT_EQ(slider->Value(), 1.0f);
}

TEST_F(ShopDetail, AHeroAtTheTopRankShowsTheLimitAndCannotBeBought) {
    // There is plenty of money, so a dead button later on can only come from the rank.
    ShopManager::HardCurrency().SetValue(1000);
    Open(roman);
    EXPECT_FALSE(Shown("Limited"));
    EXPECT_TRUE(Shown("HeroContent"));
    EXPECT_TRUE(buy->IsInteractable());

    // Two rank-ups bring Roman to the top rank. The good is then opened again, so that the view
    // reads the new state.
    ASSERT_TRUE(upgrades->TryRankUp(ROMAN));
    ASSERT_TRUE(upgrades->TryRankUp(ROMAN));
    Open(roman);
    EXPECT_TRUE(Shown("Limited"));
    EXPECT_FALSE(buy->IsInteractable());
}

TEST_F(ShopDetail, APackIsHandedToThePaymentAndTheButtonWaitsForItsAnswer) {
    // No store: the payment fails at once and the button comes back.
    Open(pack);
    EXPECT_TRUE(Shown("PackContent"));
    // The pack's 100 are split into 50 main and 50 bonus, which fill the first two places of the
    // format in the test's texts.
    EXPECT_EQ(TextOf("pack"), "50 +50 (40)");
    Press("buy");
    // A pack goes straight to the payment, so the popup never opens for it.
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_TRUE(buy->IsInteractable());
    EXPECT_EQ(TextOf("Notice"), "The purchase failed");

    auto pending = std::make_shared<PendingPayment>();
    // This payment gives no answer, which holds the view in its waiting state long enough to check
    // it.
    presenter->SetCurrencyPayment(pending);
    Press("buy");
    EXPECT_EQ(pending->paid, std::vector<std::string>{"pack"});
    EXPECT_FALSE(buy->IsInteractable());
    // The test answers in place of the store. The event alone brings the button and the notice
    // back, as the payment itself never touches them.
    checkout->OnItemPurchaseSuccess.Invoke("pack", 1, 0);
    EXPECT_TRUE(buy->IsInteractable());
    EXPECT_EQ(TextOf("Notice"), "Purchase complete");
}

TEST_F(ShopDetail, AGoneScreenNoLongerHearsTheCheckout) {
    ShopManager::HardCurrency().SetValue(100);
    Open(kit);
    // The screen is destroyed at once, so its listeners have to be gone before the next line. One
    // that stayed behind would work on destroyed texts and buttons.
    Engine::DestroyImmediate(root);
    // With the screen gone nothing carries out the purchase, so the wallet keeps its 100.
    checkout->BuyShopItem(kit, 100, 1);
    checkout->OnItemPurchaseFailed.Invoke("late");
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 100);
}

namespace {

using Game::Meta::DetailConfig;
using Game::Meta::DetailData;
using Game::Meta::ItemRarity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;

// Gun details with a blueprint each, their configs in the config holder and the player's copies
// in the gun-detail service, and the rarity colours and sprites.
class ShopWeaponDetail : public ShopDetail {
protected:
    void SetUp() override {
        ShopDetail::SetUp();
        auto configService = std::make_shared<Game::Gameplay::GameConfigService>();
        configService->GunDetailsConfigService = std::make_shared<Game::Meta::GunDetailsConfigService>();
        configService->ItemViewRarityConfig = rarity;
        Corvel::Contexts::GameContextAPI::AddGameConfigService(*game, configService);
        Corvel::Contexts::CampContextAPI::AddGunDetailService(*game, service);
        for (auto r : {ItemRarity::Common, ItemRarity::Rare}) {
            rarity->ShopLineSpites[r] = std::make_shared<Engine::Sprite>("line");
            // Rare gets blue and Common white, the two colours that Cards tells apart.
            rarity->ShopSeparateLineColors[r] = r == ItemRarity::Rare ? Engine::Color{0, 0, 1, 1} : Engine::Color{1, 1, 1, 1};
        }
        using ArmoryTesting::Stat;
        using Game::Gameplay::GunDetailType;
        // Makes one detail in all the places the views look: a config with a named blueprint, its
        // entry by id in the config holder and, if owned, the player's copy at the given level. A
        // detail that is not owned has a config but no data in the service, which is the case the
        // warnings are about.
        const auto add = [&](std::string id, const char* nameKey, ItemRarity r, GunDetailType slot, int level,
                             std::vector<std::shared_ptr<Game::Meta::DetailUpgradeConfig>> stats, bool owned = true) {
            auto config = ArmoryTesting::Detail(id, Game::Gameplay::GunType::ShootGun, slot, r, 3, std::move(stats));
            auto blueprint = InventoryTesting::MakeStack(id + "_blueprint", 10);
            blueprint->MetaData().Name_LocalizationKey = nameKey;
            config->DetailBlueprint = InventoryTesting::MakeConfig(blueprint);
            configService->GunDetailsConfigService->DetailsConfigs[id] = config;
            if (owned) {
                auto detail = config->CreateDetail();
                detail->SetLevel(level);
                service->AddDetailData(detail);
            }
            return config;
        };
        // At level 2 the barrel takes the second damage value, 12.5. Its charging time has a
        // single value, 60, which holds at that level too.
        barrel = add("barrel", "Item.Barrel", ItemRarity::Rare, GunDetailType::Barrel, 2,
                     {Stat(CoreAPI::Damage, {10.0f, 12.5f, 15.0f}), Stat(WeaponAPI::ChargingTime, {60.0f})});
        stock = add("stock", "Item.Stock", ItemRarity::Common, GunDetailType::Handle, 1, {Stat(CoreAPI::Damage, {4.0f})});
        scope = add("scope", "Item.Scope", ItemRarity::Common, GunDetailType::Device, 1, {}, false);
    }

    // Puts the weapon alone on the Sets page and shows the page again, so that Open finds its
    // card. The goods from the base setup have no card after this until a test puts them back.
    ShopItemConfigPtr Weapon(std::string id, std::vector<std::shared_ptr<DetailConfig>> configs) {
        auto weapon = std::make_shared<WeaponShopComponent>();
        weapon->DetailConfigs = std::move(configs);
        auto good = Good(std::move(id), ShopItemCategory::Weapons, 50, {weapon});
        provider->SetPage(ShopCategory::Sets, Page(ShopCategory::Sets, {good}));
        view->ItemsPresenter()->ShowItems(ShopCategory::Sets);
        return good;
    }

    // Each card on screen: its name, its rarity sprite and line colour, and its rows as "name=value".
    std::vector<std::string> Cards() const {
        std::vector<std::string> cards;
        for (const auto& card : Find(root, "WeaponBox")->Transform()->Children()) {
            std::string text = Find(card, "cardName")->GetComponent<Engine::UI::Text>()->GetText();
            const auto line = Find(card, "cardLine")->GetComponent<Engine::UI::Image>()->Color();
            // Any colour other than pure blue is written as white, so the text is exact only for
            // the two colours of the fixture.
            text += line.b == 1.0f && line.r == 0.0f ? " (blue" : " (white";
            text += Find(card, "cardRarity")->GetComponent<Engine::UI::Image>()->Sprite() ? " line)" : ")";
            // The rows are searched for inside their own card, because every card has an object of
            // that name.
            for (const auto& row : Find(card, "Rows")->Transform()->Children())
                text += " " + Find(row, "statName")->GetComponent<Engine::UI::Text>()->GetText() + "=" +
                        Find(row, "statValue")->GetComponent<Engine::UI::Text>()->GetText();
            cards.push_back(text);
        }
        return cards;
    }

    // The rarity settings and the detail service are made together with the fixture, so they
    // already exist when the setup registers and fills them.
    std::shared_ptr<Game::Meta::ItemViewRarityConfig> rarity = std::make_shared<Game::Meta::ItemViewRarityConfig>();
    std::shared_ptr<Game::Meta::GunDetailService> service = std::make_shared<Game::Meta::GunDetailService>();
    std::shared_ptr<DetailConfig> barrel, stock, scope;
};

} // namespace

TEST_F(ShopWeaponDetail, AWeaponShowsACardPerOwnedDetailWithItsStatsOnceHoweverOftenItOpens) {
    ShopManager::HardCurrency().SetValue(50);
    // The detail that is not owned stands between two owned ones, so matching cards to configs by
    // position would give the stock's card the wrong name.
    const auto weapon = Weapon("rifle", {barrel, scope, stock});
    Open(weapon);
    EXPECT_TRUE(Shown("WeaponContent"));
    EXPECT_FALSE(Shown("KitContent"));
    EXPECT_FALSE(Shown("DetailContent"));
    EXPECT_EQ(presenter->SelectedPresenter(), presenter->WeaponPresenter().get());
    EXPECT_TRUE(buy->IsInteractable());
    // The service has no scope: the stock's card still carries the stock's name and rarity.
    const std::vector<std::string> expected = {"Long barrel (blue line) Damage=12.5 Fire rate=60", "Light stock (white line) Damage=4"};
    EXPECT_EQ(Cards(), expected);
    // Two cards are too few for the gradient; the weapon with four further down brings it up.
    EXPECT_FALSE(Shown("WeaponGradient"));
    // Damage 16.5 over a period of 60: the whole part of 16.5 x 60 / 60.
    EXPECT_EQ(TextOf("dps"), "DPS 16");

    // Opening the weapon again directly, and once more after closing the view, must both replace
    // the cards. Cards that were only added would show up as four or six.
    Open(weapon);
    Press("cancel");
    Open(weapon);
    EXPECT_EQ(Cards(), expected);

    // Four details show the gradient; a kit opened next hides the weapon's content.
    const auto four = Weapon("four", {barrel, stock, barrel, stock});
    Open(four);
    EXPECT_EQ(Cards().size(), 4u);
    EXPECT_TRUE(Shown("WeaponGradient"));
    // The helper had replaced the page, so the kit must be put back before it can be opened.
    provider->SetPage(ShopCategory::Sets, Page(ShopCategory::Sets, {kit, four}));
    view->ItemsPresenter()->ShowItems(ShopCategory::Sets);
    Open(kit);
    EXPECT_FALSE(Shown("WeaponContent"));
    // The rifle was opened three times, and each time the service was asked for the scope once.
    // The other weapon and the kit add no warning.
    EXPECT_EQ(log->Messages(Engine::LogLevel::Warning), std::vector<std::string>(3, "GUNDETAILSERVICE: Detail with scope is not exist in service"));
}

TEST_F(ShopWeaponDetail, TheDamagePerSecondIsTheWholePartOfDamageTimesPeriodOverSixty) {
    struct Case {
        float damage, period;
        const char* text;
    };
    // Worked through: 100 x 12 / 60 = 20, 99 x 1 / 60 = 1.65 shown as 1, and -30 x 6 / 60 = -3. A
    // zero on either side gives 0, and so does the last case, whose result of about 1.7e16 is too
    // large for a 32-bit whole number.
    for (const auto& [damage, period, text] : {Case{100.0f, 12.0f, "DPS 20"}, Case{99.0f, 1.0f, "DPS 1"}, Case{7.9f, 60.0f, "DPS 7"},
                                               Case{0.0f, 5.0f, "DPS 0"}, Case{30.0f, 0.0f, "DPS 0"}, Case{-30.0f, 6.0f, "DPS -3"},
                                               Case{1.0e9f, 1.0e9f, "DPS 0"}}) {
        // The detail is put together from its two stats alone, without a config or an entry in the
        // service, so each case sets the numbers directly.
        auto detail = std::make_shared<DetailData>();
        for (const auto& [key, value] : {std::pair{CoreAPI::Damage, damage}, std::pair{WeaponAPI::ChargingTime, period}}) {
            auto stat = std::make_shared<Game::Meta::EntityStat>(key, ReactiveStatActionType::Sum);
            stat->Variable->SetValue(value);
            detail->AddStat(stat);
        }
        // No good is opened here; the presenter is called directly, and the text is read although
        // its content part is not on screen.
        presenter->WeaponPresenter()->SetupDpsText({detail});
        EXPECT_EQ(TextOf("dps"), text) << damage << " " << period;
    }
}

TEST_F(ShopWeaponDetail, ADetailGoodListsItsStatsAtTheOwnedLevelAndWarnsForOneNotOwned) {
    auto unlock = std::make_shared<UnlockDetailShopComponent>();
    unlock->DetailConfig = barrel;
    presenter->DetailPresenter()->ShowData(*unlock);
    // Showing the same detail twice must replace the rows, so two are expected below and not four.
    presenter->DetailPresenter()->ShowData(*unlock);
    std::vector<std::string> rows;
    for (const auto& row : Find(root, "DetailRows")->Transform()->Children())
        rows.push_back(Find(row, "rowName")->GetComponent<Engine::UI::Text>()->GetText() + "=" +
                       Find(row, "rowValue")->GetComponent<Engine::UI::Text>()->GetText());
    // The barrel is owned at level 2, hence 12.5 and not the first value, 10.
    EXPECT_EQ(rows, (std::vector<std::string>{"Damage=12.5", "Fire rate=60"}));

    unlock->DetailConfig = scope;
    presenter->DetailPresenter()->ShowData(*unlock);
    EXPECT_EQ(log->Messages(Engine::LogLevel::Warning), std::vector<std::string>{"DETAILSHOPITEMPRESENTER: Detail data scope is not found"});
    // For a detail that is not owned the presenter only warns: the two rows still there belong to
    // the barrel shown before.
    EXPECT_EQ(Find(root, "DetailRows")->Transform()->ChildCount(), 2);
}
