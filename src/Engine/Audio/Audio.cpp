/*
 * Turns play requests on a source into entries in the shared AudioSystem record. Each entry copies
 * the volume and position at the time of the call, so later changes to the source do not alter it.
 */
#include <cmath>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"

namespace Engine::Audio {

AudioSystem& AudioSystem::Current() { return *Runtime::GetService<AudioSystem>(); }

void AudioSource::SetVolume(float volume) noexcept {
    if (std::isnan(volume)) return;
    _volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

std::weak_ptr<const AudioSource> AudioSource::SelfRef() const {
    // Locks the base-typed self reference to cast it, then returns it as weak, so a recorded sound
    // does not extend the source's life.
    return std::dynamic_pointer_cast<const AudioSource>(weak_from_this().lock());
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    _playing = true;
    AudioSystem::Current().Record({PlayKind::Play, _clip, this, _volume, 1.0f, Transform()->Position(), SelfRef()});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    // Volume and scale are stored apart: a source at 0.5 playing at scale 0.5 records both values,
    // not 0.25. `_playing` is left untouched.
    AudioSystem::Current().Record(
        {PlayKind::OneShot, clip, this, _volume, volumeScale, Transform()->Position(), SelfRef()});
}

void AudioSource::Register(Engine::TypeBuilder<AudioSource> type) {
    type.Field("clip", &AudioSource::_clip).Field("volume", &AudioSource::_volume).Field("loop", &AudioSource::_loop);
}

static const Engine::TypeRegistration<AudioClip> s_clip{"Engine::Audio::AudioClip"};
static const Engine::TypeRegistration<AudioSource> s_source{"Engine::Audio::AudioSource"};

} // namespace Engine::Audio
