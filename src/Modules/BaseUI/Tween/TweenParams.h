#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Tweens/Ease.h"

namespace Modules::BaseUI::Tween {

// The parameters of one show or hide tween, authored in configuration.
struct TweenParams {
    float EndValue = 1.0f;
    float StartValue = 0.0f;
    float Duration = 1.0f;
    Engine::Ease Ease = Engine::Ease::Linear;

    static void Register(Engine::TypeBuilder<TweenParams> type) {
        type.Field("EndValue", &TweenParams::EndValue)
            .Field("StartValue", &TweenParams::StartValue)
            .Field("Duration", &TweenParams::Duration)
            .Field("Ease", &TweenParams::Ease);
    }
};

} // namespace Modules::BaseUI::Tween
