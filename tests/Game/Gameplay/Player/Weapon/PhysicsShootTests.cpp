/*
 * Checks the launch calculations for thrown and spat projectiles and then one full shot from a
 * shooter entity. The expected numbers come from the physics of a throw under the engine's
 * gravity. The full shot goes from an inactive template through a launched copy to the values the
 * copy takes from its shooter. The same copy is then given values from a second shooter, as
 * happens when a projectile is used again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"
#include "Game/Gameplay/Player/Weapon/PhysicsShootUseCases.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"
#include "Support/EngineTest.h"

namespace {

using namespace Corvel::Objects;
using Engine::Vector3;
using Game::Core::PhysicsShootUseCases;
using Float = Corvel::Elements::ReactiveFloat;

// Gives a projectile its object's rigid body, as a projectile template's installer would.
class BodyInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    // Takes the body from the object this component sits on, so an installer on a copy registers
    // the copy's body and not the template's.
    void Install(Corvel::Entities::IEntity& entity) override {
        PhysicsAPI::AddRigidbody(entity, GameObject()->GetComponent<Engine::Physics::Rigidbody>());
    }
};

// Runs during static initialisation, so the type is registered under this name before a test adds
// the component.
const Engine::TypeRegistration<BodyInstaller> s_bodyInstaller{"PhysicsShootTests::BodyInstaller"};

class PhysicsShootTest : public EngineTesting::EngineTest {};

TEST_F(PhysicsShootTest, TheBallisticSpeedReachesTheTarget) {
    // The expected speeds below are built on 9.81, so a different gravity should stop the test
    // here and not show up as wrong speeds.
    ASSERT_FLOAT_EQ(Engine::Physics::Gravity().y, -9.81f);
    // On level ground at 45 degrees the speed is the root of gravity times distance: 9.81 * 10 =
    // 98.1, so about 9.9.
    EXPECT_NEAR(PhysicsShootUseCases::GetBallisticSpeed({0, 0, 0}, {10, 0, 0}, 45), std::sqrt(98.1f), 1e-3f);
    EXPECT_NEAR(PhysicsShootUseCases::GetBallisticSpeed({0, 0, 0}, {0, 0, 10}, 45), std::sqrt(98.1f), 1e-3f);  // depth counts
    // A target straight above has no horizontal distance to cover, and the result is 0.
    EXPECT_FLOAT_EQ(PhysicsShootUseCases::GetBallisticSpeed({0, 0, 0}, {0, 5, 0}, 45), 0.0f);                  // straight above
    // At 45 degrees the point (5, 5) lies on the straight launch line. Gravity always bends the
    // path below that line, so no finite speed would hit it, and the result is held at the
    // maximum.
    EXPECT_FLOAT_EQ(PhysicsShootUseCases::GetBallisticSpeed({0, 0, 0}, {5, 5, 0}, 45),
                    PhysicsShootUseCases::MAX_BALLISTIC_SPEED);  // on the launch line
    // An angle of 0 yields 0 and a log entry; the text is matched just as the code writes it.
    EXPECT_FLOAT_EQ(PhysicsShootUseCases::GetBallisticSpeed({0, 0, 0}, {10, 0, 0}, 0), 0.0f);
    EXPECT_TRUE(log->Contains("Launch angeles must be more zero"));
}

TEST_F(PhysicsShootTest, LaunchDirectionsAlwaysRise) {
    // The factor turns degrees into radians. At 30 degrees the direction is about 0.866 sideways
    // and 0.5 up.
    const float c = std::cos(30.0f * 0.017453292f), s = std::sin(30.0f * 0.017453292f);
    struct Case {
        Vector3 got, expected;
    };
    // The sign of x picks the side and its size does not matter: -2 still gives -0.866, not twice
    // that. The upward part stays positive on both sides.
    for (const Case& k : {Case{Game::Gameplay::GrenadeUseCases::GetLaunchDirection({1, 1, 1}, 30), {c, s, 0}},
                          Case{Game::Gameplay::GrenadeUseCases::GetLaunchDirection({-2, 1, 1}, 30), {-c, s, 0}},
                          Case{Game::Gameplay::GrenadeUseCases::GetTargetLaunchDirection({1, 0, 0}, 30), {c, s, 0}},
                          Case{Game::Gameplay::GrenadeUseCases::GetTargetLaunchDirection({-1, 0, 0}, 30), {-c, s, 0}}}) {
        EXPECT_NEAR(k.got.x, k.expected.x, 1e-4f);
        EXPECT_NEAR(k.got.y, k.expected.y, 1e-4f);
        EXPECT_NEAR(k.got.z, k.expected.z, 1e-4f);
    }
}

TEST_F(PhysicsShootTest, AShotLaunchesAPooledProjectileWithTheShootersValues) {
    auto templateObject = Engine::GameObject::Create("Spit");
    // The template's body is kinematic so that the launch has to switch it off; a body left
    // kinematic would not fly under gravity.
    templateObject->AddComponent<Engine::Physics::Rigidbody>()->SetIsKinematic(true);
    auto installer = templateObject->AddComponent<BodyInstaller>();
    auto templateEntity = templateObject->AddComponent<Corvel::Entities::SceneEntity>();
    templateEntity->SetInstallPipeline({installer});
    templateObject->SetActive(false);

    // The shooter gets no life time on purpose, which is checked on the projectile further down.
    Corvel::Entities::Entity shooter{"Spitter"};
    auto mouth = Engine::GameObject::Create("Mouth");
    mouth->Transform()->SetPosition({0, 1, 0});
    WeaponAPI::AddShootPoint(shooter, mouth->Transform());
    WeaponAPI::AddShootAngle(shooter, std::make_shared<Float>(45.0f));
    WeaponAPI::AddProjectilePrefab(shooter, std::make_shared<Corvel::Elements::ReactiveVariable<Corvel::Entities::EntityPtr>>(templateEntity));
    WeaponAPI::AddProjectileDamage(shooter, std::make_shared<Float>(12.0f));
    WeaponAPI::AddPeriodDamage(shooter, std::make_shared<Float>(3.0f));

    // The target is 10 to the left at the height of the mouth, so the level case applies: a speed
    // of about 9.9, split at 45 degrees into about -7 sideways and 7 up.
    PhysicsShootUseCases::Shoot(shooter, {-10, 1, 0});
    std::shared_ptr<Corvel::Entities::SceneEntity> projectile;
    // The template is a scene entity as well, so it is skipped by pointer and what remains is the
    // launched copy.
    for (const auto& entity : Engine::FindObjectsOfType<Corvel::Entities::SceneEntity>(false))
        if (entity != templateEntity) projectile = entity;
    ASSERT_TRUE(projectile);
    EXPECT_TRUE(projectile->GameObject()->Transform()->Position() == Vector3(0, 1, 0));
    const auto body = projectile->GameObject()->GetComponent<Engine::Physics::Rigidbody>();
    EXPECT_FALSE(body->IsKinematic());
    const float speed = std::sqrt(98.1f);
    EXPECT_NEAR(body->Velocity().x, -speed * std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(body->Velocity().y, speed * std::sqrt(0.5f), 1e-3f);
    // The shooter's projectile damage arrives on the projectile as its plain damage, under a
    // different key.
    EXPECT_FLOAT_EQ(CoreAPI::GetDamage(*projectile)->Value(), 12.0f);
    EXPECT_FLOAT_EQ(WeaponAPI::GetPeriodDamage(*projectile)->Value(), 3.0f);
    EXPECT_FALSE(LifeAPI::GetLifeTime(*projectile));  // the shooter has none

    // Copies onto a reused projectile set its values; a missing source keeps the old one.
    const auto damage = CoreAPI::GetDamage(*projectile);
    Corvel::Entities::Entity other{"Other"};
    // This shooter has damage and a life time but no period damage, so the calls below meet a
    // value to overwrite, a missing source and a value to add.
    WeaponAPI::AddProjectileDamage(other, std::make_shared<Float>(4.0f));
    LifeAPI::AddLifeTime(other, std::make_shared<Float>(2.5f));
    PhysicsShootUseCases::SetupDamage(other, *projectile);
    PhysicsShootUseCases::CopyPuddlePeriodDamage(other, *projectile);
    PhysicsShootUseCases::SetupLifeTime(other, *projectile);
    // The damage object stays the same and just its number changes from 12 to 4, so anything
    // already holding it sees the new value.
    EXPECT_EQ(CoreAPI::GetDamage(*projectile), damage);
    EXPECT_FLOAT_EQ(damage->Value(), 4.0f);
    EXPECT_FLOAT_EQ(WeaponAPI::GetPeriodDamage(*projectile)->Value(), 3.0f);
    // The projectile had no life time before, so here the value is added instead of overwritten.
    EXPECT_FLOAT_EQ(LifeAPI::GetLifeTime(*projectile)->Value(), 2.5f);
}

} // namespace
