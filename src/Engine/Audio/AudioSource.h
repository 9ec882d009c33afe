#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Audio {

// Plays sounds at a scene object: its clip (Play, from the start; Stop) and one-shots that
// overlap on it. Volume is held in 0..1. Headless, every play is written to the AudioSystem's
// record.
class AudioSource : public Engine::Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const noexcept { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) noexcept { _clip = std::move(clip); }
    float Volume() const noexcept { return _volume; }
    void SetVolume(float volume) noexcept;
    bool Loop() const noexcept { return _loop; }
    void SetLoop(bool loop) noexcept { _loop = loop; }

    // Starts the clip from the beginning (nothing without a clip, or while inactive).
    void Play();
    void Stop() noexcept { _playing = false; }
    // Playing the clip (a one-shot does not count). Headless there is no clip length, so the
    // clip plays until stopped.
    bool IsPlaying() const noexcept { return _playing; }
    // Plays the clip once over whatever plays, at Volume() x volumeScale (nothing for no clip or
    // while inactive).
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    static void Register(Engine::TypeBuilder<AudioSource> type);

protected:
    void OnDisable() override { _playing = false; }

private:
    std::weak_ptr<const AudioSource> SelfRef() const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playing = false;
};

} // namespace Engine::Audio
