/*
 * Plays a backdrop in and out by tweening its image's alpha; Show runs the open hook and the shown
 * notice before its fade starts, while Hide starts a fade and nothing else.
 */
#include "Modules/BaseUI/ImageFadeUIView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tweens/Tweens.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

std::shared_ptr<Engine::UI::Image> ImageFadeUIView::Image() const { return AliveOrNull(_image); }

void ImageFadeUIView::Show() {
    OnOpen();
    NotifyShow();
    std::shared_ptr<Engine::UI::Image> image = Wired(_image, "Image");
    // Unscaled time keeps the fade moving while game time is paused. The link is to the image's
    // object, which may differ from the view's.
    Engine::Tweens::Fade(image, _maxAlpha, _showDuration).SetUnscaled(true).SetLink(image->GameObject());
}

void ImageFadeUIView::Hide() {
    std::shared_ptr<Engine::UI::Image> image = Wired(_image, "Image");
    // With the defaults, a full backdrop goes from 0.8 to 0 in half a second.
    Engine::Tweens::Fade(image, 0.0f, _hideDuration).SetUnscaled(true).SetLink(image->GameObject());
}

void ImageFadeUIView::Register(Engine::TypeBuilder<ImageFadeUIView> type) {
    type.Base<BaseUIView>()
        .Field("Image", &ImageFadeUIView::_image)
        .Field("showDuration", &ImageFadeUIView::_showDuration)
        .Field("hideDuration", &ImageFadeUIView::_hideDuration)
        .Field("maxAlpha", &ImageFadeUIView::_maxAlpha);
}

static const Engine::TypeRegistration<ImageFadeUIView> s_type{"Modules::BaseUI::ImageFadeUIView"};

} // namespace Modules::BaseUI
