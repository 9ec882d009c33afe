#pragma once

#include <memory>

#include "Engine/Rendering/CameraNoise.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Tasks/Routine.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

namespace App {

// The main menu's logo. As it fades out it hands the menu camera its shake back: the noise
// amplitude grows from 0 to `_noizeAmplitude` over the fade less 0.2 s (game time).
class LogoView : public Modules::BaseUI::FadeScaleUIView {
public:
    void Hide() override;

    static void Register(Engine::TypeBuilder<LogoView> type);

private:
    Engine::Routine NoiseRoutine();

    std::weak_ptr<Engine::Rendering::VirtualCamera> _virtualCamera;
    std::weak_ptr<Engine::Rendering::CameraNoise> _noize;
    float _noizeAmplitude = 1.0f;
};

} // namespace App
