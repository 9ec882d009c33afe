/*
 * Builds a whole shop screen from a JSON card template, a small catalogue and three tabs, then
 * checks which cards appear, in which container, and what they display. Choosing a tab or calling
 * ShowItems makes the presenter create cards for a category, and the tests read them back through
 * Cards, CardOf and the helpers that find a card's parts by name. Countdown steps and clicks are
 * driven by hand. The last test needs no screen and checks the analytics id alone.
 */
#include <gtest/gtest.h>

#include "Engine/Core/RectTransform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/Toggle.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/_Dev/Shop/Scripts/ShopItemsPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopTabsPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopItemView.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopTabView.h"
#include "ShopTesting.h"

using namespace ShopTesting;
using Engine::UI::LayoutRebuilder;
using Game::Meta::ShopView;

namespace {

// A card: texts for every part, a discount and a limit mark, a rarity strip, two detail slots.
const char* CARD = R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Card", "components": [
    {"$type": "Engine::UI::Button"},
    {"$type": "Game::Shop::ShopItemView", "limitedReachedView": {"$ref": "limited"}, "discountView": {"$ref": "discount"},
     "discountText": {"$ref": "discountText"}, "nameText": {"$ref": "name"}, "productValueText": {"$ref": "category"},
     "timerText": {"$ref": "timer"}, "itemCountText": {"$ref": "count"}, "currencyPackText": {"$ref": "pack"},
     "rareColor": {"$ref": "rare"}, "currencyView": {"$ref": "currency"}, "detailsViews": [{"$ref": "slot0"}, {"$ref": "slot1"}]}],
  "children": [
    {"$id": "limited", "name": "Limited"},
    {"$id": "discount", "name": "Discount", "children": [{"name": "DiscountText", "components": [{"$type": "Engine::UI::Text", "$id": "discountText"}]}]},
    {"name": "Name", "components": [{"$type": "Engine::UI::Text", "$id": "name"}]},
    {"name": "Category", "components": [{"$type": "Engine::UI::Text", "$id": "category"}]},
    {"name": "Timer", "components": [{"$type": "Engine::UI::Text", "$id": "timer"}]},
    {"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "count"}]},
    {"name": "Pack", "components": [{"$type": "Engine::UI::Text", "$id": "pack"}]},
    {"name": "Rare", "components": [{"$type": "Engine::UI::Image", "$id": "rare"}]},
    {"name": "Currency", "components": [{"$type": "Game::Shop::ShopCurrencyView", "$id": "currency", "currentPriceText": {"$ref": "price"},
       "oldPriceText": {"$ref": "old"}, "bgIcon": {"$ref": "icon"}}],
     "children": [{"name": "Price", "components": [{"$type": "Engine::UI::Text", "$id": "price"}]},
                  {"name": "Old", "components": [{"$type": "Engine::UI::Text", "$id": "old"}]},
                  {"name": "Icon", "components": [{"$type": "Engine::UI::Image", "$id": "icon"}]}]},
    {"name": "Slot0", "components": [{"$type": "Engine::UI::Image", "$id": "slotImage0"}, {"$type": "Modules::BaseUI::ImageUIView", "$id": "slot0", "icon": {"$ref": "slotImage0"}}]},
    {"name": "Slot1", "components": [{"$type": "Engine::UI::Image", "$id": "slotImage1"}, {"$type": "Modules::BaseUI::ImageUIView", "$id": "slot1", "icon": {"$ref": "slotImage1"}}]}]}})";

// A part of the card by its object's name, one or two levels down.
std::shared_ptr<Engine::GameObject> PartOf(const Game::Shop::ShopItemView& card, const char* name) {
    // Each child is followed by its own children before the next sibling, and the first match
    // wins. Part names in the template must therefore stay unique: "Discount" is the badge and
    // "DiscountText" the text inside it.
    for (const auto& child : card.Transform()->Children()) {
        if (child->Name() == name) return child;
        for (const auto& inner : child->Transform()->Children())
            if (inner->Name() == name) return inner;
    }
    return nullptr;
}

std::string TextOf(const Game::Shop::ShopItemView& card, const char* child) {
    const auto part = PartOf(card, child);
    return part ? part->GetComponent<Engine::UI::Text>()->GetText() : "<none>";
}

// Looks at the part's own active flag, not at its parents, so a part inside a hidden parent can
// still count as shown. A part that does not exist counts as not shown.
bool Shown(const Game::Shop::ShopItemView& card, const char* child) {
    const auto part = PartOf(card, child);
    return part && part->ActiveSelf();
}

