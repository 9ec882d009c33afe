/*
 * Checks how shots, damage and a lasting floor drive a camera's noise gain, and how a second
 * controller passes a hero's events on to the first. The fixture puts the noise and its controller
 * on one object and steps a frame so that the controller finds the noise. The first tests call the
 * controller directly or by method name; the last one goes through a context, where the player
 * variable leads to a hero, the hero to a weapon, and the weapon's shoot event to the gain. The
 * gain is the shared state the tests read, and they set it by hand where a sum has to start
 * afresh.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/CameraNoise.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/CameraSystem/CameraNoizeController.h"
#include "Game/Gameplay/Player/CameraSystem/PlayerNoizeController.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Corvel::Entities::Entity;
using Corvel::Entities::IEntity;
using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

namespace {

// Seconds per frame. At an easing rate of 5 a frame covers 5 x 0.02 = 0.1 of the way to the floor.
constexpr float DT = 0.02f;

class NoizeTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto rig = GameObject::Create("Camera");
        auto camera = rig->AddComponent<Rendering::VirtualCamera>();
        noise = rig->AddComponent<Rendering::CameraNoise>();
        blood = GameObject::Create("Blood")->AddComponent<UI::Image>();
        blood->SetColor({1, 1, 1, 0});
        controller = rig->AddComponent<CameraNoizeController>();
        controller->SetVirtualCamera(camera);
        controller->SetBloodEffectImage(blood);
        controller->SetBloodEffects({std::make_shared<Sprite>("Blood1"), std::make_shared<Sprite>("Blood2")});
        // The tests below show the first two values at work: 0.5 is the gain that
        // ReturnToBaseConstantNoize sets, and 5 is the rate at which the gain eases.
        controller->SetNoise(0.5f, 5.0f, 2.0f);
        Step(DT); // start: takes the noise
        // Comes after the start frame, so a test counts from 0 whatever that frame did to the
        // gain.
        noise->SetAmplitudeGain(0);
    }

    std::shared_ptr<Rendering::CameraNoise> noise;
    std::shared_ptr<UI::Image> blood;
    std::shared_ptr<CameraNoizeController> controller;
};

} // namespace

TEST_F(NoizeTest, AShotShakesUpToItsPowerAndTheShakeEasesBack)
{
    controller->Shoot(4);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 4);
    controller->Shoot(4); // 4 is not below 4
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 4);
    // The gain of 4 is below 6, so the whole 6 is added and the result passes the shot's own
    // power: 4 + 6 = 10.
    controller->Shoot(6);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 10);

    Step(DT); // toward the floor 0 by 5 x 0.02
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 9);

    // A lasting floor: the gain eases toward it, and a shot grows it while below floor + power.
    controller->AddConstantNoize(20);
    Step(DT);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 9 + (20 - 9) * 0.1f);
    controller->ReturnToBaseConstantNoize();
    // The gain jumps to the base at once, without easing, while the floor stays at 20; later
    // frames would pull the gain up again.
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0.5f);
    EXPECT_FLOAT_EQ(controller->MinAmplitude(), 20);

    // With power 2 a shot of 1 adds 2 while the gain is below (floor + 1) x 2.
    controller->AddConstantNoize(0);
    // The 0 passed just before replaces the floor of 20 and is not added to it. The bound is now
    // (0 + 1) x 2 = 2, so a gain of 1 grows to 3 and the next shot adds nothing; with 20 still in
    // place the bound would be 42.
    controller->SetPower(2);
    noise->SetAmplitudeGain(1);
    controller->Shoot(1);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 3);
    controller->Shoot(1);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 3);
}

TEST_F(NoizeTest, DamageShowsABloodPictureThatFadesAndShakes)
{
    controller->DamageEffect(std::make_shared<Game::Gameplay::DamageData>());
    EXPECT_EQ(blood->Color(), (Color{1, 1, 1, 1}));
    ASSERT_NE(blood->Sprite(), nullptr);
    // Either picture is accepted, so the test does not depend on which one is picked.
    EXPECT_TRUE(blood->Sprite()->Name() == "Blood1" || blood->Sprite()->Name() == "Blood2");
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 2);

    Step(DT);
    EXPECT_NEAR(blood->Color().a, 1 - 2 * DT, 1e-6f);
    // Even if a frame takes just 4 percent of what is left, 0.96 to the power 201 is about 0.0003,
    // within the tolerance.
    Steps(200, DT);
    EXPECT_NEAR(blood->Color().a, 0, 1e-3f);
}

TEST_F(NoizeTest, SceneEventsReachTheConstantNoize)
{
    // The method is found by its name and the argument arrives as text, so "1.5" has to be turned
    // into a number on the way.
    EXPECT_TRUE(UI::UICalls::Invoke(*controller, "AddConstantNoize", "1.5"));
    EXPECT_FLOAT_EQ(controller->MinAmplitude(), 1.5f);
    EXPECT_TRUE(UI::UICalls::Invoke(*controller, "ReturnToBaseConstantNoize"));
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0.5f);
}

namespace {

using EntityVariable = Corvel::Elements::ReactiveVariable<std::shared_ptr<IEntity>>;

// A hero whose weapon variable exists from the start but holds no weapon until a test sets one.
struct Hero {
    std::shared_ptr<Entity> entity = std::make_shared<Entity>();
    std::shared_ptr<Corvel::Elements::Event<DamagePtr>> takeDamage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
    std::shared_ptr<EntityVariable> weaponValue = std::make_shared<EntityVariable>();

    Hero() {
        Corvel::Objects::LifeAPI::AddTakeDamageEvent(*entity, takeDamage);
        Corvel::Objects::WeaponAPI::AddWeapon(*entity, weaponValue);
    }
};

struct Weapon {
    std::shared_ptr<Entity> entity = std::make_shared<Entity>();
    std::shared_ptr<Corvel::Elements::Event<>> shoot = std::make_shared<Corvel::Elements::Event<>>();
    Weapon() { Corvel::Objects::WeaponAPI::AddShootEvent(*entity, shoot); }
};

} // namespace

TEST_F(NoizeTest, ThePlayerNoizeFollowsOneHeroAndOneWeaponAtATime)
{
    // A high floor lets every call add its power, so a second subscription would show.
    controller->AddConstantNoize(100);
    Corvel::Contexts::Context context;
    auto player = std::make_shared<EntityVariable>();
    Corvel::Contexts::GameContextAPI::AddPlayer(context, player);
    Hero a, b;
    Weapon gunA, gunB, later;
    a.weaponValue->SetValue(gunA.entity);
    // Hero and weapon are in place before Init, so Init has to pick up the current values and not
    // just wait for changes.
    player->SetValue(a.entity);

    auto system = std::make_shared<PlayerNoizeController>();
    system->SetNoizeController(controller);
    system->Init(context);

    gunA.shoot->Invoke();
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 4);

    // A to B and back to A: one subscription each time.
    player->SetValue(b.entity);
    player->SetValue(a.entity);
    // No frame is stepped in this test, so nothing eases and the gains are exact sums. From 0, one
    // subscription gives 4; one left over from the first time would make it 8.
    noise->SetAmplitudeGain(0);
    gunA.shoot->Invoke();
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 4);
    a.takeDamage->Invoke(std::make_shared<Game::Gameplay::DamageData>());
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 6); // one damage shake of 2
    EXPECT_EQ(blood->Color().a, 1);

    // The earlier hero's weapon and damage no longer reach the camera.
    player->SetValue(b.entity);
    noise->SetAmplitudeGain(0);
    blood->SetColor({1, 1, 1, 0});
    gunA.shoot->Invoke();
    a.takeDamage->Invoke(nullptr);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0);
    EXPECT_EQ(blood->Color().a, 0);

    // B had no weapon: the one set later shakes, and a replaced one stops.
    b.weaponValue->SetValue(gunB.entity);
    gunB.shoot->Invoke();
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 4);
    // The hero stays the same and just the weapon changes, so the old weapon's event has to be let
    // go here too.
    b.weaponValue->SetValue(later.entity);
    gunB.shoot->Invoke();
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 4);
    later.shoot->Invoke();
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 8);

    // No hero, then dispose: nothing listens.
    player->SetValue(nullptr);
    later.shoot->Invoke();
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 8);
    player->SetValue(a.entity);
    // Disposed while a hero with a weapon is still set, so both the weapon's event and the player
    // variable must be released. If the latter were not, the switch to b below would hook up its
    // weapon and the last shot would raise the gain to 12.
    system->Dispose(context);
    gunA.shoot->Invoke();
    player->SetValue(b.entity);
    later.shoot->Invoke();
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 8);
}
