#include "Modules/BaseUI/CanvasGroupView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

std::shared_ptr<Engine::UI::CanvasGroup> CanvasGroupView::CanvasGroup() const { return AliveOrNull(_canvasGroup); }

void CanvasGroupView::Register(Engine::TypeBuilder<CanvasGroupView> type) {
    type.Base<BaseUIView>().Field("CanvasGroup", &CanvasGroupView::_canvasGroup);
}

static const Engine::TypeRegistration<CanvasGroupView> s_type{"Modules::BaseUI::CanvasGroupView"};

} // namespace Modules::BaseUI