class ShopScreen : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        card = std::make_shared<Engine::ObjectTemplate>();
        // The template takes the root node alone, without the object around it that names the
        // type.
        card->SetRoot(Engine::Json::parse(CARD)["root"]);
        auto sprite = [](const char* name) { return std::make_shared<Engine::Sprite>(name); };
        auto barrel = std::make_shared<Game::Meta::DetailConfig>();
        barrel->ShopIcon = sprite("barrel");
        auto handle = std::make_shared<Game::Meta::DetailConfig>();
        handle->ShopIcon = sprite("handle");
        auto scope = std::make_shared<Game::Meta::DetailConfig>();
        scope->ShopIcon = sprite("scope");
        auto weapon = std::make_shared<WeaponShopComponent>();
        // Three icons for the two slots of the card, so the weapon has one more than the card can
        // display.
        weapon->DetailConfigs = {barrel, handle, scope};
        auto wood = InventoryTesting::MakeConfig(InventoryTesting::MakeStack("wood", 20));
        auto fiveWood = Units(wood);
        fiveWood->MinValue = 5;

        // The old price is worked out from the discounted one: 150 is what remains after 25
        // percent, so the card must show 200.
        auto discounted = Good("w1", ShopItemCategory::Weapons, 150, {weapon});
        discounted->Discount = 25;
        discounted->IsDiscount = true;
        discounted->NameLocalizationKey = "Shop.w1";
        // Has a discount value but no discount flag. The card shows the old price, 45 / 0.9 = 50,
        // yet no badge.
        auto tenPercent = Good("d1", ShopItemCategory::Detail, 45, {Currency(1)});
        tenPercent->Discount = 10;
        // Flagged as discounted so that a test can show the limit mark taking precedence over the
        // badge.
        auto topRoman = Good("roman", ShopItemCategory::Characters, 10, {Hero(ROMAN)});
        topRoman->IsDiscount = true;
        provider = std::make_shared<ShopItemConfigsProvider>();
        // The page lists Max, Lisa and Roman, an order that differs from the one expected on
        // screen. The characters test can thus tell sorting and filtering from plain copying.
        provider->SetPage(ShopCategory::Characters, Page(ShopCategory::Characters, {Good("max", ShopItemCategory::Characters, 1, {Hero(MAX)}),
                                                                                    Good("lisa", ShopItemCategory::Characters, 1, {Hero(LISA)}),
                                                                                    topRoman}));
        provider->SetPage(ShopCategory::Weapons, Page(ShopCategory::Weapons, {discounted, tenPercent}));
        provider->SetPage(ShopCategory::Materials, Page(ShopCategory::Materials, {Good("m1", ShopItemCategory::Materials, 2, {Units(wood)}),
                                                                                  Good("m5", ShopItemCategory::Materials, 2, {fiveWood}),
                                                                                  Good("m3", ShopItemCategory::Materials, 2, {Units(wood)})}));
        // Three goods are the fewest that fill both containers: two large cards on top and one
        // below.
        provider->SetPage(ShopCategory::Sets, Page(ShopCategory::Sets, {Good("s1", ShopItemCategory::Sets, 1, {Currency(1)}),
                                                                        Good("s2", ShopItemCategory::Sets, 1, {Currency(1)}),
                                                                        Good("s3", ShopItemCategory::Sets, 1, {Currency(1)})}));
        provider->SetPage(ShopCategory::Currency, Page(ShopCategory::Currency, {Good("c1", ShopItemCategory::Currency, 0, {Currency(7)})}));

        configs = std::make_shared<Game::Gameplay::GameConfigService>();
        configs->GameLocalizeConfig = std::make_shared<Game::Gameplay::GameLocalizeConfig>();
        // Weapons is the one category given a key. The weapon card is expected to print it, and
        // the material card to hide its category text.
        configs->GameLocalizeConfig->ShopItemCategoryKeys = {{ShopItemCategory::Weapons, "Shop.Category.Weapons"}};
        Corvel::Contexts::GameContextAPI::AddGameConfigService(*game, configs);
        rarity = std::make_shared<Game::Meta::ItemViewRarityConfig>();
        rarity->Colors = {{Game::Meta::ItemRarity::Common, Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}}};

        auto screenObject = Engine::GameObject::Create("Shop");
        main = Engine::GameObject::Create("Main")->AddComponent<Engine::RectTransform>();
        top = Engine::GameObject::Create("Top")->AddComponent<Engine::RectTransform>();
        // The order matters to the tests, which pick a tab by index: toggles[2] is Sets.
        for (const auto category : {ShopCategory::Recomendation, ShopCategory::Characters, ShopCategory::Sets}) {
            auto tabObject = Engine::GameObject::Create("Tab");
            // Wired before it is enabled: the tab listens to its toggle from OnEnable.
            tabObject->SetActive(false);
            auto toggle = tabObject->AddComponent<Engine::UI::Toggle>();
            auto tab = tabObject->AddComponent<Game::Shop::ShopTabView>();
            tab->SetToggle(toggle);
            tab->SetCategory(category);
            tabObject->SetActive(true);
            tabs.push_back(tab);
            toggles.push_back(toggle);
        }
        // Everything the screen needs is handed over before OnInitGame and OnStartGame, which run
        // last and in that order.
        view = screenObject->AddComponent<ShopView>();
        view->SetCanvasGroup(screenObject->AddComponent<Engine::UI::CanvasGroup>());
        view->SetScaleObject(Engine::GameObject::Create("Scale")->AddComponent<Engine::RectTransform>());
        view->SetShopItemConfigsProvider(provider);
        view->SetShopCheckout(checkout);
        view->SetContainers(main, top);
        // The same card serves as both templates, so the tests tell large cards from small ones by
        // their parent: top or main.
        view->SetTemplates(card, card);
        view->SetItemRarityConfig(rarity);
        view->SetTabViews(tabs);
        view->OnInitGame();
        view->OnStartGame();
    }

    // Product ids in the order in which the presenter holds its cards, so comparing the list
    // checks selection and order together.
    std::vector<std::string> Cards() const {
        std::vector<std::string> ids;
        for (const auto& shown : view->ItemsPresenter()->ItemViews()) ids.push_back(shown->ShopItemConfig()->ProductId);
        return ids;
    }

    // Returns null when the good has no card. The tests use the result directly, so they ask for
    // goods that must be on the page shown. Showing a category again replaces the cards, so a card
    // has to be looked up afresh after that.
    std::shared_ptr<Game::Shop::ShopItemView> CardOf(const std::string& id) const {
        for (const auto& shown : view->ItemsPresenter()->ItemViews())
            if (shown->ShopItemConfig()->ProductId == id) return shown;
        return nullptr;
    }

    std::shared_ptr<Engine::ObjectTemplate> card;
    std::shared_ptr<ShopItemConfigsProvider> provider;
    std::shared_ptr<Game::Gameplay::GameConfigService> configs;
    std::shared_ptr<Game::Meta::ItemViewRarityConfig> rarity;
    std::shared_ptr<Engine::RectTransform> main, top;
    std::vector<std::shared_ptr<Game::Shop::ShopTabView>> tabs;
    std::vector<std::shared_ptr<Engine::UI::Toggle>> toggles;
    std::shared_ptr<ShopView> view;
};

} // namespace

