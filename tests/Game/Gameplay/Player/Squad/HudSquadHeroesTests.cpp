/*
 * Drives the strip of three hero portraits through its presenter and checks what each portrait
 * displays. The fixture wires the portraits in code and gives every hero config a sprite named
 * after the hero id, so the name of an icon's sprite tells which hero a portrait is showing. A
 * test loads records into the squad, calls OnStartGame, then changes records, slots or the scene,
 * or clicks a portrait, and reads the texts, sliders and looks back. The records have to be loaded
 * before OnStartGame, because the first display is made from the slots filled by then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/Player/Squad/HudHeroView.h"
#include "Game/Gameplay/Player/Squad/HudSquadHeroesPresenter.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Modules/BaseUI/Selectable/ISelectable.h"
#include "SquadFixture.h"

using namespace Engine;
using Corvel::Objects::LifeAPI;
using Game::Gameplay::HeroesId;
using Game::Gameplay::HudHeroView;
using Modules::BaseUI::Selectable::SelectableComponent;

namespace {

// A look switched on and off by a selectable component.
class Look : public Modules::BaseUI::Selectable::ISelectable {
public:
    void Select() override { on = true; }
    void Unselect() override { on = false; }
    bool on = false;
};

// Handles to the pieces of one portrait that a test reads or clicks. Copying a Portrait copies
// pointers, so the copy kept by the fixture sees the same objects and looks as the view does.
struct Portrait {
    std::shared_ptr<HudHeroView> view;
    std::shared_ptr<UI::Text> level, health;
    std::shared_ptr<UI::Slider> slider;
    std::shared_ptr<UI::Image> icon;
    std::shared_ptr<Modules::BaseUI::SimpleButton> button;
    std::shared_ptr<Look> dead = std::make_shared<Look>(), reload = std::make_shared<Look>(), complete = std::make_shared<Look>();
};

// The squad of the fixture with a strip of three portraits built in code; each record has a
// maximum of 100 hit points.
class HudStripTest : public SquadTesting::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        BuildStrip();
    }
    // Can run more than once in a test: it drops the earlier portraits and makes a new presenter.
    // The camp test relies on this after changing the scene.
    void BuildStrip() {
        for (const char* id : {HeroesId::Roman, HeroesId::Lisa, HeroesId::Max, HeroesId::Felix})
            configs->HeroConfigs()[id]->Avatars.Squared = std::make_shared<Sprite>(std::string(id) + " avatar");
        portraits.clear();
        // The presenter is handed weak references; the shared pointers kept in portraits are the
        // fixture's own hold on the views.
        std::vector<std::weak_ptr<HudHeroView>> views;
        for (int i = 0; i < 3; ++i) {
            Portrait p;
            auto object = GameObject::Create("Portrait" + std::to_string(i));
            // The object stays inactive until every part is assigned, so that whatever the view
            // does on being enabled finds its fields filled.
            object->SetActive(false);
            p.view = object->AddComponent<HudHeroView>();
            p.level = object->AddComponent<UI::Text>();
            // The bar is a child object with its own Text, which keeps the health text apart from
            // the level text on the portrait itself.
            auto bar = GameObject::Create("Health");
            bar->Transform()->SetParent(object->Transform());
            p.slider = bar->AddComponent<UI::Slider>();
            auto healthBar = bar->AddComponent<Modules::BaseUI::TextProgressBar>();
            healthBar->SetSlider(p.slider);
            p.health = bar->AddComponent<UI::Text>();
            healthBar->SetProgressTextElement(p.health);
            p.icon = object->AddComponent<UI::Image>();
            p.button = object->AddComponent<Modules::BaseUI::SimpleButton>();
            auto ability = GameObject::Create("Ability");
            ability->Transform()->SetParent(object->Transform());
            auto abilityView = ability->AddComponent<Game::Gameplay::HeroAbilityView>();
            // Just the two looks are supplied; the first and last parts stay null, so the ability
            // view has to work without them.
            abilityView->SetParts(nullptr, Selectable(ability, p.reload), Selectable(ability, p.complete), nullptr);
            p.view->LevelText = p.level;
            p.view->HealthBar = healthBar;
            p.view->AbilityView = abilityView;
            p.view->Button = p.button;
            p.view->SetDieComponent(Selectable(object, p.dead));
            p.view->SetHeroIcon(p.icon);
            object->SetActive(true);
            views.push_back(p.view);
            portraits.push_back(p);
        }
        presenter = GameObject::Create("Strip")->AddComponent<Game::Gameplay::HudSquadHeroesPresenter>();
        presenter->SetHeroViews(views);
    }
    // Gives each look a child object and a component of its own, so the dead, reload and complete
    // states switch independently.
    static std::shared_ptr<SelectableComponent> Selectable(const std::shared_ptr<GameObject>& object, const std::shared_ptr<Look>& look) {
        auto component = GameObject::Create("Look")->AddComponent<SelectableComponent>();
        component->GameObject()->Transform()->SetParent(object->Transform());
        component->SetSelectables({look});
        return component;
    }
    // Builds a record whose maximum comes from a MaxHealth stat holding 100 as a sum, then sets
    // the current hit points. With 57.6 the bar's share is 57.6 / 100 = 0.576. A squadIndex of -1
    // leaves the hero outside the squad.
    std::shared_ptr<Game::Gameplay::HeroData> Hero(const std::string& id, int squadIndex, float hitPoints) {
        using namespace Game::Meta::HeroUpgrades;
        auto record = Record(id, squadIndex);
        auto stat = std::make_shared<HeroStat>(HeroUpgradeId::MaxHealth, LifeAPI::MaxHitPoints, ReactiveStatActionType::Sum);
        stat->Stat()->Append(std::make_shared<Corvel::Elements::ReactiveFloat>(100.0f), ReactiveStatActionType::Sum);
        record->CommonStats->AddStat(stat);
        record->CommonStats->HitPoints->SetValue(hitPoints);
        return record;
    }
    // Returns an empty string for a portrait without a sprite, so a comparison fails plainly
    // instead of dereferencing null.
    std::string Avatar(int view) const {
        const auto& sprite = portraits[static_cast<std::size_t>(view)].icon->Sprite();
        return sprite ? sprite->Name() : "";
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& p : portraits) shown.push_back(p.view->IsShow());
        return shown;
    }

    std::vector<Portrait> portraits;
    std::shared_ptr<Game::Gameplay::HudSquadHeroesPresenter> presenter;
};

} // namespace

TEST_F(HudStripTest, TheFilledSlotsShowTheirHeroesAndFollowTheRecords)
{
    Load({Hero(HeroesId::Roman, 0, 57.6f), Hero(HeroesId::Lisa, 1, 100.0f)});
    log->Clear();
    presenter->OnStartGame();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "OnStartGame"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Setup ability"));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Avatar(0), "Roman_UpgradesList avatar");
    EXPECT_EQ(Avatar(1), "Lisa_UpgradesList avatar");
    // The text drops the fraction, so 57.6 reads "57", while the slider keeps the exact share.
    EXPECT_EQ(portraits[0].health->GetText(), "57");
    EXPECT_FLOAT_EQ(portraits[0].slider->Value(), 0.576f);
    EXPECT_EQ(portraits[1].health->GetText(), "100");
    EXPECT_EQ(portraits[0].level->GetText(), "1");
    EXPECT_FALSE(portraits[0].dead->on);
    EXPECT_TRUE(portraits[0].reload->on);

    // The record's hit points and level are followed; the text never goes below 1.
    auto roman = heroes->GetHeroData(HeroesId::Roman);
    struct Case {
        float hitPoints;
        const char* text;
    };
    // 37.9 is cut to 37, and 0.4 would be cut to 0 but is lifted to 1. The slider has no such
    // floor: for 0.4 it stands at 0.004 and for 0 at 0.
    for (const Case& c : {Case{37.9f, "37"}, Case{0.4f, "1"}, Case{0.0f, "1"}}) {
        roman->CommonStats->HitPoints->SetValue(c.hitPoints);
        EXPECT_EQ(portraits[0].health->GetText(), c.text) << c.hitPoints;
        EXPECT_FLOAT_EQ(portraits[0].slider->Value(), c.hitPoints / 100.0f);
    }
    roman->CommonStats->Level->SetValue(7);
    EXPECT_EQ(portraits[0].level->GetText(), "7");

    // Finished, the strip lets the squad go.
    presenter->OnFinishGame();
    squad->TryAddHeroToFreeSlot(HeroesId::Max);
    EXPECT_FALSE(portraits[2].view->IsShow());
}

TEST_F(HudStripTest, TappingALivingHerosPortraitSwapsItWithTheFirstAndADeadOneChangesNothing)
{
    Load({Hero(HeroesId::Roman, 0, 100.0f), Hero(HeroesId::Lisa, 1, 100.0f), Hero(HeroesId::Max, 2, 100.0f)});
    presenter->OnStartGame();
    // The flag is set on the entity directly, so the click below meets a dead hero still standing
    // in slot 2.
    LifeAPI::GetIsDead(*Slot(2)->Hero)->SetValue(true);

    portraits[2].button->Click();
    EXPECT_EQ(Slot(0)->Id, HeroesId::Roman);
    EXPECT_EQ(Avatar(0), "Roman_UpgradesList avatar");
    EXPECT_EQ(Avatar(2), "Max_UpgradesList avatar");

    // Lisa moves from slot 1 to slot 0 and Roman takes slot 1. The portraits stay with their
    // slots, so both icons change.
    portraits[1].button->Click();
    EXPECT_EQ(Slot(0)->Id, HeroesId::Lisa);
    EXPECT_EQ(Avatar(0), "Lisa_UpgradesList avatar");
    EXPECT_EQ(Avatar(1), "Roman_UpgradesList avatar");
    EXPECT_EQ(portraits[0].view->ShownSquadHero(), Slot(0));
    EXPECT_EQ(portraits[1].view->ShownSquadHero(), Slot(1));

    // A disabled portrait takes no taps.
    portraits[1].view->SetEnabled(false);
    // If this click were taken, Roman would return from slot 1 to slot 0; Lisa still being there
    // shows that it was ignored.
    portraits[1].button->Click();
    EXPECT_EQ(Slot(0)->Id, HeroesId::Lisa);
}

TEST_F(HudStripTest, AHeroAddedDuringTheMissionShowsAtOnceAndTheGameIsSaved)
{
    Load({Hero(HeroesId::Roman, 0, 100.0f)});
    // Felix has a record but no slot, so the start shows Roman alone.
    heroes->AddHeroData(Hero(HeroesId::Felix, -1, 80.0f));
    presenter->OnStartGame();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));

    log->Clear();
    // Felix goes to the first free slot, 1, and the second portrait appears without another call
    // to the presenter.
    ASSERT_TRUE(squad->TryAddHeroToFreeSlot(HeroesId::Felix));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Avatar(1), "Felix_UpgradesList avatar");
    EXPECT_EQ(portraits[1].health->GetText(), "80");
    EXPECT_TRUE(log->Contains(LogLevel::Info, "SaveGame"));
}

TEST_F(HudStripTest, AReviveSetsEveryFilledSlotAgainAndClearsTheDeadLooks)
{
    Load({Hero(HeroesId::Roman, 0, 100.0f), Hero(HeroesId::Lisa, 1, 100.0f)});
    presenter->OnStartGame();
    // The same line twice kills both heroes: after Roman dies, Lisa moves into slot 0.
    Kill(Slot(0)->Hero);
    Kill(Slot(0)->Hero);
    presenter->UpdateHeroViews(); // the dead look is read when a hero is set
    EXPECT_TRUE(portraits[0].dead->on);
    EXPECT_TRUE(portraits[1].dead->on);
    EXPECT_FALSE(portraits[0].reload->on);

    // Subscribed before Revive, which has to find the handler in place. The lambda captures a raw
    // pointer because it is stored in the hero's own action, where a shared pointer would keep the
    // hero alive in a cycle.
    for (int i : {0, 1}) {
        Corvel::Entities::IEntity* hero = Slot(i)->Hero.get(); // the game's revive behaviour clears the flag
        LifeAPI::GetReviveAction(*hero)->Subscribe([hero] { LifeAPI::GetIsDead(*hero)->SetValue(false); });
    }
    squad->Revive();
    EXPECT_FALSE(portraits[0].dead->on);
    EXPECT_FALSE(portraits[1].dead->on);
    EXPECT_TRUE(portraits[1].reload->on);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
}

TEST_F(HudStripTest, InTheCampEveryPortraitIsHidden)
{
    SceneManager::SetBuildList({{"Bootstrap", ""}, {"MainMenu", ""}, {"Camp", ""}});
    // Index 2 is the camp. SetUp built its objects before this load, so the scene and the strip
    // are built again here.
    ASSERT_TRUE(SceneManager::LoadScene(2));
    MakeScene();
    BuildStrip();
    Load({Hero(HeroesId::Roman, 0, 100.0f)});
    presenter->OnStartGame();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(HudStripTest, AMissingHeroConfigLogsOneErrorAndKeepsWhatThePortraitShows)
{
    Load({Hero(HeroesId::Roman, 0, 100.0f), Hero(HeroesId::Lisa, 1, 100.0f)});
    presenter->OnStartGame();
    // Removed after the start, so both portraits have already drawn their heroes once and the
    // failure comes with the swap.
    configs->HeroConfigs().erase(HeroesId::Lisa);
    log->Clear();
    portraits[1].button->Click(); // Lisa comes to the first portrait
    // Comparing the whole list proves that a single error was logged, although the swap touches
    // two portraits.
    EXPECT_EQ(log->Messages(LogLevel::Error), std::vector<std::string>{"HUD: no hero config for 'Lisa_UpgradesList'"});
    EXPECT_EQ(Avatar(0), "Roman_UpgradesList avatar"); // kept
    EXPECT_EQ(Avatar(1), "Roman_UpgradesList avatar");
    // The view does take Lisa as its hero; the icon alone stays behind, which is why both
    // portraits show Roman's avatar.
    EXPECT_EQ(portraits[0].view->ShownSquadHero()->Id, HeroesId::Lisa);
}
