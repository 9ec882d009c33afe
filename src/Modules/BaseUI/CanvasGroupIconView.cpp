#include "Modules/BaseUI/CanvasGroupIconView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

void CanvasGroupIconView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    Wired(_icon, "icon")->SetSprite(sprite);
}

void CanvasGroupIconView::Register(Engine::TypeBuilder<CanvasGroupIconView> type) {
    type.Base<CanvasGroupUIView>().Field("icon", &CanvasGroupIconView::_icon);
}

static const Engine::TypeRegistration<CanvasGroupIconView> s_type{"Modules::BaseUI::CanvasGroupIconView"};

} // namespace Modules::BaseUI
