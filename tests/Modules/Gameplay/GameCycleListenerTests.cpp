/*
 * Checks the component that stands between a game cycle and configured content: on a transition it
 * runs its own actions, then passes the call on to its listeners. Small actions and listeners
 * write to a shared journal, so one comparison covers which ran and in what order. The first test
 * wires a component in code; the second builds objects from a template and lets the extension
 * functions find the listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeRegistration.h"
#include "Modules/Gameplay/GameCycle.h"
#include "Modules/Gameplay/GameCycleExtensions.h"
#include "Modules/Gameplay/GameCycleListener.h"
#include "Support/EngineTest.h"

using namespace Modules::Gameplay;

namespace {

// Actions created from JSON cannot be handed a fixture member, so they write here; SetUp empties
// it so tests do not see each other's entries.
std::vector<std::string> s_journal;

class NoteAction : public virtual Corvel::Elements::IAction<> {
public:
    NoteAction() = default;
    explicit NoteAction(std::string text) : text(std::move(text)) {}
    void Invoke() override { s_journal.push_back(text); }
    std::string text;
};

class StartAndFinish : public virtual IGameStartListener, public virtual IGameFinishListener {
public:
    void OnStartGame() override { s_journal.push_back(name + ".start"); }
    void OnFinishGame() override { s_journal.push_back(name + ".finish"); }
    std::string name;
};

class PauseOnly : public virtual IGamePauseListener {
public:
    void OnPauseGame() override { s_journal.push_back("pauseOnly.pause"); }
};

const Engine::TypeRegistration<NoteAction> s_note{"GameCycleListenerTests::NoteAction",
                                                  [](auto type) { type.Field("text", &NoteAction::text); }};
// Naming IGameListener as base lets this type stand in a configured listener list; name is the
// field the JSON fills.
const Engine::TypeRegistration<StartAndFinish> s_listener{"GameCycleListenerTests::StartAndFinish", [](auto type) {
    type.template Base<IGameListener>().Field("name", &StartAndFinish::name);
}};

class GameCycleListenerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        s_journal.clear();
    }
};

} // namespace

TEST_F(GameCycleListenerTest, RunsTheTransitionsActionsThenForwardsToTheListenersThatTakeTheRole) {
    auto object = Engine::GameObject::Create("cycle listener");
    auto component = object->AddComponent<GameCycleListener>();
    auto forwarded = std::make_shared<StartAndFinish>();
    forwarded->name = "plain";
    // The leading flag switches an entry off, so the second action is skipped; an entry without an
    // action is skipped too.
    component->SetStartActions(std::vector<GameCycleListener::Action>{
        {false, std::make_shared<NoteAction>("first")},
        {true, std::make_shared<NoteAction>("switched off")},
        {false, nullptr},
        {false, std::make_shared<NoteAction>("third")}});
    // The null entry is passed over, and each listener gets only the calls whose role it
    // implements, so PauseOnly hears neither Start nor Finish.
    component->SetListeners(std::vector<std::shared_ptr<IGameListener>>{nullptr, std::make_shared<PauseOnly>(), forwarded});

    GameCycle cycle;
    ASSERT_TRUE(cycle.AddListener(component));
    cycle.Start();
    cycle.Pause(); // no pause actions; the pause-only listener is told
    cycle.Finish();

    EXPECT_EQ(s_journal, (std::vector<std::string>{"first", "third", "plain.start", "pauseOnly.pause", "plain.finish"}));
}

TEST_F(GameCycleListenerTest, ConfiguredListenersInTheScenesAreSubscribedAndUnsubscribed) {
    Engine::ObjectTemplate scene;
    scene.SetRoot(Engine::Json::parse(R"({"name": "root", "components": [
        {"$type": "Modules::Gameplay::GameCycleListener",
         "startActions": [{"value": {"$type": "GameCycleListenerTests::NoteAction", "text": "root action"}},
                          {"off": true, "value": {"$type": "GameCycleListenerTests::NoteAction", "text": "off"}}],
         "finishActions": [{"value": {"$type": "GameCycleListenerTests::NoteAction", "text": "root finished"}}],
         "listeners": [{"$type": "GameCycleListenerTests::StartAndFinish", "name": "configured"}]}],
      "children": [{"name": "hidden", "active": false, "components": [
        {"$type": "Modules::Gameplay::GameCycleListener",
         "startActions": [{"value": {"$type": "GameCycleListenerTests::NoteAction", "text": "inactive action"}}]}]}]})"));
    ASSERT_TRUE(scene.Instantiate());

    GameCycle active;
    // False leaves out listeners on inactive objects, so the hidden child's action does not run;
    // the entry marked off stays silent here too.
    GameCycleExtensions::SubscribeAllListeners(active, false);
    active.Start();
    EXPECT_EQ(s_journal, (std::vector<std::string>{"root action", "configured.start"}));

    s_journal.clear();
    GameCycle all;
    GameCycleExtensions::SubscribeAllListeners(all, true);
    // Both components are subscribed, then only the one on the active object is taken out, so just
    // the hidden child's listener remains.
    GameCycleExtensions::UnsubscribeAllListeners(all, false);
    all.Start();
    EXPECT_EQ(s_journal, std::vector<std::string>{"inactive action"});

    s_journal.clear();
    GameCycleExtensions::UnsubscribeAllListeners(active, true);
    // The cycle is in play, so a listener still subscribed would have journalled root finished and
    // configured.finish.
    active.Finish();
    EXPECT_TRUE(s_journal.empty());
}
