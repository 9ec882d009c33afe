#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Modules/BaseUI/Tween/TweenParams.h"

namespace Modules::BaseUI::Tween {

// A configuration asset holding one set of tween parameters, shared by the views that use it.
class TweenConfig : public virtual Engine::Object {
public:
    TweenParams Params;

    static void Register(Engine::TypeBuilder<TweenConfig> type) { type.Field("Params", &TweenConfig::Params); }
};

} // namespace Modules::BaseUI::Tween
