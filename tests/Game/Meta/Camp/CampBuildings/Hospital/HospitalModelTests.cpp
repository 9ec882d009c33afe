/*
 * Exercises the hospital from two sides: the healing model on its own, and the model inside a
 * running camp with rewards, building levels and saved records. In the model, injured heroes wait
 * in a queue ordered by hit points, move into slots whose required level has been reached, heal as
 * time passes and leave when full, which lets the next one in. The camp tests then check that
 * rewards change slot totals and rates, that the building level opens slots, and that a save
 * record restores heroes by slot position. Most expectations compare id lists, event order or log
 * texts.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalFixture.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalSaveLoader.h"
#include "GameSourceDir.h"

namespace {

using namespace HospitalTesting;

// A model with `count` usable slots healing 1 hit point per second.
HospitalBuildingModel ModelWithSlots(int count) {
    HospitalBuildingModel model;
    // 60 per minute is 1 hit point per second, so in these tests missing hit points equal the
    // seconds needed.
    model.SetHealPerMinute(60.0f);
    // The first argument is the level the slot needs, the second the current level; 1 and 1 gives
    // an open slot.
    for (int i = 0; i < count; ++i) model.CreatSlot(1, 1);
    return model;
}

class HospitalModelTest : public EngineTesting::EngineTest {};

TEST_F(HospitalModelTest, SlotsAreMadeUpFrontPerLevelEntryAsTotals) {
    // The entries give totals of 1, 3 and 2. The first makes one slot for level 1, the second adds
    // the two missing ones for level 2, and the third adds none because its total is below the
    // three that exist.
    auto config = Config("Infirmary", {Level({}, 1, 0, {Slots(1)}), Level({}, 1, 0, {Slots(3), Rate(30)}), Level({}, 1, 0, {Slots(2)})});
    HospitalBuildingModel model;
    model.InitSlots(*config, 1);
    ASSERT_EQ(model.HealingSlots().size(), 3u);
    std::vector<int> levels;
    for (const auto& slot : model.HealingSlots()) levels.push_back(slot->ConditionLevel);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(model.AvailableSlotsCount(), 1);
    // Raising the level creates nothing; it opens the two slots already waiting for level 2.
    model.CheckAvailableSlots(2);
    EXPECT_EQ(model.AvailableSlotsCount(), 3);
}

TEST_F(HospitalModelTest, TheQueueHoldsInjuredHeroesOnceOrderedByHitPoints) {
    HospitalBuildingModel model = ModelWithSlots(0);
    int queueEvents = 0;
    model.OnQueueChanged.Subscribe([&](const std::vector<HeroPtr>&) { ++queueEvents; });
    auto a = MakeHero("A", 40), b = MakeHero("B", 10), c = MakeHero("C", 40);
    auto healthy = MakeHero("Healthy", 100), locked = MakeHero("Locked", 5);
    locked->CommonStats->Rank->SetValue(0);
    // Only a, b and c get in. The healthy hero, the locked one and the second a are refused
    // without an event, which is why three events are expected.
    for (const auto& hero : {a, b, c, healthy, locked, a}) model.AddToQueue(hero);
    model.AddToQueue(MakeHero("A", 1)); // the same id again
    // B has the fewest hit points and goes first; A and C tie at 40 and keep the order they were
    // added in.
    EXPECT_EQ(Ids(model.HeroQueue()), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(queueEvents, 3);

    // A hero without a max-health stat could never finish healing: refused with one warning.
    model.AddToQueue(MakeHero("NoMax", 10, -1));
    EXPECT_EQ(model.HeroQueue().size(), 3u);
    EXPECT_EQ(log->Messages(Engine::LogLevel::Warning).size(), 1u);
    // This text is the error for a hero already in a slot; a refusal at the queue must not reach
    // that path.
    EXPECT_FALSE(log->Contains("Cannot find maxHealth in stats"));
}

TEST_F(HospitalModelTest, AdmissionFillsUsableSlotsOnlyAndFlagsTheHeroes) {
    HospitalBuildingModel model;
    model.CreatSlot(1, 1);
    // This slot needs level 2 while the current level is 1, so it stays empty even though B is
    // waiting.
    model.CreatSlot(2, 1);
    std::vector<std::string> changes;
    // The handler tells a call with a slot from one without, so the expected "slot:A" also proves
    // that the slot was passed.
    model.OnHealSlotChanged.Subscribe([&](HeroSlotPtr slot, HeroPtr hero) { changes.push_back((slot ? "slot:" : "none:") + hero->Id); });
    auto a = MakeHero("A", 10), b = MakeHero("B", 20);
    model.AddToQueue(a);
    model.AddToQueue(b);
    model.MoveHeroesToSlots();
    EXPECT_EQ(SlotIds(model), (std::vector<std::string>{"A", "-"}));
    EXPECT_EQ(Ids(model.HeroQueue()), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(a->CommonStats->IsHealing);
    EXPECT_FALSE(b->CommonStats->IsHealing);
    EXPECT_EQ(changes, (std::vector<std::string>{"slot:A"}));
    EXPECT_TRUE(log->Contains("HERO SLOT: is available = True "));
    // A placed hero is not queued again.
    model.AddToQueue(a);
    EXPECT_EQ(Ids(model.HeroQueue()), (std::vector<std::string>{"B"}));
}

TEST_F(HospitalModelTest, PassTimeSplitsAtCompletionsAndHandsFreedSlotsOn) {
    HospitalBuildingModel model = ModelWithSlots(2);
    auto a = MakeHero("A", 90), b = MakeHero("B", 70), c = MakeHero("C", 95);
    model.AddToQueue(a);
    model.AddToQueue(b);
    // The queue is ordered by hit points, so B (70) takes slot 0 and A (90) slot 1. C is queued
    // afterwards and has to wait for a free slot.
    model.MoveHeroesToSlots();
    model.AddToQueue(c);
    std::vector<std::string> cleared;
    // Takes the newest log line at the moment of the event, so the test also fixes that the clear
    // message is logged before the event is raised.
    model.OnSlotFullHeal.Subscribe([&](HeroSlotPtr) { cleared.push_back(log->Messages().back()); });

    // A is full after 10 seconds and C takes over slot 1. C needs 5 more and is full at 15. B
    // heals through all 20 seconds, from 70 to 90. Without splitting the time at each completion,
    // C would get no healing or too much.
    model.PassTime(20.0f);
    EXPECT_FLOAT_EQ(a->CommonStats->HitPoints->Value(), 100.0f);
    EXPECT_FLOAT_EQ(c->CommonStats->HitPoints->Value(), 100.0f);
    EXPECT_FLOAT_EQ(b->CommonStats->HitPoints->Value(), 90.0f);
    EXPECT_EQ(cleared, (std::vector<std::string>{"HOSPITAL: Clear slot A", "HOSPITAL: Clear slot C"}));
    EXPECT_EQ(SlotIds(model), (std::vector<std::string>{"B", "-"}));
    EXPECT_FALSE(a->CommonStats->IsHealing);
    EXPECT_FALSE(c->CommonStats->IsHealing);
    EXPECT_TRUE(model.HeroQueue().empty());
}

TEST_F(HospitalModelTest, EqualRemainingTimesClearInSlotOrderEachAdmittingTheNext) {
    HospitalBuildingModel model = ModelWithSlots(2);
    auto a = MakeHero("A", 90), b = MakeHero("B", 90);
    model.AddToQueue(a);
    model.AddToQueue(b);
    model.MoveHeroesToSlots();
    auto c = MakeHero("C", 30), d = MakeHero("D", 40);
    model.AddToQueue(c);
    model.AddToQueue(d);
    std::vector<std::string> order;
    // Captures both slots while the event runs. The freed slot still shows "-", so the next hero
    // is admitted only after the handlers return.
    model.OnSlotFullHeal.Subscribe([&](HeroSlotPtr) { order.push_back(SlotIds(model)[0] + SlotIds(model)[1]); });
    model.PassTime(10.0f);
    // A leaves and C (lowest) takes slot 0, then B leaves and D takes slot 1.
    EXPECT_EQ(order, (std::vector<std::string>{"-B", "C-"}));
    EXPECT_EQ(SlotIds(model), (std::vector<std::string>{"C", "D"}));
    // C was admitted exactly when the 10 seconds ran out, so no time is left to heal it.
    EXPECT_FLOAT_EQ(c->CommonStats->HitPoints->Value(), 30.0f);
}

TEST_F(HospitalModelTest, NothingHealsWithoutTimeOrWhileDisabled) {
    struct Case {
        const char* name;
        float seconds;
        bool disabled;
    };
    for (const Case& test : {Case{"zero", 0.0f, false}, Case{"negative", -30.0f, false}, Case{"disabled", 30.0f, true}}) {
        SCOPED_TRACE(test.name);
        HospitalBuildingModel model = ModelWithSlots(1);
        auto a = MakeHero("A", 50);
        model.AddToQueue(a);
        model.MoveHeroesToSlots();
        // Disabled after admission, so the hero is already in a slot and must stay there unhealed.
        if (test.disabled) model.Disable();
        model.PassTime(test.seconds);
        EXPECT_FLOAT_EQ(a->CommonStats->HitPoints->Value(), 50.0f);
        EXPECT_EQ(SlotIds(model), (std::vector<std::string>{"A"}));
    }
}

TEST_F(HospitalModelTest, OfflineDaysHealTheWholeQueueInOneStepPerCompletion) {
    HospitalBuildingModel model = ModelWithSlots(4);
    std::vector<HeroPtr> all;
    for (int i = 0; i < 10; ++i) {
        // Hit points run from 0 to 45 in steps of 5, so each hero is injured and they finish at
        // different times.
        all.push_back(MakeHero("H" + std::to_string(i), static_cast<float>(i * 5)));
        model.AddToQueue(all.back());
    }
    model.MoveHeroesToSlots();
    int heals = 0;
    // Subscribed after the first four admissions, so those are not counted.
    model.OnHealSlotChanged.Subscribe([&](HeroSlotPtr slot, HeroPtr) { heals += slot ? 1 : 0; });
    // 48 hours is 172800 seconds, while the ten heroes together lack only 775 hit points, so the
    // queue empties long before the time is used up.
    model.PassTime(48.0f * 3600.0f);
    for (const auto& hero : all) EXPECT_FLOAT_EQ(hero->CommonStats->HitPoints->Value(), 100.0f) << hero->Id;
    EXPECT_EQ(model.OccupiedHeroSlotsCount(), 0);
    // At most four slots healed per step, one step per completion: far from one per second.
    EXPECT_LE(heals, 4 * 10 + 10);

    // A heal rate of 0: the whole time is one step that heals nothing.
    HospitalBuildingModel still = ModelWithSlots(1);
    // With no healing there is no completion time to split at; the pass must still end and leave
    // the hero as it was.
    still.SetHealPerMinute(0.0f);
    auto hurt = MakeHero("Hurt", 10);
    still.AddToQueue(hurt);
    still.MoveHeroesToSlots();
    still.PassTime(48.0f * 3600.0f);
    EXPECT_FLOAT_EQ(hurt->CommonStats->HitPoints->Value(), 10.0f);
}

TEST_F(HospitalModelTest, AHeroWithoutMaxHealthInASlotLeavesItAtTheNextPassLoggedOnce) {
    HospitalBuildingModel model = ModelWithSlots(1);
    auto noMax = MakeHero("NoMax", 10, -1);
    // Placing the hero directly skips the queue, which would have refused it for the missing stat.
    model.GetHealingSlot(0)->SetHero(noMax); // as a load does
    auto b = MakeHero("B", 99);
    model.AddToQueue(b);
    model.PassTime(5.0f);
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error), (std::vector<std::string>{"Cannot find maxHealth in stats"}));
    EXPECT_FALSE(noMax->CommonStats->IsHealing);
    // B lacks a single hit point, so reaching 100 shows that the slot was freed and handed on
    // within the same pass.
    EXPECT_FLOAT_EQ(b->CommonStats->HitPoints->Value(), 100.0f);
}

TEST_F(HospitalModelTest, AHeroHealedByOtherMeansLeavesAtTheNextPass) {
    HospitalBuildingModel model = ModelWithSlots(1);
    auto a = MakeHero("A", 50);
    model.AddToQueue(a);
    model.MoveHeroesToSlots();
    // Hit points change behind the model's back, so the slot still holds a hero with nothing left
    // to heal. The next pass has to notice this and free it.
    a->CommonStats->HitPoints->SetValue(100);
    model.PassTime(1.0f);
    EXPECT_EQ(SlotIds(model), (std::vector<std::string>{"-"}));
}

// ---- in the camp

class HospitalCampTest : public HospitalFixture {};

TEST_F(HospitalCampTest, RewardsSetTheSlotTotalAndTheRateAndDescribeThem) {
    auto slots = Slots(3);
    auto rate = Rate(90.5f);
    MakeInfirmary({Level({}, 1, 0, {Slots(1), Rate(60)}), Level({}, 1, 0, {slots, rate})}, 1);
    EXPECT_EQ(Model().HealingSlots().size(), 3u);
    // The reward is given only the level and finds the hospital itself. The new rate reaches each
    // of the three slots, including the two still locked at level 1.
    rate->OnLevelUp(2);
    EXPECT_FLOAT_EQ(Model().HealPerMinute(), 90.5f);
    for (const auto& slot : Model().HealingSlots()) EXPECT_FLOAT_EQ(slot->HealPerSecond(), 90.5f / 60.0f);

    RewardMetaData slotText = slots->GetMetaData(2);
    EXPECT_EQ(slotText.CurrentValueText, "1");
    EXPECT_EQ(slotText.NextLevelValueText, "3");
    // Changes only the reward's own number without applying it. The current text therefore stays
    // at the model's 90.5 while the next-level text shows 120.25.
    rate->SetHealPerMinute(120.25f);
    RewardMetaData rateText = rate->GetMetaData(2);
    EXPECT_EQ(rateText.CurrentValueText, "90.5");
    EXPECT_EQ(rateText.NextLevelValueText, "120.25");

    // A larger total adds the missing slots, locked until the level is published.
    Slots(5)->OnLevelUp(3);
    EXPECT_EQ(Model().HealingSlots().size(), 5u);
    EXPECT_EQ(Model().AvailableSlotsCount(), 1);
}

TEST_F(HospitalCampTest, TheShippedLevelsOpenOneMoreSlotAndHealFasterEachLevel) {
    // Loads the real config from the source tree, so changing slot counts or rates in that asset
    // means updating the expected table below.
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    auto config = assets.Load<BuildingUpgradeConfig>("Configs/Camp/InfirmaryUpgradeConfig.json");
    ASSERT_NE(config, nullptr);
    // At level 0 the slots for all levels already exist, but none is open.
    MakeInfirmary(config->LevelConditions, 0);
    hospital->OnStartGame();
    ASSERT_EQ(Model().HealingSlots().size(), 3u);
    EXPECT_EQ(Model().AvailableSlotsCount(), 0);
    struct Expected {
        int slots;
        float perMinute;
    };
    const std::vector<Expected> expected{{1, 10.0f}, {2, 15.0f}, {3, 20.0f}};
    for (int level = 1; level <= config->MaxLevel(); ++level) {
        SCOPED_TRACE(level);
        // Level entries start at index 0, so level 1 uses entry 0. The rewards run before the
        // level is set, so the slots and rate are in place when the level change opens the slots.
        for (const auto& reward : config->LevelConditions[level - 1].UpgradeRewards) reward->OnLevelUp(level);
        infirmary->Level()->SetValue(level);
        EXPECT_EQ(Model().HealingSlots().size(), 3u);
        EXPECT_EQ(Model().AvailableSlotsCount(), expected[level - 1].slots);
        EXPECT_FLOAT_EQ(Model().HealPerMinute(), expected[level - 1].perMinute);
    }
    // Ends the session begun by OnStartGame while the hospital and its building are still alive.
    hospital->OnFinishGame();
}

TEST_F(HospitalCampTest, TheRecordKeepsOccupiedSlotsAndLoadsAgainstTheLoadedLevel) {
    MakeInfirmary({Level({}, 1, 0, {Slots(1)}), Level({}, 1, 0, {Slots(2)})}, 1);
    auto x = AddRosterHero("X", 10), y = AddRosterHero("Y", 20), z = AddRosterHero("Z", 30);
    hospital->AdsTimeData.AddTime("12/27/2026 10:00:00");

    class Loader : public HospitalSaveLoader {
    public:
        using HospitalSaveLoader::ConvertToData;
        using HospitalSaveLoader::SetupData;
    } loader;

    // The building loaded level 2 after the slots were made at level 1.
    infirmary->Level()->SetValue(2);
    HospitalSaveData data;
    // Position in this list is the slot index. Slot 0 gets X; slot 1 stays empty because no hero
    // has the id Ghost, and Z does not move up into it. Z and Y lie beyond the two slots and are
    // dropped.
    data.SlotHeroesId = {"X", "Ghost", "Z", "Y"};
    data.AdsWatchTimesData.AddTime("12/27/2026 11:00:00");
    loader.SetupData(*hospital, data);
    EXPECT_EQ(SlotIds(Model()), (std::vector<std::string>{"X", "-"}));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "Герой с id='Ghost' не найден. Слот 1 будет оставлен пустым."));
    // The message says that 4 heroes were saved for 2 slots and the excess is discarded.
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "HospitalSaveData. Героев 4., слотов 2. Избыток будет отброшен."));
    // Loading replaces the watch times: the 10:00 entry added earlier is gone.
    EXPECT_EQ(hospital->AdsTimeData.DatesTime, (std::vector<std::string>{"12/27/2026 11:00:00"}));
    EXPECT_TRUE(x->CommonStats->IsHealing);

    HospitalSaveData saved = loader.ConvertToData(*hospital);
    // The empty slot leaves no entry in the record.
    EXPECT_EQ(saved.SlotHeroesId, (std::vector<std::string>{"X"}));
    EXPECT_EQ(saved.AdsWatchTimesData.DatesTime, hospital->AdsTimeData.DatesTime);
    (void)y;
    (void)z;
}

TEST_F(HospitalCampTest, ASavedHeroALockedSlotRefusesIsNotLeftHealing) {
    MakeInfirmary({Level({}, 1, 0, {Slots(1)}), Level({}, 1, 0, {Slots(2)})}, 1);
    auto x = AddRosterHero("X", 10), y = AddRosterHero("Y", 20);
    // The flag comes with the hero's own data, so it can be set before the hospital has placed
    // anyone. Slot 1 needs level 2 and the building is at level 1, so the load must clear the
    // flag; otherwise Y would count as healing without being in a slot.
    y->CommonStats->IsHealing = true; // as saved with the hero
    class Loader : public HospitalSaveLoader {
    public:
        using HospitalSaveLoader::SetupData;
    } loader;
    HospitalSaveData data;
    data.SlotHeroesId = {"X", "Y"};
    loader.SetupData(*hospital, data);
    EXPECT_EQ(SlotIds(Model()), (std::vector<std::string>{"X", "-"}));
    EXPECT_FALSE(y->CommonStats->IsHealing);
    EXPECT_TRUE(log->Contains("HERO SLOT: is available = False "));
    (void)x;
}

} // namespace
