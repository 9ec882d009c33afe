/*
 * Ties a sound to a button between OnEnable and OnDisable.
 */
#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Gameplay {

// A click sound on one button while enabled.
class AudioButtonComponent : public Engine::Component {
public:
    void SetAudioClip(std::shared_ptr<Engine::Audio::AudioClip> clip) { _audioClip = std::move(clip); }
    // Takes effect at the next OnEnable; a button already listened to stays so until OnDisable.
    void SetButton(const std::shared_ptr<Modules::BaseUI::SimpleButton>& button) { _button = button; }

    static void Register(Engine::TypeBuilder<AudioButtonComponent> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayClick();

    std::shared_ptr<Engine::Audio::AudioClip> _audioClip;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _button;
    // The button actually subscribed to, kept apart from `_button` so that OnDisable leaves the
    // right one after SetButton.
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listened;
};

} // namespace Game::Gameplay
