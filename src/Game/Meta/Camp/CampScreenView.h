#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/FadeScaleUIView.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// The base of the camp screens: a fading, scaling view whose close button the navigation
// handles.
class CampScreenView : public Modules::BaseUI::FadeScaleUIView {
public:
    std::shared_ptr<Modules::BaseUI::SimpleButton> CloseButton() const { return _closeButton.lock(); }
    void SetCloseButton(const std::shared_ptr<Modules::BaseUI::SimpleButton>& button) { _closeButton = button; }

    static void Register(Engine::TypeBuilder<CampScreenView> type);

private:
    std::weak_ptr<Modules::BaseUI::SimpleButton> _closeButton;
};

} // namespace Game::Meta
