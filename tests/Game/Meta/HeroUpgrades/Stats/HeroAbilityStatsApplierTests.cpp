/*
 * Checks the two steps by which ability stats reach a hero: an adapter feeds an upgrade value into
 * a stat of the ability record, and an applier copies the record's stats onto the values of a
 * scene entity. Both accept a general record and act only if it is of the grenade kind. The
 * fixture shares its variables with the entity, so what is written there can be read from the
 * fixture's members.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Gameplay/Player/Squad/GrenadeAbilityStats.h"
#include "Game/Gameplay/Player/Squad/HeroAbilityStats.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Meta/HeroUpgrades/Content/Heroes/Roman/Adapters/RomanAbilityStatsApplier.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroUpgradeAdapter.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Game::Meta::HeroUpgrades;
using Corvel::Elements::ReactiveFloat;
using Corvel::Objects::AbilitiyAPI;
using Game::Gameplay::GrenadeAbilityStats;

namespace {

class HeroAbilityStatsApplying : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hero = Engine::GameObject::Create("Roman")->AddComponent<Corvel::Entities::SceneEntity>();
        // The entity gets the same shared objects that the fixture keeps, which lets the tests see
        // the applier's writes without asking the entity.
        hero->AddValue(AbilitiyAPI::GrenadeDamage, damage);
        hero->AddValue(AbilitiyAPI::ExplosionRadius, radius);
        hero->AddValue(AbilitiyAPI::AbilityReloadTimer, timer);
        // The amounts 40, 2.5 and 8 differ from each other and from the initial 1, so a skipped or
        // swapped write would show.
        grenade->Damage->Append(std::make_shared<ReactiveFloat>(40.0f), ReactiveStatActionType::Sum);
        grenade->Radius->Append(std::make_shared<ReactiveFloat>(2.5f), ReactiveStatActionType::Sum);
        grenade->Cooldown->Append(std::make_shared<ReactiveFloat>(8.0f), ReactiveStatActionType::Sum);
    }

    std::shared_ptr<Corvel::Entities::SceneEntity> hero;
    std::shared_ptr<ReactiveFloat> damage = std::make_shared<ReactiveFloat>(1.0f);
    std::shared_ptr<ReactiveFloat> radius = std::make_shared<ReactiveFloat>(1.0f);
    std::shared_ptr<Corvel::Elements::Timer> timer = std::make_shared<Corvel::Elements::Timer>();
    std::shared_ptr<GrenadeAbilityStats> grenade = std::make_shared<GrenadeAbilityStats>();
};

// Picks the grenade record's damage.
class GrenadeDamageStats : public HeroUpgradeStats<GrenadeAbilityStats> {
public:
    std::shared_ptr<ReactiveFloatStat> GetReactiveStat(GrenadeAbilityStats& stats) const override { return stats.Damage; }
};

} // namespace

TEST_F(HeroAbilityStatsApplying, RomanWritesDamageRadiusAndTheReloadDuration) {
    RomanAbilityStatsApplier applier;
    IHeroAbilityStatsApplier& generic = applier;
    generic.ApplyStats(*hero, grenade);
    EXPECT_FLOAT_EQ(damage->Value(), 40.0f);
    EXPECT_FLOAT_EQ(radius->Value(), 2.5f);
    EXPECT_FLOAT_EQ(timer->GetDuration(), 8.0f);

    // Another kind of record, or none, changes nothing.
    damage->SetValue(1.0f);
    generic.ApplyStats(*hero, std::make_shared<Game::Gameplay::HeroAbilityStats>());
    generic.ApplyStats(*hero, nullptr);
    EXPECT_FLOAT_EQ(damage->Value(), 1.0f);
}

TEST_F(HeroAbilityStatsApplying, TheStatsControllerHoldsRomansApplier) {
    auto controller = Engine::GameObject::Create("Stats")->AddComponent<HeroStatsController>();
    const auto& appliers = controller->GetAbilityStatsAppliers();
    ASSERT_EQ(appliers.size(), 1u);
    // The map is keyed by hero id, and at() throws if Roman's is absent. The cast confirms the
    // concrete type behind the interface.
    EXPECT_TRUE(std::dynamic_pointer_cast<RomanAbilityStatsApplier>(appliers.at("Roman_UpgradesList")));
}

TEST_F(HeroAbilityStatsApplying, AnAdapterFeedsItsStatLiveAndSkipsOtherRecords) {
    HeroUpgradeAdapter<GrenadeAbilityStats> adapter(std::make_shared<GrenadeDamageStats>(), 5.0f);
    auto roman = std::make_shared<Game::Gameplay::HeroData>();
    roman->AbilityStats = grenade;
    adapter.Construct(roman);
    // The fixture already added 40, and an adapter without an explicit type sums: 40 + 5 = 45.
    EXPECT_FLOAT_EQ(grenade->Damage->Value(), 45.0f);
    // Replaces the adapter's own share instead of adding another, and the stat follows without a
    // second Construct: 40 + 10 = 50, not 55.
    adapter.SetValue(10.0f);
    EXPECT_FLOAT_EQ(grenade->Damage->Value(), 50.0f);

    HeroUpgradeAdapter<GrenadeAbilityStats> multiplier(std::make_shared<GrenadeDamageStats>(), 2.0f, ReactiveStatActionType::Multiply);
    multiplier.Construct(roman);
    // The factor applies to the whole sum: (40 + 10) * 2 = 100.
    EXPECT_FLOAT_EQ(grenade->Damage->Value(), 100.0f);

    auto lisa = std::make_shared<Game::Gameplay::HeroData>();
    lisa->AbilityStats = std::make_shared<Game::Gameplay::HeroAbilityStats>();
    // Neither call may attach anything. If the 10 were added to the grenade stat once more, the
    // damage would read (40 + 10 + 10) * 2 = 120.
    adapter.Construct(lisa);
    adapter.Construct(nullptr);
    EXPECT_FLOAT_EQ(grenade->Damage->Value(), 100.0f);
}
