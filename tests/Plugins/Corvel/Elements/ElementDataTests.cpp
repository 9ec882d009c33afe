/*
 * Loads elements from JSON and writes them back, checking that only their stored fields take part.
 * Holder subscribes to its own elements in its constructor, so its counter reveals any event
 * raised while a load fills them. The registrations at namespace scope give the template types the
 * names that the JSON and the serializer use. The ElementData fixture captures the log, because a
 * rejected document shows up as a null result together with a logged error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Actions/ActionGroup.h"
#include "Plugins/Corvel/Elements/Actions/DebugLogAction.h"
#include "Plugins/Corvel/Elements/Collections/ReactiveList.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Countdown.h"
#include "Plugins/Corvel/Elements/Time/Period.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVector2.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVector3.h"

using namespace Corvel::Elements;
using Engine::Json;
using Engine::JsonSerializer;

namespace ElementDataTest {

// A configuration object that watches its embedded elements from construction on, as an
// installer might: loading must fill their stored fields without raising anything.
class Holder : public virtual Engine::Object {
public:
    // The elements up to levels are embedded by value and are filled in place, which is why
    // subscriptions made before the load survive it. The pointers below start null and receive new
    // objects of the type named by "$type".
    ReactiveFloat hitPoints;
    Timer cooldown;
    Countdown upgrade;
    Period tick;
    ReactiveList<int> levels;
    std::shared_ptr<IReactiveVariable<std::string>> name;
    std::shared_ptr<IConst<float>> force;
    std::shared_ptr<IEvent<int>> hit;
    std::shared_ptr<IAction<>> onStart;
    // One counter for all the subscriptions, so a single zero proves that none of them fired.
    int raised = 0;

    Holder() {
        // The listeners capture this, so a Holder must stay at the address where it was
        // constructed; a copy would carry listeners that count into the original.
        hitPoints.Subscribe([this](float) { ++raised; });
        cooldown.OnTimeChanged.Subscribe([this](float) { ++raised; });
        cooldown.OnDurationChanged.Subscribe([this](float) { ++raised; });
        cooldown.OnStarted.Subscribe([this] { ++raised; });
        upgrade.OnTimeChanged.Subscribe([this](float) { ++raised; });
        tick.OnDurationChanged.Subscribe([this](float) { ++raised; });
        levels.OnItemInserted.Subscribe([this](int, int) { ++raised; });
        levels.OnStateChanged.Subscribe([this] { ++raised; });
    }

    static void Register(Engine::TypeBuilder<Holder> type) {
        // These names are the keys of the JSON object in the test below; renaming one here means
        // renaming it there.
        type.Field("hitPoints", &Holder::hitPoints)
            .Field("cooldown", &Holder::cooldown)
            .Field("upgrade", &Holder::upgrade)
            .Field("tick", &Holder::tick)
            .Field("levels", &Holder::levels)
            .Field("name", &Holder::name)
            .Field("force", &Holder::force)
            .Field("hit", &Holder::hit)
            .Field("onStart", &Holder::onStart);
    }
};

// Namespace-scope constants, so the types are registered during static initialization, before a
// test body asks the serializer for them.
const Engine::TypeRegistration<Holder> s_holderType{"ElementDataTest::Holder"};
const Engine::TypeRegistration<IReactiveVariable<std::string>> s_stringVariable{
    "Corvel::Elements::IReactiveVariable<std::string>"};
const Engine::TypeRegistration<IConst<float>> s_constFloat{"Corvel::Elements::IConst<float>"};
const Engine::TypeRegistration<IEvent<int>> s_eventInt{"Corvel::Elements::IEvent<int>"};
const Engine::TypeRegistration<ReactiveList<int>> s_listInt{"Corvel::Elements::ReactiveList<int>"};

} // namespace ElementDataTest

class ElementData : public ::testing::Test {
protected:
    // TearDown removes the very object added here. A sink left behind would go on collecting
    // messages from later tests.
    void SetUp() override { Engine::Log::AddSink(_log); }
    void TearDown() override { Engine::Log::RemoveSink(_log); }
    std::shared_ptr<Engine::LogCapture> _log = std::make_shared<Engine::LogCapture>();
};

TEST_F(ElementData, EmbeddedElementsLoadTheirFieldsWithoutRaisingEvents) {
    // Covers both kinds of field in one document: the embedded elements give only their values,
    // while the pointer fields need a "$type" to choose the class. The null between the two log
    // actions checks that an empty slot in a group is accepted.
    auto holder = JsonSerializer::Read<ElementDataTest::Holder>(Json::parse(R"({
        "$type": "ElementDataTest::Holder",
        "hitPoints": {"value": 75},
        "cooldown": {"duration": 2, "currentTime": 0.5, "isPlaying": true},
        "upgrade": {"duration": 60, "remainingTime": 12.5},
        "tick": {"period": 0.25},
        "levels": {"list": [3, 1, 2]},
        "name": {"$type": "Corvel::Elements::ReactiveVariable<std::string>", "value": "hero"},
        "force": {"$type": "Corvel::Elements::Const<float>", "value": 8.5},
        "hit": {"$type": "Corvel::Elements::Event<int>"},
        "onStart": {"$type": "Corvel::Elements::ActionGroup", "actions": [
            {"$type": "Corvel::Elements::DebugLogAction", "message": "Запуск"}, null,
            {"$type": "Corvel::Elements::DebugLogAction", "message": "go"}]}
    })"),
                                                                  "assets/Test.json");
    // On failure the first captured message is printed, since a null result alone does not tell
    // which field was refused.
    ASSERT_NE(holder, nullptr) << (_log->Messages().empty() ? "" : _log->Messages().front());
    EXPECT_EQ(holder->raised, 0);

    EXPECT_EQ(holder->hitPoints.Value(), 75.0f);
    EXPECT_EQ(holder->cooldown.GetDuration(), 2.0f);
    EXPECT_EQ(holder->cooldown.GetTime(), 0.5f);
    EXPECT_TRUE(holder->cooldown.IsPlaying());
    EXPECT_EQ(holder->upgrade.GetDuration(), 60.0f);
    EXPECT_EQ(holder->upgrade.GetTime(), 12.5f);
    // A countdown with 12.5 of 60 left still loads as stopped, because its playing state is not
    // among the stored fields.
    EXPECT_FALSE(holder->upgrade.IsPlaying());
    EXPECT_EQ(holder->tick.GetDuration(), 0.25f);
    EXPECT_EQ(holder->levels.Count(), 3);
    EXPECT_EQ(holder->levels[0], 3);
    EXPECT_EQ(holder->name->Value(), "hero");
    EXPECT_EQ(holder->force->Value(), 8.5f);

    // Loaded elements work as built ones, with the subscriptions made before the load.
    holder->hitPoints.SetValue(70.0f);
    // The change from 75 to 70 raises one event on hitPoints; the other elements stay silent, so
    // the shared counter goes from 0 to 1.
    EXPECT_EQ(holder->raised, 1);
    int hits = 0;
    holder->hit->Subscribe([&](int v) { hits += v; });
    holder->hit->Invoke(3);
    EXPECT_EQ(hits, 3);
    holder->onStart->Invoke();
    // Both messages come out in list order, with the null action between them skipped when the
    // group runs.
    EXPECT_EQ(_log->Messages(Engine::LogLevel::Info), (std::vector<std::string>{"Запуск", "go"}));
}

TEST_F(ElementData, AbsentFieldsKeepTheCodeDefaults) {
    // Only the duration is given; the time and the playing flag keep what the default constructor
    // set, here 0 and false.
    auto timer = JsonSerializer::Read<Timer>(Json::parse(R"({"$type": "Corvel::Elements::Timer", "duration": 3})"),
                                             "assets/Test.json");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetDuration(), 3.0f);
    EXPECT_EQ(timer->GetTime(), 0.0f);
    EXPECT_FALSE(timer->IsPlaying());

    // The value is the string "NaN" because JSON has no number for it; the loader turns it into a
    // float NaN. The check uses isnan since NaN compares unequal even to itself.
    auto variable = JsonSerializer::Read<ReactiveFloat>(
        Json::parse(R"({"$type": "Corvel::Elements::ReactiveFloat", "value": "NaN"})"), "assets/Test.json");
    ASSERT_NE(variable, nullptr);
    EXPECT_TRUE(std::isnan(variable->Value()));

    // Nothing of a countdown's playing state is stored.
    EXPECT_EQ(JsonSerializer::Read<Countdown>(
                  Json::parse(R"({"$type": "Corvel::Elements::Countdown", "isPlaying": true})"), "assets/Test.json"),
              nullptr);
    // Exactly one error, from the countdown: the two reads before it succeeded without logging
    // any.
    EXPECT_EQ(_log->Messages(Engine::LogLevel::Error).size(), 1u);
}

TEST_F(ElementData, ElementsWriteTheirStoredFieldsOnly) {
    auto timer = std::make_shared<Timer>(2.0f, true);
    // A subscription is runtime state; it is made here so that the comparison below would fail if
    // it found its way into the JSON.
    timer->OnCompleted.Subscribe([] {});
    timer->SetTime(0.5f);
    const Json written = JsonSerializer::Write(timer);
    // Compares the whole document, so an extra field fails the test just as a missing one does.
    EXPECT_EQ(written, Json::parse(R"({"$type": "Corvel::Elements::Timer", "duration": 2, "currentTime": 0.5,
                                       "isPlaying": true})"));
}

// The vector variables are stored under their own names with their value only.
TEST_F(ElementData, VectorVariablesLoadAndWriteTheirValue) {
    // The numbers in both documents are exact in binary floating point, so reading and writing
    // them back gives equal JSON without any tolerance.
    const Json flat = Json::parse(R"({"$type": "Corvel::Elements::ReactiveVector2", "value": {"x": 1.5, "y": -2}})");
    auto flatVariable = JsonSerializer::Read<ReactiveVector2>(flat, "assets/Test.json");
    ASSERT_NE(flatVariable, nullptr);
    EXPECT_TRUE(flatVariable->Value().Equals(Engine::Vector2(1.5f, -2.0f)));
    EXPECT_EQ(JsonSerializer::Write(flatVariable), flat);

    const Json deep = Json::parse(R"({"$type": "Corvel::Elements::ReactiveVector3", "value": {"x": 0, "y": 0.25, "z": 4}})");
    auto deepVariable = JsonSerializer::Read<ReactiveVector3>(deep, "assets/Test.json");
    ASSERT_NE(deepVariable, nullptr);
    EXPECT_TRUE(deepVariable->Value().Equals(Engine::Vector3(0.0f, 0.25f, 4.0f)));
    EXPECT_EQ(JsonSerializer::Write(deepVariable), deep);

    // Here "speed" is the unknown field. The read returns null, and the single error below also
    // shows that the two loads above logged none.
    EXPECT_EQ(JsonSerializer::Read<ReactiveVector3>(Json::parse(R"({"$type": "Corvel::Elements::ReactiveVector3", "speed": 1})"),
                                                    "assets/Test.json"),
              nullptr);
    EXPECT_EQ(_log->Messages(Engine::LogLevel::Error).size(), 1u);
}
