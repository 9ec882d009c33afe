/*
 * Declares a storage list card that turns clicks on its own button into a signal carrying the card
 * itself, so a listener on many cards can tell which one was chosen.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/UI/ItemCard.h"

namespace Game::Meta {

// A storage card: the item card with its name and a formatted count, 1 included.
class CampItemView : public ItemCard {
public:
    Engine::Signal<std::shared_ptr<CampItemView>> OnClicked;

    ~CampItemView() override;

    using ItemCard::SetItem;
    void SetItem(const InventoryItemPtr& item) override;
    void SetItemCount(int count) override;
    void SetTitle(const std::string& text);
    void Clear() { SetFill(false); }
    void OnCampItemClicked();

    void SetTitleText(const std::shared_ptr<Engine::UI::Text>& text) { _titleText = text; }
    void SetViewButton(const std::shared_ptr<Modules::BaseUI::SimpleButton>& button) { _viewButton = button; }

    static void Register(Engine::TypeBuilder<CampItemView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Engine::UI::Text> _titleText;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _viewButton;
    // The button that holds the click handler; OnDisable and the destructor unsubscribe from it,
    // so they still reach the old button after a SetViewButton call while enabled.
    std::weak_ptr<Modules::BaseUI::SimpleButton> _bound;
};

} // namespace Game::Meta
