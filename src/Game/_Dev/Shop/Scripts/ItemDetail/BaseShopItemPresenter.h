#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/IShowable.h"

namespace Game::Meta {

// One content part of the shop's detail view: shows and hides its content object.
class BaseShopItemPresenter : public virtual Modules::BaseUI::IShowable {
public:
    void Show() override;
    void Hide() override;

    void SetContent(const std::shared_ptr<Engine::GameObject>& content) { _content = content; }

    static void Register(Engine::TypeBuilder<BaseShopItemPresenter> type);

private:
    std::weak_ptr<Engine::GameObject> _content;
};

} // namespace Game::Meta
