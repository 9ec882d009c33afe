/*
 * Starts music from a context's init step, with no further work afterwards.
 */
#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Gameplay {

// Starts the music clip when its context initialises.
class PlayMusicSystem : public virtual Corvel::Contexts::IInitSystem {
public:
    void Init(Corvel::Contexts::IContext& context) override;

    // Must be set before Init, which reads the clip once; a later change alone does not switch the
    // music.
    void SetMusicClip(std::shared_ptr<Engine::Audio::AudioClip> clip) { _musicClip = std::move(clip); }

    static void Register(Engine::TypeBuilder<PlayMusicSystem> type);

private:
    std::shared_ptr<Engine::Audio::AudioClip> _musicClip;
};

} // namespace Game::Gameplay
