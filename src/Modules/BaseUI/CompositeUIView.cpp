#include "Modules/BaseUI/CompositeUIView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

void CompositeUIView::Show() {
    for (const auto& view : _views) Wired(view, "views")->SetActive(true);
}

void CompositeUIView::Hide() {
    for (const auto& view : _views) Wired(view, "views")->SetActive(false);
}

void CompositeUIView::Register(Engine::TypeBuilder<CompositeUIView> type) {
    type.Base<BaseUIView>().Field("views", &CompositeUIView::_views);
}

static const Engine::TypeRegistration<CompositeUIView> s_type{"Modules::BaseUI::CompositeUIView"};

} // namespace Modules::BaseUI
