/*
 * Follows one damage request from TryTakeDamage through the behaviours that apply it to the hit
 * points and the after-damage event. A table of cases covers the arithmetic of resists,
 * invulnerability and limits, each case with a single hit on a new entity. The other tests cover
 * what a single hit cannot show: order of events, ownership of the damage record, resists changed
 * later, the behaviour without resists and the forwarder to scene events. Listeners are attached
 * before the hit, because the events are raised while the request runs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "Engine/Data/JsonSerializer.h"
#include "Game/Gameplay/Player/Life/OnTakeDamageEventBehaviour.h"
#include "Game/Gameplay/Player/Life/TakeDamageActionBehaviour.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "LifeFixture.h"
#include "Support/EngineTest.h"

namespace {

using namespace LifeTesting;
using Game::Gameplay::DamageType;
using Game::Gameplay::TakeDamageUseCases;

class TakeDamageTest : public EngineTesting::EngineTest {};

TEST_F(TakeDamageTest, TryTakeDamageRaisesTheRequestWithTheSameRecord) {
    // The cast gives the null pointer a type, as the function is also called with shared pointers.
    // A null entity and one without a damage request both give false rather than an error.
    EXPECT_FALSE(TakeDamageUseCases::TryTakeDamage(static_cast<Corvel::Entities::IEntity*>(nullptr), Damage(5)));
    Corvel::Entities::Entity bare("Bare");
    EXPECT_FALSE(TakeDamageUseCases::TryTakeDamage(&bare, Damage(5)));

    LifeEntity target(10, "Target", false);
    DamagePtr seen;
    target.takeDamage->Subscribe([&](DamagePtr d) { seen = d; });
    const DamagePtr record = Damage(5);
    EXPECT_TRUE(TakeDamageUseCases::TryTakeDamage(target.entity, record));
    // Compares the pointers: the listener gets the caller's own record, not a copy.
    EXPECT_EQ(seen, record);
    // The request alone changes nothing: its listeners do the work.
    EXPECT_EQ(target.hp->Value(), 10.0f);
}

// One row is a starting state, one hit and the expected result.
struct ResistCase {
    // Used as the suffix of the test name, so it must be unique and made of characters that
    // GoogleTest accepts in a name.
    const char* name;
    float hitPoints;
    bool invulnerable;
    // Empty means that no resist entry is registered, which is a different case from a resist of
    // 0.
    std::optional<float> fireResist;
    DamageType type;
    float damage;
    float expectedHitPoints;
    // In rows where no event is expected this repeats the damage, because the test starts its
    // variable from that value.
    float expectedSeen;  // the damage the after-damage event carries
    // 0 marks a hit that is refused. A hit that is fully resisted still counts as 1.
    int afterDamageEvents;
};

class ResistTakeDamageTest : public TakeDamageTest, public ::testing::WithParamInterface<ResistCase> {};

TEST_P(ResistTakeDamageTest, AppliesInvulnerabilityDeadStateAndResists) {
    const ResistCase& c = GetParam();
    LifeEntity target(c.hitPoints);
    // The constructor made the maximum equal to the starting hit points. Fixing it at 10 leaves
    // room to heal in the rows that start at 9 and 2. Rows that start at 100 stand above it, so
    // they would also fail if ordinary damage were cut to the maximum.
    target.maxHp->SetValue(10);
    target.invulnerable->SetValue(c.invulnerable);
    if (c.fireResist) target.SetResist(DamageType::Fire, *c.fireResist);
    target.entity->Init();
    int events = 0;
    // Starts as the dealt damage, so a refused hit has a defined value to compare.
    float seen = c.damage;
    target.afterDamage->Subscribe([&](DamagePtr d) {
        ++events;
        seen = d->Damage;
    });

    const DamagePtr record = Damage(c.damage, c.type);
    TakeDamageUseCases::TryTakeDamage(target.entity, record);

    EXPECT_FLOAT_EQ(target.hp->Value(), c.expectedHitPoints);
    EXPECT_FLOAT_EQ(seen, c.expectedSeen);
    EXPECT_FLOAT_EQ(record->Damage, c.damage);  // the dealer's record is never written
    EXPECT_EQ(events, c.afterDamageEvents);
}

// The share that gets through is 1 minus the resist: fire 20 with 0.25 gives 15, with -0.5 gives
// 30. A resist of 1.5 gives 0 and not -10, so too much resist never heals. Negative damage heals
// up to the maximum: 9 + 5 ends at 10, while 2 + 5 gives 7. Hit points stop at 0, yet the event
// carries the full damage, as in the row with 0.5 hit points and a hit of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResistTakeDamageTest,
    ::testing::Values(ResistCase{"Invulnerable", 10, true, std::nullopt, DamageType::Default, 5, 10, 5, 0},
                      ResistCase{"AtZero", 0, false, std::nullopt, DamageType::Default, 5, 0, 5, 0},
                      ResistCase{"NearlyDead", 0.5f, false, std::nullopt, DamageType::Default, 10, 0, 10, 1},
                      ResistCase{"QuarterResist", 100, false, 0.25f, DamageType::Fire, 20, 85, 15, 1},
                      ResistCase{"Immune", 100, false, 1.5f, DamageType::Fire, 20, 100, 0, 1},
                      ResistCase{"Weakness", 100, false, -0.5f, DamageType::Fire, 20, 70, 30, 1},
                      ResistCase{"ResistOfAnotherType", 100, false, 0.25f, DamageType::Default, 20, 80, 20, 1},
                      ResistCase{"NegativeDamageHealsUpToMax", 9, false, std::nullopt, DamageType::Default, -5, 10, -5, 1},
                      ResistCase{"NegativeDamageBelowMax", 2, false, std::nullopt, DamageType::Default, -5, 7, -5, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(TakeDamageTest, AKillingHitRunsTheDeathStepsBeforeTheAfterDamageEvent) {
    LifeEntity target(10);
    target.entity->Init();
    target.Journal();

    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(10));
    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(10));  // dead: ignored

    // All death steps happen while the hit points are being written, so a listener to the
    // after-damage event already sees the final dead state. The second request leaves no entry.
    EXPECT_EQ(target.journal, (std::vector<std::string>{"dead", "deathEvent", "deathAction", "afterDamage 10"}));
}

TEST_F(TakeDamageTest, EachTargetOfOneRecordIsHurtByItsOwnResist) {
    LifeEntity first(100, "First"), second(100, "Second");
    first.SetResist(DamageType::Default, 0.5f);
    first.entity->Init();
    second.entity->Init();
    DamagePtr firstSeen, secondSeen;
    first.afterDamage->Subscribe([&](DamagePtr d) { firstSeen = d; });
    second.afterDamage->Subscribe([&](DamagePtr d) { secondSeen = d; });

    // One record goes to both targets. If the first resist were written into it, the second target
    // would lose 10 instead of 20. The source is not the default one, so the copy must carry it
    // over.
    const DamagePtr record = Damage(20, DamageType::Default, Game::Gameplay::DamageSource::Enemy);
    TakeDamageUseCases::TryTakeDamage(first.entity, record);
    TakeDamageUseCases::TryTakeDamage(second.entity, record);

    EXPECT_EQ(first.hp->Value(), 90.0f);
    EXPECT_EQ(second.hp->Value(), 80.0f);
    EXPECT_EQ(record->Damage, 20.0f);
    // The after-damage event carries the target's own copy, as its resist left it.
    ASSERT_TRUE(firstSeen);
    // A missing event ends the test here, before the pointers are dereferenced below.
    ASSERT_TRUE(secondSeen);
    EXPECT_NE(firstSeen, record);
    EXPECT_EQ(firstSeen->Damage, 10.0f);
    EXPECT_EQ(firstSeen->Source, Game::Gameplay::DamageSource::Enemy);
    EXPECT_EQ(secondSeen->Damage, 20.0f);
}

// The entity reuses its copy of the record once nobody holds it; one a listener kept stays as it was.
TEST_F(TakeDamageTest, ARecordAListenerKeptIsNotOverwrittenByTheNextHit) {
    LifeEntity target(100);
    target.entity->Init();
    std::vector<DamagePtr> seen;
    // Storing the shared pointer keeps the first copy in use when the second hit arrives. Without
    // that the entity would be free to write the second hit into it.
    target.afterDamage->Subscribe([&](DamagePtr d) { seen.push_back(d); });
    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(10, DamageType::Default));
    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(20, DamageType::Default, Game::Gameplay::DamageSource::Enemy));
    ASSERT_EQ(seen.size(), 2u);
    // Different pointers show that a new copy was made. The first still reads 10 although 20 was
    // dealt after it.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->Damage, 10.0f);
    EXPECT_EQ(seen[1]->Damage, 20.0f);
    EXPECT_EQ(seen[1]->Source, Game::Gameplay::DamageSource::Enemy);
    EXPECT_EQ(target.hp->Value(), 70.0f);
}

TEST_F(TakeDamageTest, AResistChangedAtRunTimeAppliesToTheNextHit) {
    LifeEntity target(100);
    target.SetResist(DamageType::Electric, 0.0f);
    target.entity->Init();
    // Writes to the element that was there at Init instead of replacing it. The hit of 40 then
    // loses three quarters, and 100 - 10 leaves 90.
    target.resists->Resists[DamageType::Electric]->SetValue(0.75f);
    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(40, DamageType::Electric));
    EXPECT_EQ(target.hp->Value(), 90.0f);
}

TEST_F(TakeDamageTest, TheResistFreeBehaviourIgnoresInvulnerabilityAndResists) {
    // The standard behaviours are left out, since a second behaviour answering the same request
    // would apply each hit again.
    LifeEntity target(10, "Target", false);
    target.invulnerable->SetValue(true);
    // Either this full resist or the invulnerability above would stop the hits if the behaviour
    // looked at them.
    target.SetResist(DamageType::Default, 1.0f);
    target.entity->AddBehaviour(std::make_shared<Game::Gameplay::TakeDamageActionBehaviour>());
    target.entity->Init();
    int events = 0;
    target.afterDamage->Subscribe([&](DamagePtr) { ++events; });

    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(4));
    EXPECT_EQ(target.hp->Value(), 6.0f);
    // Takes 6 hit points to 0, not to -34. It counts as the second event; the next hit finds 0 and
    // raises none.
    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(40));
    EXPECT_EQ(target.hp->Value(), 0.0f);
    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(4));  // at 0: ignored
    EXPECT_EQ(events, 2);
    // Written directly, because a hit is ignored at 0. The heal then reaches 8 + 5 = 13 and is cut
    // to 10.
    target.hp->SetValue(8);
    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(-5));  // heals up to the maximum only
    EXPECT_EQ(target.hp->Value(), 10.0f);
}

TEST_F(TakeDamageTest, TheSceneEventBehaviourForwardsTheFirstOrEveryDamage) {
    for (bool once : {true, false}) {
        LifeEntity target(100);
        // A new forwarder for each pass, so a first hit already forwarded in one pass cannot
        // affect the next.
        auto forwarder = std::make_shared<OnTakeDamageEventBehaviour>();
        forwarder->SetInvokeOnce(once);
        int forwarded = 0;
        forwarder->TakeDamageSceneEvent().AddListener([&] { ++forwarded; });
        target.entity->AddBehaviour(forwarder);
        target.entity->Init();

        // Three hits of 1 leave 97 of 100, so none is refused because the target is dead and the
        // count depends on the flag alone.
        for (int i = 0; i < 3; ++i) TakeDamageUseCases::TryTakeDamage(target.entity, Damage(1));
        EXPECT_EQ(forwarded, once ? 1 : 3) << "invoke once: " << once;
    }
}

TEST_F(TakeDamageTest, ResistProviderReadsFromData) {
    // The map is stored as two lists that belong together by position: key 2, which is Fire, goes
    // with the value 0.25.
    const Engine::Json json = {{"$type", "Game::Gameplay::ResistProvider"},
                               {"Resists", {{"keyData", {2}}, {"valueData", {{{"value", 0.25}}}}}}};
    auto provider = Engine::JsonSerializer::Read<Game::Gameplay::IResistProvider>(json, "resists.json");
    ASSERT_TRUE(provider);
    std::shared_ptr<Corvel::Elements::ReactiveFloat> resist;
    ASSERT_TRUE(provider->TryGetResist(DamageType::Fire, resist));
    EXPECT_EQ(resist->Value(), 0.25f);
    // The variable still holds the fire resist from the lookup above. A failed lookup must clear
    // it, or a caller that skips the result would apply the wrong resist.
    EXPECT_FALSE(provider->TryGetResist(DamageType::Default, resist));
    EXPECT_EQ(resist, nullptr);
}

} // namespace
