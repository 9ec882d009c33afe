/*
 * Tests the settings presenters one at a time, without a settings view, contexts or a save file. A
 * test makes a presenter and a bare dropdown by hand, joins them, calls OnInitGame and then
 * changes the value either through the dropdown, as a player would, or through a setter, as a
 * loader would. It checks the presenter, the dropdown, the engine state and the log. The aim mode
 * and the language index are static while the frame rate index belongs to its presenter, so the
 * fixture resets the first two after each test.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Dropdown.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/App/Settings/LanguageSettingsPresenter.h"
#include "Game/App/Settings/RenderScaleUtility.h"
#include "Game/App/Settings/TargetFpsSettingsPresenter.h"
#include "Support/EngineTest.h"

using namespace Game::Settings;
using Engine::Rendering::RefreshRate;
using Engine::Rendering::Screen;
using Engine::UI::Dropdown;

namespace {

// Needs only the engine set-up and a small text table, which holds the aim mode and frame rate
// texts but no quality names.
class SettingsPresenters : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English", "Russian", "dev_keys"], "Texts": {
            "UI.AimMode_Auto": {"English": "Auto", "Russian": "Авто"},
            "UI.AimMode_Manual": {"English": "Manual", "Russian": "Ручной"},
            "UI.Fps_Format": {"English": "{0} FPS", "Russian": "{0} к/с"}}})", "test"));
    }
    void TearDown() override {
        // This setter raises no change event, so handlers left over from the test body, whose
        // captured locals are gone by now, are not called before Clear drops them.
        AimModeSettingsPresenter::SetAimMode(AimMode::Auto);
        AimModeSettingsPresenter::OnAimModeChanged_Event.Clear();
        LanguageSettingsPresenter::SetLanguageIndexValue(0);
        Engine::Localization::Instance().Reset();
        EngineTest::TearDown();
    }

    static std::shared_ptr<Dropdown> MakeDropdown() { return Engine::GameObject::Create("Dropdown")->AddComponent<Dropdown>(); }
    // Copies the labels in display order, so one comparison covers their number, order and text.
    static std::vector<std::string> Texts(const Dropdown& dropdown) {
        std::vector<std::string> texts;
        for (const auto& option : dropdown.Options()) texts.push_back(option.text);
        return texts;
    }
};

} // namespace

TEST_F(SettingsPresenters, FrameRateOptionsFollowTheDisplay) {
    struct Case {
        RefreshRate rate;
        std::vector<int> options;
    };
    // The choices are 30, 60, 90 and 120, up to what the display can show, so 144 Hz still ends at
    // 120. A rate slightly under a step counts as that step: 179/2 is 89.5 and gets 90, and
    // 60000/1001 is about 59.94 and gets 60. Whole-number division would give 89 and 59 and lose
    // both. A zero denominator yields 30 and 60.
    const Case cases[] = {
        {{60, 1}, {30, 60}},          {{90, 1}, {30, 60, 90}},      {{120, 1}, {30, 60, 90, 120}},
        {{144, 1}, {30, 60, 90, 120}}, {{179, 2}, {30, 60, 90}},     {{60, 0}, {30, 60}},
        {{60000, 1001}, {30, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate.numerator) + "/" + std::to_string(c.rate.denominator));
        Screen::SetRefreshRateRatio(c.rate);
        // A fresh presenter for each case, so no options carry over. The refresh rate is set first
        // because OnInitGame builds the list from it. No dropdown is attached, which the presenter
        // has to accept.
        TargetFpsSettingsPresenter presenter;
        presenter.OnInitGame();
        EXPECT_EQ(presenter.AvailableFpsOptions(), c.options);
    }
}

TEST_F(SettingsPresenters, AStoredFrameRateIndexIsKeptUntilTheOptionsExistAndClampedThen) {
    Screen::SetRefreshRateRatio({60, 1});
    auto dropdown = MakeDropdown();
    TargetFpsSettingsPresenter presenter;
    presenter.SetFpsDropdown(dropdown);

    // With no options there is nothing to clamp against, so the raw 3 is kept and a warning
    // logged. Clamping already here would lose the stored choice.
    presenter.SetupFpsIndex(3); // as the settings loader does, before the view initialises
    EXPECT_EQ(presenter.FpsIndex(), 3);
    EXPECT_TRUE(log->Contains("Setup fps index = 3"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "SetupFpsIndex called before FPS options initialized."));

    // 60 Hz gives two options, so the kept 3 becomes 1, the last index, and the target frame rate
    // becomes 60.
    presenter.OnInitGame();
    EXPECT_EQ(Texts(*dropdown), (std::vector<std::string>{"30 FPS", "60 FPS"}));
    EXPECT_EQ(presenter.FpsIndex(), 1);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_TRUE(log->Contains("Available FPS options are: 2"));

    dropdown->SetValue(0); // the player picks 30
    EXPECT_EQ(presenter.FpsIndex(), 0);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
    EXPECT_TRUE(log->Contains("Set fps index 0. Fps = 30"));

    // Now that the options exist the same call clamps at once, 9 to 1, and also moves the dropdown
    // and the target frame rate.
    presenter.SetupFpsIndex(9);
    EXPECT_EQ(presenter.FpsIndex(), 1);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
}

TEST_F(SettingsPresenters, LanguagesLeaveOutDevelopmentTablesAndTheStoredIndexIsClamped) {
    auto dropdown = MakeDropdown();
    LanguageSettingsPresenter presenter;
    presenter.SetLanguageDropdown(dropdown);
    std::vector<std::string> changes;
    Engine::Localization::Instance().OnLanguageChanged.Subscribe([&](const std::string& name) { changes.push_back(name); });

    // Two languages are left once "dev_keys" is dropped, so index 5 is applied as 1, Russian.
    LanguageSettingsPresenter::SetLanguageIndexValue(5);
    presenter.OnInitGame();
    EXPECT_EQ(Texts(*dropdown), (std::vector<std::string>{"English", "Russian"}));
    EXPECT_TRUE(log->Contains("On init game Language index = 5 with 2 available languages"));
    EXPECT_EQ(Engine::Localization::Instance().CurrentLanguage(), "Russian");
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(LanguageSettingsPresenter::LanguageIndex(), 5); // only a change stores a clamped index

    // A pick in the dropdown is a change, so unlike the initialisation it stores the index.
    dropdown->SetValue(0);
    EXPECT_EQ(Engine::Localization::Instance().CurrentLanguage(), "English");
    EXPECT_EQ(LanguageSettingsPresenter::LanguageIndex(), 0);
    // Initialising raises the language event too, which is why Russian comes before the pick.
    EXPECT_EQ(changes, (std::vector<std::string>{"Russian", "English"}));

    // The lower end is clamped as well: -4 is stored as 0.
    presenter.SetLanguageIndex(-4);
    EXPECT_EQ(LanguageSettingsPresenter::LanguageIndex(), 0);
}

TEST_F(SettingsPresenters, WithoutAnyLanguageLeftTheTableKeepsItsLanguage) {
    // Both names start with "dev" in some mix of cases and neither counts as available, so the
    // presenter is left with an empty list.
    ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["DEV", "Devanagari"], "Texts": {}})", "dev"));
    LanguageSettingsPresenter::SetLanguageIndexValue(1);
    LanguageSettingsPresenter presenter;
    presenter.OnInitGame();
    EXPECT_EQ(Engine::Localization::Instance().CurrentLanguage(), "DEV");
    // With an empty list the call logs and leaves the index alone. Clamping would have no valid
    // range, and the stored 1 would be lost.
    presenter.SetLanguageIndex(1);
    EXPECT_TRUE(log->Contains("No available languages"));
    EXPECT_EQ(LanguageSettingsPresenter::LanguageIndex(), 1);
}

TEST_F(SettingsPresenters, TheAimModeFollowsTheDropdownAndTellsGameplay) {
    auto dropdown = MakeDropdown();
    AimModeSettingsPresenter presenter;
    presenter.SetAimModeDropdown(dropdown);
    std::vector<AimMode> changes;
    AimModeSettingsPresenter::OnAimModeChanged_Event.Subscribe([&](AimMode mode) { changes.push_back(mode); });

    // Set before the initialisation, as after a load: the dropdown then shows Manual, and no event
    // is raised, since `changes` later holds only the player's pick.
    AimModeSettingsPresenter::SetAimMode(AimMode::Manual);
    presenter.OnInitGame();
    EXPECT_EQ(Texts(*dropdown), (std::vector<std::string>{"Auto", "Manual"}));
    EXPECT_EQ(dropdown->Value(), 1);

    dropdown->SetValue(0);
    EXPECT_EQ(AimModeSettingsPresenter::GetAimMode(), AimMode::Auto);
    EXPECT_EQ(changes, (std::vector<AimMode>{AimMode::Auto}));

    // 5 is clamped to 1, Manual, and the dropdown follows without reporting it as a player's
    // change.
    presenter.SetAimModeIndex(5); // the loader's path: no change event
    EXPECT_EQ(AimModeSettingsPresenter::GetAimMode(), AimMode::Manual);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(changes.size(), 1u);

    Engine::Localization::Instance().SetCurrentLanguage("Russian");
    // Refilling the options must keep the selected index, or a language change would alter the aim
    // mode.
    presenter.Relabel();
    EXPECT_EQ(Texts(*dropdown), (std::vector<std::string>{"Авто", "Ручной"}));
    EXPECT_EQ(dropdown->Value(), 1);
}

// The screen may initialise again (a second settings load): each dropdown is followed once, and
// the finish lets go of it.
TEST_F(SettingsPresenters, InitialisingTwiceReactsOnceToAChangeAndTheFinishLetsTheDropdownsGo) {
    auto aimDropdown = MakeDropdown();
    AimModeSettingsPresenter aim;
    aim.SetAimModeDropdown(aimDropdown);
    std::vector<AimMode> aimChanges;
    AimModeSettingsPresenter::OnAimModeChanged_Event.Subscribe([&](AimMode mode) { aimChanges.push_back(mode); });

    auto languageDropdown = MakeDropdown();
    LanguageSettingsPresenter language;
    language.SetLanguageDropdown(languageDropdown);
    std::vector<std::string> languageChanges;
    Engine::Localization::Instance().OnLanguageChanged.Subscribe([&](const std::string& name) { languageChanges.push_back(name); });

    Screen::SetRefreshRateRatio({60, 1});
    auto fpsDropdown = MakeDropdown();
    TargetFpsSettingsPresenter fps;
    fps.SetFpsDropdown(fpsDropdown);

    // The second pass must neither append to the options nor add a second listener to a dropdown.
    for (int i = 0; i < 2; ++i) {
        aim.OnInitGame();
        language.OnInitGame();
        fps.OnInitGame();
    }
    EXPECT_EQ(fps.AvailableFpsOptions(), (std::vector<int>{30, 60}));
    EXPECT_EQ(Texts(*fpsDropdown), (std::vector<std::string>{"30 FPS", "60 FPS"}));
    // The initialisation itself raises language events and writes log lines, so both are cleared
    // to count only what the picks below cause.
    languageChanges.clear();
    log->Clear();

    aimDropdown->SetValue(1);
    languageDropdown->SetValue(1);
    fpsDropdown->SetValue(1);
    EXPECT_EQ(aimChanges, (std::vector<AimMode>{AimMode::Manual}));
    EXPECT_EQ(languageChanges, (std::vector<std::string>{"Russian"}));
    const auto infos = log->Messages(Engine::LogLevel::Info);
    // Handling one frame rate change logs this line once, so a doubled listener would show up as
    // 2.
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "SetFpsIndex..."), 1);

    aim.OnFinishGame();
    language.OnFinishGame();
    fps.OnFinishGame();
    log->Clear();
    // The dropdowns still move, but nobody listens: the aim mode stays Manual, no event is added,
    // and the empty log shows that the frame rate presenter stayed silent too.
    aimDropdown->SetValue(0);
    languageDropdown->SetValue(0);
    fpsDropdown->SetValue(0);
    EXPECT_EQ(aimChanges.size(), 1u);
    EXPECT_EQ(languageChanges.size(), 1u);
    EXPECT_EQ(AimModeSettingsPresenter::GetAimMode(), AimMode::Manual);
    EXPECT_TRUE(log->Messages(Engine::LogLevel::Info).empty());
}

TEST_F(SettingsPresenters, TheRenderScaleGoesToEveryScalableLevelAndTheOthersAreNamed) {
    using Engine::Rendering::QualitySettings;
    using Engine::Rendering::RenderPipelineAsset;
    auto mobile = std::make_shared<RenderPipelineAsset>("Mobile", true);
    auto forward = std::make_shared<RenderPipelineAsset>("Forward", false);
    // One asset serves two levels, another is not scalable, and the last level has no asset at
    // all. The null one must be passed over with the same warning as the unscalable one, not
    // dereferenced.
    QualitySettings::SetLevels({{"Low", mobile}, {"Medium", forward}, {"High", mobile}, {"None", nullptr}});
    RenderScaleUtility::ApplyRenderScaleToAllQualityLevels(0.6f);
    EXPECT_FLOAT_EQ(mobile->RenderScale(), 0.6f);
    EXPECT_FLOAT_EQ(forward->RenderScale(), 1.0f);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning,
                              "Quality level 'Medium' does not use the scalable render pipeline; its render scale is left as it is."));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning,
                              "Quality level 'None' does not use the scalable render pipeline; its render scale is left as it is."));
}
