/*
 * Checks audio sources through the record that the audio system keeps of what was started, so no
 * sound has to be heard. Sources are placed in the scene, told to play, and the entries from
 * Played are compared in order. Further tests cover the cases where nothing may start, the volume
 * range, the listener position and reading a clip from JSON.
 */
#include <gtest/gtest.h>

#include "Support/EngineTest.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/JsonSerializer.h"

using namespace Engine::Audio;

namespace {

class AudioTest : public EngineTesting::EngineTest {
protected:
    // Places the object away from the origin, so that a recorded position of 1, 2, 3 can only come
    // from the source's transform.
    std::shared_ptr<AudioSource> MakeSource() {
        auto object = Engine::GameObject::Create("Sound");
        object->Transform()->SetPosition({1, 2, 3});
        return object->AddComponent<AudioSource>();
    }
};

TEST_F(AudioTest, PlaysAndOneShotsAreRecordedWithTheirVolumes) {
    auto source = MakeSource();
    auto music = std::make_shared<AudioClip>("Theme", "Audio/Theme.ogg");
    auto shot = std::make_shared<AudioClip>("Shot");
    source->SetVolume(0.5f);
    // A one-shot brings its own clip, so it works before SetClip. The entry keeps the source
    // volume and the scale apart, 0.5 and 0.5, and does not multiply them to 0.25.
    source->PlayOneShot(shot, 0.5f);
    source->SetClip(music);
    source->Play();

    const auto& played = AudioSystem::Current().Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].kind, PlayKind::OneShot);
    EXPECT_EQ(played[0].clip, shot);
    EXPECT_EQ(played[0].volume, 0.5f);
    EXPECT_EQ(played[0].volumeScale, 0.5f);
    EXPECT_EQ(played[0].source, source.get());
    EXPECT_EQ(played[0].position, (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(played[1].kind, PlayKind::Play);
    EXPECT_EQ(played[1].clip, music);
    EXPECT_EQ(played[1].volumeScale, 1.0f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrWhileInactive) {
    auto source = MakeSource();
    // With no clip set, or a null one passed, the calls are ignored without an entry or an
    // exception.
    source->Play();
    source->PlayOneShot(nullptr);
    source->SetClip(std::make_shared<AudioClip>("A"));
    source->GameObject()->SetActive(false);
    source->Play();
    source->PlayOneShot(source->Clip());
    EXPECT_TRUE(AudioSystem::Current().Played().empty());
    EXPECT_FALSE(source->IsPlaying());

    // Disabling stops the clip.
    source->GameObject()->SetActive(true);
    // Playback has to start first, or the check after disabling would pass without proving
    // anything.
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumeIsHeldInRangeAndTheListenerHasAPosition) {
    auto source = MakeSource();
    // The last pair shows that a value within 0..1 is kept as it is.
    for (const auto& [set, held] : {std::pair{1.5f, 1.0f}, std::pair{-1.0f, 0.0f}, std::pair{0.25f, 0.25f}}) {
        source->SetVolume(set);
        EXPECT_EQ(source->Volume(), held) << set;
    }
    AudioSystem::Current().SetListenerPosition({0, 1, -10});
    EXPECT_EQ(AudioSystem::Current().ListenerPosition(), (Engine::Vector3{0, 1, -10}));
}

TEST_F(AudioTest, ClipsLoadAsSharedAssetReferences) {
    auto clip = Engine::JsonSerializer::Read<AudioClip>(
        Engine::Json::parse(R"({"$type": "Engine::Audio::AudioClip", "name": "Click", "path": "Audio/Click.wav"})"), "assets/Audio/Click.json");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Click");
    EXPECT_EQ(clip->Path(), "Audio/Click.wav");
}

} // namespace
