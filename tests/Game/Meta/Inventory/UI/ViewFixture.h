#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"

namespace InventoryTesting {

// An inventory list view named `name` whose cards show their count in their first child; the
// view's own components and children follow the given JSON fragments (each with a leading comma).
inline std::string ViewJson(const std::string& name, const std::string& components, const std::string& children) {
    return R"({"name": ")" + name + R"(", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "group"},
    {"$type": "Game::Meta::InventoryView", "$id": "view", "canvasGroup": {"$ref": "group"}, "useScale": false, "Container": {"$ref": "cards"},
     "TitleText": {"$ref": "title"},
     "itemCardTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Card", "components": [{"$type": "Engine::UI::Button"},
       {"$type": "Game::Meta::ItemCard", "countText": {"$ref": "n"},
        "rarityConfig": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [0], "valueData": [{"r": 1, "g": 1, "b": 1, "a": 1}]}}}],
       "children": [{"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "n"}]}]}}})" +
           components + R"(],
  "children": [{"name": "Title", "components": [{"$type": "Engine::UI::Text", "$id": "title"}]},
               {"name": "Cards", "transform": {"$type": "Engine::RectTransform", "$id": "cards"}})" +
           children + "]}";
}

// A child object holding a clickable button, as a JSON fragment with a leading comma.
inline std::string ButtonJson(const std::string& name) {
    return R"(,
    {"name": ")" + name + R"(", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton"}]})";
}

// A child "Description" with an item description view whose texts are DName, DRarity and DText.
inline std::string DescriptionJson() {
    return R"(,
    {"name": "Description", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "dGroup"},
      {"$type": "Game::Meta::InventoryItemDescriptionView", "canvasGroup": {"$ref": "dGroup"}, "useScale": false,
       "name": {"$ref": "dName"}, "rarity": {"$ref": "dRarity"}, "description": {"$ref": "dText"}}],
     "children": [{"name": "DName", "components": [{"$type": "Engine::UI::Text", "$id": "dName"}]},
                  {"name": "DRarity", "components": [{"$type": "Engine::UI::Text", "$id": "dRarity"}]},
                  {"name": "DText", "components": [{"$type": "Engine::UI::Text", "$id": "dText"}]}]})";
}

// "a b - -": the ids of the cards in order, "-" for a free slot.
inline std::string Grid(const Game::Meta::InventoryView& view) {
    std::string text;
    for (const auto& card : view.ItemCards()) {
        if (!text.empty()) text += ' ';
        text += card->IsFill() && card->Item() ? card->Item()->Id() : "-";
    }
    return text;
}

inline std::shared_ptr<Engine::GameObject> Instantiate(const std::string& json) {
    Engine::ObjectTemplate objectTemplate;
    objectTemplate.SetRoot(Engine::Json::parse(json));
    return objectTemplate.Instantiate();
}

inline std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    if (root->Name() == name) return root;
    for (const auto& child : root->ChildObjects())
        if (auto found = Find(child, name)) return found;
    return nullptr;
}

} // namespace InventoryTesting
