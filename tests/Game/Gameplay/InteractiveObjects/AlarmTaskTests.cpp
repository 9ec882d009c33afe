/*
 * Checks car alarms, the components that randomise a level at start, the look-through overlay and
 * the tracker for dynamic tasks. Car alarms hang on a reactive armed flag stored on the car's
 * entity: the alarm behaviour and the randomiser both work through it, and the tests read it back.
 * Random behaviour is made repeatable by seeding the engine's generator before the step in which a
 * component draws. Expected results are either exact, where the draw can be predicted, or ranges
 * gathered over many seeds. Objects are configured before the step that starts them, because that
 * is when they read their settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/RectTransform.h"
#include "Engine/Math/Random.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/InteractiveObjectsAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/AlarmCarBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/EyeObject.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/EyeObjectsController.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/RandomCarAlarmDeactivator.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/RandomObjectDeactivator.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/RandomPlacer.h"
#include "Game/Gameplay/InteractiveObjects/DynamicTasks/DynamicTaskTrackingController.h"
#include "Game/Meta/Quests/PointerController.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "LevelObjectFixture.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"

namespace {

using namespace LevelObjectTesting;
using namespace Corvel::Objects;
using Engine::Vector3;
using Strings = std::vector<std::string>;
using DamagePtr = std::shared_ptr<Game::Gameplay::DamageData>;

class AlarmTest : public LevelTest {
protected:
    // The flag is put on the entity at once, so a behaviour added later finds it, and a car can
    // start disarmed by passing false.
    std::shared_ptr<Corvel::Entities::SceneEntity> Car(const std::string& name, bool armed = true) {
        auto car = Corvel::Entities::SceneEntity::Instantiate(name);
        InteractiveObjectsAPI::AddIsActivated(*car, std::make_shared<Corvel::Elements::ReactiveBool>(armed));
        return car;
    }
    // Dereferences the flag without a check, so it is meant for entities made by Car.
    static bool IsArmed(const std::shared_ptr<Corvel::Entities::SceneEntity>& car) { return InteractiveObjectsAPI::GetIsActivated(*car)->Value(); }
};

TEST_F(AlarmTest, AHitOrALootingSoundsTheAlarmOnceAndCallsTheEnemiesNearby) {
    // The same expectations hold for both causes, so one body runs twice with a different trigger.
    // The journal and the played sounds outlive a pass and are cleared at its start.
    for (bool byLooting : {false, true}) {
        SCOPED_TRACE(byLooting);
        journal.clear();
        Engine::Audio::AudioSystem::Current().ClearPlayed();
        auto car = Car("Car");
        CoreAPI::AddTransform(*car, car->GameObject()->Transform());
        auto takeDamage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
        LifeAPI::AddTakeDamageAction(*car, takeDamage);
        auto loot = car->GameObject()->AddComponent<Game::Meta::SceneInventory>();
        auto armedLamps = Engine::GameObject::Create("Armed");
        auto alarmLamps = Engine::GameObject::Create("Alarm");
        // Starts off, so the later check proves that the alarm switched these lamps on.
        alarmLamps->SetActive(false);
        auto alarm = std::make_shared<AlarmCarBehaviour>();
        alarm->SetLamps(armedLamps, alarmLamps);
        alarm->SetAlarm(1.0f, std::make_shared<Engine::Audio::AudioClip>("Alarm"));
        alarm->SetInventory(loot);
        alarm->AlarmEvent().AddListener([this] { journal.push_back("alarm"); });
        // Added only after lamps, sound, inventory and listener are in place, and after the entity
        // has its transform and damage action.
        car->AddBehaviour(alarm);
        auto ear = Ear("Near", {1.2f, 0.0f, 0.0f});  // its box comes within the radius of 1
        auto deaf = Ear("Away", {4.0f, 0.0f, 0.0f});
        Step();

        // Captures by reference, which is fine as it is called only within this pass, while the
        // car's objects are alive.
        auto trigger = [&] {
            if (byLooting)
                loot->OnCloseInventory().Invoke();
            else
                takeDamage->Invoke(std::make_shared<Game::Gameplay::DamageData>(1.0f, Game::Gameplay::DamageSource::Player,
                                                                                 Game::Gameplay::DamageType::Default));
        };
        trigger();
        // The second trigger finds the car already disarmed by the first, so there is no further
        // alarm, sound or call to enemies.
        trigger();
        // The order shows that the event is raised before the enemies are called. "Away", 4 units
        // off against a radius of 1, does not appear.
        EXPECT_EQ(journal, (Strings{"alarm", "Near heard Alarm"}));
        EXPECT_EQ(Played(), (std::vector<std::pair<std::string, float>>{{"Alarm", 1.0f}}));
        EXPECT_FALSE(IsArmed(car));
        EXPECT_FALSE(armedLamps->ActiveSelf());
        EXPECT_TRUE(alarmLamps->ActiveSelf());  // flashing, while the armed lamps are off
        // Without this, the car and the ears of the first pass would still stand in the scene
        // during the second, and the old "Near" could hear the new alarm too.
        for (const auto& object : {car->GameObject(), ear->GameObject(), deaf->GameObject()}) Engine::DestroyImmediate(object);
    }
}

TEST_F(AlarmTest, ACarDisarmedByItsFlagBeforeOrAfterInitStaysSilent) {
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        // When "before" is true the car is created with its flag already false; otherwise it
        // starts armed and is disarmed after the step.
        auto car = Car("Car", !before);
        auto takeDamage = std::make_shared<Corvel::Elements::Event<DamagePtr>>();
        LifeAPI::AddTakeDamageAction(*car, takeDamage);
        auto armedLamps = Engine::GameObject::Create("Armed");
        auto alarm = std::make_shared<AlarmCarBehaviour>();
        // The alarm lamps are left null, as this alarm is never meant to sound.
        alarm->SetLamps(armedLamps, nullptr);
        alarm->AlarmEvent().AddListener([this] { journal.push_back("alarm"); });
        car->AddBehaviour(alarm);
        Step();
        if (!before) InteractiveObjectsAPI::GetIsActivated(*car)->SetValue(false);
        EXPECT_FALSE(armedLamps->ActiveSelf());
        InteractiveObjectsAPI::GetIsActivated(*car)->SetValue(true);  // no longer listened to
        // The hit carries no damage data, which does not matter here because a silenced alarm is
        // not to react to it. The journal needs no clearing between passes, since it has to stay
        // empty.
        takeDamage->Invoke(nullptr);
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(armedLamps->ActiveSelf());
    }
}

TEST_F(AlarmTest, TheRandomizersLeaveADrawnNumberOnFromMinimumToBelowMaximum) {
    std::set<int> armedCounts, activeCounts;
    for (int seed = 1; seed <= 30; ++seed) {
        Engine::Random::InitState(seed);
        std::vector<std::shared_ptr<Corvel::Entities::SceneEntity>> cars;
        // The randomisers get weak pointers, so the vectors of shared pointers beside them are
        // what the test itself holds on to while it counts.
        std::vector<std::weak_ptr<Corvel::Entities::SceneEntity>> weakCars;
        std::vector<std::shared_ptr<Engine::GameObject>> objects;
        std::vector<std::weak_ptr<Engine::GameObject>> weakObjects;
        for (int i = 0; i < 6; ++i) {
            cars.push_back(Car("Car" + std::to_string(i)));
            weakCars.push_back(cars.back());
            objects.push_back(Engine::GameObject::Create("Object" + std::to_string(i)));
            weakObjects.push_back(objects.back());
        }
        auto host = Engine::GameObject::Create("Randomizers");
        // The bounds say how many cars stay armed: 2 to below 4 leaves 2 or 3 of the six.
        host->AddComponent<RandomCarAlarmDeactivator>()->Set(2, 4, weakCars);
        // Here 1 to below 6 leaves between 1 and 5 objects active, so at least one of the six is
        // switched off each time.
        host->AddComponent<RandomObjectDeactivator>()->Set(1, 6, weakObjects);
        Step();
        int armed = 0, active = 0;
        for (const auto& car : cars) armed += IsArmed(car) ? 1 : 0;
        for (const auto& object : objects) active += object->ActiveSelf() ? 1 : 0;
        armedCounts.insert(armed);
        activeCounts.insert(active);
        Engine::DestroyImmediate(host);
        for (const auto& car : cars) Engine::DestroyImmediate(car->GameObject());
        for (const auto& object : objects) Engine::DestroyImmediate(object);
    }
    // With two possible results, 30 seeds are expected to give both, so the set is compared
    // exactly. The objects have five possible results, so only the limits and some variety are
    // checked.
    EXPECT_EQ(armedCounts, (std::set<int>{2, 3}));
    EXPECT_GE(*activeCounts.begin(), 1);
    EXPECT_LE(*activeCounts.rbegin(), 5);
    EXPECT_GT(activeCounts.size(), 1u);

    // Equal bounds keep exactly that many; an already disarmed car is walked past.
    Engine::Random::InitState(7);
    auto disarmed = Car("Disarmed", false);
    auto armedCar = Car("Armed");
    auto randomizer = Engine::GameObject::Create("R")->AddComponent<RandomCarAlarmDeactivator>();
    // Keeping zero armed means the one armed car must be switched off, although the disarmed one
    // stands first in the list.
    randomizer->Set(0, 0, {disarmed, armedCar});
    Step();
    EXPECT_FALSE(IsArmed(armedCar));
    randomizer->DeactivateRandomCar();  // none left armed: nothing changes
    EXPECT_FALSE(IsArmed(disarmed));
}

TEST_F(AlarmTest, ThePlacerShiftsItsObjectsCyclicallyOverTheirOwnPlaces) {
    for (int seed : {1, 2, 3, 4}) {
        Engine::Random::InitState(seed);
        const int offset = Engine::Random::Range(0, 3);
        // The generator is seeded a second time so that the placer draws the same number that was
        // just read into offset. This works only while the placer's draw is the first after the
        // seed and uses the same bounds.
        Engine::Random::InitState(seed);
        std::vector<std::shared_ptr<Engine::Transform>> objects;
        std::vector<std::weak_ptr<Engine::Transform>> weak;
        for (int i = 0; i < 3; ++i) {
            objects.push_back(Engine::GameObject::Create("O")->Transform());
            objects.back()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            weak.push_back(objects.back());
        }
        auto placer = Engine::GameObject::Create("Placer")->AddComponent<RandomPlacer>();
        placer->SetObjects(weak);
        Step();
        // Objects start at x = 0, 1 and 2. With an offset of 1 they move to 1, 2 and (2 + 1) % 3 =
        // 0, so each place stays taken exactly once.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(objects[static_cast<std::size_t>(i)]->Position().x, static_cast<float>((i + offset) % 3));
    }
    auto single = Engine::GameObject::Create("Single")->Transform();
    single->SetPosition({5.0f, 1.0f, 0.0f});
    // A lone object can only be shifted onto its own place.
    Engine::GameObject::Create("Placer")->AddComponent<RandomPlacer>()->SetObjects({single});
    Step();
    EXPECT_EQ(single->Position(), Vector3(5.0f, 1.0f, 0.0f));
}

TEST_F(LevelTest, LookingThroughAnEyeObjectAndClosingTheOverlayRestoresItsButton) {
    std::shared_ptr<EyeObjectsController> overlay;
    {
        Engine::ConstructionScope scope;
        auto overlayObject = Engine::GameObject::Create("Overlay");
        overlay = overlayObject->AddComponent<EyeObjectsController>();
        overlay->SetCanvasGroup(overlayObject->AddComponent<Engine::UI::CanvasGroup>());
        overlay->SetScaleObject(overlayObject->AddComponent<Engine::RectTransform>());
    }
    // The eye object is not handed the overlay anywhere below; it is reached through this shared
    // instance.
    EXPECT_EQ(EyeObjectsController::Instance(), overlay);
    EXPECT_FALSE(overlay->IsShow());  // hidden at creation
    auto eyeCamera = Engine::GameObject::Create("Eye camera");
    // The camera starts off and the button on, the reverse of what is expected while looking.
    eyeCamera->SetActive(false);
    auto button = Engine::GameObject::Create("Look");
    auto eye = Engine::GameObject::Create("Eye")->AddComponent<EyeObject>();
    eye->Set(eyeCamera, button);
    eye->OnActivateEvent().AddListener([this] { journal.push_back("look"); });
    eye->OnDeactivateEvent().AddListener([this] { journal.push_back("back"); });

    eye->Activate();
    EXPECT_TRUE(overlay->IsShow());
    EXPECT_EQ(overlay->CurrentEyeObject(), eye);
    EXPECT_TRUE(eyeCamera->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
    overlay->DeactivateEyeObject();
    // The state is checked only after these steps, once the fade has had time to finish.
    Steps(50);  // the overlay fades out
    EXPECT_FALSE(overlay->IsShow());
    EXPECT_FALSE(eyeCamera->ActiveSelf());
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(overlay->CurrentEyeObject(), nullptr);
    overlay->DeactivateEyeObject();  // nothing remembered: only hides and gives control back
    // The second deactivation, made with no current eye object, adds no second "back".
    EXPECT_EQ(journal, (Strings{"look", "back"}));
}

TEST_F(LevelTest, DynamicTasksShowOneAfterAnotherThenAnEmptyTrackerAndNoPointer) {
    // The keys must match those in the task configs below, as the label is expected to show the
    // English text and not the key.
    Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {"Task.Find": {"English": "Find the key"},
        "Task.Open": {"English": "Open the gate"}}})",
                                              "test");
    auto label = Engine::GameObject::Create("Tracker")->AddComponent<Engine::UI::Text>();
    auto tracker = label->GameObject()->AddComponent<Game::Meta::QuestTrackerView>();
    tracker->SetTextLabel(label);
    auto pointer = std::make_shared<Game::Meta::PointerController>();
    auto marker = Engine::GameObject::Create("Marker")->Transform();
    pointer->SetPointer(marker);
    Corvel::Contexts::GameContextAPI::AddQuestTrackerView(*context, tracker);
    Corvel::Contexts::GameContextAPI::AddPointerController(*context, pointer);
    auto find = std::make_shared<DynamicTaskConfig>();
    find->TaskLocalizationKey = "Task.Find";
    auto open = std::make_shared<DynamicTaskConfig>();
    open->TaskLocalizationKey = "Task.Open";
    auto place = Engine::GameObject::Create("Key place")->Transform();
    place->SetPosition({3.0f, 1.0f, 0.0f});

    for (bool activateOnStart : {false, true}) {
        SCOPED_TRACE(activateOnStart);
        label->SetText("");
        auto tasks = Engine::GameObject::Create("Tasks")->AddComponent<DynamicTaskTrackingController>();
        // The first task has a track point and the second has none. The last argument decides
        // whether the first task appears by itself or waits for StartNextTask.
        tasks->SetTasks({{find, true, place}, {open, false, {}}}, activateOnStart);
        Steps(3);
        EXPECT_EQ(label->GetText(), activateOnStart ? "Find the key" : "");
        if (!activateOnStart) tasks->StartNextTask();
        EXPECT_EQ(label->GetText(), "Find the key");
        EXPECT_EQ(marker->Position(), Vector3(3.0f, 1.0f, 0.0f));
        EXPECT_TRUE(marker->GameObject()->ActiveSelf());
        place->SetPosition({9.0f, 0.0f, 0.0f});  // read when shown, not followed
        EXPECT_EQ(marker->Position(), Vector3(3.0f, 1.0f, 0.0f));
        // Put back for the second pass, which expects the marker at the same position.
        place->SetPosition({3.0f, 1.0f, 0.0f});
        tasks->StartNextTask();
        EXPECT_EQ(label->GetText(), "Open the gate");
        EXPECT_FALSE(marker->GameObject()->ActiveSelf());  // no track point hides the last one
        // The first call goes past the last task and empties the label. The second has nowhere
        // further to go: the index stays at 2, the number of tasks.
        tasks->StartNextTask();
        tasks->StartNextTask();
        EXPECT_EQ(label->GetText(), "");
        EXPECT_EQ(tasks->CurrentTaskIndex(), 2);
    }
    auto none = Engine::GameObject::Create("None")->AddComponent<DynamicTaskTrackingController>();
    // An old text and a visible pointer are set up first, so that a controller without tasks can
    // be seen to clear both.
    label->SetText("old");
    pointer->Show();
    none->StartNextTask();
    EXPECT_EQ(label->GetText(), "");
    EXPECT_FALSE(marker->GameObject()->ActiveSelf());
}

} // namespace
