/*
 * Tests how abilities reach the heroes of a squad: a heal sized by each member's maximum health
 * stat, and a stun and a burn that pass to the hero switched in. The SquadTest fixture supplies
 * the squad, its records and the log. Stats go on the records before Load; after it the tests hang
 * events and flags on the loaded heroes, fire the ability or the switch, and read what the
 * subscribed handlers collected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Player/Abilities/EffectControlBehaviour.h"
#include "Game/Gameplay/Player/Abilities/FireEffectBehaviour.h"
#include "Game/Gameplay/Player/Abilities/StunEffectBehaviour.h"
#include "Game/Gameplay/Player/Squad/HeroSwitchEffectsApplier.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Abilities/HealAbilityInstaller.h"
#include "Game/Gameplay/Player/Abilities/HeroAbilityInstaller.h"
#include "Game/Gameplay/Player/Abilities/HeroLisaInstaller.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "SquadFixture.h"

using namespace SquadTesting;
using namespace Corvel::Objects;
using Game::Gameplay::HeroesId;

namespace {

std::shared_ptr<Game::Meta::HeroUpgrades::HeroStat> MaxHealthStat(float value)
{
    using namespace Game::Meta::HeroUpgrades;
    // The stat is a sum, and the single term appended to it makes its value equal the argument.
    auto stat = std::make_shared<HeroStat>(HeroUpgradeId::MaxHealth, LifeAPI::MaxHitPoints, ReactiveStatActionType::Sum);
    stat->Stat()->Append(std::make_shared<Corvel::Elements::ReactiveFloat>(value), ReactiveStatActionType::Sum);
    return stat;
}

// Lisa's ability on its own entity (her hero object in the squad stands for her).
struct Healer {
    Healer()
    {
        // Both installers run before Init, and the reload length is set last, on the timer they
        // leave on the entity. No test ticks this entity, so a timer started with 30 s is still
        // playing when it is checked.
        Game::Gameplay::HeroAbilityInstaller().Install(entity);
        Game::Gameplay::HeroLisaInstaller lisa;
        lisa._healAbilityInstaller = std::make_shared<Game::Gameplay::HealAbilityInstaller>();
        lisa.Install(entity);
        entity.Init();
        AbilitiyAPI::GetAbilityReloadTimer(entity)->SetDuration(30.0f);
    }
    // The ability does its work inside this call, so the tests read the heals right after it.
    void Use() { AbilitiyAPI::GetAbilityAction(entity)->Invoke(); }
    Corvel::Entities::Entity entity{"Lisa"};
};

} // namespace

TEST_F(SquadTest, TheHealGivesEveryHeroOfTheSquadHisShareOfTheMaximumHealthStat)
{
    auto roman = Record(HeroesId::Roman, 0);
    auto lisa = Record(HeroesId::Lisa, 1);
    auto max = Record(HeroesId::Max, 2);
    // Three different maxima give three different shares, so an amount paired with the wrong hero
    // would show.
    roman->CommonStats->AddStat(MaxHealthStat(100.0f));
    lisa->CommonStats->AddStat(MaxHealthStat(80.0f));
    max->CommonStats->AddStat(MaxHealthStat(120.0f));
    Load({roman, lisa, max});
    std::vector<std::string> heals;
    for (int slot = 0; slot < 3; ++slot) {
        auto heal = std::make_shared<Corvel::Elements::Event<float>>();
        // Copied into the handler below, which outlives this pass of the loop. The heals list is
        // captured by reference and has to stay alive while the events can fire.
        const std::string id = Slot(slot)->Id;
        heal->Subscribe([&heals, id](float amount) { heals.push_back(id + " " + std::to_string(static_cast<int>(amount))); });
        LifeAPI::AddAddHitPointsAction(*Slot(slot)->Hero, heal);
    }
    Kill(Slot(2)->Hero);  // the dead are healed too

    Healer healer;
    EXPECT_FLOAT_EQ(LifeAPI::GetHealPercent(healer.entity)->Value(), 10.0f);  // the default share
    // Changed after installation and still honoured, so the percentage is read when the ability is
    // used. 25 percent of 100, 80 and 120 gives 25, 20 and 30, in slot order.
    LifeAPI::GetHealPercent(healer.entity)->SetValue(25.0f);
    healer.Use();
    EXPECT_EQ(heals, (std::vector<std::string>{"Roman_UpgradesList 25", "Lisa_UpgradesList 20", "Max_UpgradesList 30"}));
    EXPECT_TRUE(AbilitiyAPI::GetAbilityReloadTimer(healer.entity)->IsPlaying());
}

TEST_F(SquadTest, AHeroWithoutTheMaximumHealthStatIsSkippedAndTheCooldownStillRestarts)
{
    auto roman = Record(HeroesId::Roman, 0);
    auto lisa = Record(HeroesId::Lisa, 1);
    lisa->CommonStats->AddStat(MaxHealthStat(80.0f));
    Load({roman, lisa});
    std::vector<float> heals;
    for (int slot = 0; slot < 2; ++slot) {
        auto heal = std::make_shared<Corvel::Elements::Event<float>>();
        heal->Subscribe([&heals](float amount) { heals.push_back(amount); });
        LifeAPI::AddAddHitPointsAction(*Slot(slot)->Hero, heal);
    }

    Healer healer;
    // At the default 10 percent Lisa gets 8 of her 80. Roman has no stat, so his event stays
    // silent and an error is logged, but the heal still goes on to Lisa.
    healer.Use();
    EXPECT_EQ(heals, (std::vector<float>{8.0f}));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Cannot find maxHealth in stats"));

    // Nobody to heal: the cooldown restarts all the same.
    squad->Clear();
    auto timer = AbilitiyAPI::GetAbilityReloadTimer(healer.entity);
    // The first use left the timer playing; without this reset the check after the second use
    // would pass by itself.
    timer->StopAndReset();
    healer.Use();
    EXPECT_TRUE(timer->IsPlaying());

    // While the ability cannot be used nothing happens.
    AbilitiyAPI::GetCanUseAbility(healer.entity)->Append([] { return false; });
    // Reset again, so a playing timer could only come from the refused use. One false condition is
    // enough to make the whole expression false.
    timer->StopAndReset();
    healer.Use();
    EXPECT_FALSE(timer->IsPlaying());
}

TEST_F(SquadTest, AStunAndABurnMoveToTheNextHeroOnASwitchAndEndAtHisDeath)
{
    auto applier = std::make_shared<Game::Gameplay::HeroSwitchEffectsApplier>();
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1)});
    applier->Init(*context);
    std::vector<float> hits;
    for (int slot = 0; slot < 2; ++slot) {
        auto& hero = *Slot(slot)->Hero;
        // Both heroes get the flags, the damage event and an EffectControlBehaviour, since the
        // effects begin on one and must carry on with the other.
        CoreAPI::AddIsStunning(hero, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        AbilitiyAPI::AddIsBurning(hero, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        auto takeDamage = std::make_shared<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::DamageData>>>();
        // Hits on both heroes go into one list, so it records amounts and order but not who was
        // hit.
        takeDamage->Subscribe([&hits](std::shared_ptr<Game::Gameplay::DamageData> d) { hits.push_back(d->Damage); });
        LifeAPI::AddTakeDamageAction(hero, takeDamage);
        hero.AddBehaviour(std::make_shared<Game::Gameplay::EffectControlBehaviour>());
    }
    auto roman = Slot(0)->Hero;
    auto stun = std::make_shared<Game::Gameplay::StunEffectBehaviour>();
    roman->AddBehaviour(stun);
    // The stun is built with 1 and the burn with 2, which tells their hits apart in the list.
    stun->Construct(std::make_shared<Corvel::Elements::ReactiveFloat>(1.0f), 3.0f);
    auto burn = std::make_shared<Game::Gameplay::FireEffectBehaviour>();
    roman->AddBehaviour(burn);
    burn->Construct(2.0f, 3.0f);

    squad->SwitchHero(1);
    // After the switch slot 0 holds the incoming hero, so it is looked up again; the pointer taken
    // earlier still means Roman.
    auto lisa = Slot(0)->Hero;
    // The same behaviour objects have to arrive, not new ones like them, and both flags must be on
    // for Lisa as well.
    EXPECT_TRUE(lisa->HasBehaviour(stun) && lisa->HasBehaviour(burn));
    EXPECT_TRUE(CoreAPI::GetIsStunning(*lisa)->Value() && AbilitiyAPI::GetIsBurning(*lisa)->Value());
    Steps(51);  // a second of Lisa's updates
    EXPECT_EQ(hits, (std::vector<float>{1.0f, 1.0f, 2.0f}));

    Kill(lisa);
    // Taking the behaviours off is only half of it: the stun and burn flags they raised have to
    // fall too.
    EXPECT_FALSE(lisa->HasBehaviour(stun) || lisa->HasBehaviour(burn));
    EXPECT_FALSE(CoreAPI::GetIsStunning(*lisa)->Value() || AbilitiyAPI::GetIsBurning(*lisa)->Value());
}
