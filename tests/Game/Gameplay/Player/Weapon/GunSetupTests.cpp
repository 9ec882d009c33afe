/*
 * Exercises how a gun is put together and handed to a hero. A detail carries a type, a value under
 * a key and a list of effects; applying it files the detail on the weapon by type and lets its
 * effects change the weapon's stats, and removing it takes those changes back. Several tests read
 * the damage stat to see which effects are in force. Setup behaviours do their work in Init from
 * values already on the entity, so the tests add those values first, and some then raise an event
 * to ask for such work again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/HeroAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/GunModel/GunModel.h"
#include "Game/Gameplay/GunModel/GunPartModel.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Weapon/FloatStatDetailEffect.h"
#include "Game/Gameplay/Player/Weapon/GunDetailSetupBehaviour.h"
#include "Game/Gameplay/Player/Weapon/GunDetailUseCases.h"
#include "Game/Gameplay/Player/Weapon/GunSetupBehaviour.h"
#include "Game/Gameplay/Player/Weapon/HeroStatConfigApplier.h"
#include "Game/Gameplay/Player/Weapon/WeaponUseCases.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Game::Gameplay;
using namespace Corvel::Elements;
using Corvel::Entities::EntityPtr;
using Corvel::Entities::SceneEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::HeroAPI;
using Corvel::Objects::MeleeAPI;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;

namespace {

constexpr int DAMAGE_VALUE = 900; // a detail's float value, as configuration picks keys

class GunSetupTest : public EngineTesting::EngineTest {
protected:
    std::shared_ptr<SceneEntity> MakeEntity(const std::string& name) {
        auto object = GameObject::Create(name);
        auto entity = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*entity, object->Transform());
        return entity;
    }

    // The dictionary starts empty and is keyed by detail type, so a weapon holds at most one
    // detail of a type. No damage stat is added: a test that needs a base value puts one there
    // itself.
    std::shared_ptr<SceneEntity> MakeWeapon() {
        auto weapon = MakeEntity("Weapon");
        WeaponAPI::AddGunDetails(*weapon, std::make_shared<Dictionary<GunDetailType, EntityPtr>>());
        return weapon;
    }

    // A detail whose one effect adds its value to the weapon's damage stat.
    std::shared_ptr<SceneEntity> MakeDetail(const std::string& name, GunDetailType type, float value,
                                            ReactiveStatActionType action = ReactiveStatActionType::Sum) {
        auto detail = MakeEntity(name);
        WeaponAPI::AddGunDetailType(*detail, std::make_shared<ReactiveVariable<GunDetailType>>(type));
        // The number lives on the detail, not in the effect. The effect below knows the key, the
        // stat and the action, and looks the number up when it is applied, so the value may still
        // change before that.
        detail->AddValue(DAMAGE_VALUE, std::make_shared<ReactiveFloat>(value));
        auto effects = std::make_shared<List<std::shared_ptr<IDetailEffect>>>();
        effects->push_back(std::make_shared<FloatStatDetailEffect>(DAMAGE_VALUE, CoreAPI::DamageStat, action));
        WeaponAPI::AddGunDetailEffects(*detail, effects);
        return detail;
    }

    // Reads through the stat pointer, so call it after a detail or the test has given the weapon a
    // damage stat.
    static float Damage(const Corvel::Entities::IEntity& weapon) { return CoreAPI::GetDamageStat(weapon)->Value(); }
};

// Both details are barrels. The second takes the first one's place, and damage goes from 2 to 3;
// if the old effect stayed, the sum would be 5.
TEST_F(GunSetupTest, ADetailOfAnInstalledTypeReplacesTheOldOneAndItsEffects) {
    auto weapon = MakeWeapon();
    auto first = MakeDetail("First", GunDetailType::Barrel, 2);
    WeaponUseCases::ApplyGunDetail(weapon, first);
    // The weapon had no damage stat: the effect made one.
    EXPECT_EQ(Damage(*weapon), 2.0f);
    EXPECT_EQ(CoreAPI::GetEntityParent(*first), weapon);

    auto second = MakeDetail("Second", GunDetailType::Barrel, 3);
    WeaponUseCases::ApplyGunDetail(weapon, second);
    EXPECT_EQ(Damage(*weapon), 3.0f);
    EXPECT_EQ(WeaponAPI::GetGunDetails(*weapon)->at(GunDetailType::Barrel), second);
    // The replaced detail's object is checked after a step, not right after the call. The test
    // still holds a pointer to it, so IsAlive asks about the engine object, not the reference
    // count.
    Step();
    EXPECT_FALSE(IsAlive(first));
    EXPECT_TRUE(IsAlive(second));
}

TEST_F(GunSetupTest, MultiplyingDetailsCombineAndLeaveAgainWhenRemoved) {
    auto weapon = MakeWeapon();
    auto stat = std::make_shared<ReactiveFloatStat>();
    stat->Append(std::make_shared<Const<float>>(10.0f), ReactiveStatActionType::Sum);
    CoreAPI::AddDamageStat(*weapon, stat);

    auto barrel = MakeDetail("Barrel", GunDetailType::Barrel, 2, ReactiveStatActionType::Multiply);
    auto handle = MakeDetail("Handle", GunDetailType::Handle, 1.5f, ReactiveStatActionType::Multiply);
    WeaponUseCases::ApplyGunDetail(weapon, barrel);
    WeaponUseCases::ApplyGunDetail(weapon, handle);
    // The base of 10 gives the factors something to act on: 10 * 2 * 1.5 = 30. Factors multiply
    // each other; adding them first would give 10 * 3.5 = 35.
    EXPECT_EQ(stat->Value(), 30.0f);

    // The probe is never installed. It just names the type to remove, so the barrel's factor 2
    // leaves and 10 * 1.5 = 15 remains.
    WeaponUseCases::RemoveDetailOfType(*MakeDetail("Probe", GunDetailType::Barrel, 0), *weapon);
    EXPECT_EQ(stat->Value(), 15.0f);
    WeaponUseCases::RemoveAllDetails(*weapon);
    EXPECT_EQ(stat->Value(), 10.0f);
    EXPECT_TRUE(WeaponAPI::GetGunDetails(*weapon)->empty());
    WeaponUseCases::RemoveAllDetails(*weapon); // nothing left: nothing happens
    Step();
    EXPECT_FALSE(IsAlive(barrel));
    EXPECT_FALSE(IsAlive(handle));
}

TEST_F(GunSetupTest, SetupGunPutsTheGunInTheHandAndSurvivesASecondRun) {
    auto hero = MakeEntity("Hero");
    auto hand = GameObject::Create("Hand");
    // The hand is off the origin and the gun below is turned by 45 degrees, so the checks can tell
    // a local offset from a world position and see the rotation being reset.
    hand->Transform()->SetPosition({10, 0, 0});
    auto aim = GameObject::Create("Aim")->Transform();
    WeaponAPI::AddGunPoint(*hero, hand->Transform());
    WeaponAPI::AddGunAimTransform(*hero, aim);
    WeaponAPI::AddInitGunPosition(*hero, std::make_shared<ReactiveVariable<Vector3>>(Vector3(0.5f, 1, 0)));
    WeaponAPI::AddWeapon(*hero, std::make_shared<ReactiveVariable<EntityPtr>>());
    auto heroDispatcher = hero->GameObject()->AddComponent<AnimatorDispatcher>();
    VisualAPI::AddGunAnimatorDispatcher(*hero, heroDispatcher);

    auto gun = MakeWeapon();
    gun->Transform()->SetEulerAngles({0, 0, 45});
    auto gunDispatcher = gun->GameObject()->AddComponent<AnimatorDispatcher>();
    VisualAPI::AddAnimatorDispatcher(*gun, gunDispatcher);
    int inserts = 0;
    // The counter listens on the gun's dispatcher while the test raises events on the hero's, so
    // it rises when setup has linked the two.
    gunDispatcher->SubscribeOnEvent("ammoClip_insert", Action<>([&inserts] { ++inserts; }));

    WeaponUseCases::SetupGun(*hero, gun);
    gun->Init();
    const auto infinite = WeaponAPI::GetIsInfinityAmmo(*gun);
    ASSERT_TRUE(infinite);
    EXPECT_FALSE(infinite->Value());
    EXPECT_EQ(gun->Transform()->Parent(), hand->Transform());
    // The start position is an offset from the hand. In the world the gun is then at (10.5, 1, 0).
    EXPECT_EQ(gun->Transform()->LocalPosition(), Vector3(0.5f, 1, 0));
    EXPECT_EQ(gun->Transform()->LocalRotation(), Quaternion::Identity());
    EXPECT_EQ(WeaponAPI::GetGunAimTransform(*gun), aim);
    EXPECT_EQ(WeaponAPI::GetWeapon(*hero)->Value(), gun);

    heroDispatcher->ReceiveEvent("ammoClip_insert");
    EXPECT_EQ(inserts, 1);

    // A revive sets the gun up again: the values it added stay, events still arrive once.
    infinite->SetValue(true);
    WeaponUseCases::SetupGun(*hero, gun);
    EXPECT_EQ(WeaponAPI::GetIsInfinityAmmo(*gun), infinite);
    EXPECT_TRUE(infinite->Value());
    heroDispatcher->ReceiveEvent("ammoClip_insert");
    // One more than before. If the second setup had added another link beside the first, this
    // event would arrive twice and the count would be 3.
    EXPECT_EQ(inserts, 2);
}

TEST_F(GunSetupTest, NamesAndMagazineTests) {
    // The value 7 is outside the four types listed here and gets the fallback name instead of an
    // error.
    const std::vector<std::pair<GunDetailType, std::string>> names{{GunDetailType::Barrel, "BarrelDetail"},
                                                                   {GunDetailType::Handle, "HandleDetail"},
                                                                   {GunDetailType::Magazine, "MagazineDetail"},
                                                                   {GunDetailType::Device, "DeviceDetail"},
                                                                   {static_cast<GunDetailType>(7), "DefaultDetailName"}};
    for (const auto& [type, name] : names) {
        Corvel::Entities::Entity detail;
        WeaponAPI::AddGunDetailType(detail, std::make_shared<ReactiveVariable<GunDetailType>>(type));
        EXPECT_EQ(WeaponUseCases::GetDetailName(detail), name);
    }

    struct Case { int count, capacity; bool has, full; };
    // Having patrons means a count above 0. Full means at least the capacity: 7 of 6 still counts
    // as full, which an equality test would miss.
    for (const Case& c : {Case{0, 6, false, false}, Case{1, 6, true, false}, Case{6, 6, true, true}, Case{7, 6, true, true}}) {
        Corvel::Entities::Entity weapon;
        WeaponAPI::AddPatronMagazineCount(weapon, std::make_shared<ReactiveInt>(c.count));
        WeaponAPI::AddMaxPatronMagazineCount(weapon, std::make_shared<ReactiveInt>(c.capacity));
        EXPECT_EQ(WeaponUseCases::HasPatrons(weapon), c.has) << c.count;
        EXPECT_EQ(WeaponUseCases::IsFullPatrons(weapon), c.full) << c.count;
    }
}

TEST_F(GunSetupTest, DetailSetupPlacesModelsNamesObjectsAndTakesRaisedDetails) {
    auto weapon = MakeWeapon();
    auto visual = GameObject::Create("Visual");
    visual->Transform()->SetParent(weapon->Transform());
    CoreAPI::AddVisualTransform(*weapon, visual->Transform());
    auto model = visual->AddComponent<GunModel>();
    model->SetWeapon(weapon);
    auto muzzle = std::make_shared<ReactiveVariable<Vector3>>();
    WeaponAPI::AddMuzzlePosition(*weapon, muzzle);
    WeaponAPI::AddGunModel(*weapon, model);
    auto setupAction = std::make_shared<Event<EntityPtr>>();
    WeaponAPI::AddSetupGunDetailAction(*weapon, setupAction);

    // Builds a barrel whose model carries its own fire point at fireX. Installing it moves the
    // weapon's muzzle there, so the muzzle value shows which barrel is in place.
    auto withModel = [&](const std::string& name, float fireX) {
        auto detail = MakeDetail(name, GunDetailType::Barrel, 1);
        auto partModel = detail->GameObject()->AddComponent<GunPartModel_Shotgun>();
        partModel->SetGunPartType(GunPartPointType_Shotgun::Barrel);
        partModel->SetDependentPoints({{GunPartPointType_Shotgun::FirePoint, {fireX, 0, 0}}});
        auto models = std::make_shared<List<std::shared_ptr<GunPartModel>>>();
        models->push_back(partModel);
        WeaponAPI::AddGunDetailModel(*detail, models);
        return detail;
    };
    auto configured = withModel("Configured", 1);
    auto behaviour = std::make_shared<GunDetailSetupBehaviour>();
    behaviour->SetDetails({configured});
    weapon->AddBehaviour(behaviour);
    weapon->Init();

    EXPECT_EQ(configured->GameObject()->Name(), "BarrelDetail");
    EXPECT_EQ(configured->Transform()->Parent(), visual->Transform());
    EXPECT_EQ(muzzle->Value(), Vector3(1, 0, 0));
    EXPECT_EQ(Damage(*weapon), 1.0f);

    auto raised = withModel("Raised", 3);
    // A detail raised at run time replaces the configured barrel of the same type, and its fire
    // point moves the muzzle from x 1 to x 3.
    setupAction->Invoke(raised);
    EXPECT_EQ(muzzle->Value(), Vector3(3, 0, 0));
    EXPECT_EQ(Damage(*weapon), 1.0f); // the old barrel's effect left with it
    // The installed detail raised again keeps its object and its one effect.
    setupAction->Invoke(raised);
    // Treating the repeat as a replacement would remove and destroy the very detail being
    // installed; the checks here and after the step show that it stays.
    EXPECT_EQ(Damage(*weapon), 1.0f);
    Step();
    EXPECT_FALSE(IsAlive(configured));
    EXPECT_TRUE(IsAlive(raised));
}

TEST_F(GunSetupTest, CreateDetailGivesTheIdAndOneEffectPerUpgradeEntry) {
    auto prefab = std::make_shared<ObjectTemplate>();
    // The prefab has to bring a SceneEntity of its own, as the created detail is used as an
    // entity.
    prefab->SetRoot(Json::parse(R"({"name": "Detail", "components": [{"$type": "Corvel::Entities::SceneEntity"}]})"));
    Game::Meta::DetailConfig config;
    config.Id = "Barrel_Long";
    config.DetailPrefab = prefab;
    // An entry names the value's key, the stat to change and the action. The keys are 900 and 901,
    // so the two values do not share a slot.
    config.DetailUpgradeConfigs = {
        std::make_shared<Game::Meta::DetailUpgradeConfig>(DAMAGE_VALUE, CoreAPI::DamageStat, ReactiveStatActionType::Sum),
        std::make_shared<Game::Meta::DetailUpgradeConfig>(DAMAGE_VALUE + 1, WeaponAPI::ShootAngleStat, ReactiveStatActionType::Multiply)};

    auto detail = GunDetailUseCases::CreateDetail(config);
    ASSERT_TRUE(detail);
    EXPECT_EQ(CoreAPI::GetID(*detail)->Value(), "Barrel_Long");
    const auto effects = WeaponAPI::GetGunDetailEffects(*detail);
    ASSERT_EQ(effects->size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<FloatStatDetailEffect>(effects->at(1))->StatId, WeaponAPI::ShootAngleStat);
    // The caller writes the level's values; the effects read them when applied.
    detail->GetValue<ReactiveFloat>(DAMAGE_VALUE)->SetValue(4);
    WeaponAPI::AddGunDetailType(*detail, std::make_shared<ReactiveVariable<GunDetailType>>(GunDetailType::Barrel));
    auto weapon = MakeWeapon();
    WeaponUseCases::ApplyGunDetail(weapon, detail);
    EXPECT_EQ(Damage(*weapon), 4.0f);

    config.DetailPrefab = nullptr;
    EXPECT_EQ(GunDetailUseCases::CreateDetail(config), nullptr);
    // The whole log is compared, so this also shows that the successful creation and the apply
    // above logged nothing.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Detail config 'Barrel_Long' has no detail prefab"}));
}

TEST_F(GunSetupTest, HeroStatConfigAppliesAtOnceAndOnRequest) {
    auto hero = MakeEntity("Hero");
    // The applier writes into variables that are already on the hero. They start at 0, so the
    // values checked after Init must have come from the config.
    CoreAPI::AddMaxSpeed(*hero, std::make_shared<ReactiveFloat>(0.0f));
    CoreAPI::AddInitMaxSpeed(*hero, std::make_shared<ReactiveFloat>(0.0f));
    CoreAPI::AddJumpForce(*hero, std::make_shared<ReactiveFloat>(0.0f));
    auto kick = std::make_shared<Timer>();
    auto reload = std::make_shared<Timer>();
    MeleeAPI::AddMeleeAttackTimer(*hero, kick);
    MeleeAPI::AddMeleeAttackReloadTimer(*hero, reload);
    auto request = std::make_shared<Event<std::shared_ptr<HeroStatConfig>>>();
    HeroAPI::AddApplyHeroStatAction(*hero, request);

    auto applier = std::make_shared<HeroStatConfigApplier>();
    applier->SetHeroStatConfig(std::make_shared<HeroStatConfig>());
    hero->AddBehaviour(applier);
    hero->Init();
    EXPECT_EQ(CoreAPI::GetMaxSpeed(*hero)->Value(), 1.4f);
    EXPECT_EQ(CoreAPI::GetInitMaxSpeed(*hero)->Value(), 1.4f);
    EXPECT_EQ(CoreAPI::GetJumpForce(*hero)->Value(), 1.0f);
    EXPECT_EQ(kick->GetDuration(), 0.8f);
    EXPECT_EQ(reload->GetDuration(), 3.0f);
    EXPECT_TRUE(reload->IsCompleted()); // a kick is possible at once

    auto faster = std::make_shared<HeroStatConfig>();
    faster->MaxSpeed = 2.5f;
    faster->KickReloadTime = 5;
    request->Invoke(faster);
    EXPECT_EQ(CoreAPI::GetMaxSpeed(*hero)->Value(), 2.5f);
    EXPECT_EQ(reload->GetDuration(), 5.0f);
    // A longer reload time does not start a wait: the timer is completed again after the new
    // duration is set.
    EXPECT_TRUE(reload->IsCompleted());
}

TEST_F(GunSetupTest, GunSetupBehaviourAttachesTheHeldWeaponOnly) {
    auto hero = MakeEntity("Hero");
    auto hand = GameObject::Create("Hand");
    WeaponAPI::AddGunPoint(*hero, hand->Transform());
    auto held = std::make_shared<ReactiveVariable<EntityPtr>>();
    WeaponAPI::AddWeapon(*hero, held);
    hero->AddBehaviour(std::make_shared<GunSetupBehaviour>());
    hero->Init(); // no weapon held: nothing happens

    auto other = MakeEntity("Other");
    auto gun = MakeWeapon();
    held->SetValue(gun);
    // The behaviour is added before the gun point and the weapon, which works because they are
    // read in Init. The aim transform, start position and dispatchers are absent here, and setup
    // goes on without them.
    other->AddBehaviour(std::make_shared<GunSetupBehaviour>());
    WeaponAPI::AddGunPoint(*other, hand->Transform());
    WeaponAPI::AddWeapon(*other, held);
    other->Init();
    EXPECT_EQ(gun->Transform()->Parent(), hand->Transform());
    EXPECT_TRUE(WeaponAPI::GetIsInfinityAmmo(*gun));
}

} // namespace
