/*
 * Sends "step" animator events to a step-audio behaviour and checks which sounds play and which
 * enemies are told of them; a last test reads clip lists from JSON. The fixture fills an entity
 * with a dispatcher, a transform and a running flag, and a test adds the player tag or leaves it
 * out before it creates the behaviour and calls Init. From then on the test changes the flag or
 * the transform, sends another event and compares the audio system's record and the enemies' logs
 * with the expected counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/AudioAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Audio/StepAudioBehaviour.h"
#include "Game/Gameplay/Player/Audio/StepAudioDictionaryConfig.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/AudioScene.h"
#include "Support/EngineTest.h"

using namespace Corvel::Objects;
using Engine::Vector3;
using Game::Core::AudioData;

namespace {

constexpr int ENEMY = 8;

class StepAudioTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Layers::SetName(ENEMY, "Enemy");
        // Held in an optional so that it is built here, after the engine's own set-up, and not
        // with the other members. TearDown does not reset it, so it lives until the fixture is
        // destroyed.
        _audio.emplace();
        auto camera = Engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Rendering::Camera>();
        Step();

        steps->AudioClips = {clip};
        auto object = Engine::GameObject::Create("Hero");
        transform = object->Transform();
        dispatcher = object->AddComponent<Game::Gameplay::AnimatorDispatcher>();
        VisualAPI::AddAnimatorDispatcher(*entity, dispatcher);
        CoreAPI::AddTransform(*entity, transform);
        CoreAPI::AddIsRunning(*entity, running);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // These are reached through static calls, so what one test leaves, such as the "Enemy"
        // layer name, could show up in the next without the resets.
        Engine::Preferences::Reset();
        Engine::FileSystem::Reset();
        Engine::Layers::Reset();
    }

    // An enemy at x that records what it hears.
    std::vector<AudioData>& Enemy(float x) {
        auto object = Engine::GameObject::Create("Enemy");
        object->SetLayer(ENEMY);
        object->Transform()->SetPosition({x, 0, 0});
        // With radius 0.5 an enemy at x 3 spans 2.5 to 3.5, within 5 m of a hero at 0, while one
        // at x 8 begins at 7.5 and is out of reach.
        object->AddComponent<Engine::Physics::SphereCollider>()->SetRadius(0.5f);
        auto enemy = object->AddComponent<Corvel::Entities::SceneEntity>();
        auto event = Engine::JsonSerializer::Read<Corvel::Elements::Event<AudioData>>(
            Engine::Json{{"$type", "Corvel::Elements::Event<Game::Core::AudioData>"}}, "enemy.json");
        // Each log sits behind its own pointer, so its address holds when a later call makes this
        // vector grow. Otherwise the returned reference and the pointer in the subscription would
        // dangle after a second enemy.
        heard.push_back(std::make_unique<std::vector<AudioData>>());
        auto* log = heard.back().get();
        event->Subscribe(Engine::Action<AudioData>([log](AudioData data) { log->push_back(data); }));
        AudioAPI::AddNotifyAudioAction(*enemy, event);
        return *log;
    }
    const std::vector<Engine::Audio::PlayedSound>& Played() { return Engine::Audio::AudioSystem::Current().Played(); }

    std::optional<EngineTesting::AudioScene> _audio;
    std::shared_ptr<Engine::Audio::AudioClip> clip = std::make_shared<Engine::Audio::AudioClip>("step");
    std::shared_ptr<Game::Core::AudioListConfig> steps = std::make_shared<Game::Core::AudioListConfig>();
    std::shared_ptr<Corvel::Entities::Entity> entity = std::make_shared<Corvel::Entities::Entity>("Hero");
    std::shared_ptr<Engine::Transform> transform;
    std::shared_ptr<Game::Gameplay::AnimatorDispatcher> dispatcher;
    std::shared_ptr<Corvel::Elements::ReactiveBool> running = std::make_shared<Corvel::Elements::ReactiveBool>();
    std::vector<std::unique_ptr<std::vector<AudioData>>> heard;
};

} // namespace

TEST_F(StepAudioTest, ThePlayersRunningStepsAlertTheEnemiesNearby) {
    TagAPI::AddPlayerTag(*entity);
    auto& near = Enemy(3.0f);
    auto& far = Enemy(8.0f);
    // No frame is stepped after the enemies are placed, so their positions are passed to physics
    // by hand before a step looks for them.
    Engine::Physics::SyncTransforms();
    Game::Core::StepAudioBehaviour behaviour(steps);
    behaviour.Init(*entity);

    dispatcher->ReceiveEvent("step");
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].clip, clip);
    EXPECT_TRUE(near.empty()); // walking steps are only heard

    running->SetValue(true);
    dispatcher->ReceiveEvent("step");
    EXPECT_EQ(Played().size(), 2u);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0].Source, Game::Gameplay::DamageSource::Player);
    EXPECT_FLOAT_EQ(near[0].Radius, 5.0f);
    EXPECT_TRUE(far.empty());
}

TEST_F(StepAudioTest, OthersStepsArePositionedAndCarryTenMetres) {
    {
        // The inner block ends the behaviour's life by scope alone, with no call to detach it,
        // before the last event is sent.
        Game::Core::StepAudioBehaviour behaviour(steps);
        behaviour.Init(*entity);
        transform->SetPosition({0, 0, 4});
        dispatcher->ReceiveEvent("step");
        transform->SetPosition({0, 0, 11});
        dispatcher->ReceiveEvent("step"); // beyond the distance: silent
        ASSERT_EQ(Played().size(), 1u);
        // The loss grows with the square of the distance: at z 4 it is 4 x 4 / (10 x 10) = 0.16,
        // which leaves 0.84.
        EXPECT_NEAR(Played()[0].volumeScale, 1.0f - 16.0f / 100.0f, 1e-5f);

        CoreAPI::DelTransform(*entity);
        dispatcher->ReceiveEvent("step"); // no position: nothing
        EXPECT_EQ(Played().size(), 1u);
    }
    dispatcher->ReceiveEvent("step"); // a gone behaviour left the dispatcher
    EXPECT_EQ(Played().size(), 1u);
}

TEST(StepAudioDictionaryConfigData, KeepsClipListsBySurface) {
    // Keys and values pair up by index: 4 gets the two dirt clips and 2 gets the empty list.
    auto config = Engine::JsonSerializer::Read<Game::Core::StepAudioDictionaryConfig>(
        Engine::Json::parse(R"({"$type": "Game::Core::StepAudioDictionaryConfig", "stepSounds": {
            "keyData": [4, 2], "valueData": [[{"name": "dirt1"}, {"name": "dirt2"}], []]}})"),
        "Configs/Audio/StepSounds.json");
    ASSERT_TRUE(config);
    const auto& sounds = config->GetStepSounds();
    ASSERT_EQ(sounds.size(), 2u);
    ASSERT_EQ(sounds.at(Game::Gameplay::ProjectileHitType::Dirt).size(), 2u);
    EXPECT_EQ(sounds.at(Game::Gameplay::ProjectileHitType::Dirt)[1]->Name(), "dirt2");
    // A surface with no clips stays in the map as a key; if it were dropped, at() would throw
    // here.
    EXPECT_TRUE(sounds.at(Game::Gameplay::ProjectileHitType::Metal).empty());
    EXPECT_TRUE(Game::Core::StepAudioDictionaryConfig().GetStepSounds().empty());
}
