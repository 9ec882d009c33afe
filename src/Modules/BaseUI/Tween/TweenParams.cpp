#include "Modules/BaseUI/Tween/TweenParams.h"

#include "Engine/Data/TypeRegistration.h"

static const Engine::TypeRegistration<Modules::BaseUI::Tween::TweenParams> s_type{"Modules::BaseUI::Tween::TweenParams"};
