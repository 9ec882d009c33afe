#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/BaseShopItemPresenter.h"
#include "Modules/BaseUI/TextView/TextBaseUIView.h"

namespace Game::Meta {

// The detail view's content for a currency pack: its description.
class CurrencyShopItemPresenter : public BaseShopItemPresenter {
public:
    void SetDescription(const std::string& localizationKey);

    static void Register(Engine::TypeBuilder<CurrencyShopItemPresenter> type);

private:
    std::weak_ptr<Modules::BaseUI::TextView::TextBaseUIView> _descriptionView;
};

} // namespace Game::Meta
