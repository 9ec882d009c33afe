#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"

// Switches lamps on and off by a pattern of phase lengths, optionally for a limited time.
class LampBlinkPattern : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<LampBlinkPattern> type);

protected:
    void Update() override;

private:
    bool _hasTimeLimit = false;
    float _timeLimit = 10.0f;
    std::vector<float> _blinkPattern;
    std::vector<std::weak_ptr<Engine::GameObject>> _lamps;
    float _time = 0.0f;
    float _limitTime = 0.0f;
    int _currentPatternIndex = 0;
    bool _activate = true;
};
