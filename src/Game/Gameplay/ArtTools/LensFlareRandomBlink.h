#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector2.h"
#include "Game/Gameplay/ArtTools/LensFlareIntencity.h"

// Gives its lens flares a new random intensity after random intervals.
class LensFlareRandomBlink : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<LensFlareRandomBlink> type);

protected:
    void Start() override { Blink(); }
    void Update() override;

private:
    void Blink();

    std::vector<LensFlareIntencity> _lensFlares;
    Engine::Vector2 _lensFlareIntencity{0.5f, 1.0f}; // x to y
    Engine::Vector2 _changeTime{0.1f, 0.5f};         // x to y seconds
    float _targetTime = 0.0f;
    float _currentTime = 0.0f;
};
