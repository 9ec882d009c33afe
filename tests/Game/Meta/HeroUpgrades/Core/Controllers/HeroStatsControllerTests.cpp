/*
 * Checks how a hero's saved record reaches the hero's entity in play, and how hit points flow
 * back. The HeroStats tests pass a bare entity and a record to the controller by hand.
 * CampHeroStats loads a scene and registers a player and two records, so the controller finds the
 * player itself. The entity begins with values unlike those in the record, so a changed number
 * shows that the controller wrote it. Records keep hit points as a plain value, while maximum
 * health and speed are stats summed from terms.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveLoader.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroesStatsObserver.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Game::Meta::HeroUpgrades;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Corvel::Elements::ReactiveFloat;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Game::Gameplay::HeroData;

namespace {

const std::string ROMAN = "Roman_UpgradesList";
const std::string MAX = "Max_UpgradesList";

// Lets every scene load succeed without creating anything, so a test scene holds only what SetUp
// adds.
class EmptyScenes : public Engine::ISceneSource {
public:
    bool Populate(Engine::Scene&) override { return true; }
};

// Makes a record whose stats have one Sum term each, so a stat's value equals the argument: 120
// in, 120 out. Hit points may differ from the maximum, which lets tests start with a wounded hero.
// The stats are fetched after InitHeroStats has prepared them.
std::shared_ptr<HeroData> Record(const std::string& id, float maxHealth, float hitPoints, float speed = 4.0f) {
    auto hero = std::make_shared<HeroData>();
    hero->Id = id;
    hero->CommonStats->HitPoints->SetValue(hitPoints);
    HeroesSaveLoader::InitHeroStats(*hero);
    hero->CommonStats->GetStat(HeroUpgradeId::MaxHealth)->Stat()->Append(std::make_shared<ReactiveFloat>(maxHealth),
                                                                          ReactiveStatActionType::Sum);
    hero->CommonStats->GetStat(HeroUpgradeId::Speed)->Stat()->Append(std::make_shared<ReactiveFloat>(speed),
                                                                      ReactiveStatActionType::Sum);
    return hero;
}

// A hero entity with hit points, maximum hit points and a speed stat.
void AddLife(Corvel::Entities::IEntity& entity, float hitPoints) {
    LifeAPI::AddHitPoints(entity, std::make_shared<ReactiveFloat>(hitPoints));
    // The maximum starts at zero and the speed stat has no terms, so later values can only come
    // from an applied record.
    LifeAPI::AddMaxHitPoints(entity, std::make_shared<ReactiveFloat>(0.0f));
    entity.AddValue(CoreAPI::MaxSpeed, std::make_shared<ReactiveFloatStat>());
}

float Speed(const Corvel::Entities::IEntity& entity) { return entity.GetValue<ReactiveFloatStat>(CoreAPI::MaxSpeed)->Value(); }

class HeroStats : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = Engine::GameObject::Create("Stats")->AddComponent<HeroStatsController>();
    }

    std::shared_ptr<HeroStatsController> controller;
};

TEST_F(HeroStats, ApplyingARecordSetsHitPointsThenStats) {
    Corvel::Entities::Entity hero;
    AddLife(hero, 70.0f);
    auto record = Record(ROMAN, 120.0f, 90.0f);

    controller->ApplyStats(hero, *record);
    // Applied twice on purpose: if the Sum terms were linked again, the speed of 4 would become 8.
    controller->ApplyStats(hero, *record);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(hero)->Value(), 120.0f);
    // The record's 90 replaces the entity's 70 and is not raised to the maximum of 120.
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(hero)->Value(), 90.0f);
    // Linked once, however often it is applied.
    EXPECT_FLOAT_EQ(Speed(hero), 4.0f);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"HEROSTATSCONTROLLER: Hero Roman_UpgradesList hit points = 90",
                                                         "HEROSTATSCONTROLLER: Hero Roman_UpgradesList hit points = 90"}));
    EXPECT_FALSE(controller->IsMaxHitPoints(hero));
    // Fills the entity and also writes the 120 back to the record, so both agree afterwards. The
    // record comes first here, whereas ApplyStats takes the entity first.
    controller->ApplyMaxHitPoints(*record, hero);
    EXPECT_TRUE(controller->IsMaxHitPoints(hero));
    EXPECT_FLOAT_EQ(record->CommonStats->HitPoints->Value(), 120.0f);
    EXPECT_TRUE(log->Contains("HEROSTATSCONTROLLER: Setup max hit points = 120"));
}

TEST_F(HeroStats, ADeadHeroComesBackWithOneHitPoint) {
    Corvel::Entities::Entity hero;
    AddLife(hero, 0.0f);
    auto record = Record(MAX, 100.0f, 0.0f);
    controller->ApplyStats(hero, *record);
    // Zero hit points are corrected in the record itself before they are copied, so record and
    // entity both end at 1. The log below shows the same order.
    EXPECT_FLOAT_EQ(record->CommonStats->HitPoints->Value(), 1.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(hero)->Value(), 1.0f);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"HEROSTATSCONTROLLER: Setup 1 hp after death",
                                                         "HEROSTATSCONTROLLER: Hero Max_UpgradesList hit points = 1"}));
}

TEST_F(HeroStats, FillHitPointsRaisesByWhatTheMaximumRose) {
    struct Case {
        float before, max, expected;
    };
    // Starting from 40 with a maximum of 120, the record rises by 80 to 120. At 120 there is
    // nothing to add, and 130 stays 130 because hit points above the maximum are not cut.
    for (const Case& c : {Case{40, 120, 120}, Case{120, 120, 120}, Case{130, 120, 130}}) {
        auto record = Record(ROMAN, c.max, c.before);
        // The maximum before the change equals the hit points remembered by the callers.
        controller->FillHitPoints(*record, c.before);
        EXPECT_FLOAT_EQ(record->CommonStats->HitPoints->Value(), c.expected) << c.before;
    }
}

// The same tests' base with a loaded scene, a registered player and two heroes. The records use
// different numbers, so an assertion on the player also tells whose record arrived.
class CampHeroStats : public HeroStats {
protected:
    void SetUp() override {
        HeroStats::SetUp();
        Engine::SceneManager::SetBuildList({{"Bootstrap", ""}, {"MainMenu", ""}, {"Camp", ""}});
        Engine::SceneManager::SetSceneSource(std::make_shared<EmptyScenes>());
        // Index 2 is the third entry of the list, Camp, counting from zero.
        ASSERT_TRUE(Engine::SceneManager::LoadScene(2));
        auto root = Engine::GameObject::Create("Root");
        context = root->AddComponent<Game::Core::Player::GameContext>();
        heroes = root->AddComponent<Game::Gameplay::HeroesController>();
        HeroesContextAPI::AddHeroesController(*context, heroes);
        // Replaces the controller made by the base fixture with one that knows the heroes.
        controller = root->AddComponent<HeroStatsController>();
        controller->SetHeroesController(heroes);
        player = Engine::GameObject::Create("Player")->AddComponent<Corvel::Entities::SceneEntity>();
        AddLife(*player, 10.0f);
        GameContextAPI::AddPlayer(*context, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>(player));
        roman = Record(ROMAN, 150.0f, 60.0f);
        max = Record(MAX, 200.0f, 80.0f);
        heroes->AddHeroData(roman);
        heroes->AddHeroData(max);
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<Corvel::Entities::SceneEntity> player;
    std::shared_ptr<HeroData> roman;
    std::shared_ptr<HeroData> max;
};

TEST_F(CampHeroStats, OnlyRomanReachesThePlayer) {
    // This overload takes just the record and looks for the player itself. Max's record must leave
    // the player's 10 untouched.
    controller->ApplyStats(max);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*player)->Value(), 10.0f);
    controller->ApplyStats(roman);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*player)->Value(), 60.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*player)->Value(), 150.0f);

    // The player is changed behind the controller's back, so the 60 seen after the start must have
    // been copied from Roman's record again.
    LifeAPI::GetHitPoints(*player)->SetValue(5.0f);
    controller->OnStartGame();
    EXPECT_TRUE(log->Contains("HEROSTATSCONTROLLER: On start hero stats controller"));
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*player)->Value(), 60.0f);

    controller->ApplyHitPointsToMax(*roman);
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 150.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*player)->Value(), 150.0f);
    // Max's record is filled to 200, but the player keeps Roman's 150.
    controller->ApplyHitPointsToMax(*max);
    EXPECT_FLOAT_EQ(max->CommonStats->HitPoints->Value(), 200.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*player)->Value(), 150.0f);
}

TEST_F(CampHeroStats, ThePlayersHitPointsAreMirroredIntoRomansRecord) {
    HeroesStatsObserver observer;
    // From here the observer follows the player's hit points, and a change on the entity is
    // written to the record without another call.
    observer.OnStartGame();
    LifeAPI::GetHitPoints(*player)->SetValue(33.0f);
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 33.0f);

    // Rebinding the slot stops the old hero from updating its record.
    Corvel::Entities::Entity other;
    AddLife(other, 1.0f);
    // The entity lives on the stack, so the pointer gets a deleter that does nothing; a normal one
    // would try to delete a local variable.
    observer.Observer(0)->SetHero(std::shared_ptr<Corvel::Entities::IEntity>(&other, [](auto*) {}), MAX);
    LifeAPI::GetHitPoints(*player)->SetValue(20.0f);
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 33.0f);
    LifeAPI::GetHitPoints(other)->SetValue(7.0f);
    EXPECT_FLOAT_EQ(max->CommonStats->HitPoints->Value(), 7.0f);
    // Locals are destroyed in reverse order, so the entity goes before the observer. Emptying the
    // slot first makes the observer let go while the entity still exists.
    observer.Observer(0)->SetHero(nullptr, MAX);
}

} // namespace
