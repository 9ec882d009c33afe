/*
 * Tests how mission backgrounds are filled with scenes and how light probe anchors follow their
 * targets. The background tests write scenes, a build list, a config and a generator template as
 * JSON into an in-memory source, instantiate the generator and step frames while it loads scenes
 * and lines them up per layer. The files have to be in the source before the build list and the
 * template are loaded from it. The probe tests need no files: they register targets and module
 * boxes with a manager, move the targets and check after a step where the anchors went.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/LightProbes.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Gameplay/RegularMissions/LightProbesAnchorsManager.h"
#include "Game/Gameplay/RegularMissions/RegularMissionBackgroundGenerator.h"
#include "Support/EngineTest.h"

using Engine::Vector3;
using namespace Game::Gameplay;

namespace {

// Background scenes "Far1".."Far2" of layer 0 and "Near" of layer 1, each 10 long; "Lost" names a
// layer that has no rules.
class BackgroundTest : public EngineTesting::EngineTest {
protected:
    // Leaves generator null if the template fails to load. Any message logged on the way, whatever
    // its level, is reported as a failure, so a broken JSON text shows up here with its own
    // message.
    void SetUp() override {
        EngineTest::SetUp();
        std::string scenes;
        for (auto [name, layer] : std::vector<std::pair<const char*, int>>{{"Far1", 0}, {"Far2", 0}, {"Near", 1}, {"Lost", 5}}) {
            // Doubled braces are literal braces for fmt. The module refers to "exit" before the
            // child that carries this id appears, so the reference points forward in the text. The
            // child's x of 10 is what gives a scene its length.
            files->Set(fmt::format("Scenes/{0}.json", name), fmt::format(R"({{"objects": [{{"name": "{0}",
                "components": [{{"$type": "Game::Gameplay::RegularMissionBackgroundModule", "layer": {1}, "nextModuleSpawnPoint": {{"$ref": "exit"}}}}],
                "children": [{{"name": "Exit", "transform": {{"$id": "exit", "position": {{"x": 10}}}}}}]}}]}})", name, layer));
            // Each entry starts with a comma because the list in BuildList.json already opens with
            // the Mission scene.
            scenes += fmt::format(R"(, {{"name": "{0}", "file": "Scenes/{0}.json"}})", name);
        }
        files->Set("BuildList.json", R"({"scenes": [{"name": "Mission", "file": "Scenes/Mission.json"})" + scenes + "]}");
        files->Set("Scenes/Mission.json", R"({"objects": []})");
        files->Set("Configs/Background.json", R"({"$type": "Game::Gameplay::RegularMissionBackgroundConfig",
            "BackgroundsByLayers": [{"Scenes": [{"m_SceneName": "Far1"}, {"m_SceneName": "Far2"}]},
                                    {"Scenes": [{"m_SceneName": "Near"}]}]})");
        // layersRules is indexed by layer: layer 0 lies at z 20 with depth 5, layer 1 at z 8 with
        // depth 2. The expected lengths and start points in the tests derive from these numbers.
        files->Set("Templates/Generator.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Background",
            "components": [{"$type": "Game::Gameplay::RegularMissionBackgroundGenerator",
              "config": {"$asset": "Configs/Background.json"},
              "layersRules": [{"SpawnPositionZ": 20, "ModuleDepth": 5}, {"SpawnPositionZ": 8, "ModuleDepth": 2}]}]}})");
        Engine::BuildList::Load(*assets)->Install(assets);
        auto piece = assets->Load<Engine::ObjectTemplate>("Templates/Generator.json");
        auto object = piece ? piece->Instantiate() : nullptr;
        if (object) generator = object->GetComponent<RegularMissionBackgroundGenerator>();
        for (const auto& entry : log->Entries()) ADD_FAILURE() << entry.message;
    }

    // Lists the object names of the loaded modules that begin with the prefix, one per copy of a
    // scene, so "Far" counts Far1 and Far2 together and repeats are kept.
    std::vector<std::string> Roots(const std::string& prefix) {
        std::vector<std::string> names;
        for (const auto& module : Engine::FindObjectsOfType<RegularMissionBackgroundModule>())
            if (module->GameObject()->Name().rfind(prefix, 0) == 0) names.push_back(module->GameObject()->Name());
        return names;
    }

    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    // Built from files, so it must stay declared after it: members are initialised in declaration
    // order.
    std::shared_ptr<Engine::AssetDatabase> assets = std::make_shared<Engine::AssetDatabase>(files);
    std::shared_ptr<RegularMissionBackgroundGenerator> generator;
};

} // namespace

// A layer has to cover the location plus 2.4 times its depth, and half of that extra, 1.2 times
// the depth, lies before x 0 on top of the layer's z. For layer 0 this gives a length of 12 + 30 =
// 42 and a start at -(20 + 6) = -26.
TEST_F(BackgroundTest, EachLayerFillsFromItsStartUntilItCoversTheLocationRepeatingWhenItsScenesAreUsed) {
    ASSERT_TRUE(generator);
    generator->StartGeneration(30.0f);
    // Held by reference, since the checks after the steps read what the generator has written in
    // the meantime.
    const auto& layers = generator->Layers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_FLOAT_EQ(layers[0].TotalLength, 2.4f * 5 + 30);
    EXPECT_FLOAT_EQ(layers[1].TotalLength, 2.4f * 2 + 30);
    Steps(40);

    // Layer 0 starts at -(20 + 6) and needs 42: five scenes of 10, the first two distinct.
    EXPECT_FLOAT_EQ(layers[0].CurrentLength, 50.0f);
    // Four scenes would reach only 40 of the 42 needed, so a fifth is placed and the layer ends at
    // 50.
    EXPECT_EQ(Roots("Far").size(), 5u);
    // Records the two distinct scenes of the layer, not the five pieces placed.
    ASSERT_EQ(layers[0].UsedModules.size(), 2u);
    EXPECT_NE(layers[0].UsedModules[0], layers[0].UsedModules[1]);
    // The next piece would go at the start plus the length placed, -26 + 50 = 24, on the layer's
    // own z.
    EXPECT_NEAR((layers[0].NextModuleSpawnPoint - Vector3{-26 + 50, 0, 20}).Magnitude(), 0.0f, 1e-4f);
    // Layer 1 starts at -(8 + 2.4) and needs 34.8: four of its one scene.
    EXPECT_EQ(Roots("Near").size(), 4u);
    EXPECT_FLOAT_EQ(layers[1].CurrentLength, 40.0f);
    // Takes the minimum because the order in which objects are found says nothing about their
    // place; the large initial value gives way to the first module.
    float leftmost = 1e9f;
    for (const auto& module : Engine::FindObjectsOfType<RegularMissionBackgroundModule>())
        if (module->GameObject()->Name() == "Near") leftmost = std::min(leftmost, module->Transform()->Position().x);
    EXPECT_FLOAT_EQ(leftmost, -10.4f);
}

// The scene is loaded by hand, since no layer of the config lists it. Its module names layer 5
// while there are rules for 0 and 1; the generator must report that and leave the object in the
// scene.
TEST_F(BackgroundTest, ASceneOfALayerWithoutRulesLogsAndStays) {
    generator->StartGeneration(0.0f);
    Engine::SceneManager::LoadScene("Lost", Engine::LoadSceneMode::Additive);
    Steps(3);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Background generator dont have layer 5 in layers rules!!!"));
    EXPECT_EQ(Roots("Lost").size(), 1u);
}

TEST_F(BackgroundTest, ALayerWithoutScenesStaysEmptyAndASceneThatAddsNoLengthStopsItsLayer) {
    // Layer 0 has no scene list, layer 1 an empty one, layer 2 a scene whose exit is its own root.
    files->Set("Scenes/Flat.json", R"({"objects": [{"name": "Flat",
        "components": [{"$type": "Game::Gameplay::RegularMissionBackgroundModule", "layer": 2, "nextModuleSpawnPoint": {"$ref": "exit"}}],
        "children": [{"name": "Exit", "transform": {"$id": "exit"}}]}]})");
    files->Set("BuildList.json", R"({"scenes": [{"name": "Mission", "file": "Scenes/Mission.json"}, {"name": "Flat", "file": "Scenes/Flat.json"}]})");
    Engine::BuildList::Load(*assets)->Install(assets);
    // Four rules meet three scene lists, so layer 3 has no entry to look up at all, while layer 2
    // gets the scene without length.
    auto piece = Engine::JsonSerializer::Read<Engine::ObjectTemplate>(Engine::Json::parse(R"({"$type": "Engine::ObjectTemplate",
        "root": {"name": "Sparse", "components": [{"$type": "Game::Gameplay::RegularMissionBackgroundGenerator",
          "config": {"$type": "Game::Gameplay::RegularMissionBackgroundConfig",
                     "BackgroundsByLayers": [{"Scenes": []}, {"Scenes": []}, {"Scenes": [{"m_SceneName": "Flat"}]}]},
          "layersRules": [{"SpawnPositionZ": 1, "ModuleDepth": 1}, {"SpawnPositionZ": 2, "ModuleDepth": 1}, {"SpawnPositionZ": 3, "ModuleDepth": 1},
                          {"SpawnPositionZ": 4, "ModuleDepth": 1}]}]}})"), "sparse", assets.get());
    ASSERT_NE(piece, nullptr);
    // The generator from SetUp has to go before the new one is created, so that Instance refers to
    // the new one, as the assertion below checks.
    Engine::DestroyImmediate(generator->GameObject());
    auto sparse = piece->Instantiate()->GetComponent<RegularMissionBackgroundGenerator>();
    ASSERT_EQ(RegularMissionBackgroundGenerator::Instance(), sparse);

    sparse->StartGeneration(30.0f);
    Steps(20);
    // A scene of length 0 never brings the layer closer to its target of 2.4 + 30 = 32.4, so
    // without a stop it would be loaded again and again. One copy shows that the layer gave up
    // after the first.
    EXPECT_EQ(Roots("Flat").size(), 1u);
    ASSERT_EQ(sparse->Layers().size(), 4u);
    EXPECT_FLOAT_EQ(sparse->Layers()[2].CurrentLength, 0.0f);
    for (int layer : {0, 1, 3}) EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, fmt::format("Background layer {0} has no scenes: it stays empty", layer))) << layer;
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Background layer 2: the scene of 'Flat' adds no length, the layer stops"));
    // Empty layers give warnings, so the one error expected is that of layer 2; trying to load a
    // scene with an empty name would add more.
    int errors = 0;
    for (const auto& entry : log->Entries()) errors += entry.level == Engine::LogLevel::Error;
    EXPECT_EQ(errors, 1) << "no load of an empty scene name";
}

namespace {

class ProbesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = Engine::GameObject::Create("Probes")->AddComponent<LightProbesAnchorsManager>();
    }
    std::shared_ptr<LightProbesAnchorsManager> manager;
};

} // namespace

// Inside a module's box the anchor sits where the target would be if the module were still at its
// authored position: target minus placed position plus authored position.
TEST_F(ProbesTest, AnchorsSampleTheModuleAsAuthoredAndKeepTheirGroupOutsideEveryBox) {
    auto hero = Engine::GameObject::Create("Hero");
    auto body = hero->AddComponent<Engine::Rendering::SpriteRenderer>();
    manager->AddNewAnchor(hero->Transform(), {body}, "Hero");
    ASSERT_TRUE(body->ProbeAnchor());
    EXPECT_EQ(body->ProbeAnchor()->GameObject()->Name(), "Hero");
    EXPECT_EQ(body->ProbeAnchor()->Parent(), manager->Transform());

    hero->Transform()->SetPosition({3, 1, 0});
    Step();
    EXPECT_NEAR((body->ProbeAnchor()->Position() - Vector3{3, 1, 0}).Magnitude(), 0.0f, 1e-5f) << "no group: follows";

    // Two modules authored at the origin, placed at x 0 and x 20, each 20 long.
    manager->AddNewLightProbeGroupInfo({0, 0, 0}, {0, 0, 0}, {0, -5, -5}, {20, 5, 5});
    manager->AddNewLightProbeGroupInfo({0, 0, 0}, {20, 0, 0}, {20, -5, -5}, {40, 5, 5});
    EXPECT_TRUE(Engine::Rendering::LightProbes::IsTetrahedralizing());
    // The cases run in order and depend on it, because the current group carries over. At x 25 the
    // second group gives 25 - 20 = 5. At x 20 both boxes match and group 1 is kept. At x 10 group
    // 0 takes over, and the last case, outside both boxes, still uses it; with group 1 the anchor
    // would be at x 10 instead of 30.
    struct Case {
        Vector3 at;
        Vector3 anchor;
        int group;
    } cases[] = {
        {{25, 0, 0}, {5, 0, 0}, 1},
        {{20, 0, 0}, {0, 0, 0}, 1}, // on the shared face: still inside its group
        {{10, 0, 0}, {10, 0, 0}, 0},
        {{30, 9, 0}, {30, 9, 0}, 0}, // above every box: keeps group 0 and its offset
    };
    for (const Case& c : cases) {
        hero->Transform()->SetPosition(c.at);
        Step();
        EXPECT_NEAR((body->ProbeAnchor()->Position() - c.anchor).Magnitude(), 0.0f, 1e-4f) << c.at.x << "," << c.at.y;
        EXPECT_EQ(manager->Anchors()[0].CurrentLightProbeGroupIndex, c.group) << c.at.x;
    }
}

// The two destroyed targets are neighbours in the list, which catches a loop that removes an entry
// and then steps past the one that moved into its place. A single step has to drop both and still
// move the third anchor to x 7.
TEST_F(ProbesTest, AnAnchorWhoseTargetIsGoneIsDroppedWithoutSkippingTheNext) {
    std::vector<std::shared_ptr<Engine::GameObject>> walkers;
    for (const char* name : {"a", "b", "c"}) {
        walkers.push_back(Engine::GameObject::Create(name));
        manager->AddNewAnchor(walkers.back()->Transform(), {}, name);
    }
    Engine::DestroyImmediate(walkers[0]);
    Engine::DestroyImmediate(walkers[1]);
    walkers[2]->Transform()->SetPosition({7, 0, 0});
    Step();
    ASSERT_EQ(manager->Anchors().size(), 1u);
    EXPECT_NEAR(manager->Anchors()[0].AnchorTransform->Position().x, 7.0f, 1e-5f);
}
