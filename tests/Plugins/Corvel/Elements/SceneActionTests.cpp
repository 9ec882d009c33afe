/*
 * Loads a scene action and a delegate pointing at it from JSON, then checks that invoking the
 * delegate logs the messages of the nested actions in order. The same delegate must do nothing
 * once its target is destroyed, and neither an unset delegate nor an empty scene action may throw.
 * Results are read from the fixture's log, which is cleared between the two halves of the first
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Actions/SceneAction.h"
#include "Plugins/Corvel/Elements/Actions/SceneActionDelegate.h"
#include "Support/EngineTest.h"

using namespace Corvel::Elements;
using Engine::Json;

namespace SceneActionTest {

// Holds a scene action and a configured delegate that points at it, as scene data would.
class ActionSetup : public virtual Engine::Object {
public:
    std::shared_ptr<SceneAction> scene;
    std::shared_ptr<IAction<>> call;

    static void Register(Engine::TypeBuilder<ActionSetup> type) {
        type.Field("scene", &ActionSetup::scene).Field("call", &ActionSetup::call);
    }
};

const Engine::TypeRegistration<ActionSetup> s_setupType{"SceneActionTest::ActionSetup"};

class SceneActions : public EngineTesting::EngineTest {
protected:
    // The "$id" and "$ref" make the delegate's target the same object as scene. The null entry
    // must be skipped, and the group must log in its own place, between "first" and "last".
    std::shared_ptr<ActionSetup> Load() {
        return Engine::JsonSerializer::Read<ActionSetup>(Json::parse(R"({
            "$type": "SceneActionTest::ActionSetup",
            "scene": {"$id": "s", "actions": [
                {"$type": "Corvel::Elements::DebugLogAction", "message": "first"},
                null,
                {"$type": "Corvel::Elements::ActionGroup", "actions": [
                    {"$type": "Corvel::Elements::DebugLogAction", "message": "group"}]},
                {"$type": "Corvel::Elements::DebugLogAction", "message": "last"}]},
            "call": {"$type": "Corvel::Elements::SceneActionDelegate", "action": {"$ref": "s"}}
        })"),
                                                   "assets/Scenes/Test.json");
    }
};

TEST_F(SceneActions, DelegateRunsTheSceneActionsInOrder) {
    auto setup = Load();
    // If the load fails, the first logged message is printed as the likely reason.
    ASSERT_NE(setup, nullptr) << (log->Messages().empty() ? "" : log->Messages().front());
    auto go = Engine::GameObject::Create("actions");
    go->AddComponent(std::static_pointer_cast<Engine::Component>(setup->scene));
    ASSERT_EQ(go->GetComponent<SceneActionBase>(), setup->scene);

    setup->call->Invoke();
    EXPECT_EQ(log->Messages(Engine::LogLevel::Info), (std::vector<std::string>{"first", "group", "last"}));

    // A destroyed component is none: the delegate then does nothing.
    log->Clear();
    // The shared pointer in setup stays non-null after this, so the delegate cannot rely on a null
    // check of the pointer alone.
    Engine::DestroyImmediate(setup->scene);
    setup->call->Invoke();
    EXPECT_TRUE(log->Messages().empty());
}

TEST_F(SceneActions, DelegateWithoutATargetDoesNothing) {
    SceneActionDelegate unset;
    EXPECT_NO_THROW(unset.Invoke());
    auto go = Engine::GameObject::Create("empty");
    // Added without any configured actions, so Invoke has an empty list to run.
    auto empty = go->AddComponent<SceneAction>();
    EXPECT_NO_THROW(empty->Invoke());
}

} // namespace SceneActionTest
