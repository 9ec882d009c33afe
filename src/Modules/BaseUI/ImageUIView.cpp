/*
 * Puts a sprite on a wired image and registers that image as a field on top of the lockable view's
 * own data.
 */
#include "Modules/BaseUI/ImageUIView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

void ImageUIView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) { Wired(_icon, "icon")->SetSprite(sprite); }

void ImageUIView::Register(Engine::TypeBuilder<ImageUIView> type) {
    // The field name is the key for stored data.
    type.Base<LockedUIView>().Field("icon", &ImageUIView::_icon);
}

static const Engine::TypeRegistration<ImageUIView> s_type{"Modules::BaseUI::ImageUIView"};

} // namespace Modules::BaseUI
