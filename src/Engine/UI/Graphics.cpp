#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine::UI {

void Image::Register(Engine::TypeBuilder<Image> type) {
    type.Base<Graphic>().Field("sprite", &Image::_sprite).Field("fillAmount", &Image::_fillAmount);
}

void Text::Register(Engine::TypeBuilder<Text> type) {
    type.Base<Graphic>().Field("text", &Text::_text).Field("richText", &Text::_richText);
}

static const Engine::TypeRegistration<Graphic> s_graphic{"Engine::UI::Graphic"};
static const Engine::TypeRegistration<Image> s_image{"Engine::UI::Image"};
static const Engine::TypeRegistration<Text> s_text{"Engine::UI::Text"};

} // namespace Engine::UI
