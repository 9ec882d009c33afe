/*
 * Checks how a hero stat reaches the value that an entity stores under the stat's integer key. A
 * reactive stat is linked and follows later changes until the link is cancelled, while a plain
 * float variable receives a copy at each apply. Targets that are absent, of another type or under
 * key 0 stay untouched. The last test covers the arithmetic of the stat alone.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"

using Corvel::Elements::ReactiveFloat;
using Game::Meta::HeroUpgrades::HeroStat;
using Game::Meta::HeroUpgrades::HeroUpgradeId;

namespace {

constexpr int KEY = 3;

std::shared_ptr<HeroStat> StatOf(float value, int key = KEY) {
    auto stat = std::make_shared<HeroStat>(HeroUpgradeId::Speed, key, ReactiveStatActionType::Sum);
    stat->Stat()->Append(std::make_shared<ReactiveFloat>(value), ReactiveStatActionType::Sum);
    return stat;
}

TEST(HeroStat, LinksAnEntityStatOnceAndFollowsItLive) {
    Corvel::Entities::Entity entity;
    auto entityStat = std::make_shared<ReactiveFloatStat>();
    entityStat->Append(std::make_shared<ReactiveFloat>(2.0f), ReactiveStatActionType::Sum);
    entity.AddValue(KEY, entityStat);

    auto upgrade = std::make_shared<ReactiveFloat>(3.0f);
    HeroStat stat(HeroUpgradeId::Speed, KEY, ReactiveStatActionType::Sum);
    stat.Stat()->Append(upgrade, ReactiveStatActionType::Sum);

    // Applied twice on purpose: a second link would add 3 again and give 8 instead of 2 + 3 = 5.
    stat.ApplyStat(entity);
    stat.ApplyStat(entity);
    EXPECT_FLOAT_EQ(entityStat->Value(), 5.0f);

    // The link is live, so 2 + 10 = 12 arrives without another apply.
    upgrade->SetValue(10.0f);
    EXPECT_FLOAT_EQ(entityStat->Value(), 12.0f);

    stat.CancelStat(entity);
    EXPECT_FLOAT_EQ(entityStat->Value(), 2.0f);
}

TEST(HeroStat, CopiesIntoAPlainFloatVariable) {
    Corvel::Entities::Entity entity;
    auto variable = std::make_shared<ReactiveFloat>(0.0f);
    entity.AddValue(KEY, variable);
    auto stat = StatOf(7.5f);

    stat->ApplyStat(entity);
    EXPECT_FLOAT_EQ(variable->Value(), 7.5f);

    // A copy: later changes reach the entity only through the next apply.
    stat->Stat()->Append(std::make_shared<ReactiveFloat>(2.0f), ReactiveStatActionType::Multiply);
    EXPECT_FLOAT_EQ(variable->Value(), 7.5f);
    stat->ApplyStat(entity);
    EXPECT_FLOAT_EQ(variable->Value(), 15.0f);

    // Cancelling writes 1, not the 0 the variable held before the first apply.
    stat->CancelStat(entity);
    EXPECT_FLOAT_EQ(variable->Value(), 1.0f);
}

TEST(HeroStat, LeavesMissingOtherTypedAndUnkeyedValuesAlone) {
    Corvel::Entities::Entity entity;
    auto other = std::make_shared<Corvel::Elements::ReactiveVariable<int>>(4);
    entity.AddValue(KEY, other);
    auto unkeyed = std::make_shared<ReactiveFloat>(9.0f);
    // A real value under key 0 shows that the stat skips this key, not that it found no target.
    entity.AddValue(0, unkeyed);

    StatOf(7.0f)->ApplyStat(entity);
    StatOf(7.0f, 0)->ApplyStat(entity);
    StatOf(7.0f, 99)->ApplyStat(entity);

    EXPECT_EQ(other->Value(), 4);
    EXPECT_FLOAT_EQ(unkeyed->Value(), 9.0f);
    EXPECT_FALSE(entity.HasValue(99));
}

TEST(HeroStat, ValueIsSumTimesProductAndZeroWithoutSumMembers) {
    HeroStat stat(HeroUpgradeId::MaxHealth, 134, ReactiveStatActionType::Sum);
    EXPECT_FLOAT_EQ(stat.Stat()->Value(), 0.0f);
    // The Sum members are added and the result is multiplied by the Multiply members. With no Sum
    // member that is 0 * 1.5 = 0; once 100 joins, it is 100 * 1.5 = 150.
    stat.Stat()->Append(std::make_shared<ReactiveFloat>(1.5f), ReactiveStatActionType::Multiply);
    EXPECT_FLOAT_EQ(stat.Stat()->Value(), 0.0f);
    stat.Stat()->Append(std::make_shared<ReactiveFloat>(100.0f), ReactiveStatActionType::Sum);
    EXPECT_FLOAT_EQ(stat.Stat()->Value(), 150.0f);
    EXPECT_EQ(stat.ValueId(), HeroUpgradeId::MaxHealth);
}

} // namespace
