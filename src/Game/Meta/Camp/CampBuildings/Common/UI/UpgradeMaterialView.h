/*
 * Joins a text view with two images and a rarity config, so that one row can show which material
 * is needed, how rare it is and whether the player has enough.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// One required material: its icon, rarity shine and "held/required" text, coloured by whether
// enough is held.
class UpgradeMaterialView : public Modules::BaseUI::TextView::TextBaseUIView {
public:
    void SetIsEnough(bool isEnough);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetRareColor(Engine::Color color);
    void HideShine();

    void SetIconImage(const std::shared_ptr<Engine::UI::Image>& icon) { _icon = icon; }
    void SetShineImage(const std::shared_ptr<Engine::UI::Image>& shine) { _shine = shine; }
    void SetConfig(std::shared_ptr<Meta::ItemViewRarityConfig> config) { _config = std::move(config); }

    static void Register(Engine::TypeBuilder<UpgradeMaterialView> type);

private:
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Image> _shine;
    // Shared ownership, unlike the two weakly held images: the view keeps the config alive for as
    // long as it is set here.
    std::shared_ptr<Meta::ItemViewRarityConfig> _config;
};

} // namespace Game::Meta
