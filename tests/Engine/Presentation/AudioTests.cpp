#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "DisplayTest.h"
#include "GameSourceDir.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Presentation/AudioDevice.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using namespace Engine;
using Engine::Presentation::AudioDevice;

namespace {

class AudioTest : public EngineTesting::EngineTest {
protected:
    std::unique_ptr<AudioDevice> Open(const char* driver)
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        std::string whyNot;
        auto device = AudioDevice::Open(std::filesystem::path(GAME_SOURCE_DIR) / "assets", whyNot);
        unsetenv("SDL_AUDIODRIVER");
        EXPECT_TRUE(device) << driver << " audio: " << whyNot;
        return device;
    }

    std::shared_ptr<Audio::AudioSource> MakeSource(const char* clipPath)
    {
        auto source = GameObject::Create("Speaker")->AddComponent<Audio::AudioSource>();
        source->SetClip(std::make_shared<Audio::AudioClip>("Clip", clipPath));
        return source;
    }

    // Waits until no more than `voices` voices sound (at most two seconds).
    void WaitForVoices(AudioDevice& device, int voices = 0)
    {
        for (int i = 0; i < 200 && device.ActiveVoices() > voices; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    TestSupport::TempFolder folder;
    std::string output = folder.File("out.raw");
};

// A clip played on a source through SDL's disk driver comes out as sound of the clip's length,
// at the source's volume.
TEST_F(AudioTest, APlayedClipIsWrittenByTheDiskDriverAtItsLength)
{
    auto device = Open("disk");
    ASSERT_TRUE(device);
    auto source = MakeSource("Audio/Hit.wav");
    source->SetVolume(0.5f);
    const auto clip = device->Clip("Audio/Hit.wav");
    ASSERT_TRUE(clip);
    source->Play();
    Step();
    device->Update();
    EXPECT_EQ(device->ActiveVoices(), 1);
    WaitForVoices(*device);
    EXPECT_EQ(device->ActiveVoices(), 0);
    device.reset();

    std::ifstream in(output, std::ios::binary);
    std::vector<float> samples((std::filesystem::file_size(output)) / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    std::size_t first = samples.size(), last = 0;
    float peak = 0.0f, clipPeak = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (samples[i] != 0.0f) {
            first = std::min(first, i);
            last = i;
            peak = std::max(peak, std::abs(samples[i]));
        }
    for (float s : *clip) clipPeak = std::max(clipPeak, std::abs(s));
    ASSERT_LT(first, samples.size()) << "the output is silent";
    // 0.12 s of 44.1 kHz stereo: what sounded spans the clip (its last samples may be zero).
    const std::size_t span = last - first + 1;
    EXPECT_LE(span, clip->size());
    EXPECT_GT(span, clip->size() * 9 / 10);
    EXPECT_NEAR(static_cast<double>(clip->size()) / 2 / AudioDevice::RATE, 0.12, 0.001);
    EXPECT_NEAR(peak, clipPeak * 0.5f, 1e-4f);
}

// A source that stops, or is destroyed, stops its looping voice; one-shots play out on their own.
TEST_F(AudioTest, VoicesFollowTheirSources)
{
    auto device = Open("dummy");
    ASSERT_TRUE(device);
    auto music = MakeSource("Audio/MusicLoop.wav");
    music->SetLoop(true);
    music->Play();
    auto effects = MakeSource("Audio/Click.wav");
    effects->PlayOneShot(effects->Clip(), 0.8f);
    Step();
    device->Update();
    EXPECT_EQ(device->ActiveVoices(), 2);
    WaitForVoices(*device, 1); // the click ends; the loop goes on
    EXPECT_EQ(device->ActiveVoices(), 1);
    music->Play(); // restarts, not a second voice
    Step();
    device->Update();
    EXPECT_EQ(device->ActiveVoices(), 1);
    Engine::DestroyImmediate(music->GameObject());
    Step();
    device->Update();
    EXPECT_EQ(device->ActiveVoices(), 0);
}

// A sound file that is not there warns once, naming it, and plays nothing.
TEST_F(AudioTest, AMissingSoundFileWarnsOnceAndPlaysNothing)
{
    auto device = Open("dummy");
    ASSERT_TRUE(device);
    auto source = MakeSource("Audio/Missing.wav");
    for (int i = 0; i < 2; ++i) {
        source->PlayOneShot(source->Clip());
        Step();
        device->Update();
        EXPECT_EQ(device->ActiveVoices(), 0);
    }
    const std::string warning = "Sound file '" + std::string(GAME_SOURCE_DIR) +
                                "/assets/Audio/Missing.wav' is missing or does not read: it is not played";
    EXPECT_EQ(log->Messages(LogLevel::Warning), std::vector<std::string>{warning});
}

} // namespace

namespace {

// A window whose audio device cannot be opened.
class SilentWindowTest : public PresentationTesting::DisplayTest {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "nonesuch", 1);
        DisplayTest::SetUp();
    }
    void TearDown() override
    {
        DisplayTest::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }
};

// Without an audio device the window opens all the same, says once that the game is silent, and
// frames with playing sources run on.
TEST_F(SilentWindowTest, WithoutAnAudioDeviceTheGameRunsSilentAfterOneWarning)
{
    EXPECT_EQ(presenter->Audio(), nullptr);
    auto source = GameObject::Create("Speaker")->AddComponent<Audio::AudioSource>();
    source->SetClip(std::make_shared<Audio::AudioClip>("Shot", "Audio/Shot.wav"));
    source->Play();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(presenter->Frame(FIXED_STEP, false));
    const auto warnings = log->Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("No audio device (", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("): the game is silent"), std::string::npos) << warnings[0];
}

} // namespace
