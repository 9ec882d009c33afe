/*
 * Checks how a three-slot squad is filled from records, switched, killed off, revived, emptied and
 * placed in the level. The tests follow one pattern: load records, subscribe to squad events, act,
 * then compare the events with the slots, the entities and the records. Slot zero holds the active
 * hero, and a switch exchanges slots, so entities are fetched before a switch when they are needed
 * after it. Subscribing before Load also catches the events of the first fill. The last tests
 * attach collaborators that react to a switch or decide where the squad starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Engine/Scene/SceneManager.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Player/Squad/SwitchPlayerObserver.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Game/Gameplay/Player/Abilities/IEffectBehaviour.h"
#include "Game/Gameplay/Player/Squad/HeroAbilityStats.h"
#include "Game/Gameplay/Player/Squad/HeroSwitchEffectsApplier.h"
#include "Game/Gameplay/Player/Squad/HeroUseCases.h"
#include "SquadFixture.h"

using namespace SquadTesting;
using namespace Corvel::Objects;
using Game::Gameplay::HeroesId;
using Game::Gameplay::Squad;
using Engine::Vector3;

namespace {

// Keeps one entry per slot, with "-" for an empty one, so comparisons cover position as well as
// content.
std::vector<std::string> Ids(const Squad& squad)
{
    std::vector<std::string> ids;
    for (const auto& entry : squad.SquadHeroes()) ids.push_back(entry ? entry->Id : "-");
    return ids;
}

} // namespace

// Subscribes before Load so that the journal includes the events raised while the slots are first
// filled.
TEST_F(SquadTest, LoadedRecordsFillTheSlotsInSquadOrderWithSlotZeroAsThePlayer)
{
    std::vector<std::string> journal;
    squad->OnHeroChanged.Subscribe([&](int index, std::string id) { journal.push_back("changed " + std::to_string(index) + " " + id); });
    squad->OnActiveHeroChanged.Subscribe([&](int index, Squad::SquadHeroPtr previous, Squad::SquadHeroPtr next) {
        journal.push_back("active " + std::to_string(index) + " " + previous->Id + " " + next->Id);
    });
    // Lisa is handed over before Roman although her index is higher, so the expected order can
    // only come from SquadIndex.
    auto lisa = Record(HeroesId::Lisa, 1);
    auto roman = Record(HeroesId::Roman, 0);
    auto max = Record(HeroesId::Max, -1);
    max->InSquad = true; // without a place
    Load({lisa, roman, max});

    EXPECT_EQ(Ids(*squad), (std::vector<std::string>{HeroesId::Roman, HeroesId::Lisa, "-"}));
    // On the first activation there is no earlier hero, and the event passes Roman as both
    // previous and next. The callback can therefore read previous->Id without a null check.
    EXPECT_EQ(journal, (std::vector<std::string>{"changed 0 Roman_UpgradesList", "changed 1 Lisa_UpgradesList",
                                                 "active 0 Roman_UpgradesList Roman_UpgradesList"}));
    const auto& active = Slot(0)->Hero;
    EXPECT_EQ(player->Value(), active);
    EXPECT_TRUE(IsActive(active));
    EXPECT_FALSE(IsActive(Slot(1)->Hero));
    EXPECT_TRUE(Slot(1)->Hero->Initialized()); // reserve heroes are set up while inactive
    EXPECT_EQ(Position(active), Vector3(4.0f, 1.0f, 0.0f));
    EXPECT_EQ(CoreAPI::GetID(*Slot(1)->Hero)->Value(), HeroesId::Lisa);
    EXPECT_EQ(squad->GetActiveHeroId(), HeroesId::Roman);

    EXPECT_TRUE(roman->IsActiveHero);
    EXPECT_FALSE(lisa->IsActiveHero);
    EXPECT_EQ(std::tie(lisa->InSquad, lisa->SquadIndex), std::make_tuple(true, 1));
    EXPECT_EQ(std::tie(max->InSquad, max->SquadIndex), std::make_tuple(true, -1)); // not spawned, left alone
    // The record and the entity share the cooldown timer.
    EXPECT_EQ(lisa->AbilityStats, nullptr);
}

TEST_F(SquadTest, RecordsWithAbilityStatsShareTheSpawnedEntitysCooldown)
{
    auto roman = Record(HeroesId::Roman, 0);
    roman->AbilityStats = std::make_shared<Game::Gameplay::HeroAbilityStats>();
    Load({roman});
    // Compares pointers, so an equal timer that was merely copied would fail: the record must hold
    // the very object installed on the entity.
    EXPECT_EQ(roman->AbilityStats->ReloadTimer, AbilitiyAPI::GetAbilityReloadTimer(*Slot(0)->Hero));
}

TEST_F(SquadTest, SwitchingHandsThePlayerOverInPlaceAndFacing)
{
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1), Record(HeroesId::Max, 2)});
    auto roman = Slot(0)->Hero;
    auto max = Slot(2)->Hero;
    // This position and the mirrored scale below differ from what Max gets when spawned, so
    // finding them on Max later shows they were taken from Roman.
    CoreAPI::GetTransform(*roman)->SetPosition({7.0f, 0.5f, 0.0f});
    CoreAPI::GetVisualTransform(*roman)->SetLocalScale({-1.0f, 1.0f, 1.0f});
    std::vector<std::tuple<int, std::string, std::string>> switches;
    squad->OnActiveHeroChanged.Subscribe([&](int index, Squad::SquadHeroPtr previous, Squad::SquadHeroPtr next) {
        switches.emplace_back(index, previous->Id, next->Id);
    });

    squad->SwitchHero(2);
    // The two heroes trade places: Max moves from slot 2 to slot 0, Roman goes to slot 2, and Lisa
    // stays in slot 1.
    EXPECT_EQ(Ids(*squad), (std::vector<std::string>{HeroesId::Max, HeroesId::Lisa, HeroesId::Roman}));
    // The reported index is the slot that was asked for, 2, not the slot zero where the new hero
    // ends up.
    EXPECT_EQ(switches, (std::vector<std::tuple<int, std::string, std::string>>{{2, HeroesId::Roman, HeroesId::Max}}));
    EXPECT_EQ(player->Value(), max);
    EXPECT_FALSE(IsActive(roman));
    EXPECT_TRUE(IsActive(max));
    EXPECT_EQ(Position(max), Vector3(7.0f, 0.5f, 0.0f));
    EXPECT_EQ(CoreAPI::GetVisualTransform(*max)->LocalScale(), Vector3(-1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(heroes->GetHeroData(HeroesId::Max)->IsActiveHero);
    EXPECT_FALSE(heroes->GetHeroData(HeroesId::Roman)->IsActiveHero);

    // Only the active hero's death concerns the squad now.
    int died = 0;
    squad->OnHeroDied.Subscribe([&](int, Squad::SquadHeroPtr) { ++died; });
    Kill(roman);
    EXPECT_EQ(died, 0);
    // Uses the overload that takes the slot's hero instead of its index; Lisa has stayed in slot 1
    // through the first switch.
    squad->SwitchHero(squad->SquadHeroes()[1]);
    EXPECT_EQ(squad->ActiveHeroId(), HeroesId::Lisa);
}

TEST_F(SquadTest, ADeadHeroOrOneWithoutADeadFlagCannotBecomeActive)
{
    // Has to come before Load, because the hero is spawned from whatever template the config holds
    // at that time.
    configs->HeroConfigs()[HeroesId::Max]->Hero = HeroTemplate(100.0f, false);
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1), Record(HeroesId::Max, 2)});
    LifeAPI::GetIsDead(*Slot(1)->Hero)->SetValue(true);
    int switches = 0;
    squad->OnActiveHeroChanged.Subscribe([&](int, Squad::SquadHeroPtr, Squad::SquadHeroPtr) { ++switches; });

    // Slot 1 holds a hero marked dead and slot 2 one with no dead flag. Both requests must leave
    // the slots as they are and raise no event.
    squad->SwitchHero(1);
    squad->SwitchHero(2);
    squad->SwitchHero(5); // not a slot
    EXPECT_EQ(switches, 0);
    EXPECT_EQ(Ids(*squad), (std::vector<std::string>{HeroesId::Roman, HeroesId::Lisa, HeroesId::Max}));
    EXPECT_EQ(squad->ActiveHeroId(), HeroesId::Roman);
}

TEST_F(SquadTest, TheActiveHerosDeathSwitchesToTheFirstAliveHeroThenEndsTheSquad)
{
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1), Record(HeroesId::Max, 2)});
    std::vector<std::string> journal;
    squad->OnHeroDied.Subscribe([&](int index, Squad::SquadHeroPtr hero) { journal.push_back("died " + std::to_string(index) + " " + hero->Id); });
    squad->OnActiveHeroChanged.Subscribe([&](int index, Squad::SquadHeroPtr, Squad::SquadHeroPtr next) {
        journal.push_back("active " + std::to_string(index) + " " + next->Id);
    });
    squad->OnDeath.Subscribe([&] { journal.push_back("death"); });
    // Sets the flag without firing the death event, so the squad gets no notice and must find out
    // by reading the flag when it looks for a successor.
    LifeAPI::GetIsDead(*Slot(1)->Hero)->SetValue(true);

    auto roman = Slot(0)->Hero;
    // Roman's entity is kept in a variable because slot zero holds Max once the death has been
    // handled.
    Kill(roman);
    // Slot 1 is passed over since Lisa is dead, so the first living hero is Max in slot 2. The
    // death is reported before the switch.
    EXPECT_EQ(journal, (std::vector<std::string>{"died 0 Roman_UpgradesList", "active 2 Max_UpgradesList"}));
    EXPECT_FALSE(IsActive(roman));

    journal.clear();
    auto max = Slot(0)->Hero;
    Kill(max);
    // Max now stands in slot 0, yet his death carries index 2, the slot he was switched in from.
    // With Roman and Lisa dead too, no switch follows and the squad's own death event is raised.
    EXPECT_EQ(journal, (std::vector<std::string>{"died 2 Max_UpgradesList", "death"}));
    EXPECT_TRUE(IsActive(max)); // the last one stays where it fell
    EXPECT_EQ(player->Value(), max);
}

TEST_F(SquadTest, ReviveHalvesTheMaximumRoundingHalvesToEvenAndRaisesEachRevive)
{
    configs->HeroConfigs()[HeroesId::Roman]->Hero = HeroTemplate(101.0f);
    configs->HeroConfigs()[HeroesId::Lisa]->Hero = HeroTemplate(103.0f);
    configs->HeroConfigs()[HeroesId::Max]->Hero = HeroTemplate(100.0f);
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1), Record(HeroesId::Max, 2)});
    std::vector<std::string> journal;
    for (int i = 0; i < 3; ++i) {
        auto hero = Slot(i)->Hero;
        // Zeroed first, so the values checked below must have been written by Revive.
        LifeAPI::GetHitPoints(*hero)->SetValue(0.0f);
        // The index is captured by value because the subscription outlives the loop variable.
        LifeAPI::GetReviveAction(*hero)->Subscribe([&journal, i] { journal.push_back("revive " + std::to_string(i)); });
    }
    squad->OnRevive.Subscribe([&] { journal.push_back("squad revived"); });

    squad->Revive();
    EXPECT_TRUE(Squad::s_IsRevive);
    // Half of 101 is 50.5, which goes down to the even 50, and half of 103 is 51.5, which goes up
    // to the even 52. Rounding halves up would give 51 for the first, and truncating would give 51
    // for the second. The maximum of 100 halves exactly to 50.
    EXPECT_EQ(LifeAPI::GetHitPoints(*Slot(0)->Hero)->Value(), 50.0f);
    EXPECT_EQ(LifeAPI::GetHitPoints(*Slot(1)->Hero)->Value(), 52.0f);
    EXPECT_EQ(LifeAPI::GetHitPoints(*Slot(2)->Hero)->Value(), 50.0f);
    // The heroes' own revive actions run in slot order, and the squad's event follows once all
    // three are done.
    EXPECT_EQ(journal, (std::vector<std::string>{"revive 0", "revive 1", "revive 2", "squad revived"}));
    // Reviving restores the reserve heroes' hit points but does not bring them into play.
    EXPECT_TRUE(IsActive(Slot(0)->Hero));
    EXPECT_FALSE(IsActive(Slot(1)->Hero));
}

TEST_F(SquadTest, AddingKeepsTakenSlotsAndFullSquadsRefuseMore)
{
    // All four heroes have records, but only Roman has a place, which leaves slots 1 and 2 free.
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, -1, 1), Record(HeroesId::Max, -1, 1), Record(HeroesId::Felix, -1, 1)});
    auto roman = Slot(0)->Hero;
    int changes = 0;
    squad->OnHeroChanged.Subscribe([&](int, std::string) { ++changes; });

    // Slot 0 is taken, so the call must neither respawn the hero nor raise a change event, even
    // though the id is the same.
    squad->AddHero(HeroesId::Roman, 0);
    EXPECT_EQ(Slot(0)->Hero, roman);
    EXPECT_EQ(changes, 0);

    EXPECT_TRUE(squad->TryAddHeroToFreeSlot(HeroesId::Lisa));
    EXPECT_TRUE(squad->TryAddHeroToFreeSlot(HeroesId::Max));
    EXPECT_EQ(changes, 2);
    // Counting root objects shows whether the refused call spawned a hero and left it in the
    // scene, which the slots alone would not reveal.
    std::size_t objects = Engine::SceneManager::GetActiveScene()->GetRootGameObjects().size();
    EXPECT_FALSE(squad->TryAddHeroToFreeSlot(HeroesId::Felix));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->GetRootGameObjects().size(), objects);
    EXPECT_EQ(Ids(*squad), (std::vector<std::string>{HeroesId::Roman, HeroesId::Lisa, HeroesId::Max}));
    // Taking a free slot also writes that slot's index back to the record, replacing the -1 it was
    // loaded with.
    EXPECT_EQ(heroes->GetHeroData(HeroesId::Max)->SquadIndex, 2);
}

TEST_F(SquadTest, ARemovedHeroLeavesItsRecordAndItsPlaceForTheNextOneUnlessAtTheOrigin)
{
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1), Record(HeroesId::Max, -1, 1)});
    std::vector<std::string> removed;
    squad->OnHeroRemoved.Subscribe([&](int index, std::string id) { removed.push_back(std::to_string(index) + " " + id); });

    auto lisa = Slot(1)->Hero;
    // A removed hero's position is normally passed to the next one added; a position at the origin
    // is the exception checked here.
    CoreAPI::GetTransform(*lisa)->SetPosition(Vector3::Zero());
    squad->RemoveHero(1);
    squad->RemoveHero(2); // empty: nothing
    EXPECT_EQ(removed, (std::vector<std::string>{"1 Lisa_UpgradesList"}));
    EXPECT_EQ(Slot(1), nullptr);
    auto lisaData = heroes->GetHeroData(HeroesId::Lisa);
    // Removal also resets the record: Lisa goes from in the squad at index 1 to outside it at -1.
    EXPECT_EQ(std::tie(lisaData->InSquad, lisaData->SquadIndex), std::make_tuple(false, -1));
    // Lisa is checked one step after the removal. The local pointer keeps the object in memory, so
    // the engine's liveness test is used instead of a null check.
    Step();
    EXPECT_FALSE(Engine::IsAlive(lisa));

    squad->AddHero(HeroesId::Max, 1);
    EXPECT_EQ(Position(Slot(1)->Hero), Vector3(4.0f, 1.0f, 0.0f)); // the spawn point, not the origin

    CoreAPI::GetTransform(*Slot(0)->Hero)->SetPosition({9.0f, 2.0f, 0.0f}); // the active hero, removed last
    squad->Clear();
    EXPECT_EQ(Ids(*squad), (std::vector<std::string>{"-", "-", "-"}));
    // Lisa's earlier removal, then Max and Roman. Slot 2 was already empty and adds no entry.
    EXPECT_EQ(removed.size(), 3u);
    EXPECT_EQ(removed[1], "1 Max_UpgradesList"); // slots 2, 1, 0
    squad->AddHero(HeroesId::Lisa, 0);
    // Clear removes slot 0 last, so Roman's place at (9, 2, 0) replaces the one Max left at (4, 1,
    // 0), and Lisa inherits it.
    EXPECT_EQ(Position(Slot(0)->Hero), Vector3(9.0f, 2.0f, 0.0f)); // where the active hero stood
}

TEST_F(SquadTest, SwitchingHeroDataMovesTheSquadPlaceBetweenRecordsOnly)
{
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, -1, 1)});
    // Roman gives up place 0 and Lisa receives it, in the records alone: the spawned hero in slot
    // 0 is still Roman afterwards.
    squad->SwitchHeroData(HeroesId::Roman, HeroesId::Lisa, 0);
    auto roman = heroes->GetHeroData(HeroesId::Roman);
    auto lisa = heroes->GetHeroData(HeroesId::Lisa);
    EXPECT_EQ(std::tie(roman->InSquad, roman->SquadIndex), std::make_tuple(false, -1));
    EXPECT_EQ(std::tie(lisa->InSquad, lisa->SquadIndex), std::make_tuple(true, 0));
    EXPECT_EQ(Slot(0)->Id, HeroesId::Roman);
}

TEST_F(SquadTest, InTheCampRomanAloneStandsForTheSquad)
{
    Engine::SceneManager::SetBuildList({{"Bootstrap", ""}, {"MainMenu", ""}, {"Camp", ""}});
    // The argument is an index into the build list set above, where 2 is the camp. The test stops
    // here if loading fails, since the rest depends on that scene.
    ASSERT_TRUE(Engine::SceneManager::LoadScene(2));
    MakeScene(); // the scene's objects, in the camp scene
    // Roman is left out of the records on purpose, so his appearance as the player cannot come
    // from loaded data.
    Load({Record(HeroesId::Lisa, 0), Record(HeroesId::Max, 1)});

    EXPECT_EQ(Ids(*squad), (std::vector<std::string>{"-", "-", "-"}));
    auto hero = std::dynamic_pointer_cast<Corvel::Entities::SceneEntity>(player->Value());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(CoreAPI::GetID(*hero)->Value(), HeroesId::Roman);
    EXPECT_EQ(Position(hero), Vector3(4.0f, 1.0f, 0.0f));
    // The camp hero is reachable through GetActiveHeroId and GetActiveHero although all three
    // slots are empty.
    EXPECT_EQ(squad->GetActiveHeroId(), HeroesId::Roman);
    EXPECT_EQ(squad->GetActiveHero()->Hero, hero);
    EXPECT_EQ(squad->ActiveHeroId(), "");
}

namespace {

// A minimal effect. Its remaining value lets the test see that the same running object was moved
// and not restarted.
struct Burn : public virtual Game::Gameplay::IEffectBehaviour {
    void Delete() override {}
    float remaining = 2.0f;
};
// Implements the plain behaviour interface and not the effect one, so it serves as the case that
// must stay behind.
struct Footsteps : public virtual Corvel::Entities::IEntityBehaviour {};

} // namespace

TEST_F(SquadTest, ASwitchCarriesTheRunningEffectsOverToTheNewHero)
{
    auto applier = std::make_shared<Game::Gameplay::HeroSwitchEffectsApplier>();
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1)});
    applier->Init(*context);
    auto roman = Slot(0)->Hero;
    auto burn = std::make_shared<Burn>();
    auto stun = std::make_shared<Burn>();
    auto steps = std::make_shared<Footsteps>();
    roman->AddBehaviour(burn);
    // Placed between the two effects, so moving them has to skip an entry in the middle of the
    // list and still keep their order.
    roman->AddBehaviour(steps);
    roman->AddBehaviour(stun);

    squad->SwitchHero(1);
    // Read again after the switch, because slot 0 now holds Lisa.
    auto lisa = Slot(0)->Hero;
    EXPECT_TRUE(lisa->HasBehaviour(burn));
    EXPECT_TRUE(lisa->HasBehaviour(stun));
    EXPECT_FALSE(roman->HasBehaviour(burn));
    EXPECT_FALSE(roman->HasBehaviour(stun));
    EXPECT_TRUE(roman->HasBehaviour(steps)); // not an effect
    EXPECT_EQ(burn->remaining, 2.0f);

    auto popped = Game::Gameplay::HeroUseCases::PopEffects(*lisa);
    // Stops the test on a wrong count, since the lines below index the result. The effects come
    // out in the order they were added to Roman: burn, then stun.
    ASSERT_EQ(popped.size(), 2u);
    EXPECT_EQ(popped[0], burn);
    EXPECT_EQ(popped[1], stun);
}

// Covers three kinds of target: the current player, some other entity and none.
TEST_F(SquadTest, ASwitchTurnsEveryEnemyWithATargetOntoTheNewHero)
{
    using EntityVariable = Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>;
    auto enemies = std::make_shared<Game::Gameplay::EnemyService>();
    Corvel::Contexts::GameContextAPI::AddEnemyService(*context, enemies);
    auto observer = std::make_shared<Game::Gameplay::SwitchPlayerObserver>();
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1)});
    observer->Init(*context);

    auto elsewhere = Corvel::Entities::SceneEntity::Instantiate("Decoy");
    // Each enemy gets its own target variable and a first-find flag that starts true, so a false
    // flag later shows that the switch reached that enemy.
    auto enemy = [&](std::shared_ptr<Corvel::Entities::IEntity> target) {
        auto variable = std::make_shared<EntityVariable>(std::move(target));
        auto first = std::make_shared<Corvel::Elements::ReactiveBool>(true);
        return Corvel::Entities::SceneEntity::Instantiate("Enemy", {}, {{AIAPI::TargetEntity, variable}, {AIAPI::IsFirstFindTarget, first}});
    };
    auto chasing = enemy(Slot(0)->Hero);
    auto distracted = enemy(elsewhere);
    auto idle = enemy(nullptr);
    // The enemies join the service after the observer's Init, so the observer must see the list as
    // it stands when the switch happens.
    enemies->AddEnemies({chasing, distracted, idle});

    squad->SwitchHero(1);
    auto lisa = Slot(0)->Hero;
    // The distracted enemy is turned too, though it was aiming at the decoy and not at the
    // outgoing hero: having a target is enough.
    for (const auto& retargeted : {chasing, distracted}) {
        EXPECT_EQ(AIAPI::GetTargetEntity(*retargeted)->Value(), lisa);
        EXPECT_FALSE(AIAPI::GetIsFirstFindTarget(*retargeted)->Value());
    }
    // An enemy without a target is not given one, and its flag stays true.
    EXPECT_EQ(AIAPI::GetTargetEntity(*idle)->Value(), nullptr);
    EXPECT_TRUE(AIAPI::GetIsFirstFindTarget(*idle)->Value());

    observer->Dispose(*context);
    // Pointed at the decoy first, so a reaction to the next switch would show up as a changed
    // target. After Dispose there must be none.
    AIAPI::GetTargetEntity(*chasing)->SetValue(elsewhere);
    squad->SwitchHero(1);
    EXPECT_EQ(AIAPI::GetTargetEntity(*chasing)->Value(), elsewhere);
}

TEST_F(SquadTest, ALevelResumedAtACheckPointPlacesTheSquadThere)
{
    auto pointObject = Engine::GameObject::Create("CheckPoint");
    pointObject->Transform()->SetPosition({20.0f, 3.0f, 0.0f});
    auto checkPoint = pointObject->AddComponent<Game::Gameplay::CheckPoints::CheckPoint>();
    checkPoint->SetPoint(pointObject->Transform());
    auto checkPoints = pointObject->AddComponent<Game::Gameplay::CheckPoints::CheckPointsController>();
    checkPoints->CheckPoints = {checkPoint};
    // Index 0 refers to the list filled just above, which holds this one check point.
    checkPoints->SetupCheckPointIndex(0);
    // The controller must be in the context before Load, because that is when the hero is spawned
    // and placed.
    Corvel::Contexts::GameContextAPI::AddCheckPointsController(*context, checkPoints);
    Load({Record(HeroesId::Roman, 0)});
    // The check point takes precedence over the fixture's spawn point at (4, 1, 0).
    EXPECT_EQ(Position(Slot(0)->Hero), Vector3(20.0f, 3.0f, 0.0f));
}
