/*
 * Copies items and describes their fields to the type registry. A config clones its prototype
 * through InventoryItem::Clone, which copies the plain fields and asks each component for its own
 * clone, so the new entry has its own component objects. Cloning may also write to the source:
 * missing optional parts are filled in there first, which is why the clone methods are not const.
 * The static registrations at the end bind each type to its name during static initialisation.
 */
#include "Game/Meta/Inventory/Items/InventoryItem.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/InventoryItemIngredient.h"
#include "Game/Meta/Inventory/Items/InventoryItemsList.h"
#include "Game/Meta/Inventory/Items/KitRarityProvider.h"
#include "Game/Meta/Inventory/Items/Loot.h"

namespace Game::Meta {

// --- MetaDataInventoryItem

MetaDataInventoryItem MetaDataInventoryItem::Clone() {
    // Filled on the source before the copy, so both source and copy hold a value afterwards.
    if (!Locations_LocalizationKey) Locations_LocalizationKey.emplace();
    return *this;
}

// Joins the keys themselves, without looking up their texts. An empty key adds no line, but the
// separators stay: keys "D", "" and "E" give "D\n\n\nE" once the trailing newline is trimmed.
std::string MetaDataInventoryItem::GetFormattedDescriptionBlock() const {
    std::string block;
    auto append = [&block](const std::string& key) {
        if (!key.empty()) block.append(key).push_back('\n');
    };
    append(Description_LocalizationKey);
    block.push_back('\n');
    append(Info_LocalizationKey);
    block.push_back('\n');
    append(Effect_LocalizationKey);
    const std::size_t end = block.find_last_not_of(" \t\r\n\f\v");
    // With all three keys empty the block is just two newlines, no other character is found, and
    // erasing from 0 leaves an empty string. Otherwise the last visible character is kept, hence
    // end + 1.
    block.erase(end == std::string::npos ? 0 : end + 1);
    return block;
}

void MetaDataInventoryItem::Register(Engine::TypeBuilder<MetaDataInventoryItem> type) {
    type.Field("Name_LocalizationKey", &MetaDataInventoryItem::Name_LocalizationKey)
        .Field("Description_LocalizationKey", &MetaDataInventoryItem::Description_LocalizationKey)
        .Field("Info_LocalizationKey", &MetaDataInventoryItem::Info_LocalizationKey)
        .Field("Effect_LocalizationKey", &MetaDataInventoryItem::Effect_LocalizationKey)
        .Field("Locations_LocalizationKey", &MetaDataInventoryItem::Locations_LocalizationKey)
        .Field("Icon", &MetaDataInventoryItem::Icon);
}

// --- InventoryItem

std::shared_ptr<InventoryItem> InventoryItem::Clone() {
    // The owner is left unset, so a clone belongs to no inventory until SetOwner is called on it.
    // Its component array is always present, even when the source had none.
    auto clone = std::make_shared<InventoryItem>();
    clone->_id = _id;
    clone->_metaData = _metaData.Clone();
    clone->_type = _type;
    clone->_flags = _flags;
    clone->_rarity = _rarity;
    clone->_components = CloneComponents();
    return clone;
}

InventoryItem::Components InventoryItem::CloneComponents() {
    if (!_components) {
        _components.emplace();
        return *_components;
    }
    Components clones;
    clones.reserve(_components->size());
    for (const ItemComponentPtr& component : *_components) {
        // Throws before Clone can return, so a caller never receives an item with only some of its
        // components.
        if (!component) throw Engine::NullReferenceException("Item '" + _id + "' has an empty component");
        clones.push_back(component->Clone());
    }
    return clones;
}

// Creates the array on first use. The component is stored unchecked: a null one is skipped by
// GetComponent but makes the next CloneComponents throw.
void InventoryItem::AddComponent(ItemComponentPtr component) {
    if (!_components) _components.emplace();
    _components->push_back(std::move(component));
}

// The strings are the names the fields go by in the registry, so renaming a member leaves them
// alone. The owner is not registered, being a runtime link.
void InventoryItem::Register(Engine::TypeBuilder<InventoryItem> type) {
    type.Field("Id", &InventoryItem::_id)
        .Field("MetaData", &InventoryItem::_metaData)
        .Field("Type", &InventoryItem::_type)
        .Field("Flags", &InventoryItem::_flags)
        .Field("Rarity", &InventoryItem::_rarity)
        .Field("components", &InventoryItem::_components);
}

// --- InventoryItemConfig

InventoryItemPtr InventoryItemConfig::InstantiateItem() const {
    // The prototype is checked on use, not when set, so an empty config can exist until something
    // asks it for an item.
    if (!_item) throw Engine::NullReferenceException("InventoryItemConfig has no Item");
    return _item->Clone();
}

void InventoryItemConfig::Register(Engine::TypeBuilder<InventoryItemConfig> type) {
    type.Field("Item", &InventoryItemConfig::_item);
}

void InventoryItemsList::Register(Engine::TypeBuilder<InventoryItemsList> type) {
    type.Field("Loots", &InventoryItemsList::Loots);
}

static const Engine::TypeRegistration<MetaDataInventoryItem> s_metaData{"Game::Meta::MetaDataInventoryItem"};
static const Engine::TypeRegistration<IItemComponent> s_component{"Game::Meta::IItemComponent"};
static const Engine::TypeRegistration<InventoryItem> s_item{"Game::Meta::InventoryItem"};
static const Engine::TypeRegistration<InventoryItemConfig> s_config{"Game::Meta::InventoryItemConfig"};
static const Engine::TypeRegistration<Loot> s_loot{"Game::Meta::Loot", [](auto type) {
    type.Field("ItemConfig", &Loot::ItemConfig).Field("Count", &Loot::Count);
}};
// InventoryItemIngredient has no Register method, so its fields are given in a lambda here.
static const Engine::TypeRegistration<InventoryItemIngredient> s_ingredient{"Game::Meta::InventoryItemIngredient", [](auto type) {
    type.Field("ItemConfig", &InventoryItemIngredient::ItemConfig).Field("Amount", &InventoryItemIngredient::Amount);
}};
static const Engine::TypeRegistration<InventoryItemsList> s_list{"Game::Meta::InventoryItemsList"};
static const Engine::TypeRegistration<KitRarityProvider::KitMap> s_kitMap{
    "Game::Utils::SerializedDictionary<Game::Meta::ItemRarity, std::shared_ptr<Game::Meta::InventoryItemConfig>>"};
static const Engine::TypeRegistration<KitRarityProvider> s_kits{"Game::Meta::KitRarityProvider"};

} // namespace Game::Meta
