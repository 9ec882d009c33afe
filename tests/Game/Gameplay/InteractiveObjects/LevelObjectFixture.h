/*
 * Sets up the world that level object tests run in and offers ways to observe it. Played sounds
 * are read back from the audio system and messages from the log, while sound notifications and
 * dialog starts and ends reach two vectors through subscriptions. Those callbacks capture the
 * fixture, so it has to outlive the objects that raise them. The helpers rely on SetUp having run,
 * since Ear looks up a layer by a name given there. TearDown resets the process-wide settings, so
 * they do not carry over into the next test.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Audio/AudioData.h"
#include "Game/Codegen/AudioAPI.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/DialogSystem/DialogView.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

namespace LevelObjectTesting {

// A level: the zone controller with the player's sensor, the gameplay context, the shared routine
// host and the audio manager (sounds recorded by the headless audio system).
class LevelTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Persistent data goes to this fixture's own temporary folder, chosen before the objects
        // below are created.
        Engine::FileSystem::SetPersistentDataPath(folder.Path().string());
        Engine::Preferences::Reset();
        const char* layers[] = {"MainWall", "Player", "Enemy", "EnemyBody"};
        // The array index is the layer minus 8, so layer 10 becomes "Enemy", the name Ear looks
        // up.
        for (int layer = 8; layer < 12; ++layer) Engine::Layers::SetName(layer, layers[layer - 8]);
        // Lives until SetUp returns, so it spans the creation and the wiring of all the components
        // below.
        Engine::ConstructionScope scope;
        controller = Engine::GameObject::Create("Controller")->AddComponent<InteractiveController>();
        sensor = Engine::GameObject::Create("Player")->Transform();
        // Far from the origin, so a zone of a few units' radius placed there is not entered until
        // a test moves the player.
        sensor->SetPosition({100.0f, 0.0f, 0.0f});
        controller->Construct(sensor);
        context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        host = Engine::GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();
        auto audio = Engine::GameObject::Create("Audio");
        auto music = audio->AddComponent<Engine::Audio::AudioSource>();
        auto sound = audio->AddComponent<Engine::Audio::AudioSource>();
        audioManager = audio->AddComponent<Game::Core::AudioManager>();
        audioManager->SetMusicSource(music);
        audioManager->SetSoundSource(sound);
        // Fixes the volume at 1 instead of relying on the value the manager starts with.
        audioManager->SoundVolume()->SetValue(1.0f);
    }
    void TearDown() override {
        // The base teardown runs first, so whatever it does still finds the layer names,
        // localization and file system as the test had them.
        EngineTest::TearDown();
        Engine::Layers::Reset();
        Engine::Localization::Instance().Reset();
        Engine::FileSystem::Reset();
    }

    void MovePlayer(Engine::Vector3 position) {
        sensor->SetPosition(position);
        Step();
    }

    // How often the exact text was logged.
    int LogCount(const std::string& text) const {
        // Held in a local so that begin and end come from the same container, even if Messages
        // returns a copy.
        const auto messages = log->Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), text));
    }

    // The names and volumes of the sounds played so far.
    static std::vector<std::pair<std::string, float>> Played() {
        std::vector<std::pair<std::string, float>> sounds;
        // Entries without a clip are skipped, so the result can be shorter than the audio system's
        // own list; the order is kept.
        for (const auto& sound : Engine::Audio::AudioSystem::Current().Played())
            if (sound.clip) sounds.emplace_back(sound.clip->Name(), sound.volumeScale);
        return sounds;
    }

    // An enemy at the position that journals every sound it is told of ("<name> heard <clip>").
    std::shared_ptr<Corvel::Entities::SceneEntity> Ear(const std::string& name, Engine::Vector3 position) {
        auto enemy = Corvel::Entities::SceneEntity::Instantiate(name);
        enemy->GameObject()->SetLayer(Engine::Layers::NameToLayer("Enemy"));
        enemy->GameObject()->Transform()->SetPosition(position);
        enemy->GameObject()->AddComponent<Engine::Physics::BoxCollider>();
        auto notify = std::make_shared<Corvel::Elements::Event<Game::Core::AudioData>>();
        // Entity and helper share one event object, so subscribing after it has been attached
        // still catches what is sent through the entity.
        Corvel::Objects::AudioAPI::AddNotifyAudioAction(*enemy, notify);
        // A sound without a clip is journalled as "<name> heard -", because there is no clip to
        // ask for a name.
        notify->Subscribe([this, name](Game::Core::AudioData data) { journal.push_back(name + " heard " + (data.Clip ? data.Clip->Name() : "-")); });
        return enemy;
    }

    // A dialog manager with both panels; the texts are auto dialogs of one phrase each.
    std::shared_ptr<Game::Meta::DialogManager> MakeDialogs(const std::vector<std::string>& keys) {
        // Texts starts as an explicit object, so an empty key list gives {} and not null.
        nlohmann::json table{{"Languages", {"English"}}, {"Texts", nlohmann::json::object()}};
        // The key "Hello" gets the English text "AutoDialog<Roman@>Hello", so a phrase on screen
        // can be traced to its key. A repeated key only writes the same entry again.
        for (const auto& key : keys) table["Texts"][key]["English"] = "AutoDialog<Roman@>" + key;
        // Loaded before the manager is created, so the texts are already there for anything it
        // looks up while starting.
        Engine::Localization::Instance().LoadText(table.dump(), "test");
        Engine::ConstructionScope scope;
        auto manager = Engine::GameObject::Create("Dialogs")->AddComponent<Game::Meta::DialogManager>();
        manager->SetDialogViews(Panel("Dialog"), Panel("AutoDialog"));
        // Starts and ends go into one list, so a test can check that one dialog ended before the
        // next began.
        manager->OnDialogStart.Subscribe([this](std::string key) { dialogs.push_back("start " + key); });
        manager->OnDialogEnd.Subscribe([this](std::string key) { dialogs.push_back("end " + key); });
        return manager;
    }

    // The canvas group sits on the view's own object, while each text and image gets a separate
    // object named after the panel, for example "AutoDialog.Phrase". These objects are not
    // parented to the panel, so they do not follow its transform or active state.
    static std::shared_ptr<Game::Meta::DialogView> Panel(const std::string& name) {
        auto object = Engine::GameObject::Create(name);
        auto view = object->AddComponent<Game::Meta::DialogView>();
        view->SetCanvasGroup(object->AddComponent<Engine::UI::CanvasGroup>());
        view->SetNameText(Engine::GameObject::Create(name + ".Name")->AddComponent<Engine::UI::Text>());
        view->SetPhraseText(Engine::GameObject::Create(name + ".Phrase")->AddComponent<Engine::UI::Text>());
        view->SetAvatarImage(Engine::GameObject::Create(name + ".Avatar")->AddComponent<Engine::UI::Image>());
        view->SetTransmitterAvatarImage(Engine::GameObject::Create(name + ".Radio")->AddComponent<Engine::UI::Image>());
        return view;
    }

    // Members are destroyed in reverse order, so the folder goes last, after the references below
    // have been released.
    TestSupport::TempFolder folder;
    std::shared_ptr<InteractiveController> controller;
    std::shared_ptr<Engine::Transform> sensor;
    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<Game::Core::RoutineHost> host;
    std::shared_ptr<Game::Core::AudioManager> audioManager;
    std::vector<std::string> dialogs;
    std::vector<std::string> journal;
};

} // namespace LevelObjectTesting
