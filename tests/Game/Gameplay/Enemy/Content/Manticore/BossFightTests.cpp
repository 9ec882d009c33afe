/*
 * Checks three parts of a boss encounter: the health bar a fight shows, the points the boss can
 * jump to, and the selection of its patterns together with the nodes and the damage check around
 * it. The bar tests change reactive variables on the boss and read the text, fill and lock that
 * follow. The arena tests move bodies and step until the trigger areas notice. The pattern tests
 * run without frames, calling the entity's functions and the nodes directly, and rely on a draw
 * being separate from the commit that counts it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/BossFight.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/BossPointsService.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/CheckDamageBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/CanUseSelectionPatternNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/PatternCompleteNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/PatternSelectNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/UseSelectionPattern.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/PatternSelectionInstaller.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/PlayerTriggerSensor.h"
#include "Game/Gameplay/Enemy/BossBarSupport.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;
using Corvel::Entities::SceneEntity;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

class BossFightTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The context and its HUD with the bar are created before the fight, whose boss is then
        // set before the first step.
        auto context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        const auto parts = BossBar::InHud(*context);
        bar = parts.bar;
        fill = parts.fill;
        text = parts.text;
        title = parts.title;

        auto bossObject = GameObject::Create("Manticore");
        boss = bossObject->AddComponent<SceneEntity>();
        LifeAPI::AddHitPoints(*boss, hitPoints);
        LifeAPI::AddMaxHitPoints(*boss, maxHitPoints);
        LifeAPI::AddIsDead(*boss, dead);
        fight = GameObject::Create("Fight")->AddComponent<Game::Gameplay::BossFight>();
        fight->SetBoss(boss, "Manticore");
        Step();
    }

    std::shared_ptr<Game::Gameplay::BossProgressBar> bar;
    std::shared_ptr<UI::Image> fill;
    std::shared_ptr<UI::Text> text, title;
    std::shared_ptr<SceneEntity> boss;
    std::shared_ptr<Game::Gameplay::BossFight> fight;
    // 57.24 of 100 tells the text from the fill: the text rounds to 57.2, while the fill keeps
    // 0.5724.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> hitPoints = Var(57.24f), maxHitPoints = Var(100.0f);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<bool>> dead = Var(false);
};

TEST_F(BossFightTest, TheBarTextShowsOneDecimalOfTheHitPointsAndTheShortestMaximum)
{
    // The hit points keep one decimal even when it is zero, whereas the maximum drops it: 100 and
    // 100 give "100.0 / 100", but a maximum of 57.5 stays "57.5".
    const struct {
        float hp, max;
        const char* text;
    } table[] = {{57.24f, 100, "57.2 / 100"}, {0, 100, "0.0 / 100"}, {12.5f, 57.5f, "12.5 / 57.5"}, {100, 100, "100.0 / 100"}};
    for (const auto& row : table) EXPECT_EQ(Game::Gameplay::BossFight::BarText(row.hp, row.max), row.text);
}

TEST_F(BossFightTest, TheFightShowsTheBarFollowsTheBossAndLocksItAtItsDeath)
{
    EXPECT_FALSE(bar->IsShow());
    // Starting fills in the title, text and fill at once from the current values, before any of
    // them has changed.
    fight->StartFight();
    EXPECT_TRUE(bar->IsShow());
    EXPECT_FALSE(bar->IsLocked());
    EXPECT_EQ(title->GetText(), "Manticore");
    EXPECT_EQ(text->GetText(), "57.2 / 100");
    EXPECT_NEAR(fill->FillAmount(), 0.5724f, 1e-5f);

    hitPoints->SetValue(40.0f);
    EXPECT_EQ(text->GetText(), "40.0 / 100");
    // The maximum is followed as well as the hit points: 40 of 80 moves the fill to 0.5 although
    // the hit points stay the same.
    maxHitPoints->SetValue(80.0f);
    EXPECT_EQ(text->GetText(), "40.0 / 80");
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 1e-5f);

    // The death variable alone ends the fight; no call to FinishFight is needed.
    dead->SetValue(true);
    EXPECT_TRUE(bar->IsLocked());
    EXPECT_FALSE(bar->IsShow());
    hitPoints->SetValue(0.0f);
    EXPECT_EQ(text->GetText(), "40.0 / 80"); // no longer followed
}

// A second start while the fight runs only refreshes: after the death nothing is still followed.
TEST_F(BossFightTest, ASecondStartOnlyRefreshesAndTheFightFinishesOnce)
{
    fight->StartFight();
    hitPoints->SetValue(30.0f);
    // If this start subscribed again, finishing could leave one subscription behind, and the 10
    // set after the death would then reach the text.
    fight->StartFight();
    EXPECT_EQ(text->GetText(), "30.0 / 100");
    dead->SetValue(true);
    EXPECT_TRUE(bar->IsLocked());
    EXPECT_FALSE(fight->IsFighting());
    hitPoints->SetValue(10.0f);
    EXPECT_EQ(text->GetText(), "30.0 / 100");
    // Unlocked by hand so that a second finish would show: if it ran its steps again, the bar
    // would be locked once more.
    bar->Unlock();
    fight->FinishFight(); // already finished: it leaves the bar alone
    EXPECT_FALSE(bar->IsLocked());
}

// Builds the trigger areas, bodies and points of an arena. Bodies start at x = 50, away from the
// areas at 0 and 10, so nobody is inside until a test moves them.
class ArenaTest : public EngineTesting::EngineTest {
protected:
    std::shared_ptr<Game::Gameplay::PlayerTriggerSensor> Area(Vector3 centre) {
        auto object = GameObject::Create("Area");
        object->Transform()->SetPosition(centre);
        auto box = object->AddComponent<Physics::BoxCollider>();
        // An area reaches 1 to each side of its centre, so one centred at height 1 covers heights
        // 0 to 2.
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        return object->AddComponent<Game::Gameplay::PlayerTriggerSensor>();
    }
    std::shared_ptr<GameObject> Body(const std::string& name, bool player) {
        auto object = GameObject::Create(name);
        object->Transform()->SetPosition({50, 0, 0});
        // Raising the capsule by 0.9 puts the body above its transform position. A body placed at
        // height 0 thus has its centre at 0.9, within an area's 0 to 2.
        object->AddComponent<Physics::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
        auto entity = object->AddComponent<SceneEntity>();
        // The tag is the only difference between the two kinds of body, so a sensor that ignores
        // the other one must be going by it.
        if (player) TagAPI::AddPlayerTag(*entity);
        return object;
    }
    static std::shared_ptr<Transform> Point(Vector3 at) {
        auto object = GameObject::Create("Point");
        object->Transform()->SetPosition(at);
        return object->Transform();
    }
};

TEST_F(ArenaTest, ATriggerAreaKnowsThePlayerAndARandomJumpLandsWhereHeStands)
{
    Random::InitState(3);
    auto first = Area({0, 1, 0});
    auto second = Area({10, 1, 0});
    auto firstPoint = Point({0, 0, 0});
    auto secondPoint = Point({10, 0, 0});
    auto jumpA = Point({-5, 0, 0});
    auto jumpB = Point({5, 0, 0});
    auto service = GameObject::Create("Arena")->AddComponent<Game::Gameplay::BossPointsService>();
    // Each area is paired with the point to land on while the player is inside it. The two jump
    // points are the ones drawn at random when no area is occupied.
    service->SetPoints(Point({2, 0, 0}), {jumpA, jumpB}, {{firstPoint, first}, {secondPoint, second}});
    auto hero = Body("Hero", true);
    auto other = Body("Other", false);
    Step();
    EXPECT_EQ(Game::Gameplay::BossPointsService::FindFirst(), service);

    std::set<Transform*> drawn;
    // The seed set at the top makes these 40 draws the same on every run. Comparing sets shows
    // that both jump points turn up and that none of the other points does.
    for (int i = 0; i < 40; ++i) drawn.insert(service->GetRandomPoint().get());
    EXPECT_EQ(drawn, (std::set<Transform*>{jumpA.get(), jumpB.get()}));

    other->Transform()->SetPosition({0, 0, 0});
    // Moving a transform does not change a sensor by itself; steps have to pass before the areas
    // register who entered or left.
    Steps(2);
    EXPECT_FALSE(first->IsInside()); // not the player
    hero->Transform()->SetPosition({10, 0, 0});
    Steps(2);
    EXPECT_TRUE(second->IsInside());
    std::shared_ptr<Transform> found;
    EXPECT_TRUE(service->CheckTriggerPoint(found));
    EXPECT_EQ(found, secondPoint);
    // secondPoint is not one of the jump points, so a random draw could not return it: the
    // occupied area takes precedence every time.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(service->GetRandomPoint(), secondPoint);

    hero->Transform()->SetPosition({50, 0, 0});
    Steps(2);
    EXPECT_FALSE(second->IsInside());
    // found still holds secondPoint from the earlier call, so the null afterwards shows that a
    // failed check clears the output rather than leaving the old point in it.
    EXPECT_FALSE(service->CheckTriggerPoint(found));
    EXPECT_EQ(found, nullptr);
}

// Works on a plain entity without a scene object. The installer is declared before the boss and so
// is destroyed after it, and its pattern table stays readable for the counts the tests check.
class PatternTest : public EngineTesting::EngineTest {
protected:
    void Install(std::vector<std::pair<int, int>> maxCounts) {
        auto& patterns = *installer.Patterns();
        // The limits are written before the install, so the selection starts out with them.
        for (const auto& [index, maxCount] : maxCounts) patterns[index].MaxCount = maxCount;
        installer.Install(boss);
    }
    void Commit(int index) { AIAPI::GetPatternSelectAction(boss)->Invoke(index); }
    // Drawing only asks which pattern could run and uses up nothing, so 60 draws in a row leave a
    // pattern with a limit of 1 available. The counts move only through Commit.
    std::set<int> Draws(int count) {
        std::set<int> drawn;
        for (int i = 0; i < count; ++i) drawn.insert(AIAPI::GetPatternSelectFunction(boss)->Invoke());
        return drawn;
    }

    Game::Gameplay::PatternSelectionInstaller installer;
    Corvel::Entities::Entity boss{"Manticore"};
};

TEST_F(PatternTest, TheSelectionHonoursHowOftenEachPatternMayRunInARow)
{
    Random::InitState(5);
    // Pattern 0 may run once in a row and pattern 1, with -1, has no limit.
    Install({{0, 1}, {1, -1}, {2, 0}});
    EXPECT_EQ(Draws(60), (std::set<int>{0, 1})); // a MaxCount of 0 never runs
    Commit(0);
    // The commit used up pattern 0's single run, which leaves only 1. Committing 1 below breaks
    // the row, sets the count of 0 back, and both can be drawn again.
    EXPECT_EQ(Draws(30), (std::set<int>{1}));
    Commit(1);
    EXPECT_EQ(Draws(60), (std::set<int>{0, 1}));
    // Together with the earlier one this makes three commits of pattern 1 in a row, and it is
    // still drawn because -1 never runs out.
    Commit(1);
    Commit(1);
    EXPECT_EQ(Draws(60), (std::set<int>{0, 1}));
    EXPECT_EQ(log->Messages().back(), "select action");
}

TEST_F(PatternTest, APatternOfTwoRunsTwiceThenNothingUntilAnotherCommitResetsIt)
{
    Install({{0, 2}});
    // The count is now 1 of 2, so pattern 0 is still offered. The next commit brings it to 2, and
    // with no other pattern to turn to, the draw gives -1 for none.
    Commit(0);
    EXPECT_EQ(Draws(5), (std::set<int>{0}));
    Commit(0);
    EXPECT_EQ(Draws(5), (std::set<int>{-1}));
    Commit(-1); // not in the dictionary: every count back to 0
    EXPECT_EQ(Draws(5), (std::set<int>{0}));
}

TEST_F(PatternTest, TheNodesSelectOnlyAfterACompletionCommitGuardAndComplete)
{
    Install({{0, -1}});
    EXPECT_EQ(AIAPI::GetLastPatternIndex(boss)->Value(), -1);
    // Completed has to start as true, since the selecting node refuses while a pattern is running
    // and would otherwise never make its first choice.
    EXPECT_TRUE(AIAPI::GetIsPatternCompleted(boss)->Value());
    Game::Gameplay::PatternSelectNode select("Select");
    Game::Gameplay::UseSelectionPattern use("Use");
    Game::Gameplay::CanUseSelectionPatternNode guard0("Pattern0", 0), guard1("Pattern1", 1);
    Game::Gameplay::PatternCompleteNode complete("Complete");

    // One pass goes from select, which stores the index, to the guard whose index matches it, to
    // use, which commits. Only after use is the completed flag off and the count of pattern 0 at
    // 1.
    EXPECT_EQ(select.Run(boss, FIXED_STEP), State::SUCCESS);
    EXPECT_EQ(AIAPI::GetLastPatternIndex(boss)->Value(), 0);
    EXPECT_EQ(guard0.Run(boss, FIXED_STEP), State::SUCCESS);
    EXPECT_EQ(guard1.Run(boss, FIXED_STEP), State::FAILURE);
    EXPECT_EQ(use.Run(boss, FIXED_STEP), State::SUCCESS);
    // Searches the whole log, because the commit writes a message of its own and this one need not
    // be the last.
    EXPECT_NE(std::find(log->Messages().begin(), log->Messages().end(), "Add pattern selection = 0"), log->Messages().end());
    EXPECT_FALSE(AIAPI::GetIsPatternCompleted(boss)->Value());
    EXPECT_EQ(installer.Patterns()->at(0).Count, 1);
    EXPECT_EQ(select.Run(boss, FIXED_STEP), State::FAILURE); // the pattern runs
    EXPECT_EQ(complete.Run(boss, FIXED_STEP), State::SUCCESS);
    EXPECT_TRUE(AIAPI::GetIsPatternCompleted(boss)->Value());
    // Pattern 0 can be chosen again right after its completion because its limit is -1; with a
    // limit of 1 nothing would be left to select.
    EXPECT_EQ(select.Run(boss, FIXED_STEP), State::SUCCESS);

    Corvel::Entities::Entity bare("Bare");
    // The element type is spelled out because the nodes are of different classes, and a braced
    // list of their addresses has no common type to deduce.
    for (auto* node : std::initializer_list<Corvel::Extensions::EntityBehaviourNode*>{&select, &use, &guard0, &complete})
        EXPECT_EQ(node->Run(bare, FIXED_STEP), State::FAILURE);
}

TEST_F(PatternTest, TheDamageCheckSumsOnlyWhileArmed)
{
    auto damage = std::make_shared<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::DamageData>>>();
    LifeAPI::AddTakeDamageEvent(boss, damage);
    Game::Gameplay::CheckDamageBehaviour check;
    // Initialised by hand, as no frame runs here; the damage event has to be on the boss by then.
    check.Init(boss);
    auto hit = [&](float amount) {
        damage->Invoke(std::make_shared<Game::Gameplay::DamageData>(amount, Game::Gameplay::DamageSource::Player,
                                                                   Game::Gameplay::DamageType::Default));
    };
    check.SetTargetHealth(6.0f);
    // If this hit were kept, its 10 would already exceed the target of 6 and the next check would
    // fail.
    hit(10.0f); // not armed
    EXPECT_FALSE(check.IsDamageMoreTargetHealth());
    check.Activate();
    hit(3.0f);
    hit(3.0f);
    EXPECT_FALSE(check.IsDamageMoreTargetHealth()); // 6 is not more than 6
    // Brings the sum to 6.5, the first value above 6.
    hit(0.5f);
    EXPECT_TRUE(check.IsDamageMoreTargetHealth());
    check.Deactivate();
    // The 6.5 from before must be gone, or the check would report true without a new hit.
    check.Activate(); // a new arming starts from 0
    EXPECT_FALSE(check.IsDamageMoreTargetHealth());
}

} // namespace
