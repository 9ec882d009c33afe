/*
 * Drives the HUD with real view components and checks what is shown, locked and written into the
 * texts. HudTest assembles the view from its parts and covers locking, fading, the aim modes and
 * the sticks. HudPresenterTest adds a context, hero configs and hero records, then changes
 * reactive values on hero entities to see the presenter carry them to the HUD. Two rules run
 * through the tests: a locked view ignores a request to show, and unlocking a view does not show
 * it. Fades need time, so tests step the engine before they check a faded result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/Player/UI/HudViewInstaller.h"
#include "Game/Gameplay/Player/UI/HudSettingsViewPresenter.h"
#include "Game/Gameplay/Player/UI/HudViewPresenter.h"
#include "Game/Gameplay/Player/UI/PauseView.h"
#include "Game/Gameplay/Player/UI/SwitchShootModePresenter.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Modules/BaseUI/ProgressBars/ImageTextProgressBar.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Corvel::Contexts::GameContextAPI;
using Game::Gameplay::HudView;
using Game::Settings::AimMode;
using Game::Settings::AimModeSettingsPresenter;
using Modules::BaseUI::LockedUIView;

namespace {

class HudTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Aim mode and IsDesktop are static and would carry over from another test, so they are
        // set before the HUD is created and put back in TearDown.
        AimModeSettingsPresenter::SetAimMode(AimMode::Auto);
        Game::Core::PlayerInputManager::IsDesktop = false;
        hudObject = Object("Hud");
        // Kept inactive until SetParts has run, because enabling the HUD applies the aim mode to
        // objects that come from the parts.
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<HudView>();
        parts.patronView = Add<Game::Gameplay::PatronView>("Patrons");
        parts.healthBar = Add<Modules::BaseUI::ImageTextProgressBar>("Health");
        parts.locationProgressBar = Add<Modules::BaseUI::ImageTextProgressBar>("Location");
        parts.bossHpProgressBar = Add<Game::Gameplay::BossProgressBar>("Boss");
        parts.abilityButton = Add<Game::Gameplay::HeroAbilityView>("Ability");
        parts.switchShootModeIcon = Object("ShootModeIcon")->AddComponent<UI::Image>();
        parts.switchShootModeButton = Add<LockedUIView>("ShootMode");
        parts.mainCanvasButtons = Fade<Modules::BaseUI::FadeScaleUIView>("Buttons");
        parts.mainCanvasJoysticks = Fade<Modules::BaseUI::FadeScaleUIView>("Sticks");
        parts.moveJoystick = Fade<Game::Gameplay::JoystickView>("Move");
        parts.aimJoystick = Fade<Game::Gameplay::JoystickView>("Aim");
        handle = Object("Knob");
        // The knob lies under the aim stick, so its anchored position is the offset from the stick
        // that a release has to clear.
        handle->Transform()->SetParent(parts.aimJoystick->Transform());
        parts.aimJoystick->SetHandle(std::dynamic_pointer_cast<RectTransform>(handle->Transform()));
        parts.autoAimButton = Add<LockedUIView>("AutoAim");
        parts.autoAimObject = Object("AutoAimObjects");
        parts.manualAimObject = Object("ManualAimObjects");
        parts.jumpButton = Add<LockedUIView>("Jump");
        parts.runButton = Add<LockedUIView>("Run");
        parts.questButton = Add<LockedUIView>("Quest");
        parts.pauseButton = Add<Modules::BaseUI::BaseUIView>("Pause");
        parts.inventoryButton = Add<Modules::BaseUI::SimpleButton>("Inventory");
        parts.heroesPresenter = Add<LockedUIView>("Heroes");
        hud->SetParts(parts);
        hudObject->SetActive(true); // creation, then enable
    }
    void TearDown() override {
        Game::Core::PlayerInputManager::IsDesktop = false;
        AimModeSettingsPresenter::SetAimMode(AimMode::Auto);
        EngineTest::TearDown();
    }

    // Views here are cast to or asked for a RectTransform, so each object gets one before anything
    // else is added.
    static std::shared_ptr<GameObject> Object(const std::string& name) {
        auto object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        return object;
    }
    template <class T>
    static std::shared_ptr<T> Add(const std::string& name) {
        return Object(name)->AddComponent<T>();
    }
    // For views that fade and scale. They need a canvas group for the alpha and a RectTransform
    // for the scale, and both sit on the view's own object.
    template <class T>
    static std::shared_ptr<T> Fade(const std::string& name) {
        auto object = Object(name);
        auto view = object->AddComponent<T>();
        view->SetCanvasGroup(object->AddComponent<UI::CanvasGroup>());
        view->SetScaleObject(std::dynamic_pointer_cast<RectTransform>(object->Transform()));
        return view;
    }
    static bool Shown(const std::shared_ptr<Modules::BaseUI::BaseUIView>& view) { return view->IsShow(); }
    // As the settings screen's aim-mode option does.
    static void ChangeAimMode(AimMode mode) {
        AimModeSettingsPresenter::SetAimMode(mode);
        AimModeSettingsPresenter::OnAimModeChanged_Event.Invoke(mode);
    }
    static bool Locked(const std::shared_ptr<LockedUIView>& view) { return view->IsLocked(); }

    std::shared_ptr<GameObject> hudObject, handle;
    std::shared_ptr<HudView> hud;
    // Kept beside the HUD so that tests can look at the same view objects the HUD works on.
    HudView::Parts parts;
};

} // namespace

TEST_F(HudTest, CreationLocksTheBarsAndEnablingAppliesAndFollowsTheAimMode)
{
    // Nothing but creation and enabling has happened yet, so these locks come from the HUD itself
    // and not from a call to LockAll.
    EXPECT_TRUE(Locked(parts.locationProgressBar));
    EXPECT_TRUE(Locked(parts.bossHpProgressBar));
    EXPECT_FALSE(Shown(parts.bossHpProgressBar));
    EXPECT_TRUE(parts.autoAimObject->ActiveSelf());
    EXPECT_FALSE(parts.manualAimObject->ActiveSelf());

    ChangeAimMode(AimMode::Manual);
    EXPECT_FALSE(parts.autoAimObject->ActiveSelf());
    EXPECT_TRUE(parts.manualAimObject->ActiveSelf());

    hudObject->SetActive(false); // disabled: the change is not followed
    ChangeAimMode(AimMode::Auto);
    EXPECT_TRUE(parts.manualAimObject->ActiveSelf());
    hudObject->SetActive(true);
    // The mode changed to Auto while the HUD was disabled. Enabling reads the stored mode again,
    // so the missed event does no harm.
    EXPECT_TRUE(parts.autoAimObject->ActiveSelf());
    EXPECT_FALSE(parts.manualAimObject->ActiveSelf());
    EXPECT_EQ(hud->ScreenType(), Game::Gameplay::ScreenType::GameHUD);
}

TEST_F(HudTest, LockedElementsIgnoreShowUntilUnlockedAndUnlockShowsNothing)
{
    hud->LockAll();
    Steps(60); // the sticks fade out
    // A view that fades still needs its steps to disappear, so the loop runs only after the 60
    // steps above.
    for (const auto& view : std::vector<std::shared_ptr<LockedUIView>>{
             parts.aimJoystick, parts.autoAimButton, parts.moveJoystick, parts.abilityButton, parts.runButton, parts.jumpButton,
             parts.patronView, parts.questButton, parts.switchShootModeButton, parts.heroesPresenter, parts.locationProgressBar,
             parts.bossHpProgressBar}) {
        // Adds the name of the view to a failure, as the checks in the loop look alike for all
        // twelve.
        SCOPED_TRACE(view->GameObject()->Name());
        EXPECT_TRUE(Locked(view));
        EXPECT_FALSE(Shown(view));
    }
    // The hero list is hidden by switching its whole object off, and the unlock further down does
    // not switch it on again.
    EXPECT_FALSE(parts.heroesPresenter->GameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(parts.healthBar));
    EXPECT_FALSE(Shown(parts.inventoryButton));

    // The request is dropped, not remembered: after UnlockAll the magazine view is still hidden
    // until a new ShowShootView.
    hud->ShowShootView();
    EXPECT_FALSE(Shown(parts.aimJoystick));
    EXPECT_FALSE(Shown(parts.patronView));

    hud->UnlockAll();
    EXPECT_FALSE(Locked(parts.aimJoystick));
    EXPECT_FALSE(Locked(parts.heroesPresenter));
    EXPECT_FALSE(Shown(parts.patronView)); // unlocking shows nothing
    // Left as they are.
    EXPECT_TRUE(Locked(parts.locationProgressBar));
    EXPECT_FALSE(Shown(parts.healthBar));
    EXPECT_FALSE(Shown(parts.inventoryButton));
    EXPECT_FALSE(parts.heroesPresenter->GameObject()->ActiveSelf());

    // The same call that had no effect under the lock now shows the whole group.
    hud->ShowShootView();
    EXPECT_TRUE(Shown(parts.aimJoystick));
    EXPECT_TRUE(Shown(parts.autoAimButton));
    EXPECT_TRUE(Shown(parts.patronView));
    EXPECT_TRUE(Shown(parts.abilityButton));
    EXPECT_TRUE(Shown(parts.switchShootModeButton));

    hud->HideShootView();
    EXPECT_FALSE(Shown(parts.patronView));
    // Hiding the shoot view also locks the ability button, so a hero's ability cannot bring the
    // button back while the group is hidden.
    EXPECT_TRUE(Locked(parts.abilityButton));
    hud->ShowAbilityButton();
    EXPECT_FALSE(Shown(parts.abilityButton));
    // Takes the lock off again but shows nothing, which is why ShowAbilityButton has to follow.
    hud->UnlockShootView();
    hud->ShowAbilityButton();
    EXPECT_TRUE(Shown(parts.abilityButton));

    // The run button has a lock of its own, apart from the shoot view, and follows the same rule:
    // a request made under the lock is lost and must be repeated.
    hud->LockRunButton();
    hud->ShowRunButton();
    EXPECT_FALSE(Shown(parts.runButton));
    hud->UnlockRunButton();
    hud->ShowRunButton();
    EXPECT_TRUE(Shown(parts.runButton));
}

TEST_F(HudTest, ShowAndHideAllSwitchTheCanvasesAndReleaseTheAimStick)
{
    int ups = 0;
    parts.aimJoystick->OnPressUp.Subscribe([&ups] { ++ups; });
    // Moves the knob away from the centre, so the return to zero below can only come from the
    // release.
    std::dynamic_pointer_cast<RectTransform>(handle->Transform())->SetAnchoredPosition({30, 40});

    hud->HideAll();
    // Hiding everything releases the stick. Otherwise a finger still on it would leave the aim
    // pressed with no stick on the screen.
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<RectTransform>(handle->Transform())->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_FALSE(Shown(parts.autoAimButton));
    EXPECT_FALSE(Shown(parts.pauseButton));
    Steps(60); // the fades end
    EXPECT_FALSE(parts.mainCanvasButtons->GameObject()->ActiveSelf());

    hud->ShowAll();
    // Showing everything releases the stick once more, so the count goes from 1 to 2 although
    // nobody pressed it.
    EXPECT_EQ(ups, 2);
    EXPECT_TRUE(parts.mainCanvasButtons->GameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(parts.pauseButton));

    // At once: the canvases go without a fade; the view's own Hide is this.
    hud->Hide();
    // No steps were run since Hide, so the object can be inactive here only if the fade was
    // skipped.
    EXPECT_FALSE(parts.mainCanvasJoysticks->GameObject()->ActiveSelf());
    EXPECT_EQ(ups, 3);
}

TEST_F(HudTest, AStickHiddenAtOnceStaysActiveButInvisibleAndUntouchable)
{
    auto stick = parts.moveJoystick;
    auto group = stick->GameObject()->GetComponent<UI::CanvasGroup>();
    // Shown first, so the alpha of 0 and the lost interaction below are the work of
    // HideImmediately.
    stick->Show();
    stick->HideImmediately();
    // The two ways of hiding end differently. The immediate one keeps the object active and only
    // makes it transparent, while Hide switches the object off once its fade is over.
    EXPECT_TRUE(stick->GameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable());
    stick->Show();
    stick->Hide();
    Steps(60);
    EXPECT_FALSE(stick->GameObject()->ActiveSelf());

    // Down and Up raise only with subscribers.
    int downs = 0;
    // Nobody is subscribed yet. The call must simply do nothing, and it is not counted later, so
    // downs ends at 1 after two presses.
    stick->Down();
    stick->OnPressDown.Subscribe([&downs] { ++downs; });
    stick->Down();
    EXPECT_EQ(downs, 1);
}

TEST_F(HudTest, PressingTheAimStickHidesTheButtonsAndReleasingShowsTheUnlockedOnes)
{
    // The four buttons are shown first, so that their absence below is caused by the press.
    for (auto view : std::vector<std::shared_ptr<LockedUIView>>{parts.abilityButton, parts.jumpButton, parts.runButton, parts.switchShootModeButton})
        view->Show();
    parts.aimJoystick->Down();
    EXPECT_FALSE(Shown(parts.abilityButton));
    EXPECT_FALSE(Shown(parts.jumpButton));
    EXPECT_FALSE(Shown(parts.runButton));
    EXPECT_FALSE(Shown(parts.switchShootModeButton));
    // Locked while the stick is held. The release shows the buttons again but respects a lock set
    // in the meantime, so the run button stays hidden.
    hud->LockRunButton();
    parts.aimJoystick->Up();
    EXPECT_TRUE(Shown(parts.abilityButton));
    EXPECT_TRUE(Shown(parts.jumpButton));
    EXPECT_FALSE(Shown(parts.runButton));
    EXPECT_TRUE(Shown(parts.switchShootModeButton));
}

TEST_F(HudTest, TheInstallerRegistersTheScreensAndLocksTheTouchControlsOnDesktop)
{
    // Set after SetUp has already enabled the HUD, so the locks checked below are applied by the
    // installer and not at creation.
    Game::Core::PlayerInputManager::IsDesktop = true;
    auto contextObject = GameObject::Create("GameContext");
    // Inactive, so the context is installed by the explicit call below, without installers of its
    // own.
    contextObject->SetActive(false);
    auto context = contextObject->AddComponent<Game::Core::Player::GameContext>();
    context->SetControlState(false);
    context->Install();

    Game::Gameplay::HudViewInstaller installer;
    installer.SetHudView(hud);
    auto pause = Add<Game::Gameplay::PauseView>("PauseView");
    installer.SetPauseView(pause);
    auto notes = std::make_shared<Game::Meta::NoteController>();
    installer.SetNoteController(notes);
    auto shootMode = std::make_shared<Game::Gameplay::SwitchShootModePresenter>();
    installer.SetSwitchShootModePresenter(shootMode);
    installer.Install(*context);

    EXPECT_EQ(GameContextAPI::GetHudView(*context), hud);
    EXPECT_EQ(GameContextAPI::GetPauseView(*context), pause);
    EXPECT_EQ(pause->ScreenType(), Game::Gameplay::ScreenType::Pause);
    EXPECT_EQ(GameContextAPI::GetNoteController(*context), notes);
    // No settings view was given to the installer, yet its key is registered.
    EXPECT_TRUE(context->HasValue(GameContextAPI::SettingsView));
    std::vector<Corvel::Contexts::SystemPtr> systems(context->Systems().begin(), context->Systems().end());
    ASSERT_EQ(systems.size(), 2u);
    // The two systems come in a fixed order, the shoot mode presenter before the notes. Both are
    // compared as the same object through the system interface.
    EXPECT_EQ(systems[0], std::dynamic_pointer_cast<Corvel::Contexts::ISystem>(shootMode));
    EXPECT_EQ(systems[1], std::dynamic_pointer_cast<Corvel::Contexts::ISystem>(notes));

    EXPECT_TRUE(parts.aimJoystick->IsLocked());
    EXPECT_TRUE(parts.moveJoystick->IsLocked());
    for (auto view : std::vector<std::shared_ptr<LockedUIView>>{parts.autoAimButton, parts.switchShootModeButton, parts.abilityButton,
                                                                 parts.runButton, parts.jumpButton})
        EXPECT_TRUE(view->IsLocked());
    Steps(60); // the sticks fade out
    hud->ShowShootView();
    EXPECT_FALSE(Shown(parts.aimJoystick));
    // The magazine view is no touch control. It was not locked for desktop, so the same call that
    // leaves the stick hidden shows it.
    EXPECT_TRUE(Shown(parts.patronView));
}

namespace {

using EntityVariable = Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>;

// A gameplay context with the HUD, a config holder and heroes records, and a player entity.
class HudPresenterTest : public HudTest {
protected:
    void SetUp() override {
        // The HUD must exist first, since it is registered in the context and its views get more
        // parts below.
        HudTest::SetUp();
        auto contextObject = GameObject::Create("GameContext");
        contextObject->SetActive(false);
        context = contextObject->AddComponent<Game::Core::Player::GameContext>();
        context->SetControlState(false);
        context->Install();
        context->DebugInitialize();
        GameContextAPI::AddHudView(*context, hud);
        // The variable is registered while it still holds no hero. Tests put one in before they
        // start the presenter, and later changes go through the same variable.
        GameContextAPI::AddPlayer(*context, player);
        auto configs = std::make_shared<Game::Gameplay::HeroPrefabConfigs>();
        // Only these two heroes have a config, and the same two get a record further down. Any
        // other id makes a lookup fail, which the test of missing lookups relies on.
        for (const char* id : {"Roman_UpgradesList", "Lisa_UpgradesList"}) {
            auto config = std::make_shared<Game::Gameplay::HeroPrefabConfig>();
            // The sprite is named after the hero, for example 'Lisa_UpgradesList ability', so a
            // test can tell from the name whose icon is shown.
            config->AbilityIcon = std::make_shared<Sprite>(std::string(id) + " ability");
            configs->HeroConfigs()[id] = config;
        }
        configs->GunTypeIcons[Game::Gameplay::GunType::AR] = std::make_shared<Sprite>("AR");
        configs->GunTypeIcons[Game::Gameplay::GunType::SWG] = std::make_shared<Sprite>("SWG");
        auto configService = std::make_shared<Game::Gameplay::GameConfigService>();
        configService->HeroPrefabConfigs = configs;
        GameContextAPI::AddGameConfigService(*context, configService);
        heroes = GameObject::Create("Heroes")->AddComponent<Game::Gameplay::HeroesController>();
        // Gives each hero another gun type, Roman AR and Lisa SWG, so a switch between them must
        // change the weapon icon too.
        for (auto [id, gun] : {std::pair{"Roman_UpgradesList", Game::Gameplay::GunType::AR}, {"Lisa_UpgradesList", Game::Gameplay::GunType::SWG}}) {
            auto record = std::make_shared<Game::Gameplay::HeroData>();
            record->Id = id;
            record->WeaponData->GunType = gun;
            heroes->AddHeroData(record);
        }
        Corvel::Contexts::HeroesContextAPI::AddHeroesController(*context, heroes);

        weaponImage = Object("WeaponIcon")->AddComponent<UI::Image>();
        reloadIcon = Object("ReloadIcon");
        current = Object("Count")->AddComponent<UI::Text>();
        all = Object("Capacity")->AddComponent<UI::Text>();
        parts.patronView->SetWeaponIconImage(weaponImage);
        parts.patronView->SetReloadIcon(reloadIcon);
        parts.patronView->SetCurrentValueText(current);
        parts.patronView->SetAllValueText(all);
        healthText = Object("HealthText")->AddComponent<UI::Text>();
        parts.healthBar->SetProgressImage(Object("HealthFill")->AddComponent<UI::Image>());
        parts.healthBar->SetProgressTextElement(healthText);
        abilityIcon = Object("AbilityIcon")->AddComponent<UI::Image>();
        // Only the icon is supplied. The other three parts stay null, as no test here looks at
        // them.
        parts.abilityButton->SetParts(nullptr, nullptr, nullptr, abilityIcon);
    }

    // Builds an entity with the values the presenter reads. Hit points and the ability timer
    // belong to the hero, while the magazine counts belong to a separate weapon entity that the
    // hero holds in a reactive variable.
    std::shared_ptr<Corvel::Entities::Entity> Hero(const std::string& id, float hp, float max, int patrons, int capacity) {
        auto hero = std::make_shared<Corvel::Entities::Entity>();
        Corvel::Objects::CoreAPI::AddID(*hero, std::make_shared<Corvel::Elements::ReactiveVariable<std::string>>(id));
        Corvel::Objects::LifeAPI::AddHitPoints(*hero, std::make_shared<Corvel::Elements::ReactiveVariable<float>>(hp));
        Corvel::Objects::LifeAPI::AddMaxHitPoints(*hero, std::make_shared<Corvel::Elements::ReactiveVariable<float>>(max));
        Corvel::Objects::AbilitiyAPI::AddAbilityReloadTimer(*hero, std::make_shared<Corvel::Elements::Timer>(5.0f, false));
        auto weapon = std::make_shared<Corvel::Entities::Entity>();
        Corvel::Objects::WeaponAPI::AddPatronMagazineCount(*weapon, std::make_shared<Corvel::Elements::ReactiveVariable<int>>(patrons));
        Corvel::Objects::WeaponAPI::AddMaxPatronMagazineCount(*weapon, std::make_shared<Corvel::Elements::ReactiveVariable<int>>(capacity));
        Corvel::Objects::WeaponAPI::AddWeapon(*hero, std::make_shared<EntityVariable>(weapon));
        return hero;
    }
    static float Hp(const std::shared_ptr<Corvel::Entities::Entity>& hero, float value) {
        Corvel::Objects::LifeAPI::GetHitPoints(*hero)->SetValue(value);
        return value;
    }
    // Reaches the count through the hero's current weapon, so it changes the same variable that
    // the presenter follows.
    static void Patrons(const std::shared_ptr<Corvel::Entities::Entity>& hero, int count) {
        Corvel::Objects::WeaponAPI::GetPatronMagazineCount(*Corvel::Objects::WeaponAPI::GetWeapon(*hero)->Value())->SetValue(count);
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    // Created together with the fixture, so it already exists when SetUp registers it in the
    // context.
    std::shared_ptr<EntityVariable> player = std::make_shared<EntityVariable>();
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<GameObject> reloadIcon;
    std::shared_ptr<UI::Text> current, all, healthText;
    std::shared_ptr<UI::Image> abilityIcon, weaponImage;
    // Declared last and therefore destroyed first, while the variables and views declared above it
    // still exist.
    Game::Gameplay::HudViewPresenter presenter;
};

} // namespace

TEST_F(HudPresenterTest, ThePresenterFollowsHitPointsMagazineAndHeroSwitches)
{
    auto roman = Hero("Roman_UpgradesList", 100, 100, 30, 30);
    // The hero is set before the start, so OnStartGame has to show the values it finds and cannot
    // wait for a change.
    player->SetValue(roman);
    presenter.OnStartGame();

    // Full health: the bar is locked and hidden; the magazine is full: no reload icon.
    EXPECT_EQ(healthText->GetText(), "100/100");
    EXPECT_TRUE(parts.healthBar->IsLocked());
    EXPECT_FALSE(parts.healthBar->IsShow());
    EXPECT_EQ(current->GetText(), "30");
    EXPECT_EQ(all->GetText(), "/ 30");
    EXPECT_FALSE(reloadIcon->ActiveSelf());
    EXPECT_EQ(abilityIcon->Sprite()->Name(), "Roman_UpgradesList ability");
    // The button gets the hero's own timer object, not a new one with the same length, so it shows
    // the progress of the real reload.
    EXPECT_EQ(parts.abilityButton->ReloadTimer(), Corvel::Objects::AbilitiyAPI::GetAbilityReloadTimer(*roman));

    // The text drops the fraction and never goes below 1. So 57.6 gives 57 and 99.5 gives 99,
    // while 0.4 and 0.0 would both give 0 and are raised to 1. A value below the maximum, even
    // 99.5 of 100, keeps the bar unlocked and shown.
    struct Case {
        float hp;
        const char* text;
    } cases[] = {{57.6f, "57/100"}, {0.4f, "1/100"}, {0.0f, "1/100"}, {1.9f, "1/100"}, {99.5f, "99/100"}};
    for (const auto& c : cases) {
        Hp(roman, c.hp);
        EXPECT_EQ(healthText->GetText(), c.text);
        EXPECT_FALSE(parts.healthBar->IsLocked());
        EXPECT_TRUE(parts.healthBar->IsShow());
    }
    // Back at the maximum the bar is locked again, just as it was at the start.
    Hp(roman, 100);
    EXPECT_TRUE(parts.healthBar->IsLocked());

    // One round short of 30 is enough to bring up the reload icon.
    Patrons(roman, 29);
    EXPECT_EQ(current->GetText(), "29");
    EXPECT_TRUE(reloadIcon->ActiveSelf());

    // Another hero: his values; the previous hero no longer reaches the HUD.
    auto lisa = Hero("Lisa_UpgradesList", 50, 200, 3, 8);
    player->SetValue(lisa);
    EXPECT_EQ(healthText->GetText(), "50/200");
    EXPECT_EQ(all->GetText(), "/ 8");
    // Changes the hero who is no longer the player. A subscription left behind would overwrite the
    // texts with 10 and 1.
    Hp(roman, 10);
    Patrons(roman, 1);
    EXPECT_EQ(healthText->GetText(), "50/200");
    EXPECT_EQ(current->GetText(), "3");
    EXPECT_EQ(abilityIcon->Sprite()->Name(), "Lisa_UpgradesList ability");

    // The weapon icon follows the active hero's gun type.
    auto next = std::make_shared<Game::Gameplay::SquadHero>();
    next->Id = "Lisa_UpgradesList";
    // The previous hero may be null, as it is here. The new hero's id leads to his record, the
    // record to the gun type SWG, and the gun type to the icon.
    presenter.OnActiveHeroChanged(1, nullptr, next);
    EXPECT_EQ(weaponImage->Sprite()->Name(), "SWG");
    // Does the same lookup straight from an id. The player is still Lisa, so the icon depends on
    // the id passed in and not on the player variable.
    presenter.SetWeaponIcon("Roman_UpgradesList");
    EXPECT_EQ(weaponImage->Sprite()->Name(), "AR");

    // A null player leaves the previous one shown (no longer followed).
    player->SetValue(nullptr);
    // Lisa's hit points drop to 20, but the text stays at 50/200 because the null player ended the
    // subscription to her.
    Hp(lisa, 20);
    EXPECT_EQ(healthText->GetText(), "50/200");
    EXPECT_EQ(abilityIcon->Sprite()->Name(), "Lisa_UpgradesList ability");

    // Finishing happens while no hero is followed, so it has to cope with a player that is null.
    // The magazine text keeps its last value.
    presenter.OnFinishGame();
    Patrons(lisa, 0);
    EXPECT_EQ(current->GetText(), "3");
}

TEST_F(HudPresenterTest, MissingLookupsLogOneErrorAndKeepWhatIsShown)
{
    player->SetValue(Hero("Roman_UpgradesList", 100, 100, 30, 30));
    presenter.OnStartGame();
    // Puts a known icon in place, so the failed lookup can be seen to leave it alone.
    presenter.SetWeaponIcon("Roman_UpgradesList");
    log->Clear();
    // There is no record for this id. The call logs an error that names the id and returns without
    // touching the image.
    presenter.SetWeaponIcon("Max_UpgradesList");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "HUD: no hero record for 'Max_UpgradesList'"));
    EXPECT_EQ(weaponImage->Sprite()->Name(), "AR");
    // Emptied between the two cases, so the next match cannot come from an older entry.
    log->Clear();
    // This hero has no config, so his ability icon cannot be found and Roman's stays. The failure
    // is limited to the icon: the health text below already shows his 10/100.
    player->SetValue(Hero("Felix_UpgradesList", 10, 100, 1, 2));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "HUD: no hero config for the player 'Felix_UpgradesList'"));
    EXPECT_EQ(abilityIcon->Sprite()->Name(), "Roman_UpgradesList ability");
    EXPECT_EQ(healthText->GetText(), "10/100");
}

TEST_F(HudTest, TheSettingsScreenOpensFromThePauseOverlayAndClosesBackToIt)
{
    auto pause = Add<Game::Gameplay::PauseView>("Pause");
    Game::Gameplay::PauseView::Parts pauseParts;
    pauseParts.pauseButton = Add<Modules::BaseUI::SimpleButton>("PauseButton");
    // The RectTransform was added by Object, so it can be fetched here without adding one.
    pauseParts.content = Object("Content")->GetComponent<RectTransform>();
    pause->SetParts(pauseParts);
    pause->ShowContent();
    auto settings = Add<Game::Settings::SettingsView>("Settings");
    // Both screens start in a known state, the pause content shown and the settings hidden, so
    // each click has a visible effect.
    settings->Hide();
    auto open = Add<Modules::BaseUI::SimpleButton>("Open");
    auto close = Add<Modules::BaseUI::SimpleButton>("Close");
    auto holder = Object("SettingsPresenter");
    // The presenter gets its buttons while its object is inactive and starts to follow them when
    // the object is enabled.
    holder->SetActive(false);
    holder->AddComponent<Game::Gameplay::HudSettingsViewPresenter>()->SetParts(open, close, pause, settings);
    holder->SetActive(true);

    open->Click();
    // Opening swaps the two screens: the pause content is switched off while the settings appear,
    // and closing reverses this.
    EXPECT_FALSE(pauseParts.content->GameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(pauseParts.pauseButton)); // the overlay's hide shows it, the open hides it again
    EXPECT_TRUE(Shown(settings));
    close->Click();
    EXPECT_TRUE(pauseParts.content->GameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(settings));

    holder->SetActive(false); // disabled, it no longer follows the buttons
    open->Click();
    // Had the click still been followed, the pause content would have been switched off again.
    EXPECT_TRUE(pauseParts.content->GameObject()->ActiveSelf());
}
