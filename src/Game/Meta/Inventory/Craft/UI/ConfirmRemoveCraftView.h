/*
 * Shows a recipe's ingredients as a list of material views and closes in two stages: the close
 * button calls Hide, and only once the popup has popped out does OnPoppedOut do the real hiding.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/UpgradeMaterialView.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/PopupShower.h"
#include "Game/Meta/Inventory/Craft/InventoryItemReceipt.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// Asks before a running craft is cancelled, listing the ingredients that go back.
class ConfirmRemoveCraftView : public Modules::BaseUI::BaseUIView {
public:
    // The view declares no handler for confirming, so cancelling the craft is left to code that
    // listens to this button.
    std::shared_ptr<Modules::BaseUI::SimpleButton> ConfirmButton() const { return _confirmButton.lock(); }
    const std::vector<std::shared_ptr<UpgradeMaterialView>>& MaterialViews() const noexcept { return _upgradeMaterialViews; }

    void Show(const InventoryItemReceipt& receipt);
    // Pops out, then hides.
    void Hide() override;

    static void Register(Engine::TypeBuilder<ConfirmRemoveCraftView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseClicked() { Hide(); }
    // Calls the base version by name; a plain Hide() would be the override again and would start
    // another pop-out instead of hiding.
    void OnPoppedOut() { BaseUIView::Hide(); }

    std::weak_ptr<Modules::BaseUI::SimpleButton> _confirmButton;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _closeButton;
    std::shared_ptr<Engine::ObjectTemplate> _upgradeMaterialViewTemplate;
    std::weak_ptr<PopupShower> _popupShower;
    std::weak_ptr<Engine::Transform> _container;
    std::vector<std::shared_ptr<UpgradeMaterialView>> _upgradeMaterialViews;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listenedClose;
};

} // namespace Game::Meta
