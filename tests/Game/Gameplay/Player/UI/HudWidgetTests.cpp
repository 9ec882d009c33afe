/*
 * Checks the player's on-screen widgets by driving the values they watch and reading back the
 * result. The fixture builds a progress bar and an entity with hit points. The tests then attach a
 * behaviour, presenter or view, initialise it, and change a reactive value, a timer or a mode
 * flag. What the widget shows is read from the fill amount, label text, icon sprite or visibility.
 * The wiring comes before Init where a test calls it, so the first assertions cover the starting
 * state and the later ones the updates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/UIEnemyInstaller.h"
#include "Game/Gameplay/Player/Input/PlayerWeaponInputController.h"
#include "Game/Gameplay/Player/Squad/HeroAbilityView.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/Player/UI/ProgressBarEntityBehaviour.h"
#include "Game/Gameplay/Player/UI/SwitchShootModePresenter.h"
#include "Game/Gameplay/Player/UI/UILevelEntityBehaviour.h"
#include "Modules/BaseUI/ProgressBars/ImageProgressBar.h"
#include "Plugins/Corvel/Context/Context.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Corvel::Objects::LifeAPI;

namespace {

class HudWidgetTest : public EngineTesting::EngineTest {
protected:
    // Stores the new bar and its image in the fixture as well as returning the bar, so tests can
    // pass Bar() straight into a constructor and still inspect bar and fill. A second call would
    // repoint both members to the new pair.
    std::shared_ptr<Modules::BaseUI::ImageProgressBar> Bar() {
        auto object = GameObject::Create("Bar");
        bar = object->AddComponent<Modules::BaseUI::ImageProgressBar>();
        fill = object->AddComponent<UI::Image>();
        bar->SetProgressImage(fill);
        return bar;
    }
    // Adds hit points and their maximum but no level, which the level label test relies on for its
    // second entity.
    std::shared_ptr<Corvel::Entities::Entity> Enemy(float hp, float max) {
        auto enemy = std::make_shared<Corvel::Entities::Entity>();
        LifeAPI::AddHitPoints(*enemy, std::make_shared<Corvel::Elements::ReactiveVariable<float>>(hp));
        LifeAPI::AddMaxHitPoints(*enemy, std::make_shared<Corvel::Elements::ReactiveVariable<float>>(max));
        return enemy;
    }

    std::shared_ptr<Modules::BaseUI::ImageProgressBar> bar;
    std::shared_ptr<UI::Image> fill;
};

} // namespace

TEST_F(HudWidgetTest, AnEnemysBarShowsOnlyWhileItIsHurtAndAlive)
{
    auto enemy = Enemy(100, 100);
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::ProgressBarEntityBehaviour>(Bar()));
    // Shown on purpose before Init: the hidden state asserted next must then come from Init seeing
    // 100 of 100, not from how the bar started.
    bar->Show();
    enemy->Init();
    EXPECT_FALSE(bar->IsShow());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);

    // 40 of 100 gives a fill of 0.4, and being below the maximum but above zero makes the bar
    // visible.
    LifeAPI::GetHitPoints(*enemy)->SetValue(40);
    EXPECT_TRUE(bar->IsShow());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
    LifeAPI::GetHitPoints(*enemy)->SetValue(100); // healed to full
    EXPECT_FALSE(bar->IsShow());
    LifeAPI::GetHitPoints(*enemy)->SetValue(30);
    EXPECT_TRUE(bar->IsShow());
    LifeAPI::GetHitPoints(*enemy)->SetValue(0); // killed
    EXPECT_FALSE(bar->IsShow());
    // A change of the maximum alone does not update the bar.
    LifeAPI::GetMaxHitPoints(*enemy)->SetValue(50);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
}

TEST_F(HudWidgetTest, TheLevelLabelFollowsTheLevelOrIsSwitchedOff)
{
    auto label = GameObject::Create("Level")->AddComponent<UI::Text>();
    auto enemy = Enemy(10, 10);
    auto level = std::make_shared<Corvel::Elements::ReactiveVariable<int>>(3);
    Corvel::Objects::CoreAPI::AddLevel(*enemy, level);
    enemy->AddBehaviour(std::make_shared<Game::Gameplay::UILevelEntityBehaviour>(label));
    enemy->Init();
    EXPECT_EQ(label->GetText(), "3");
    level->SetValue(12);
    EXPECT_EQ(label->GetText(), "12");

    // This entity has no level variable, so the behaviour has nothing to follow and disables the
    // text component during Init.
    auto plain = GameObject::Create("Level")->AddComponent<UI::Text>();
    auto noLevel = Enemy(10, 10);
    noLevel->AddBehaviour(std::make_shared<Game::Gameplay::UILevelEntityBehaviour>(plain));
    noLevel->Init();
    EXPECT_FALSE(plain->Enabled());
}

TEST_F(HudWidgetTest, TheEnemyUIInstallerAddsTheBarTheLabelAndTheDetectionBarInOrder)
{
    // The behaviours are built without a bar or label because they are only installed here; Init
    // is not called on the entity.
    auto progress = std::make_shared<Game::Gameplay::ProgressBarEntityBehaviour>();
    auto level = std::make_shared<Game::Gameplay::UILevelEntityBehaviour>();
    auto detect = std::make_shared<Game::Enemy::UIDetectEntityBehaviour>();
    auto installer = GameObject::Create("Enemy")->AddComponent<Game::Enemy::UIEnemyInstaller>();
    installer->SetBehaviours(progress, level, detect);
    Corvel::Entities::Entity enemy;
    installer->Install(enemy);
    // Copied into a vector so that the order of installation can be checked by index.
    std::vector<Corvel::Entities::BehaviourPtr> behaviours(enemy.Behaviours().begin(), enemy.Behaviours().end());
    ASSERT_EQ(behaviours.size(), 3u);
    // The cast brings the concrete pointer to the interface type held by the entity, so both sides
    // compare as the same kind of pointer.
    EXPECT_EQ(behaviours[0], std::dynamic_pointer_cast<Corvel::Entities::IEntityBehaviour>(progress));
    EXPECT_EQ(behaviours[1], std::dynamic_pointer_cast<Corvel::Entities::IEntityBehaviour>(level));
    EXPECT_EQ(behaviours[2], std::dynamic_pointer_cast<Corvel::Entities::IEntityBehaviour>(detect));
}

TEST_F(HudWidgetTest, TheFireModeIconFollowsTheWeaponInputsSingleMode)
{
    auto hudObject = GameObject::Create("Hud");
    // The object is inactive before the view is added and stays so for the whole test; the
    // presenter needs only the icon from its parts.
    hudObject->SetActive(false);
    auto hud = hudObject->AddComponent<Game::Gameplay::HudView>();
    Game::Gameplay::HudView::Parts parts;
    parts.switchShootModeIcon = GameObject::Create("Icon")->AddComponent<UI::Image>();
    // A recognisable starting sprite, so the check after Init can tell an untouched icon from one
    // replaced by either mode icon.
    auto first = std::make_shared<Sprite>("Scene");
    parts.switchShootModeIcon->SetSprite(first);
    hud->SetParts(parts);
    Corvel::Contexts::Context context;
    Corvel::Contexts::GameContextAPI::AddHudView(context, hud);
    auto weaponInput = std::make_shared<Game::Core::PlayerWeaponInputController>();
    Corvel::Contexts::GameContextAPI::AddPlayerWeaponInputController(context, weaponInput);
    auto config = std::make_shared<Game::Gameplay::SwitchShootModeConfig>();
    config->SingleModeIcon = std::make_shared<Sprite>("Single");
    config->AutoModeIcon = std::make_shared<Sprite>("Auto");
    Game::Gameplay::SwitchShootModePresenter presenter;
    presenter.SetConfig(config);
    presenter.Init(context);
    EXPECT_EQ(parts.switchShootModeIcon->Sprite(), first); // no icon at init
    // The handler is called directly, without a change in the weapon input: true selects the
    // single icon and false the auto icon.
    presenter.OnValueChanged(true);
    EXPECT_EQ(parts.switchShootModeIcon->Sprite(), config->SingleModeIcon);
    presenter.OnValueChanged(false);
    EXPECT_EQ(parts.switchShootModeIcon->Sprite(), config->AutoModeIcon);
    presenter.Dispose(context);
}

TEST_F(HudWidgetTest, TheAbilityButtonFollowsOneCooldownTimer)
{
    auto object = GameObject::Create("Ability");
    auto view = object->AddComponent<Game::Gameplay::HeroAbilityView>();
    auto complete = object->AddComponent<Modules::BaseUI::Selectable::SelectableComponent>();
    // Bar() puts the bar and its image on an object of their own and sets fill, which the
    // assertions below read.
    view->SetParts(Bar(), nullptr, complete, nullptr);
    auto first = std::make_shared<Corvel::Elements::Timer>(4.0f, false);
    first->ResetAndStart();
    // One of four seconds has passed before the view gets the timer, so a fill of 0.25 shows that
    // SetTimer displays the current progress at once instead of waiting for the next tick.
    first->Tick(1.0f);
    view->SetTimer(first);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
    first->Tick(1.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);

    auto second = std::make_shared<Corvel::Elements::Timer>(2.0f, false);
    view->SetTimer(second);
    // The first timer is now at 3 of 4 seconds. Had the view still followed it, the fill would be
    // 0.75, not the 0 of the second timer, which has not started.
    first->Tick(1.0f); // no longer followed
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    second->ResetAndStart();
    second->Tick(2.0f);
    // The tick before used up the whole two seconds; this one runs past the end, and the fill must
    // stay at 1.
    second->Tick(0.1f);
    EXPECT_TRUE(second->IsCompleted());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
}
