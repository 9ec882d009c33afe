/*
 * Plays sounds through an AudioManager and judges it by what the audio system records, by the
 * volumes left on its two sources and by the alerts that reach enemy entities. The fixture builds
 * the manager with its sources and, where distance matters, a camera; a test calls Step so that
 * the manager starts, plays something and reads the record. Preferences, layer names and the data
 * path are global state, so they are set before a test and reset after it. Expected scales
 * multiply a volume by a falloff of 1 - d²/r², where d is the distance to the camera and r the
 * hearing distance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Audio/AudioDictionaryBehaviour.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/AudioAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using Engine::Audio::AudioClip;
using Engine::Audio::AudioSource;
using Engine::Audio::AudioSystem;
using Engine::Audio::PlayKind;
using Engine::Vector3;
using Game::Core::AudioData;
using Game::Core::AudioManager;
using Corvel::Objects::AudioAPI;
using Corvel::Objects::CoreAPI;

namespace {

// The tests place objects on these indices, while SetUp registers the names for them, so an index
// and its name have to change together.
constexpr int ENEMY = 8, ENEMY_BODY = 9, MAIN_WALL = 10;

class AudioManagerTest : public EngineTesting::EngineTest {
protected:
    // Stored volumes override the configured ones when the manager starts, so a preference left by
    // an earlier test would change the volumes that a test passes to MakeManager.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(_folder.Path().string());
        Engine::Preferences::Reset();
        Engine::Layers::SetName(ENEMY, "Enemy");
        Engine::Layers::SetName(ENEMY_BODY, "EnemyBody");
        Engine::Layers::SetName(MAIN_WALL, "MainWall");
    }
    // The base class tears down first, while the test's path, preferences and layer names still
    // hold; the global state is reset only after that.
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Preferences::Reset();
        Engine::FileSystem::Reset();
        Engine::Layers::Reset();
    }

    // A manager on its own object with its two sources; started by one frame.
    std::shared_ptr<AudioManager> MakeManager(float music, float sound, float sourceVolume = 1.0f) {
        auto object = Engine::GameObject::Create("Audio");
        musicSource = object->AddComponent<AudioSource>();
        soundSource = object->AddComponent<AudioSource>();
        // The sources get a volume of their own, apart from the manager's, so that a test can tell
        // whether the manager has written to a source.
        musicSource->SetVolume(sourceVolume);
        soundSource->SetVolume(sourceVolume);
        // The scope stays open until the return, so the sources and volumes are all set before it
        // closes.
        Engine::ConstructionScope scope;
        auto manager = object->AddComponent<AudioManager>();
        manager->SetMusicSource(musicSource);
        manager->SetSoundSource(soundSource);
        manager->MusicVolume()->SetValue(music);
        manager->SoundVolume()->SetValue(sound);
        return manager;
    }

    // The falloff is measured from this object's position, so a test with positioned sounds places
    // it before playing them.
    void PutCamera(Vector3 position) {
        auto object = Engine::GameObject::Create("Camera");
        object->SetTag("MainCamera");
        object->Transform()->SetPosition(position);
        object->AddComponent<Engine::Rendering::Camera>();
    }

    // This is the audio system's own list and not a copy: it grows with later sounds, and
    // ClearPlayed empties it.
    const std::vector<Engine::Audio::PlayedSound>& Played() { return AudioSystem::Current().Played(); }

    // As a member it outlives TearDown, so the folder is still there when the path that points to
    // it is reset.
    TestSupport::TempFolder _folder;
    // Each call of MakeManager replaces both sources, so after a second call they belong to the
    // second manager.
    std::shared_ptr<AudioSource> musicSource;
    std::shared_ptr<AudioSource> soundSource;
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("shot");
};

} // namespace

// The stored sound volume 0.5 differs from the configured 1.0, so it reaches the source. The
// stored music volume 0.8 equals the configured one, so nothing is announced and the source stays
// at 0.3.
TEST_F(AudioManagerTest, StoredVolumesApplyAtStartOnlyWhenTheyChangeTheConfiguredOnes) {
    Engine::Preferences::SetFloat("SoundVolume", 0.5f);
    Engine::Preferences::SetFloat("MusicVolume", 0.8f); // equal to the configured music volume
    auto manager = MakeManager(0.8f, 1.0f, 0.3f);
    Step();

    EXPECT_FLOAT_EQ(soundSource->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(musicSource->Volume(), 0.3f); // no change, so the source keeps its own volume
    EXPECT_FLOAT_EQ(manager->SoundVolume()->Value(), 0.5f);

    // Once the manager has started, a new value reaches the source and the stored preference at
    // once, without another Step.
    manager->MusicVolume()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(musicSource->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("MusicVolume"), 0.25f);
    EXPECT_EQ(AudioManager::Instance(), manager);
}

// The manager that starts first holds the instance. The later one gives way during its own Step,
// so the order of the two Step calls decides which survives.
TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndTheFirstStaysAcrossSceneLoads) {
    auto first = MakeManager(1.0f, 1.0f);
    Step();
    auto firstObject = first->GameObject();
    auto second = MakeManager(1.0f, 0.1f);
    Step();

    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_FALSE(Engine::IsAlive(second));
    EXPECT_TRUE(Engine::IsAlive(first));
    EXPECT_EQ(firstObject->Scene(), Engine::SceneManager::DontDestroyOnLoadScene());
}

// The camera stands away from the origin, so a distance measured from the world's origin instead
// of the camera would give other scales.
TEST_F(AudioManagerTest, FlatAndPositionedOneShotsScaleWithTheSoundVolumeAndTheSquaredDistance) {
    auto manager = MakeManager(1.0f, 1.0f);
    Step();
    // The sound volume shows up twice in a record: as the volume of the source and as a factor of
    // the one-shot's scale.
    manager->SoundVolume()->SetValue(0.5f); // the source follows it
    PutCamera({1, 2, 3});

    struct Case {
        float distance;
        bool plays;
        float scale;
    };
    // At distance 5 of 10 the falloff is 1 - 25/100 = 0.75, which gives 0.375. At 9.999 about
    // 0.0001 is left and the sound still plays; at exactly 10 nothing is recorded, so the limit
    // itself is out of hearing.
    for (const Case& c : {Case{0, true, 0.5f}, Case{5, true, 0.75f * 0.5f}, Case{9.999f, true, 0.5f * (1 - 9.999f * 9.999f / 100)},
                          Case{10, false, 0}, Case{12, false, 0}}) {
        AudioSystem::Current().ClearPlayed();
        manager->PlaySound(clip, 10.0f, Vector3{1, 2, 3} + Vector3{0, 0, c.distance}, 1.0f);
        // This has to be an ASSERT, because the lines below index the first record.
        ASSERT_EQ(Played().size(), c.plays ? 1u : 0u) << "distance " << c.distance;
        if (c.plays) {
            EXPECT_EQ(Played()[0].kind, PlayKind::OneShot);
            EXPECT_EQ(Played()[0].source, soundSource.get());
            EXPECT_FLOAT_EQ(Played()[0].volume, 0.5f);
            EXPECT_NEAR(Played()[0].volumeScale, c.scale, 1e-6f) << "distance " << c.distance;
        }
    }

    AudioSystem::Current().ClearPlayed();
    manager->PlaySound(AudioData(clip, 0.2f), false, nullptr); // the record's volume does not shape it
    manager->PlayMusic(clip);
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_FLOAT_EQ(Played()[0].volumeScale, 0.5f);
    // Music is started on its own source rather than fired as a one-shot, which is why the source
    // then reports that it is playing.
    EXPECT_EQ(Played()[1].kind, PlayKind::Play);
    EXPECT_EQ(Played()[1].source, musicSource.get());
    EXPECT_TRUE(musicSource->IsPlaying());
}

// Both entities share a transform 5 away from the camera. Only the one that also has a hearing
// distance of 10 is attenuated, to 0.8 * 0.75 = 0.6; the other plays flat at 0.8.
TEST_F(AudioManagerTest, AnEntityIsHeardFromItsPositionOnlyWithATransformAndAHearingDistance) {
    auto manager = MakeManager(1.0f, 1.0f);
    Step();
    PutCamera({0, 0, 0});
    auto where = Engine::GameObject::Create("speaker");
    where->Transform()->SetPosition({0, 0, 5});

    Corvel::Entities::Entity positioned;
    CoreAPI::AddTransform(positioned, where->Transform());
    AudioAPI::AddMaxAudioDistance(positioned, std::make_shared<Corvel::Elements::Const<float>>(10.0f));
    Corvel::Entities::Entity noDistance;
    CoreAPI::AddTransform(noDistance, where->Transform());

    // With a single clip in the list the pick is certain, so the test can name the clip it
    // expects.
    Game::Core::AudioListConfig list;
    list.AudioClips = {clip};
    manager->PlaySound(list, positioned, 0.8f);
    manager->PlaySound(clip, noDistance, 0.8f);
    manager->PlaySound(Game::Core::AudioListConfig{}, positioned, 0.8f); // nothing to pick

    ASSERT_EQ(Played().size(), 2u);
    EXPECT_EQ(Played()[0].clip, clip);
    EXPECT_FLOAT_EQ(Played()[0].volumeScale, 0.8f * 0.75f);
    EXPECT_FLOAT_EQ(Played()[1].volumeScale, 0.8f);
}

// The sound sits at the origin with radius 6. Each enemy but the near one has one reason not to be
// told: it made the sound, has no action to call, is 20 away, stands behind the wall or is on
// another layer.
TEST_F(AudioManagerTest, ANotifyingSoundAlertsTheOtherEnemiesThatHearItButNotItsMaker) {
    auto manager = MakeManager(1.0f, 1.0f);
    Step();

    struct Enemy {
        std::shared_ptr<Corvel::Entities::SceneEntity> entity;
        std::vector<AudioData> heard;
    };
    // The subscribed callbacks keep raw pointers to the enemies, so each is allocated on its own:
    // growth of the vector must not move them.
    std::vector<std::unique_ptr<Enemy>> enemies;
    auto makeEnemy = [&](Vector3 position, int layer, bool hears) {
        auto object = Engine::GameObject::Create("enemy");
        object->SetLayer(layer);
        object->Transform()->SetPosition(position);
        object->AddComponent<Engine::Physics::SphereCollider>()->SetRadius(0.5f);
        auto enemy = std::make_unique<Enemy>();
        enemy->entity = object->AddComponent<Corvel::Entities::SceneEntity>();
        if (hears) {
            // As enemy configuration installs it.
            auto event = Engine::JsonSerializer::Read<Corvel::Elements::Event<AudioData>>(
                Engine::Json{{"$type", "Corvel::Elements::Event<Game::Core::AudioData>"}}, "enemy.json");
            EXPECT_TRUE(event);
            Enemy* raw = enemy.get();
            event->Subscribe(Engine::Action<AudioData>([raw](AudioData data) { raw->heard.push_back(data); }));
            AudioAPI::AddNotifyAudioAction(*enemy->entity, event);
        }
        enemies.push_back(std::move(enemy));
        return enemies.back().get();
    };
    Enemy* maker = makeEnemy({0, 0, 0}, ENEMY, true);
    Enemy* near = makeEnemy({3, 0, 0}, ENEMY_BODY, true);
    // Nothing can be recorded for this one; it is here so that the alert meets an enemy in range
    // without the action and has to pass over it.
    Enemy* deaf = makeEnemy({-3, 0, 0}, ENEMY, false);
    Enemy* far = makeEnemy({20, 0, 0}, ENEMY, true);
    Enemy* hidden = makeEnemy({0, 0, 4}, ENEMY, true);
    Enemy* otherLayer = makeEnemy({0, 3, 0}, 0, true);
    auto wall = Engine::GameObject::Create("wall");
    wall->SetLayer(MAIN_WALL);
    // The wall spans z from 1.9 to 2.1, between the sound and the hidden enemy at z 4, which would
    // otherwise be well within the radius.
    wall->Transform()->SetPosition({0, 0, 2});
    wall->AddComponent<Engine::Physics::BoxCollider>()->SetSize({10, 10, 0.2f});
    // No Step runs between placing the objects and playing the sound, so the physics world is
    // brought up to date by hand.
    Engine::Physics::SyncTransforms();
    (void)deaf;

    const AudioData data(clip, 1.0f, {0, 0, 0}, 6.0f, Game::Gameplay::DamageSource::Enemy);
    manager->PlaySound(data, true, maker->entity->Source().get());
    EXPECT_TRUE(maker->heard.empty());
    ASSERT_EQ(near->heard.size(), 1u);
    EXPECT_EQ(near->heard[0].Source, Game::Gameplay::DamageSource::Enemy);
    EXPECT_FLOAT_EQ(near->heard[0].Radius, 6.0f);
    EXPECT_TRUE(far->heard.empty());
    EXPECT_TRUE(hidden->heard.empty());
    EXPECT_TRUE(otherLayer->heard.empty());

    // Given as its scene entity the maker is still itself; without the flag nobody is told.
    manager->PlaySound(data, true, maker->entity.get());
    manager->PlaySound(data, false, nullptr);
    EXPECT_TRUE(maker->heard.empty());
    EXPECT_EQ(near->heard.size(), 2u);
    // The sound itself plays on each of the three calls, whether or not anyone is alerted.
    EXPECT_EQ(Played().size(), 3u);
}

// Both entities listen to the same dispatcher, so one "step" event plays twice: first for hero,
// then for flat, in the order of their Init calls.
TEST_F(AudioManagerTest, TheDictionaryBehaviourPlaysARandomClipOfTheEventsEntry) {
    auto manager = MakeManager(1.0f, 0.5f);
    Step();
    PutCamera({0, 0, 0});

    auto config = std::make_shared<AudioDictionaryConfig>();
    config->Sounds = {SFXData{"step", 0.6f, 10.0f, {clip}}, SFXData{"kick", 1.0f, 4.0f, {}}};
    auto object = Engine::GameObject::Create("hero");
    object->Transform()->SetPosition({0, 0, 5});
    auto dispatcher = object->AddComponent<Game::Gameplay::AnimatorDispatcher>();

    Corvel::Entities::Entity hero;
    Corvel::Objects::VisualAPI::AddAnimatorDispatcher(hero, dispatcher);
    CoreAPI::AddTransform(hero, object->Transform());
    Corvel::Entities::Entity flat;
    Corvel::Objects::VisualAPI::AddAnimatorDispatcher(flat, dispatcher);
    // The behaviours are temporaries that are gone before the first event, so what Init hooks up
    // has to work without them.
    Game::Gameplay::AudioDictionaryBehaviour(config).Init(hero);
    Game::Gameplay::AudioDictionaryBehaviour(config).Init(flat);

    dispatcher->ReceiveEvent("step");
    dispatcher->ReceiveEvent("kick"); // no clips: silent
    dispatcher->ReceiveEvent("jump"); // not configured
    ASSERT_EQ(Played().size(), 2u);
    // Sound volume, entry volume and falloff multiply: 0.5 * 0.6 * 0.75 = 0.225. The second entity
    // has no transform, so it keeps the full 0.3.
    EXPECT_FLOAT_EQ(Played()[0].volumeScale, 0.5f * 0.6f * 0.75f);
    EXPECT_FLOAT_EQ(Played()[1].volumeScale, 0.5f * 0.6f);
}
