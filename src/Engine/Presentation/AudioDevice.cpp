/*
 * Mixes the game's sounds into an SDL audio device. Two threads meet here: the game calls Update,
 * which turns the audio system's recorded plays into voices, and SDL calls Callback on its own
 * thread, which has Mix add those voices to the output. They share _voices, so code outside the
 * callback holds the device lock while touching it. Clip loads and caches samples outside that
 * lock, and each voice shares ownership of the samples it plays.
 */
#include "Engine/Presentation/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <fmt/format.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"

namespace Engine::Presentation {

std::unique_ptr<AudioDevice> AudioDevice::Open(std::filesystem::path assetsRoot, std::string& whyNot)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    device->_root = std::move(assetsRoot);
    device->_voices.reserve(64);
    SDL_AudioSpec want{};
    want.freq = RATE;
    want.format = AUDIO_F32SYS;
    want.channels = CHANNELS;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    // The callback gets this raw pointer, so the object must stay at its heap address until the
    // device is closed.
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // The final 0 allows no changes to the requested format, so SDL converts where the hardware
    // differs and Mix can rely on stereo floats at RATE.
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->_device == 0) {
        whyNot = SDL_GetError();
        // Undone here because the destructor quits the subsystem only when a device was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the callback starts running from here on.
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

AudioDevice::~AudioDevice()
{
    if (_device != 0) {
        // Closing comes first and ends the callbacks, so none is running when _voices is
        // destroyed.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::Callback(void* self, std::uint8_t* stream, int bytes)
{
    // Mix adds to what is in the buffer, so it has to start as silence. A stereo float frame takes
    // 8 bytes: 8192 bytes are 1024 frames.
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    static_cast<AudioDevice*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * CHANNELS));
}

void AudioDevice::Mix(float* out, int frames)
{
    for (Voice& voice : _voices) {
        if (voice.finished) continue;
        const std::vector<float>& samples = *voice.samples;
        for (int f = 0; f < frames; ++f) {
            // The position advances by a left and right pair, so both samples must exist. With 6
            // samples, positions 0, 2 and 4 play; at 6 the voice finishes, or goes back to 0 if it
            // loops. An empty clip finishes even when looping.
            if (voice.position + 1 >= samples.size()) {
                if (!voice.loop || samples.empty()) {
                    voice.finished = true;
                    break;
                }
                voice.position = 0;
            }
            out[f * 2] += samples[voice.position] * voice.left;
            out[f * 2 + 1] += samples[voice.position + 1] * voice.right;
            voice.position += 2;
        }
    }
}

int AudioDevice::ActiveVoices() const
{
    // The lock keeps the callback from changing the finished flags during the count. Finished
    // voices stay in the vector as free slots, so its size is not the answer.
    SDL_LockAudioDevice(_device);
    const auto count = std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.finished; });
    SDL_UnlockAudioDevice(_device);
    return static_cast<int>(count);
}

std::shared_ptr<const std::vector<float>> AudioDevice::Clip(const std::string& path)
{
    if (const auto found = _clips.find(path); found != _clips.end()) return found->second;
    const std::string file = (_root / path).string();
    std::shared_ptr<std::vector<float>> samples;
    SDL_AudioSpec spec{};
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    if (path.empty() || SDL_LoadWAV(file.c_str(), &spec, &data, &length) == nullptr) {
        Engine::Log::Warning(fmt::format("Sound file '{0}' is missing or does not read: it is not played", file));
    } else {
        SDL_AudioCVT convert;
        if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, CHANNELS, RATE) >= 0) {
            // SDL converts in place, so the buffer is sized for the largest intermediate result
            // and not just for the input.
            std::vector<std::uint8_t> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
            std::memcpy(buffer.data(), data, length);
            convert.buf = buffer.data();
            convert.len = static_cast<int>(length);
            if (convert.needed == 0 || SDL_ConvertAudio(&convert) == 0) {
                // len_cvt is set only by a conversion; without one the loaded length already
                // holds. For 1000 bytes of 16-bit mono at 44.1 kHz, the result is 500 stereo
                // frames: 4000 bytes, or 1000 floats.
                const int bytes = convert.needed ? convert.len_cvt : static_cast<int>(length);
                samples = std::make_shared<std::vector<float>>(static_cast<std::size_t>(bytes) / sizeof(float));
                std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(float));
            }
        }
        SDL_FreeWAV(data);
        if (!samples) Engine::Log::Warning(fmt::format("Sound file '{0}' is missing or does not read: it is not played", file));
    }
    // Failures are cached as null too, so a bad file is neither opened nor warned about again.
    _clips.emplace(path, samples);
    return samples;
}

void AudioDevice::Place(Voice& voice, Engine::Vector3 position, float volume) const
{
    const float distance = (position - _listener).Magnitude();
    // At distance 40 the fade is 10 / 40 = 0.25, so a volume of 0.5 gives 0.125 on both sides. The
    // near case also keeps a distance of zero out of the division.
    const float fade = distance <= REFERENCE_DISTANCE ? 1.0f : REFERENCE_DISTANCE / distance;
    voice.left = voice.right = std::clamp(volume, 0.0f, 1.0f) * fade;
}

void AudioDevice::Update()
{
    auto& system = Engine::Audio::AudioSystem::Current();
    _listener = system.ListenerPosition();
    // Clips are read before the lock, so the mixer never waits for a file.
    for (const auto& sound : system.Played())
        if (sound.clip) Clip(sound.clip->Path());
    // Held through both passes, so the callback never sees a half-updated voice or a vector being
    // reallocated.
    SDL_LockAudioDevice(_device);
    // Sources that stopped, went away or changed: follow them.
    for (Voice& voice : _voices) {
        // One-shots are not followed: they keep the gains they started with, even when their
        // source moves or stops.
        if (voice.oneShot || voice.finished) continue;
        const auto source = voice.source.lock();
        if (!source || !Engine::IsAlive(source) || !source->IsPlaying()) {
            voice.finished = true;
            continue;
        }
        voice.loop = source->Loop();
        Place(voice, source->Transform()->Position(), source->Volume());
    }
    for (const auto& sound : system.Played()) {
        if (!sound.clip) continue;
        const auto found = _clips.find(sound.clip->Path());
        // A clip that failed to load is in the cache as null and gets no voice.
        if (found == _clips.end() || !found->second) continue;
        Voice voice;
        voice.samples = found->second;
        voice.oneShot = sound.kind == Engine::Audio::PlayKind::OneShot;
        if (!voice.oneShot && sound.source != nullptr) {
            // A new Play on a source restarts it.
            for (Voice& other : _voices)
                if (!other.oneShot && other.source.lock().get() == sound.source) other.finished = true;
            voice.source = sound.sourceRef;
            if (const auto source = sound.sourceRef.lock()) voice.loop = source->Loop();
        }
        Place(voice, sound.position, sound.volume * sound.volumeScale);
        // Reusing a finished slot keeps the vector from growing with every sound. The whole Voice
        // is replaced, so its position starts at 0 again.
        const auto slot = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.finished; });
        if (slot != _voices.end())
            *slot = std::move(voice);
        else
            _voices.push_back(std::move(voice));
    }
    SDL_UnlockAudioDevice(_device);
    // Cleared last, since both passes over the list need it; left in place, the same sounds would
    // start again at the next Update.
    system.ClearPlayed();
}

} // namespace Engine::Presentation
