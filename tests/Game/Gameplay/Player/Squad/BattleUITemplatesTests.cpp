/*
 * Loads the authored battle HUD and lose screen from the asset folder and checks them as a working
 * scene instead of as isolated views. The fixture instantiates both templates, runs the context
 * installers found under them, collects the screens, registers a bootstrapper and then loads a
 * squad of two heroes. The tests read the views and systems back from the shared context and drive
 * them through button clicks, hero deaths and the global time scale. The order of the setup
 * matters, because the tests compare the systems the installers added with a count taken just
 * before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/Player/Squad/HudSquadHeroesPresenter.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/Player/UI/LoseView.h"
#include "Game/Gameplay/Player/UI/LoseViewPresenter.h"
#include "Game/Gameplay/Player/UI/PauseView.h"
#include "Game/Gameplay/Player/UI/PauseViewPresenter.h"
#include "Game/Gameplay/Player/UI/SwitchShootModePresenter.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Meta/Notes/NoteController.h"
#include "GameSourceDir.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstaller.h"
#include "Modules/BaseUI/FadeScaleUIView.h"
#include "SquadFixture.h"

using namespace Engine;
using Corvel::Contexts::GameContextAPI;
using Game::Gameplay::HeroesId;

namespace {

// A mission scene made of the fixture's squad and the authored battle HUD and lose screen, their
// installers run on the gameplay context as the scene's context lists them.
class BattleUITemplatesTest : public SquadTesting::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        hud = Instantiate("Templates/UI/BattleHud.json");
        lose = Instantiate("Templates/UI/LoseView.json");
        // Instantiate returns null when a template can't be loaded. A fatal failure in SetUp makes
        // GoogleTest skip the test body, so the tests can dereference hud and lose without
        // checking them again.
        ASSERT_TRUE(hud && lose);
        loseView = lose->GetComponent<Game::Gameplay::LoseView>();
        presenter->SetLoseView(loseView);
        GameContextAPI::AddLoseViewPresenter(*context, presenter);
        // The count is taken after the lose presenter is registered and before the installers run,
        // so that AddedSystems reports what the installers contributed and nothing from the
        // fixture itself.
        systemsBefore = Systems().size();
        // The HUD's installers run before those of the lose screen. This order decides where the
        // systems land in the context, and the first test checks them by position.
        for (const auto& root : {hud, lose})
            for (const auto& installer : root->GetComponentsInChildren<Corvel::Contexts::SceneContextInstaller>(true))
                installer->Install(*context);
        // The service looks for screens after both templates have been instantiated.
        screens = std::make_shared<Game::Gameplay::UIService>();
        screens->FindScreens();
        GameContextAPI::AddUIService(*context, screens);
        // The scene root follows the scene's listener components; with no app context the game
        // starts at the first frame.
        bootstrapper = GameObject::Create("Bootstrapper")->AddComponent<Game::Core::GameBootstrapper>();
        GameContextAPI::AddGameBootstrapper(*context, bootstrapper);
        // Two heroes are enough to tell filled places from empty ones: the strip must show places
        // 0 and 1 but not 2, and the lose screen must list two portraits.
        Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1)});
    }
    void TearDown() override {
        // The time scale is global and the pause test sets it to 0. Resetting it here keeps time
        // running for the next test even when a check fails between pausing and continuing.
        Time::SetTimeScale(1.0f);
        SquadTest::TearDown();
    }
    std::shared_ptr<GameObject> Instantiate(const std::string& path) {
        auto authored = assets.Load<ObjectTemplate>(path);
        // An EXPECT is used because GoogleTest's ASSERT macros can't return from a function with a
        // result. The log is printed with the failure to show why loading went wrong.
        EXPECT_NE(authored, nullptr) << testing::PrintToString(log->Messages());
        return authored ? authored->Instantiate() : nullptr;
    }
    // The HUD's canvas of buttons: the HUD hides its canvases, not its own object.
    std::shared_ptr<Modules::BaseUI::FadeScaleUIView> HudButtons() const {
        // Looks at the direct children of the HUD and no deeper. The result is null if no child is
        // named "buttons", and the tests dereference it unchecked, so renaming that canvas in the
        // template breaks them.
        for (const auto& child : hud->Transform()->Children())
            if (child->Name() == "buttons") return child->GetComponent<Modules::BaseUI::FadeScaleUIView>();
        return nullptr;
    }
    std::vector<Corvel::Contexts::SystemPtr> Systems() const { return {context->Systems().begin(), context->Systems().end()}; }
    std::vector<Corvel::Contexts::SystemPtr> AddedSystems() const {
        const auto systems = Systems();
        // Skips the systems that were present before the installers ran. With 5 before and 8 now,
        // the result holds the last 3. This relies on new systems being appended at the end of the
        // context's list.
        return {systems.begin() + static_cast<std::ptrdiff_t>(systemsBefore), systems.end()};
    }

    AssetDatabase assets{std::make_shared<FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets")};
    std::shared_ptr<GameObject> hud, lose;
    std::shared_ptr<Game::Gameplay::LoseView> loseView;
    std::shared_ptr<Game::Gameplay::LoseViewPresenter> presenter = std::make_shared<Game::Gameplay::LoseViewPresenter>();
    std::shared_ptr<Game::Core::GameBootstrapper> bootstrapper;
    std::shared_ptr<Game::Gameplay::UIService> screens;
    std::size_t systemsBefore = 0;
};

} // namespace

// Checks the result of the installers: the views they put in the context and the three systems in
// their exact order.
TEST_F(BattleUITemplatesTest, TheInstallersRegisterTheScreensAndTheSystemsInOrder)
{
    auto hudView = GameContextAPI::GetHudView(*context);
    ASSERT_NE(hudView, nullptr);
    EXPECT_EQ(hudView->GameObject(), hud);
    EXPECT_EQ(hudView->ScreenType(), Game::Gameplay::ScreenType::GameHUD);
    auto pause = GameContextAPI::GetPauseView(*context);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->ScreenType(), Game::Gameplay::ScreenType::Pause);
    EXPECT_NE(GameContextAPI::GetNoteController(*context), nullptr);
    EXPECT_TRUE(context->HasValue(GameContextAPI::SettingsView)); // the scene sets the settings screen
    EXPECT_EQ(GameContextAPI::GetLoseView(*context), loseView);

    const auto systems = AddedSystems();
    // The size is asserted fatally because the next checks index the list from 0 to 2. A cast
    // gives null when another type stands at that place, so a changed installer order fails here.
    ASSERT_EQ(systems.size(), 3u);
    EXPECT_NE(std::dynamic_pointer_cast<Game::Gameplay::SwitchShootModePresenter>(systems[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Game::Meta::NoteController>(systems[1]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Game::Gameplay::PauseViewPresenter>(systems[2]), nullptr);

    // At creation the HUD locks its location and boss bars; the listed presenter ran at the game's
    // start and locks the health bar of a hero at full health.
    EXPECT_TRUE(hudView->LocationProgressBar()->IsLocked());
    EXPECT_TRUE(hudView->BossHpProgressBar()->IsLocked());
    EXPECT_TRUE(hudView->HealthBar()->IsLocked());
    EXPECT_EQ(hudView->HealthBar()->GameObject()->GetComponentInChildren<UI::Text>(true)->GetText(), "100/100");
}

TEST_F(BattleUITemplatesTest, TheListedListenersRunTheStripAndTheWholeSquadDeathChain)
{
    auto strip = hud->GetComponentInChildren<Game::Gameplay::HudSquadHeroesPresenter>(true);
    ASSERT_NE(strip, nullptr);
    strip->OnStartGame(); // the squad listener of the scene's meta services starts it
    EXPECT_TRUE(strip->HeroView(0)->IsShow());
    EXPECT_TRUE(strip->HeroView(1)->IsShow());
    EXPECT_FALSE(strip->HeroView(2)->IsShow());

    // Slot 0 is looked up again for the second kill, so the call hits the hero who took over after
    // the first death. The lose screen is expected once both heroes are dead.
    Kill(Slot(0)->Hero);
    Kill(Slot(0)->Hero);
    EXPECT_TRUE(loseView->IsShow());
    EXPECT_EQ(loseView->HeroesView()->HeroViews().size(), 2u);
    EXPECT_EQ(loseView->ActionButton()->GameObject()->GetComponentInChildren<UI::Text>()->GetText(), "Go to the camp");
    EXPECT_TRUE(loseView->AdsButton()->IsShow());
    EXPECT_FALSE(HudButtons()->IsShow());
}

TEST_F(BattleUITemplatesTest, ThePauseOverlayPausesAndContinues)
{
    // The context initialised its systems when it started.
    auto pause = GameContextAPI::GetPauseView(*context);
    // The clicks go through the real buttons, so the test covers the path from the view to its
    // presenter and on to the time scale, the overlay and the HUD canvas.
    pause->PauseButton()->Click();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(pause->Content()->GameObject()->ActiveSelf());
    EXPECT_FALSE(HudButtons()->IsShow());
    pause->ContinueButton()->Click();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(pause->Content()->GameObject()->ActiveSelf());
    EXPECT_TRUE(pause->PauseButton()->IsShow());
}
