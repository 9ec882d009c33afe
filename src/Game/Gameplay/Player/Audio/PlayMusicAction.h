/*
 * Wraps the start of a music clip as an action without arguments, so configured action lists can
 * trigger it.
 */
#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Game::Gameplay {

// Starts the music clip.
class PlayMusicAction : public virtual Corvel::Elements::IAction<> {
public:
    void Invoke() override;

    // Read at each Invoke, so a new clip counts from the next call.
    void SetMusicClip(std::shared_ptr<Engine::Audio::AudioClip> clip) { _musicClip = std::move(clip); }

    static void Register(Engine::TypeBuilder<PlayMusicAction> type);

private:
    std::shared_ptr<Engine::Audio::AudioClip> _musicClip;
};

} // namespace Game::Gameplay
