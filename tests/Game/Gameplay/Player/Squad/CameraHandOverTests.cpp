/*
 * Checks that the player camera follows the gun aim of the hero in slot 0 and that a hero who
 * takes over with an empty magazine gets a reload request. Heroes are built from a JSON template
 * whose installer adds the aim transform and a weapon to the entity. The fixture puts these
 * templates into the hero configs and registers the camera before a test loads its squad, so
 * spawned heroes already carry a gun. A last test covers the debug component that writes hit
 * points to a hero's record.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/CameraSystem/SmoothCameraController.h"
#include "Game/Gameplay/Player/Squad/HeroesDebug.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "SquadFixture.h"

using namespace Corvel::Objects;
using Corvel::Contexts::GameContextAPI;
using Game::Gameplay::HeroesId;

namespace {

// A gun aim (the child "GunAim") and a weapon with a magazine of the configured count.
class GunInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override {
        // Child 1 is "GunAim" because ArmedHero lists "Visual" first. Reordering the children in
        // the template would make the camera checks compare against the wrong transform.
        WeaponAPI::AddGunAimTransform(entity, GameObject()->Transform()->GetChild(1));
        auto weapon = std::make_shared<Corvel::Entities::Entity>();
        WeaponAPI::AddPatronMagazineCount(*weapon, std::make_shared<Corvel::Elements::ReactiveVariable<int>>(_patrons));
        // Nothing in this installer answers the reload event. CountReloads subscribes to it, so
        // the tests see the request itself and the magazine count stays as configured.
        WeaponAPI::AddReloadAction(*weapon, std::make_shared<Corvel::Elements::Event<>>());
        WeaponAPI::AddWeapon(entity, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>(weapon));
    }
    // Binds the JSON key "patrons" to the private field, which is how ArmedHero gives each
    // template its own magazine count.
    static void Register(Engine::TypeBuilder<GunInstaller> type) { type.Field("patrons", &GunInstaller::_patrons); }

private:
    int _patrons = 10;
};

// Registers the type during static initialisation, before a test runs. The string must match the
// "$type" in ArmedHero, or the template can't name this installer.
static const Engine::TypeRegistration<GunInstaller> s_gunInstaller{"CameraHandOverTest::GunInstaller"};

std::shared_ptr<Engine::ObjectTemplate> ArmedHero(int patrons)
{
    auto root = Engine::Json::parse(R"({"name": "Hero",
        "components": [{"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "life"}, {"$ref": "gun"}]},
                       {"$type": "SquadTesting::HeroInstaller", "$id": "life"},
                       {"$type": "CameraHandOverTest::GunInstaller", "$id": "gun"}],
        "children": [{"name": "Visual"}, {"name": "GunAim"}]})");
    // Index 2 is the gun installer in the component array above, so the position must be kept in
    // step with the JSON. The count is written after parsing because the raw string is fixed.
    root["components"][2]["patrons"] = patrons;
    auto result = std::make_shared<Engine::ObjectTemplate>();
    result->SetRoot(root);
    return result;
}

class CameraHandOverTest : public SquadTesting::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        // The templates are replaced after the base setup has made the configs and before Load
        // spawns from them. Lisa alone starts with 0 rounds, which makes her the hero whose
        // takeover must trigger a reload.
        configs->HeroConfigs()[HeroesId::Roman]->Hero = ArmedHero(10);
        configs->HeroConfigs()[HeroesId::Lisa]->Hero = ArmedHero(0);
        configs->HeroConfigs()[HeroesId::Max]->Hero = ArmedHero(10);
        configs->HeroConfigs()[HeroesId::Felix]->Hero = ArmedHero(10);
        camera = Engine::GameObject::Create("Camera")->AddComponent<SmoothCameraController>();
        GameContextAPI::AddPlayerCamera(*context, camera);
    }

    static std::shared_ptr<Engine::Transform> Aim(const std::shared_ptr<Corvel::Entities::SceneEntity>& hero) {
        return WeaponAPI::GetGunAimTransform(*hero);
    }
    // Counts the reload requests of the hero's weapon.
    static void CountReloads(const std::shared_ptr<Corvel::Entities::SceneEntity>& hero, int& count) {
        // The counter is captured by reference, so the caller's variable must outlive every later
        // raise of the event. The weapon is the one held at the time of this call; a weapon
        // swapped in afterwards isn't counted.
        WeaponAPI::GetReloadAction(*WeaponAPI::GetWeapon(*hero)->Value())->Subscribe([&count] { ++count; });
    }

    std::shared_ptr<SmoothCameraController> camera;
};

} // namespace

TEST_F(CameraHandOverTest, TheSpawnerPointsTheCameraForSlotZeroOnly)
{
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1)});
    auto roman = Slot(0)->Hero;
    ASSERT_NE(Aim(roman), nullptr);
    EXPECT_EQ(camera->SensorObject(), Aim(roman));

    // A spawn into slot 1 must leave the camera on Roman, while the spawn into slot 0 below moves
    // both the camera and the player value to the new hero.
    auto reserve = spawner->Spawn(HeroesId::Max, 1, {1, 0, 0});
    EXPECT_EQ(camera->SensorObject(), Aim(roman));
    auto first = spawner->Spawn(HeroesId::Felix, 0, {1, 0, 0});
    EXPECT_EQ(camera->SensorObject(), Aim(first));
    EXPECT_EQ(player->Value(), first);
}

TEST_F(CameraHandOverTest, TheHandOverPointsTheCameraAndReloadsAnEmptyMagazineThreeFramesLater)
{
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1)});
    auto roman = Slot(0)->Hero;
    auto lisa = Slot(1)->Hero;
    int romanReloads = 0, lisaReloads = 0;
    CountReloads(roman, romanReloads);
    CountReloads(lisa, lisaReloads);
    // Five frames are more than the three-frame delay, so a count of 0 means no reload was
    // requested, not that it is still pending.
    Steps(5);
    EXPECT_EQ(romanReloads, 0); // a full magazine

    squad->SwitchHero(1);
    EXPECT_EQ(camera->SensorObject(), Aim(lisa));
    // Pins the delay from both sides: nothing after two frames, one request on the third, and
    // still one after five more.
    Steps(2);
    EXPECT_EQ(lisaReloads, 0);
    Step();
    EXPECT_EQ(lisaReloads, 1);
    Steps(5);
    EXPECT_EQ(lisaReloads, 1);

    // The hand-over swaps the two slots, so Roman now waits in slot 1 and the same index brings
    // him back.
    squad->SwitchHero(1);
    EXPECT_EQ(camera->SensorObject(), Aim(roman));
    Steps(5);
    EXPECT_EQ(romanReloads, 0);
}

// The debug component changes the saved record through the heroes controller. An unknown id must
// pass without an exception.
TEST_F(CameraHandOverTest, HeroesDebugWritesTheRecordsHitPoints)
{
    Load({Record(HeroesId::Roman, 0)});
    auto debug = Engine::GameObject::Create("Debug")->AddComponent<Game::Gameplay::HeroesDebug>();
    debug->SetHeroesController(heroes);
    debug->SetHp(HeroesId::Roman, 42);
    EXPECT_FLOAT_EQ(heroes->GetHeroData(HeroesId::Roman)->CommonStats->HitPoints->Value(), 42);
    debug->SetHp("Nobody", 1); // nothing to write
}
