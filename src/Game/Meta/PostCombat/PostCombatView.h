#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/PostCombat/PostCombatHeroesView.h"
#include "Game/Meta/PostCombat/PostCombatInventoryViewPresenter.h"
#include "Game/Meta/PostCombat/PostCombatLocationView.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

class WorldMapPointConfig;

// The mission-complete screen: the location, the squad's health, the items carried and the way
// back to the camp. It runs with time stopped, so nothing on it waits on game time.
class PostCombatView : public Modules::BaseUI::BaseUIView {
public:
    void Construct(const std::shared_ptr<WorldMapPointConfig>& config, const InventoryPtr& inventory);
    void SetLocation(const WorldMapPointConfig& config);
    // Shows itself, then lists the heroes.
    void Show() override;

    const std::shared_ptr<PostCombatInventoryViewPresenter>& InventoryViewPresenter() const noexcept { return _inventoryViewPresenter; }

    void Wire(const std::shared_ptr<PostCombatLocationView>& locationView, const std::shared_ptr<PostCombatHeroesView>& heroesView,
              const std::shared_ptr<Modules::BaseUI::BaseButton>& campButton) {
        _locationView = locationView;
        _postCombatHeroesView = heroesView;
        _campButton = campButton;
    }

    static void Register(Engine::TypeBuilder<PostCombatView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCampButtonClicked();

    std::weak_ptr<PostCombatLocationView> _locationView;
    std::weak_ptr<PostCombatHeroesView> _postCombatHeroesView;
    std::shared_ptr<PostCombatInventoryViewPresenter> _inventoryViewPresenter = std::make_shared<PostCombatInventoryViewPresenter>();
    std::weak_ptr<Modules::BaseUI::BaseButton> _campButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _listenedButton;
};

} // namespace Game::Meta