TEST_F(ShopScreen, OpensOnTheLastTabWithFreshCards) {
    view->Show();
    // The recommendation page first: two large cards on top, the rest below.
    EXPECT_EQ(Cards().size(), view->RecommendationController()->Page().GetItems().size());
    // The first Show lays out each container once. The count goes on rising from here, which the
    // last line of this test builds on.
    EXPECT_EQ(LayoutRebuilder::RebuildCount(top), 1);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(main), 1);

    toggles[2]->SetIsOn(true); // Sets
    EXPECT_EQ(Cards(), (std::vector<std::string>{"s1", "s2", "s3"}));
    // The first two goods go to the large container and the third to the small one.
    EXPECT_EQ(CardOf("s1")->Transform()->Parent(), top);
    EXPECT_EQ(CardOf("s3")->Transform()->Parent(), main);
    // No tab is touched between hiding and showing, so the Sets cards can come back only if the
    // screen remembers the last tab.
    view->Hide();
    view->Show();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"s1", "s2", "s3"}));
    // One rebuild each for the first Show, the change to Sets and the second Show.
    EXPECT_EQ(LayoutRebuilder::RebuildCount(top), 3);
}

TEST_F(ShopScreen, MaterialsAreAllSmallAndCharactersShowUnlockedHeroesOnly) {
    view->ItemsPresenter()->ShowItems(ShopCategory::Materials);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"m1", "m5", "m3"}));
    // Unlike Sets, this category leaves the large container empty, even for its first two goods.
    for (const auto& shown : view->ItemsPresenter()->ItemViews()) EXPECT_EQ(shown->Transform()->Parent(), main);
    // A step good shows its minimum only above 1.
    EXPECT_FALSE(Shown(*CardOf("m1"), "Count"));
    EXPECT_TRUE(Shown(*CardOf("m5"), "Count"));
    EXPECT_EQ(TextOf(*CardOf("m5"), "Count"), Game::Meta::UIUseCases::GetItemCountText(5));
    EXPECT_FALSE(Shown(*CardOf("m5"), "Category"));

    heroes->GetHeroData(LISA)->CommonStats->Rank->SetValue(1);
    // Set after the rank, so this value stands whatever unlocking writes. One hour after Roman
    // makes Lisa the later of the two.
    heroes->GetHeroData(LISA)->UnlockedTime = heroes->GetHeroData(ROMAN)->UnlockedTime + std::chrono::hours(1);
    // The presenter reads the heroes' state when it is called, so the rank and the time must be in
    // place by now.
    view->ItemsPresenter()->ShowItems(ShopCategory::Characters);
    // Max is locked; Lisa, the latest unlocked, is the second large card.
    EXPECT_EQ(Cards(), (std::vector<std::string>{"roman", "lisa"}));
}

