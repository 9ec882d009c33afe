/*
 * Implements the shop's catalogue, its pages and the price arithmetic the screens use. Loading
 * turns the stored key and value lists into _pages through SetPage, which strips goods that grant
 * nothing, so look-ups work on checked pages. Searches by product id go from the catalogue into
 * each page in page order and stop at the first match. The registrations at the end of each
 * namespace make the shop's data types known to the engine.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Game/Utils/P.h"
#include "Game/_Dev/Shop/Items/CurrencyShopComponent.h"
#include "Game/_Dev/Shop/Items/HeroShopComponent.h"
#include "Game/_Dev/Shop/Items/ItemsKitShopComponent.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Game/_Dev/Shop/Items/ShopItemConfigsProvider.h"
#include "Game/_Dev/Shop/Items/ShopPageConfig.h"
#include "Game/_Dev/Shop/Items/StepShopComponent.h"
#include "Game/_Dev/Shop/Items/UnlockDetailShopComponent.h"
#include "Game/_Dev/Shop/Items/WeaponShopComponent.h"
#include "Game/_Dev/Shop/Scripts/ShopPage.h"
#include "Game/_Dev/Shop/Scripts/ShopUseCases.h"

namespace Game::Shop {

// Null components are passed over. An empty list gives false, and so does a list of unlock details
// only; a hero next to an unlock detail gives true.
bool ShopItemConfig::HasGrantingComponent() const {
    for (const auto& component : Components)
        if (component && !std::dynamic_pointer_cast<UnlockDetailShopComponent>(component)) return true;
    return false;
}

void ShopItemConfig::Register(Engine::TypeBuilder<ShopItemConfig> type) {
    type.Field("ProductId", &ShopItemConfig::ProductId)
        .Field("Price", &ShopItemConfig::Price)
        .Field("IsDiscount", &ShopItemConfig::IsDiscount)
        .Field("Discount", &ShopItemConfig::Discount)
        .Field("LimitTime", &ShopItemConfig::LimitTime)
        .Field("Components", &ShopItemConfig::Components)
        .Field("NameLocalizationKey", &ShopItemConfig::NameLocalizationKey)
        .Field("DescriptionLocalizationKey", &ShopItemConfig::DescriptionLocalizationKey)
        .Field("Category", &ShopItemConfig::Category)
        .Field("Rarity", &ShopItemConfig::Rarity)
        .Field("Icon", &ShopItemConfig::Icon);
}

ShopPageConfigPtr ShopItemConfigsProvider::GetShopPageConfig(Meta::ShopCategory category) const {
    for (const auto& [key, page] : _pages)
        if (key == category) return page;
    return nullptr;
}

// The first page holding the id wins. A page without it sets config to null, so the result is
// valid only when true is returned.
bool ShopItemConfigsProvider::TryGetItem(const std::string& productId, ShopItemConfigPtr& config) const {
    for (const auto& [key, page] : _pages)
        if (page && page->Page.TryGetItem(productId, config)) return true;
    // Needed when there is no page to ask, since then no inner call has cleared config.
    config = nullptr;
    return false;
}

// Goods come page by page, each page in its own order; a good listed on two pages appears twice.
std::vector<ShopItemConfigPtr> ShopItemConfigsProvider::GetAllItems() const {
    std::vector<ShopItemConfigPtr> items;
    for (const auto& [key, page] : _pages)
        if (page) items.insert(items.end(), page->Page.GetItems().begin(), page->Page.GetItems().end());
    return items;
}

// A null page is stored too, and takes the place of an earlier one; the look-ups skip it.
void ShopItemConfigsProvider::SetPage(Meta::ShopCategory category, ShopPageConfigPtr page) {
    // The check edits the page object itself, which is shared, so whoever else holds that page
    // loses the rejected goods as well.
    if (page) RejectGoodsThatGrantNothing(*page);
    for (auto& entry : _pages)
        if (entry.first == category) {
            // Overwriting in place keeps the tab's position: setting A, B and then A again leaves
            // the order A, B.
            entry.second = std::move(page);
            return;
        }
    _pages.emplace_back(category, std::move(page));
}

void ShopItemConfigsProvider::RejectGoodsThatGrantNothing(ShopPageConfig& page) {
    // A good that grants nothing would take the price and give nothing back.
    auto& items = page.Page.GetItems();
    // The order of the remaining goods is kept, but they close up: if the first good is dropped,
    // the third moves into the two that MainItems returns. Null entries go without a log line.
    std::erase_if(items, [](const ShopItemConfigPtr& item) {
        if (!item) return true;
        if (item->HasGrantingComponent()) return false;
        P::LogError(fmt::format("Shop item {0} grants nothing and is left out of the shop", item->ProductId));
        return true;
    });
}

// Rebuilds both lists from _pages, so that index i in one always belongs to index i in the other.
// Without the clearing, each save would append the pages again.
void ShopItemConfigsProvider::OnBeforeSerialize() {
    ShopPageConfigs.keyData.clear();
    ShopPageConfigs.valueData.clear();
    for (const auto& [key, page] : _pages) {
        ShopPageConfigs.keyData.push_back(key);
        ShopPageConfigs.valueData.push_back(page);
    }
}

void ShopItemConfigsProvider::OnAfterDeserialize() {
    _pages.clear();
    // Lists of unequal length are cut to the shorter one: 3 keys with 2 pages load as 2 entries.
    const std::size_t pairs = std::min(ShopPageConfigs.keyData.size(), ShopPageConfigs.valueData.size());
    // Going through SetPage applies the same check and the same handling of repeated tabs as for
    // pages set from code.
    for (std::size_t i = 0; i < pairs; ++i) SetPage(ShopPageConfigs.keyData[i], ShopPageConfigs.valueData[i]);
}

void ShopItemConfigsProvider::Register(Engine::TypeBuilder<ShopItemConfigsProvider> type) {
    type.Field("ShopPageConfigs", &ShopItemConfigsProvider::ShopPageConfigs);
}

// These objects serve only through their constructors, which run during static initialisation.
static const Engine::TypeRegistration<IShopComponent> s_component{"Game::Shop::IShopComponent"};
static const Engine::TypeRegistration<CurrencyShopComponent> s_currency{"Game::Shop::CurrencyShopComponent"};
static const Engine::TypeRegistration<HeroShopComponent> s_hero{"Game::Shop::HeroShopComponent"};
static const Engine::TypeRegistration<ShopItemComponentData> s_kitEntry{"Game::Shop::ShopItemComponentData"};
static const Engine::TypeRegistration<ItemsKitShopComponent> s_kit{"Game::Shop::ItemsKitShopComponent"};
static const Engine::TypeRegistration<WeaponShopComponent> s_weapon{"Game::Shop::WeaponShopComponent"};
static const Engine::TypeRegistration<UnlockDetailShopComponent> s_unlockDetail{"Game::Shop::UnlockDetailShopComponent"};
static const Engine::TypeRegistration<StepShopComponent> s_step{"Game::Shop::StepShopComponent"};
static const Engine::TypeRegistration<ShopItemConfig> s_item{"Game::Shop::ShopItemConfig"};
static const Engine::TypeRegistration<ShopPageConfig> s_pageConfig{"Game::Shop::ShopPageConfig"};
static const Engine::TypeRegistration<ShopItemConfigsProvider::PageConfigs> s_pageConfigs{"Game::Shop::ShopItemConfigsProvider::PageConfigs"};
static const Engine::TypeRegistration<ShopItemConfigsProvider> s_provider{"Game::Shop::ShopItemConfigsProvider"};

} // namespace Game::Shop

namespace Game::Meta {

// Copies the first two goods, or fewer on a shorter page; the min keeps the end iterator inside
// the list.
ShopPage::Items ShopPage::MainItems() const {
    return Items(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, _items.size())));
}

// The rest after MainItems: 5 goods split into 2 and 3. Both methods must use the same number, or
// goods would be shown twice or not at all.
ShopPage::Items ShopPage::GeneralItems() const {
    if (_items.size() <= 2) return {};
    return Items(_items.begin() + 2, _items.end());
}

bool ShopPage::TryGetItem(const std::string& productId, Shop::ShopItemConfigPtr& config) const {
    for (const auto& item : _items)
        if (item && item->ProductId == productId) {
            config = item;
            return true;
        }
    config = nullptr;
    return false;
}

void ShopPage::Register(Engine::TypeBuilder<ShopPage> type) {
    type.Field("Category", &ShopPage::Category).Field("Items", &ShopPage::_items);
}

// A fall from 200 to 150 gives 25; a rise gives a negative number. The old price is the divisor,
// hence the exception for 0 and below.
float ShopUseCases::CalculateDiscountPercentage(float oldPrice, float currentPrice) {
    if (oldPrice <= 0.0f) throw Engine::ArgumentException("Старая цена должна быть больше нуля.");
    return Engine::Mathf::Round((oldPrice - currentPrice) / oldPrice * 100.0f);
}

// Works back from the reduced price: 75 at 25 percent off gives 75 * 100 / 75 = 100. From 100
// percent on the divisor would be zero or negative, so 0 is returned instead.
int ShopUseCases::CalculateOldPrice(int price, float discount) {
    if (discount >= 100.0f) return 0;
    return Engine::Mathf::RoundToInt(static_cast<float>(price) * 100.0f / (100.0f - discount));
}

std::string ShopUseCases::GetDiscountText(float discount) { return fmt::format("-{0}%", discount); }

const char* ShopUseCases::GetCategoryName(Shop::ShopItemCategory category) {
    switch (category) {
    case Shop::ShopItemCategory::Characters: return "Characters";
    case Shop::ShopItemCategory::Weapons: return "Weapons";
    case Shop::ShopItemCategory::Detail: return "Detail";
    case Shop::ShopItemCategory::Materials: return "Materials";
    case Shop::ShopItemCategory::Sets: return "Sets";
    case Shop::ShopItemCategory::Currency: return "Currency";
    }
    // Reached only by a value outside the listed categories; with no default label, a compiler can
    // warn when a new category lacks its case.
    return "";
}

static const Engine::TypeRegistration<ShopPage> s_page{"Game::Meta::ShopPage"};

} // namespace Game::Meta
