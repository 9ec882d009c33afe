/*
 * Gives ability tests the real templates from the source tree and simple targets to use them on.
 * SetUp installs the asset database as the main one and names the layers the targets are placed
 * on; TearDown takes both back. Damage is not applied to any health value here: a victim's event
 * only writes the requested amount into a vector owned by the test.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "GameSourceDir.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

namespace AbilityTesting {

using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

// The game's assets folder and layer names, for tests of the ability templates.
class AbilityAssetTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Rooted at GAME_SOURCE_DIR and not at a path of the fixture's choosing, so the tests load
        // the JSON files the game itself keeps under assets.
        assets = std::make_shared<Engine::AssetDatabase>(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
        Engine::AssetDatabase::SetMain(assets);
        // The index is the layer minus 8, so layer 8 is "MainWall" and layer 11 is "EnemyBody".
        for (int layer : {8, 9, 10, 11}) Engine::Layers::SetName(layer, LAYERS[layer - 8]);
    }
    void TearDown() override {
        // Runs before the resets, so the database and the layer names are still in place during
        // the base teardown.
        EngineTest::TearDown();
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::Layers::Reset();
    }

    std::shared_ptr<Engine::ObjectTemplate> Template(const std::string& name) {
        // Names come without folder or extension: "ElectricFieldVfx" loads
        // "Templates/Abilities/ElectricFieldVfx.json".
        return assets->Load<Engine::ObjectTemplate>("Templates/Abilities/" + name + ".json");
    }

    // A live, inactive copy of a template, for what the pool copies from a scene object.
    std::shared_ptr<Corvel::Entities::SceneEntity> Prototype(const std::string& name) {
        auto object = Template(name)->Instantiate();
        // A failed instantiation ends the test with the last log message as its reason, or with
        // the template name if nothing was logged.
        if (!object) throw std::runtime_error(log->Messages().empty() ? name : log->Messages().back());
        object->SetActive(false);
        return object->GetComponent<Corvel::Entities::SceneEntity>();
    }

    // A scene entity with a box collider at the position that records the damage it is asked to take.
    std::shared_ptr<Corvel::Entities::SceneEntity> Victim(const std::string& name, Engine::Vector3 position,
                                                           std::vector<float>& hits, const std::string& layer = "Enemy") {
        auto scene = Corvel::Entities::SceneEntity::Instantiate(name);
        scene->GameObject()->SetLayer(Engine::Layers::NameToLayer(layer));
        scene->GameObject()->Transform()->SetPosition(position);
        scene->GameObject()->AddComponent<Engine::Physics::BoxCollider>();
        Corvel::Objects::CoreAPI::AddEntityType(*scene, std::make_shared<Corvel::Elements::ReactiveVariable<Game::Gameplay::EntityType>>(
                                                            Game::Gameplay::EntityType::Infected));
        auto takeDamage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
        Corvel::Objects::LifeAPI::AddTakeDamageAction(*scene, takeDamage);
        // The vector is captured by reference, so it has to stay alive and in place for as long as
        // the entity can be damaged.
        takeDamage->Subscribe([&hits](DamagePtr damage) { hits.push_back(damage->Damage); });
        return scene;
    }

    static constexpr const char* LAYERS[] = {"MainWall", "Player", "Enemy", "EnemyBody"};
    std::shared_ptr<Engine::AssetDatabase> assets;
};

} // namespace AbilityTesting