TEST_F(ShopScreen, CardsShowPricesBadgesMarksAndIcons) {
    // Calls the presenter directly, since the fixture has no tab for Weapons.
    view->ItemsPresenter()->ShowItems(ShopCategory::Weapons);
    const auto weapon = CardOf("w1");
    EXPECT_EQ(TextOf(*weapon, "Price"), "150");
    EXPECT_EQ(TextOf(*weapon, "Old"), "200");
    // The discount is stored as a positive 25, and the card adds the minus and the percent sign.
    EXPECT_EQ(TextOf(*weapon, "DiscountText"), "-25%");
    EXPECT_TRUE(Shown(*weapon, "Discount"));
    EXPECT_EQ(TextOf(*weapon, "Name"), "Shop.w1"); // no table: the key
    EXPECT_EQ(TextOf(*weapon, "Category"), "Shop.Category.Weapons");
    EXPECT_EQ(TextOf(*CardOf("d1"), "Old"), "50");
    // The badge follows the flag, not the value: this good has a discount of 10 and its flag is
    // not set.
    EXPECT_FALSE(Shown(*CardOf("d1"), "Discount"));
    // Three detail icons, two slots.
    EXPECT_TRUE(Shown(*weapon, "Slot0"));
    EXPECT_TRUE(Shown(*weapon, "Slot1"));

    // Roman at his top rank: the limit mark, and no badge although the good is discounted.
    ASSERT_TRUE(upgrades->TryRankUp(ROMAN));
    // Two steps take Roman from rank 1 to 3, his top. The asserts stop the test here if a step
    // fails, because the marks below would mean nothing.
    ASSERT_TRUE(upgrades->TryRankUp(ROMAN));
    // Called after the rank-ups so that the cards are built from the new rank.
    view->ItemsPresenter()->ShowItems(ShopCategory::Characters);
    EXPECT_TRUE(Shown(*CardOf("roman"), "Limited"));
    EXPECT_FALSE(Shown(*CardOf("roman"), "Discount"));

    // A currency good shows its pack text and hides the countdown and the price icon.
    view->ItemsPresenter()->ShowItems(ShopCategory::Currency);
    EXPECT_TRUE(Shown(*CardOf("c1"), "Pack"));
    EXPECT_FALSE(Shown(*CardOf("c1"), "Timer"));
    EXPECT_FALSE(Shown(*CardOf("c1"), "Icon"));
}

TEST_F(ShopScreen, CardsFollowTheirCountdownAndReportClicks) {
    view->ItemsPresenter()->ShowItems(ShopCategory::Sets);
    const auto set = CardOf("s1");
    // The countdown moves only when stepped, so the test does not depend on real time. After two
    // steps it stands at 999.
    view->ItemTimersController()->StepTimers();
    view->ItemTimersController()->StepTimers();
    EXPECT_EQ(TextOf(*set, "Timer"), Game::Meta::UIUseCases::GetFormatTime(999, 24));

    std::vector<std::string> clicked;
    // The presenter passes on the clicks of its cards, so one subscription here covers the whole
    // page.
    view->ItemsPresenter()->OnItemViewClicked.Subscribe([&](std::shared_ptr<Game::Shop::ShopItemView> shown) {
        clicked.push_back(shown->ShopItemConfig()->ProductId);
    });
    set->Click();
    EXPECT_EQ(clicked, std::vector<std::string>{"s1"});

    // The local pointer keeps the card readable after the presenter has let it go. The next step
    // moves the countdown on, and the unchanged text shows that a cleared card no longer listens
    // to it.
    view->ItemsPresenter()->ClearViews();
    view->ItemTimersController()->StepTimers();
    EXPECT_EQ(TextOf(*set, "Timer"), Game::Meta::UIUseCases::GetFormatTime(999, 24));
}

// Needs no fixture, because the id is computed by a static function from the good alone. The
// category Detail becomes "detail" and the product id is lower-cased, with "interface_" in front
// and "_set_" between the two. The "set" in the middle is fixed text in this result and not the
// Sets category.
TEST(ShopCardAnalytics, TheClickIdIsTheCategoryAndTheProductInLowerCase) {
    const auto detail = Good("SG_Barrel_Rare", ShopItemCategory::Detail, 1, {Currency(1)});
    EXPECT_EQ(Game::Shop::ShopItemView::AnalyticsEventId(*detail), "interface_detail_set_sg_barrel_rare");
}
