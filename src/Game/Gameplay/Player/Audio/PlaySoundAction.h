/*
 * Wraps a one-shot sound as an action without arguments, playable any number of times.
 */
#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Game::Gameplay {

// Plays the clip at full volume.
class PlaySoundAction : public virtual Corvel::Elements::IAction<> {
public:
    void Invoke() override;

    // Read at each Invoke; sounds already started are not touched by a change.
    void SetAudioClip(std::shared_ptr<Engine::Audio::AudioClip> clip) { _audioClip = std::move(clip); }

    static void Register(Engine::TypeBuilder<PlaySoundAction> type);

private:
    std::shared_ptr<Engine::Audio::AudioClip> _audioClip;
};

} // namespace Game::Gameplay
