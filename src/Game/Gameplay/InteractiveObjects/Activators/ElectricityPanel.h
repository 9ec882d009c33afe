#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tasks/Awaitables.h"

// A panel with a light: success lights it for good; a wrong try shows the wrong light for a while
// and ignores calls meanwhile, then the panel is ready again.
class ElectricityPanel : public Engine::Component {
public:
    // How far from the camera the panel's sounds are heard.
    static constexpr float SOUND_DISTANCE = 20.0f;

    void Succes();
    void Wrong();

    bool IsActivated() const noexcept { return _activated; }
    bool IsWrong() const noexcept { return _wrong; }
    void SetLightPanel(const std::shared_ptr<Engine::Rendering::SpriteRenderer>& panel) { _lightPanel = panel; }
    void SetStates(std::shared_ptr<Engine::Sprite> active, std::shared_ptr<Engine::Sprite> wrong, std::shared_ptr<Engine::Sprite> succes) {
        _activeState = std::move(active);
        _wrongState = std::move(wrong);
        _succesState = std::move(succes);
    }
    void SetSounds(std::shared_ptr<Engine::Audio::AudioClip> active, std::shared_ptr<Engine::Audio::AudioClip> wrong,
                   std::shared_ptr<Engine::Audio::AudioClip> succes) {
        _activeSFX = std::move(active);
        _wrongSFX = std::move(wrong);
        _succesSFX = std::move(succes);
    }
    void SetWrongDelay(float seconds) { _wrongDelay = seconds; }

    static void Register(Engine::TypeBuilder<ElectricityPanel> type);

private:
    Engine::Routine WrongRoutine();
    void Show(const std::shared_ptr<Engine::Sprite>& sprite) const;
    void Play(const std::shared_ptr<Engine::Audio::AudioClip>& clip) const;

    std::weak_ptr<Engine::Rendering::SpriteRenderer> _lightPanel;
    float _wrongDelay = 0.0f;
    std::shared_ptr<Engine::Sprite> _activeState;
    std::shared_ptr<Engine::Sprite> _wrongState;
    std::shared_ptr<Engine::Sprite> _succesState;
    std::shared_ptr<Engine::Audio::AudioClip> _wrongSFX;
    std::shared_ptr<Engine::Audio::AudioClip> _succesSFX;
    std::shared_ptr<Engine::Audio::AudioClip> _activeSFX;
    bool _activated = false;
    bool _wrong = false;
};
