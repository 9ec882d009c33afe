#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine::Rendering {
class CameraNoise;
class VirtualCamera;
} // namespace Engine::Rendering

namespace Engine::UI {
class Image;
} // namespace Engine::UI

namespace Game::Gameplay {
class DamageData;
} // namespace Game::Gameplay

// Shakes the gameplay camera (its noise's amplitude gain) and shows a full-screen blood image on
// damage; both ease back every frame.
class CameraNoizeController : public Engine::Component {
public:
    // Grows the shake by power x p unless it already reaches (floor + p) x power.
    void Shoot(float p);
    // An opaque random blood picture, then a shake of the damage amplitude.
    void DamageEffect(std::shared_ptr<Game::Gameplay::DamageData> damage);
    // A lasting shake floor; for scene events.
    void AddConstantNoize(float p) noexcept { _minAmplitude = p; }
    // The same with the power as a call argument's text (ignored when it is no number).
    void AddConstantNoizeText(std::string_view p);
    // The shake jumps to the base value (the floor stays); for scene events.
    void ReturnToBaseConstantNoize();

    float MinAmplitude() const noexcept { return _minAmplitude; }

    // Wiring for rigs built in code.
    void SetVirtualCamera(const std::shared_ptr<Engine::Rendering::VirtualCamera>& camera) { _virtualCamera = camera; }
    void SetBloodEffectImage(const std::shared_ptr<Engine::UI::Image>& image) { _bloodEffect_Image = image; }
    void SetBloodEffects(std::vector<std::shared_ptr<Engine::Sprite>> sprites) { _bloodEffects = std::move(sprites); }
    void SetNoise(float baseConstantNoize, float stabilizationRate, float damageAmplitude) noexcept {
        _baseConstantNoize = baseConstantNoize;
        _stabilizationRate = stabilizationRate;
        _damageAmplitude = damageAmplitude;
    }
    void SetPower(float power) noexcept { _power = power; }

    static void Register(Engine::TypeBuilder<CameraNoizeController> type);

protected:
    void Start() override;
    void Update() override;

private:

    std::weak_ptr<Engine::Rendering::VirtualCamera> _virtualCamera;
    std::weak_ptr<Engine::Rendering::CameraNoise> _noize;
    float _baseConstantNoize = 0.0f;
    float _stabilizationRate = 0.0f;
    float _damageAmplitude = 0.0f;
    std::weak_ptr<Engine::UI::Image> _bloodEffect_Image;
    Engine::Color _transparent{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<std::shared_ptr<Engine::Sprite>> _bloodEffects;
    float _power = 1.0f;
    float _minAmplitude = 0.0f;
};
