#pragma once

namespace PostCombatTesting {

// The result screen as a scene would hold it: the location card, the item cards, one hero row
// with a bar per squad hero, the camp button, and the system with the point of location "gas".
inline constexpr const char* SCREEN = R"({"name": "PostCombat", "components": [
    {"$type": "Game::Meta::PostCombatView", "$id": "view", "locationView": {"$ref": "location"}, "postCombatHeroesView": {"$ref": "heroes"},
     "campButton": {"$ref": "campButton"},
     "inventoryViewPresenter": {"container": {"$ref": "items"}, "itemCardTemplate": {"root": {"name": "Card",
         "components": [{"$type": "Game::Meta::ItemCard", "countText": {"$ref": "count"},
             "rarityConfig": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [0], "valueData": [{"r": 1, "g": 1, "b": 1, "a": 1}]}}}],
         "children": [{"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "count"}]}]}}}},
    {"$type": "Game::Meta::PostCombatSystem", "postCombatView": {"$ref": "view"}, "worldMapPointConfig": {
        "Id": "gas", "LocationName": "Location.Gas", "LocationDescription": "Location.Gas_Description"}}],
  "children": [
    {"name": "Location", "components": [{"$type": "Game::Meta::PostCombatLocationView", "$id": "location", "name": {"$ref": "title"},
        "description": {"$ref": "about"}, "picture": {"$ref": "picture"}}],
     "children": [{"name": "Title", "components": [{"$type": "Engine::UI::Text", "$id": "title"}]},
                  {"name": "About", "components": [{"$type": "Engine::UI::Text", "$id": "about"}]},
                  {"name": "Picture", "components": [{"$type": "Engine::UI::Image", "$id": "picture"}]}]},
    {"name": "Items", "$id": "items"},
    {"name": "Heroes", "$id": "heroRow", "components": [{"$type": "Game::Meta::PostCombatHeroesView", "$id": "heroes", "container": {"$ref": "heroRow"},
        "heroViewTemplate": {"root": {"name": "Hero",
            "components": [{"$type": "Game::Meta::PostCombatHeroView", "progressBar": {"$ref": "bar"}, "icon": {"$ref": "icon"}, "shine": {"$ref": "shine"}}],
            "children": [
              {"name": "Bar", "components": [{"$type": "Engine::UI::Slider", "$id": "slider"},
                  {"$type": "Modules::BaseUI::ProgressBar", "$id": "bar", "slider": {"$ref": "slider"}, "progressImage": {"$ref": "fill"}},
                  {"$type": "Game::Meta::ShineHealthProgressBarObserver", "progressBar": {"$ref": "bar"}}],
               "children": [{"name": "Fill", "components": [{"$type": "Engine::UI::Image", "$id": "fill"}]}]},
              {"name": "Icon", "components": [{"$type": "Engine::UI::Image", "$id": "icon"}]},
              {"name": "Shine", "components": [{"$type": "Engine::UI::Image", "$id": "shine"}]}]}}}]},
    {"name": "Camp", "components": [{"$type": "Engine::UI::Button", "$id": "campEngineButton"},
        {"$type": "Modules::BaseUI::SimpleButton", "$id": "campButton", "button": {"$ref": "campEngineButton"}}]}]})";

} // namespace PostCombatTesting
