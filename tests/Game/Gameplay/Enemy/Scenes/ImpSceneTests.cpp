#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPoint.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "SpeciesScene.h"

using namespace Engine;
using namespace Corvel::Objects;

namespace {

class ImpSceneTest : public SpeciesTesting::SpeciesScene {
protected:
    void SetUp() override {
        SpeciesScene::SetUp();
        GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();
        // The hero's gun, whose reload the Imp watches for.
        auto gun = std::make_shared<Corvel::Entities::Entity>("Gun");
        WeaponAPI::AddIsReloading(*gun, reloading);
        WeaponAPI::AddWeapon(*hero->Source(), std::make_shared<Corvel::Elements::ReactiveVariable<Corvel::Entities::EntityPtr>>(gun));
        this->gun = gun;
    }

    // A grip point on "JumpingPoint" hanging at `hanging`, its ground point below it.
    std::shared_ptr<Game::Gameplay::GripPoint> Grip(Vector3 hanging) {
        auto object = GameObject::Create("GripPoint");
        object->SetLayer(Layers::NameToLayer("JumpingPoint"));
        object->Transform()->SetPosition(hanging);
        object->AddComponent<Physics::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        auto ground = GameObject::Create("Ground");
        ground->Transform()->SetPosition({hanging.x, 0, hanging.z});
        auto point = object->AddComponent<Game::Gameplay::GripPoint>();
        point->SetPoints(object->Transform(), ground->Transform());
        return point;
    }

    Corvel::Entities::EntityPtr SpawnImp() {
        auto imp = Template("Templates/Enemies/Imp.json");
        if (!imp) return nullptr;
        SpawnWave({{12, 0, 0}}, {imp});
        Run(30); // the wave's delay
        return service->ActiveEnemies().empty() ? nullptr : service->ActiveEnemies()[0];
    }

    std::shared_ptr<Corvel::Elements::ReactiveVariable<bool>> reloading = std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false);
    std::shared_ptr<Corvel::Entities::Entity> gun;
};

// Without a grip point the Imp comes into its band, shoots the hero for 2 a ball and keeps out of
// his reach.
TEST_F(ImpSceneTest, AWaveSpawnsAnImpThatKeepsItsBandAndShootsTheHero)
{
    const auto imp = SpawnImp();
    ASSERT_TRUE(imp);
    EXPECT_EQ(AIAPI::GetTargetEntity(*imp)->Value(), hero);
    float nearest = 100.0f;
    for (int i = 0; i < 600; ++i) {
        Run(1);
        nearest = std::min(nearest, std::abs(CoreAPI::GetTransform(*imp)->Position().x));
    }
    EXPECT_LT(nearest, 5.0f);
    EXPECT_GT(nearest, 1.0f);
    EXPECT_LE(HeroHitPoints(), 100.0f - 2 * 2.0f);
    EXPECT_EQ(std::fmod(100.0f - HeroHitPoints(), 2.0f), 0.0f);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

// With a grip point in its band it jumps up, hangs at the point and shoots from the wall; when the
// hero reloads it jumps down (the point is free again), leaps onto him and strikes for 3.
TEST_F(ImpSceneTest, AnImpGripsAWallShootsFromItAndLeapsAtAReloadingHero)
{
    const auto point = Grip({6, 2, 1});
    const auto imp = SpawnImp();
    ASSERT_TRUE(imp);
    const auto isGrip = GripAPI::GetIsGrip(*imp);
    int frames = 0;
    while (frames < 500 && !isGrip->Value()) {
        Run(1);
        ++frames;
    }
    ASSERT_TRUE(isGrip->Value());
    EXPECT_FALSE(point->IsFree());
    Run(100);
    EXPECT_TRUE(isGrip->Value());
    EXPECT_LT(Vector3::Distance(CoreAPI::GetTransform(*imp)->Position(), {6, 2, 1}), 0.5f);
    const float afterWall = HeroHitPoints();
    Run(200);
    EXPECT_LT(HeroHitPoints(), afterWall); // shot from the wall
    EXPECT_TRUE(isGrip->Value());

    reloading->SetValue(true);
    std::vector<float> hits;
    LifeAPI::GetTakeDamageAction(*hero)->Subscribe(
        Action<std::shared_ptr<Game::Gameplay::DamageData>>([&](std::shared_ptr<Game::Gameplay::DamageData> d) { hits.push_back(d->Damage); }));
    bool leapt = false;
    bool freed = false; // jumping down lets go of the point
    float nearest = 100.0f;
    for (int i = 0; i < 300; ++i) {
        Run(1);
        const Vector3 at = CoreAPI::GetTransform(*imp)->Position();
        nearest = std::min(nearest, Vector3::Distance(at, CoreAPI::GetTransform(*hero)->Position()));
        if (!isGrip->Value() && JumpAPI::GetIsJumping(*imp)->Value()) leapt = true;
        if (point->IsFree()) freed = true;
    }
    EXPECT_TRUE(leapt);
    EXPECT_TRUE(freed);
    EXPECT_LT(nearest, 1.5f);
    EXPECT_NE(std::find(hits.begin(), hits.end(), 3.0f), hits.end()); // the melee strike, not a ball of 2
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

} // namespace
