/*
 * Guards showing with a lock flag, while hiding is let through in either state.
 */
#include "Modules/BaseUI/LockedUIView.h"

#include "Engine/Data/TypeRegistration.h"

namespace Modules::BaseUI {

void LockedUIView::Show() {
    // Returns before the hook and the notice, so listeners hear nothing of a refused Show.
    if (_isLocked) return;
    OnOpen();
    NotifyShow();
}

void LockedUIView::Hide() {
    OnClose();
    NotifyHide();
}

void LockedUIView::Lock() {
    // Set first, so a Show made during Hide is already refused.
    _isLocked = true;
    Hide();
}

void LockedUIView::Unlock() { _isLocked = false; }

void LockedUIView::Register(Engine::TypeBuilder<LockedUIView> type) {
    type.Base<BaseUIView>().Field("IsLocked", &LockedUIView::_isLocked);
}

static const Engine::TypeRegistration<LockedUIView> s_type{"Modules::BaseUI::LockedUIView"};

} // namespace Modules::BaseUI
