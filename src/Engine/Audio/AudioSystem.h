#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Math/Vector3.h"

namespace Engine::Audio {

class AudioSource;

enum class PlayKind { Play = 0, OneShot = 1 };

// One sound that started: on which source, the source's volume then, and the one-shot's scale
// (1 for Play).
struct PlayedSound {
    PlayKind kind = PlayKind::Play;
    std::shared_ptr<AudioClip> clip;
    const AudioSource* source = nullptr; // not owned; for identity only
    float volume = 1.0f;
    float volumeScale = 1.0f;
    Engine::Vector3 position = Engine::Vector3::Zero();
    // The same source, for an output that follows it after the frame (null on no source).
    std::weak_ptr<const AudioSource> sourceRef;
};

// The audio output, a runtime service: the listener's position, and (headless) the record of
// what played.
class AudioSystem {
public:
    static AudioSystem& Current();

    Engine::Vector3 ListenerPosition() const noexcept { return _listenerPosition; }
    void SetListenerPosition(Engine::Vector3 position) noexcept { _listenerPosition = position; }

    const std::vector<PlayedSound>& Played() const noexcept { return _played; }
    void ClearPlayed() noexcept { _played.clear(); }
    void Record(PlayedSound sound) { _played.push_back(std::move(sound)); }
    // A one-shot of a clip at a point, on no source; a missing clip plays nothing.
    void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Engine::Vector3 position, float volume = 1.0f) {
        if (clip) Record({PlayKind::OneShot, clip, nullptr, volume, 1.0f, position, {}});
    }

private:
    Engine::Vector3 _listenerPosition = Engine::Vector3::Zero();
    std::vector<PlayedSound> _played;
};

} // namespace Engine::Audio
