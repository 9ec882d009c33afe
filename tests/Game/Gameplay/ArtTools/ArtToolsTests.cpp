/*
 * Exercises the scene-dressing and editor components: walls at the near plane, wires between
 * towers, sorting bands, fading obstacles, scene checks, fog, a free camera and animation sounds.
 * Components that take their settings from data are built from a JSON template through the
 * fixture's loader, the others directly in code. Tests then advance frames or call the component's
 * methods and read the result from transforms, materials, labels, the audio record or the log.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LensFlare.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/ArtTools/BlackWall.h"
#include "Game/Gameplay/ArtTools/FindMissingSprites.h"
#include "Game/Gameplay/ArtTools/FixedTouchField.h"
#include "Game/Gameplay/ArtTools/FogColors.h"
#include "Game/Gameplay/ArtTools/FreeCam.h"
#include "Game/Gameplay/ArtTools/PowerlineTowerWirePlacement.h"
#include "Game/Gameplay/ArtTools/SceneMaterialChecker.h"
#include "Game/Gameplay/ArtTools/SoundsByAnimation.h"
#include "Game/Gameplay/ArtTools/SpriteOrderInLayerOffset.h"
#include "Game/Gameplay/ArtTools/VisualObstacleAlpha.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Rendering;

namespace {

class ArtToolsTest : public EngineTesting::EngineTest {
protected:
    // Scene dressing is configured in data; build it the way scenes do.
    std::shared_ptr<GameObject> Load(const std::string& json) {
        // Each call overwrites the same path, so a test can load several objects one after
        // another.
        files->Set("Templates/Dressing.json", R"({"$type": "Engine::ObjectTemplate", "root": )" + json + "}");
        // A new database for each call: an asset loaded before is handed out again for its path,
        // so the old database could return the previous template instead of the text just written.
        database = std::make_unique<AssetDatabase>(files);
        auto made = database->Load<ObjectTemplate>("Templates/Dressing.json");
        // A template that fails to load gives null, which callers check before they use the
        // object.
        return made ? made->Instantiate() : nullptr;
    }

    // The tag matters as much as the component: a tool that is not handed a camera, such as the
    // obstacle below, has to find this one by itself.
    std::shared_ptr<Camera> MainCamera(Vector3 position) {
        auto object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->Transform()->SetPosition(position);
        return object->AddComponent<Camera>();
    }

    std::shared_ptr<MemoryAssetSource> files = std::make_shared<MemoryAssetSource>();
    std::unique_ptr<AssetDatabase> database;
};

} // namespace

TEST_F(ArtToolsTest, BlackWallsStandPastTheNearPlaneWithinTheirBand)
{
    auto camera = MainCamera({0, 0, -5});
    camera->SetNearClipPlane(0.5f);
    auto near = GameObject::Create("Near");
    near->Transform()->SetPosition({3, 1, 0});
    auto far = GameObject::Create("Far");
    auto walls = GameObject::Create("Walls")->AddComponent<BlackWall>();
    walls->SetCamera(camera);
    // The two numbers bound the z band in which a wall is shown, nearer edge first. The middle
    // entry has no object and must be reported without stopping the entry after it.
    walls->SetBlackWalls({{near, 0.0f, -10.0f}, {{}, 0.0f, 0.0f}, {far, -6.0f, -10.0f}});

    Step();
    // Only z follows the camera; the wall keeps its own x and y.
    EXPECT_EQ(near->Transform()->Position(), Vector3(3, 1, -4.47f)); // -5 + 0.5 + 0.03
    EXPECT_TRUE(near->ActiveSelf());
    EXPECT_FALSE(far->ActiveSelf()); // the plane lies in front of its band
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"The black wall is not setted!"}));

    camera->Transform()->SetPosition({0, 0, -9});
    Step();
    EXPECT_TRUE(far->ActiveSelf());
    // -9 + 0.5 + 0.03 = -8.47, which lies between -6 and -10, so the wall that was hidden before
    // is now shown.
    EXPECT_NEAR(far->Transform()->Position().z, -8.47f, 1e-5f);
    EXPECT_EQ(log->Messages().size(), 1u); // an unset entry is reported once

    walls->SetBlackWalls({{{}, 0.0f, 0.0f}}); // a new list is checked again
    Step();
    EXPECT_EQ(log->Messages().size(), 2u);
}

TEST_F(ArtToolsTest, PowerlineWiresReachTheNextTowerAsFarAsItHasPositions)
{
    // Puts wire i of a tower at (x, i, 0), so that wires with the same index differ only in x. The
    // list holds weak references, hence the lock() calls further down.
    auto makeTower = [](const char* name, float x, int wires) {
        auto tower = GameObject::Create(name)->AddComponent<PowerlineTowerWirePlacement>();
        for (int i = 0; i < wires; ++i) {
            auto wire = GameObject::Create("Wire");
            wire->Transform()->SetPosition({x, static_cast<float>(i), 0});
            tower->WirePositions.push_back(wire->Transform());
        }
        return tower;
    };
    auto first = makeTower("First", 0, 3);
    auto second = makeTower("Second", 4, 2);
    // The first tower has three wires and the next one two: indices 0 and 1 have a partner, index
    // 2 has none and causes the message.
    first->SetNextTower(second);
    first->PlaceWires();
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Next powerline tower have less wire positions then current!"}));
    for (int i = 0; i < 2; ++i) {
        auto wire = first->WirePositions[static_cast<std::size_t>(i)].lock();
        // The wire is stretched along z to the distance between the two points, here from x = 0 to
        // x = 4.
        EXPECT_NEAR(wire->LocalScale().z, 4.0f, 1e-5f);
        EXPECT_NEAR(wire->Forward().x, -1.0f, 1e-5f); // looks from the next tower's point back to its own
    }
    // The wire without a partner keeps its original scale.
    EXPECT_EQ(first->WirePositions[2].lock()->LocalScale().z, 1.0f);
}

TEST_F(ArtToolsTest, SortingBandsFollowTheStartOrder)
{
    // The index is static and carries over from whatever ran earlier in the process, so the
    // expected values are counted from its current value and not from zero.
    const int before = SpriteOrderInLayerOffset::OffsetIndex();
    std::vector<std::shared_ptr<SpriteRenderer>> sprites;
    for (int i = 0; i < 3; ++i) {
        auto object = Load(R"({"name": "Bush", "components": [
            {"$type": "Engine::Rendering::SpriteRenderer", "$id": "leaves", "sortingOrder": 5},
            {"$type": "SpriteOrderInLayerOffset", "sprites": [{"$ref": "leaves"}]}]})");
        ASSERT_TRUE(object);
        sprites.push_back(object->GetComponent<SpriteRenderer>());
        // Lets this object start before the next one is loaded, so that start order equals loop
        // order.
        Step();
    }
    // Each start takes the next band of 40 and keeps the sprite's own order inside it. With before
    // = 0 the three sprites end at 45, 85 and 125.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sprites[static_cast<std::size_t>(i)]->SortingOrder(), 5 + (before + i + 1) * 40);
}

TEST_F(ArtToolsTest, ObstacleTurnsSeeThroughWhileTheCameraIsInItsZone)
{
    auto camera = MainCamera({0, 0, -10});
    // The %s takes the debugOff value, so both cases share one description.
    const char* wall = R"({"name": "Wall", "components": [
        {"$type": "Engine::Rendering::SpriteRenderer", "$id": "bricks"},
        {"$type": "VisualObstacleAlpha", "debugOff": %s, "wallObjects": [{"$ref": "bricks"}]}]})";
    // Must hold the whole filled-in template: snprintf cuts off what does not fit, and the rest
    // would no longer be valid JSON.
    char json[512];

    std::snprintf(json, sizeof json, wall, "true");
    auto idle = Load(json);
    Step();
    EXPECT_EQ(idle->GetComponent<VisualObstacleAlpha>()->CurrentAlpha(), 1.0f); // left at its default: nothing
    // With debugOff true the component has not even given the renderer a material.
    EXPECT_FALSE(idle->GetComponent<SpriteRenderer>()->SharedMaterial());

    std::snprintf(json, sizeof json, wall, "false");
    auto object = Load(json);
    // Moved onto the camera before the first frame, so the obstacle starts with the camera inside
    // its zone.
    object->Transform()->SetPosition({0, 0, -10});
    auto obstacle = object->GetComponent<VisualObstacleAlpha>();
    auto renderer = object->GetComponent<SpriteRenderer>();
    Step();
    // Fading needs a material that can show alpha, so the component has switched both the shader
    // and the render queue.
    EXPECT_EQ(renderer->Material()->Shader(), "Shader Graphs/s_Transparent");
    EXPECT_EQ(renderer->Material()->RenderQueue(), 3000);
    EXPECT_EQ(obstacle->CurrentAlpha(), 0.0f); // the camera stands past the full-alpha line
    EXPECT_EQ(renderer->Material()->GetFloat("_Alpha"), 0.0f);

    camera->Transform()->SetPosition({10, 0, -10}); // out of the zone: fades back in
    // Ten steps of 0.1 s make one second, after which the fade has passed 0.6; three more seconds
    // must complete it.
    Steps(10, 0.1f);
    EXPECT_GT(obstacle->CurrentAlpha(), 0.6f);
    Steps(30, 0.1f);
    EXPECT_EQ(obstacle->CurrentAlpha(), renderer->Material()->GetFloat("_Alpha"));
    // Allows a value above 1, so the fade need not land exactly on it.
    EXPECT_GE(obstacle->CurrentAlpha(), 1.0f);
}

TEST_F(ArtToolsTest, EditorChecksListMissingSpritesAndMaterials)
{
    files->Set("Sprites/Crate.json", R"({"$type": "Engine::Sprite", "name": "Crate"})");
    // Crate has a sprite. Hole has none and is inactive as well, so the finder must also look
    // through inactive children.
    auto root = Load(R"({"name": "Props", "components": [{"$type": "FindMissingSprites"}], "children": [
        {"name": "Crate", "components": [{"$type": "Engine::Rendering::SpriteRenderer", "sprite": {"$asset": "Sprites/Crate.json"}}]},
        {"name": "Hole", "active": false, "components": [{"$type": "Engine::Rendering::SpriteRenderer"}]}]})");
    ASSERT_TRUE(root);
    auto finder = root->GetComponent<FindMissingSprites>();
    finder->FindSprites();
    ASSERT_EQ(finder->MissingSprites().size(), 1u);
    EXPECT_EQ(finder->MissingSprites()[0]->GameObject()->Name(), "Hole");

    // Sits on an object outside the Props tree, so it has to search the scene and not its own
    // children.
    auto checker = GameObject::Create("Checker")->AddComponent<SceneMaterialChecker>();
    auto shared = std::make_shared<Material>("Sprites/Default");
    // Child 0 is Crate. Hole is left without a material so that the checker has something to
    // report.
    root->Transform()->GetChild(0)->GameObject()->GetComponent<SpriteRenderer>()->SetSharedMaterial(shared);
    log->Clear();
    checker->CheckObjects();
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Material is missing: Hole", "2"}));
    // Renderers are grouped under the material they share. Only Crate has one, which leaves one
    // group with one member.
    ASSERT_EQ(checker->Objects().size(), 1u);
    EXPECT_EQ(checker->Objects().at(shared).size(), 1u);

    finder->DeleteSprites();
    EXPECT_TRUE(finder->MissingSprites().empty());
    // Deleting removes the child object itself and not just its renderer: of Crate and Hole only
    // Crate remains.
    EXPECT_EQ(root->Transform()->ChildCount(), 1);
}

TEST_F(ArtToolsTest, FogColoursRecordAndRestoreTheirSprites)
{
    auto fog = GameObject::Create("Fog");
    for (float alpha : {0.5f, 0.25f}) {
        auto layer = GameObject::Create("Layer");
        layer->Transform()->SetParent(fog->Transform());
        layer->AddComponent<SpriteRenderer>()->SetColor({1, 1, 1, alpha});
    }
    // A child without a sprite renderer, which must not get a record: three children, two records.
    GameObject::Create("Empty")->Transform()->SetParent(fog->Transform());
    auto colors = fog->AddComponent<FogColors>();
    colors->SetAllSprites();
    ASSERT_EQ(colors->Fogs().size(), 2u);
    EXPECT_EQ(colors->Fogs()[1].alpha, 0.25f);
    colors->Fogs()[1].alpha = 0.75f;
    // The record's alpha is a plain value; this call carries it over to the sprite.
    colors->Fogs()[1].ChangeAlpha();
    EXPECT_EQ(colors->Fogs()[1].fogSprite.lock()->Color().a, 0.75f);
}

TEST_F(ArtToolsTest, FreeCamTurnsByDragAndHonoursTheInputLock)
{
    // The component refers to ids that are defined later, among the children, so references cannot
    // depend on the order in the text.
    auto root = Load(R"({"name": "FreeCam", "components": [{"$type": "FreeCam", "cameraTransform": {"$ref": "eye"},
        "touchField": {"$ref": "touch"}, "ui": {"$ref": "ui"}, "lockButtonText": {"$ref": "lock"},
        "moveModeText": {"$ref": "mode"}, "moveSpeedText": {"$ref": "speed"}, "timeScaleText": {"$ref": "scale"},
        "lookSensivity": 10, "minY": -30, "maxY": 30}],
      "children": [
        {"name": "Camera", "transform": {"$id": "eye"}},
        {"$id": "touch", "name": "Touch", "components": [{"$type": "FixedTouchField"}]},
        {"$id": "ui", "name": "UI"},
        {"$id": "lock", "name": "Lock", "components": [{"$type": "Engine::UI::Text"}]},
        {"$id": "mode", "name": "Mode", "components": [{"$type": "Engine::UI::Text"}]},
        {"$id": "speed", "name": "Speed", "components": [{"$type": "Engine::UI::Text"}]},
        {"$id": "scale", "name": "Scale", "components": [{"$type": "Engine::UI::Text"}]}]})");
    ASSERT_TRUE(root);
    auto freeCam = root->GetComponent<FreeCam>();
    // Children are addressed by their place in the JSON: 0 camera, 1 touch field, 2 UI, 3 lock
    // label, 4 move mode, 5 speed, 6 time scale.
    auto child = [&](int i) { return root->Transform()->GetChild(i)->GameObject(); };
    auto eye = child(0)->Transform();
    auto touch = child(1)->GetComponent<FixedTouchField>();
    auto label = [&](int i) { return child(i)->GetComponent<UI::Text>()->GetText(); };

    // A drag of (10, -20) pixels turns by sensitivity x unscaled time: yaw 10, pitch 20 (then held at 30).
    touch->OnPointerDown({-1, {100, 100}});
    Input::InputSystem::Current().SetMousePosition({110, 80});
    // At sensitivity 10 and 0.1 s a step, one pixel turns one degree. The drag counts once
    // although three frames pass, because the pointer rests after the first move; dragging down
    // raises the pitch.
    Steps(3, 0.1f);
    EXPECT_EQ(freeCam->CurrentCameraRotation(), Vector2(10, 20));
    EXPECT_NEAR(eye->LocalEulerAngles().x, 20.0f, 1e-3f);
    EXPECT_NEAR(eye->LocalEulerAngles().y, 10.0f, 1e-3f);
    // Another 20 pixels down would bring the pitch from 20 to 40, but maxY holds it at 30.
    Input::InputSystem::Current().SetMousePosition({110, 60});
    Steps(3, 0.1f);
    EXPECT_EQ(freeCam->CurrentCameraRotation().y, 30.0f);
    touch->OnPointerUp({-1, {110, 60}});
    Step(0.1f);
    // Letting go must clear the distance, or the camera would go on turning with the last drag.
    EXPECT_EQ(touch->TouchDist, Vector2::Zero());

    // Locked, only the lock button works; unlocked, sliders and buttons act and label their values.
    freeCam->SwitchLockInput();
    EXPECT_EQ(label(3), "Unlock input");
    EXPECT_FALSE(child(2)->ActiveSelf());
    freeCam->SwitchMovePlane();
    freeCam->ChangeTimeScale(0.5f);
    // Both calls above came while input was locked, so the plane is still XY and time still runs
    // at 1.
    EXPECT_TRUE(freeCam->MoveXY());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    freeCam->SwitchLockInput();
    EXPECT_EQ(label(3), "Lock input");
    EXPECT_TRUE(child(2)->ActiveSelf());
    freeCam->SwitchMovePlane();
    // One switch leads from XY to XZ, which confirms that the switch made under the lock was not
    // stored for later.
    EXPECT_EQ(label(4), "Move: XZ");
    freeCam->ChangeTimeScale(0.25f);
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    // The fixed step shrinks along with the time scale: 0.005 s at 0.25 is the same ratio as 0.02
    // s at 1.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.005f);
    EXPECT_EQ(label(6), "0.2"); // one decimal, halves to even
    freeCam->ChangeMoveSpeed(2.25f);
    // The speed itself stays 2.25; only its label is rounded.
    EXPECT_EQ(freeCam->MoveSpeed(), 2.25f);
    EXPECT_EQ(label(5), "2.2");
    freeCam->ResetRotation();
    EXPECT_EQ(freeCam->CurrentCameraRotation(), Vector2::Zero());
    freeCam->ExitFreeCam();
    // Leaving does not return to the normal scale or the last one chosen: time is left standing
    // still.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(ArtToolsTest, AnimationSoundsPlayAtTheirOriginWithinTheirReach)
{
    files->Set("Audio/Creak.json", R"({"$type": "Engine::Audio::AudioClip", "name": "Creak"})");
    // Hinge sits at x = 2 under a door at the origin, so its sound must come from (2, 0, 0). With
    // a single clip in the collection there is no doubt which one plays.
    auto door = Load(R"({"name": "Door", "components": [{"$type": "SoundsByAnimation", "audioClips": [
        {"soundOrigin": {"$ref": "hinge"}, "volume": 0.5, "maxDistance": 3, "audioClips": [{"$asset": "Audio/Creak.json"}]}]}],
      "children": [{"name": "Hinge", "transform": {"$id": "hinge", "position": {"x": 2}}}]})");
    ASSERT_TRUE(door);
    auto sounds = door->GetComponent<SoundsByAnimation>();
    auto& audio = Audio::AudioSystem::Current();
    // The argument picks a collection, not a clip inside it.
    sounds->SetAudio(0);
    ASSERT_EQ(audio.Played().size(), 1u);
    EXPECT_EQ(audio.Played()[0].clip->Name(), "Creak");
    EXPECT_EQ(audio.Played()[0].volume, 0.5f);
    EXPECT_EQ(audio.Played()[0].position, Vector3(2, 0, 0));

    audio.SetListenerPosition({6, 0, 0}); // 4 m away: out of reach
    sounds->SetAudio(0);
    sounds->SetAudio(1);
    // Still only the first sound. Being out of reach is passed over in silence, while the bad
    // index leaves the single message checked next.
    EXPECT_EQ(audio.Played().size(), 1u);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Sound collection index 1 is out of range (1 entries)"}));
}
