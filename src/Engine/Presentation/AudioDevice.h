#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Engine::Audio {
class AudioSource;
}

namespace Engine::Presentation {

// Plays what the engine's audio sources start through an SDL audio device (44.1 kHz stereo,
// float). Each frame Update takes the sounds the audio system recorded: a Play follows its
// source (its volume, loop and position, stopping with it; a new Play on a source restarts it), a
// one-shot plays once at the source's volume x its scale. Every voice fades with distance from the
// listener (full up to REFERENCE_DISTANCE, then REFERENCE_DISTANCE / distance). Clips are WAV
// files under the assets folder, converted once; a missing or unreadable one logs one warning
// naming the file and plays nothing. Without a device (Open fails) the game stays silent.
class AudioDevice {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;
    static constexpr float REFERENCE_DISTANCE = 10.0f;

    // Null, with the reason, where no audio device can be opened.
    static std::unique_ptr<AudioDevice> Open(std::filesystem::path assetsRoot, std::string& whyNot);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Takes the frame's new sounds and follows the playing sources.
    void Update();

    // Voices sounding now.
    int ActiveVoices() const;
    // A clip's samples at the device's format (interleaved stereo), null when it cannot be read.
    std::shared_ptr<const std::vector<float>> Clip(const std::string& path);

    // Adds `frames` frames of the voices into `out` (interleaved stereo); the device's callback.
    void Mix(float* out, int frames);

private:
    struct Voice {
        std::shared_ptr<const std::vector<float>> samples;
        std::size_t position = 0; // in samples
        float left = 1.0f;
        float right = 1.0f;
        bool loop = false;
        bool oneShot = false;
        std::weak_ptr<const Engine::Audio::AudioSource> source; // a Play's source
        bool finished = false;
    };

    AudioDevice() = default;
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    void Place(Voice& voice, Engine::Vector3 position, float volume) const;

    std::filesystem::path _root;
    std::uint32_t _device = 0;
    std::vector<Voice> _voices; // guarded by the device lock
    std::unordered_map<std::string, std::shared_ptr<const std::vector<float>>> _clips;
    Engine::Vector3 _listener{0, 0, 0};
};

} // namespace Engine::Presentation
