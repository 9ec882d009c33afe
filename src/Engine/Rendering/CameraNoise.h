#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::Rendering {

// The shake of a virtual camera: how far (amplitude gain) and how fast (frequency gain) it shakes.
// Headless the gains are data; a window build applies the shake to the rendered pose.
class CameraNoise : public Engine::Component {
public:
    float AmplitudeGain() const noexcept { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) noexcept { _amplitudeGain = gain; }
    float FrequencyGain() const noexcept { return _frequencyGain; }
    void SetFrequencyGain(float gain) noexcept { _frequencyGain = gain; }

    static void Register(Engine::TypeBuilder<CameraNoise> type) {
        type.Field("amplitudeGain", &CameraNoise::_amplitudeGain).Field("frequencyGain", &CameraNoise::_frequencyGain);
    }

private:
    float _amplitudeGain = 1.0f;
    float _frequencyGain = 1.0f;
};

} // namespace Engine::Rendering
