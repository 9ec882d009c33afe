/*
 * Declares the panel that shows one item of the storage. SetItem fills the panel from the item's
 * data through the single setters, and Item returns what was last set. Wire and the registered
 * fields are two ways to supply the same parts. Widgets are held weakly, while the config, the row
 * template and the spawned location rows are held by shared pointers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Game/Meta/Inventory/Items/InventoryItem.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// The selected storage item: icon, name, rarity, description, count and where it is found.
class CampStorageDetailItemView : public Modules::BaseUI::BaseUIView {
public:
    const InventoryItemPtr& Item() const noexcept { return _item; }

    void SetItem(const InventoryItemPtr& item);
    void SetRarity(ItemRarity rarity);
    void ShowLocations(const std::vector<std::string>& keys);
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    void SetCountText(const std::string& text);

    // Strong pointers used only to hand the parts over; Wire copies the widgets into weak ones, so
    // something else must keep them alive.
    struct Parts {
        std::vector<std::shared_ptr<Engine::UI::Image>> Icons;
        std::shared_ptr<Engine::UI::Text> ItemName, Description, CountText, RarityText;
        std::vector<std::shared_ptr<Engine::UI::Image>> RarityImages;
        std::shared_ptr<Meta::ItemViewRarityConfig> Config;
        std::shared_ptr<Engine::ObjectTemplate> LocationTemplate;
        std::shared_ptr<Engine::Transform> LocationContainer;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<CampStorageDetailItemView> type);

private:
    InventoryItemPtr _item;
    std::vector<std::weak_ptr<Engine::UI::Image>> _icons;
    std::weak_ptr<Engine::UI::Text> _itemName;
    std::weak_ptr<Engine::UI::Text> _description;
    std::weak_ptr<Engine::UI::Text> _countText;
    std::weak_ptr<Engine::UI::Text> _rarityText;
    std::vector<std::weak_ptr<Engine::UI::Image>> _rarityImages;
    std::shared_ptr<Meta::ItemViewRarityConfig> _config;
    std::shared_ptr<Engine::ObjectTemplate> _locationTemplate;
    std::weak_ptr<Engine::Transform> _locationContainer;
    // The spawned rows now on show, kept so that the next ShowLocations can despawn them.
    std::vector<std::shared_ptr<Engine::UI::Text>> _locationViews;
};

} // namespace Game::Meta
