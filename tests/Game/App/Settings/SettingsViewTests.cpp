/*
 * Drives the complete settings screen as a player would, by moving sliders, picking from dropdowns
 * and clicking buttons, and checks what reaches the presenters, the engine, the audio manager and
 * the files. Start runs the asynchronous initialisation, which loads the file, and then the start
 * step, which connects the bars; some tests leave it out on purpose to see what works without a
 * load. Changes are saved without being awaited, so a test must let some steps pass before it
 * reads the file.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/App/GameInfoSaveData.h"
#include "Modules/SaveSystem/GameRepository.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "SettingsFixture.h"

using namespace Game::Settings;
using Engine::UI::Dropdown;
using Engine::UI::Slider;
using Engine::UI::Text;

namespace {

class SettingsScreen : public SettingsTesting::SettingsFixture {
protected:
    // The initialisation has to finish first, because it awaits the load and the bars set up by
    // OnStartGame show the loaded values.
    void Start() {
        Run(view->OnInitGame());
        view->OnStartGame();
    }
    std::string TextOf(const std::string& name) const { return Get<Text>(name)->GetText(); }
    // Lets the saves asked for without awaiting finish.
    void Settle() { Steps(3); }
};

} // namespace

TEST_F(SettingsScreen, InitialisationAppliesTheFileAndBuildsTheLists) {
    // Must be set before Start, since the frame rate options are built from it during
    // initialisation: 60 Hz gives 30 and 60, and the stored index 3 becomes 1.
    Engine::Rendering::Screen::SetRefreshRateRatio({60, 1});
    StoreFile(Modules::SaveSystem::GameState{
        {"SettingsSaveData", R"({"MusicVolume":0.73,"SoundVolume":0.73,"RenderScale":0.1,"QualityLevel":2,"TargetFpsIndex":3,"AimModeIndex":1})"},
        {"LanguageSaveData", R"({"LanguageIndex":1})"},
        {"version", "2"}});
    Start();
    EXPECT_TRUE(log->Contains("<color=#F8FF00>SV start await</color>"));
    EXPECT_TRUE(log->Contains("<color=#F8FF00>SV end await</color>"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "SetupFpsIndex called before FPS options initialized."));

    // Game tab: the language of the file, the aim modes labelled in it.
    EXPECT_EQ(Engine::Localization::Instance().CurrentLanguage(), "Russian");
    EXPECT_EQ(Get<Dropdown>("Language")->Options().size(), 2u);
    EXPECT_EQ(Get<Dropdown>("Language")->Value(), 1);
    EXPECT_EQ(Get<Dropdown>("Aim")->Options()[1].text, "Ручной");
    EXPECT_EQ(Get<Dropdown>("Aim")->Value(), 1);
    // Graphics tab: a stored index past the options shows the last one; the resolution is off.
    EXPECT_EQ(Get<Dropdown>("Fps")->Value(), 1);
    EXPECT_EQ(Get<Dropdown>("Fps")->Options()[1].text, "60 к/с");
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(Find("Resolution")->ActiveSelf());
    EXPECT_EQ(Engine::Rendering::QualitySettings::GetQualityLevel(), 2);
    // Four levels give a slider from 0 to 3, although only three of them have names.
    EXPECT_FLOAT_EQ(Get<Slider>("QualitySlider")->MaxValue(), 3.0f);
    EXPECT_FLOAT_EQ(Get<Slider>("QualitySlider")->Value(), 2.0f);
    EXPECT_EQ(TextOf("QualityText"), "Высокое");
    EXPECT_TRUE(log->Contains("GRAPHICSSETTINGSPRESENTER: Setup quality text Высокое"));
    // The stored 0.1 was raised to the lowest allowed scale of 0.3.
    EXPECT_FLOAT_EQ(Get<Slider>("RenderScaleSlider")->Value(), 0.3f);
    EXPECT_FLOAT_EQ(Get<Slider>("RenderScaleSlider")->MinValue(), 0.2f); // one step below the crafting slider's minimum
    EXPECT_EQ(TextOf("RenderScaleText"), "0.3");
    EXPECT_FLOAT_EQ(scalable->RenderScale(), 0.3f);
    // Music tab: the volumes as percentages, applied to the audio manager.
    EXPECT_FLOAT_EQ(audio->MusicVolume()->Value(), 0.73f);
    // The slider works in percent and the audio manager in fractions: 0.73 is shown as 73.
    EXPECT_FLOAT_EQ(Get<Slider>("MusicSlider")->Value(), 73.0f);
    EXPECT_FLOAT_EQ(Get<Slider>("SoundSlider")->Value(), 73.0f);
    EXPECT_EQ(TextOf("MusicText").substr(0, 2), "73");
}

TEST_F(SettingsScreen, EveryChangeIsAppliedAtOnceAndSaved) {
    Start();
    std::vector<AimMode> aimChanges;
    AimModeSettingsPresenter::OnAimModeChanged_Event.Subscribe([&](AimMode mode) { aimChanges.push_back(mode); });

    Get<Slider>("QualitySlider")->SetValue(2.5f);
    EXPECT_EQ(view->GraphicsSettingsPresenter().QualityLevel(), 2);
    Get<Slider>("QualitySlider")->SetValue(3.0f); // the bar reaches the fourth level, the names stop at the third
    EXPECT_EQ(view->GraphicsSettingsPresenter().QualityLevel(), 2);
    // Halves go to the even neighbour: 1.5 becomes 2 and 0.5 below becomes 0. Cutting off would
    // give 1 for the first, and rounding up would give 1 for the second.
    Get<Slider>("QualitySlider")->SetValue(1.5f);
    EXPECT_EQ(view->GraphicsSettingsPresenter().QualityLevel(), 2);
    EXPECT_EQ(TextOf("QualityText"), "High");
    Get<Slider>("QualitySlider")->SetValue(0.5f);
    EXPECT_EQ(Engine::Rendering::QualitySettings::GetQualityLevel(), 0);

    // The slider accepts 0.25 because its own minimum is 0.2, but the scale is still held at 0.3,
    // and the text shows the corrected value.
    Get<Slider>("RenderScaleSlider")->SetValue(0.25f);
    EXPECT_FLOAT_EQ(view->GraphicsSettingsPresenter().RenderScaleSettingsPresenter().RenderScale(), 0.3f);
    EXPECT_EQ(TextOf("RenderScaleText"), "0.3");
    Get<Slider>("RenderScaleSlider")->SetValue(0.85f);
    EXPECT_FLOAT_EQ(scalable->RenderScale(), 0.85f);
    // Only the label is rounded to one decimal; the applied and saved scale stays 0.85.
    EXPECT_EQ(TextOf("RenderScaleText"), "0.9");

    Get<Slider>("MusicSlider")->SetValue(33.3f);
    // 33.3 percent is kept as 0.333, while the label shows the whole number.
    EXPECT_FLOAT_EQ(audio->MusicVolume()->Value(), 0.333f);
    EXPECT_EQ(TextOf("MusicText"), "33");
    Get<Slider>("SoundSlider")->SetValue(80.0f);

    Get<Dropdown>("Aim")->SetValue(1);
    EXPECT_EQ(aimChanges, (std::vector<AimMode>{AimMode::Manual}));
    Get<Dropdown>("Fps")->SetValue(0);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
    Get<Dropdown>("Language")->SetValue(1);
    EXPECT_EQ(Get<Dropdown>("Aim")->Options()[0].text, "Авто"); // the Game tab relabels on a language change
    // The quality text follows the language as well, though the quality itself did not change.
    EXPECT_EQ(TextOf("QualityText"), "Низкое");

    // Each change started its own save without anyone awaiting it, so they need to finish before
    // the file is read.
    Settle();
    // The file holds the last value of each setting: the quality went through several levels and
    // ends at 0, and the render scale is 0.85, not its rounded label.
    EXPECT_EQ(OnDisk().at("SettingsSaveData"),
              R"({"MusicVolume":0.333,"SoundVolume":0.8,"RenderScale":0.85,"QualityLevel":0,"TargetFpsIndex":0,"ResolutionIndex":0,"AimModeIndex":1})");
    EXPECT_EQ(OnDisk().at("LanguageSaveData"), R"({"LanguageIndex":1})");
}

TEST_F(SettingsScreen, StartWithoutAnyLoadShowsTheDefaultRenderScaleAndFinishUnbindsEveryBar) {
    // Nothing was loaded, so the presenter's own starting scale of 0.7 is used; the 0.5 of a first
    // start comes only with a load.
    view->OnStartGame();
    view->OnStartGame(); // started twice: each bar is followed once
    EXPECT_EQ(TextOf("RenderScaleText"), "0.7");
    EXPECT_FLOAT_EQ(scalable->RenderScale(), 0.7f);
    // Drops the lines from the two starts, so that the count below belongs to a single slider
    // move.
    log->Clear();
    Get<Slider>("QualitySlider")->SetValue(1.0f);
    const auto infos = log->Messages(Engine::LogLevel::Info);
    // One reaction writes the quality text twice (the set-up, then the change's own write).
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(), [](const std::string& line) { return line.find("Setup quality text") != std::string::npos; }),
              2);

    view->OnFinishGame();
    // After the finish the sliders still move, but the quality stays at the 1 set before, and 10
    // percent does not reach the music volume as 0.1.
    Get<Slider>("QualitySlider")->SetValue(0.0f);
    Get<Slider>("MusicSlider")->SetValue(10.0f);
    EXPECT_EQ(view->GraphicsSettingsPresenter().QualityLevel(), 1);
    EXPECT_NE(audio->MusicVolume()->Value(), 0.1f);
    Get<Slider>("RenderScaleSlider")->SetValue(0.5f); // the render scale is let go too
    EXPECT_FLOAT_EQ(scalable->RenderScale(), 0.7f);
}

TEST_F(SettingsScreen, TabsShowOneContentAndTheFirstIsSelectedWhenEnabled) {
    // Start was not called: instantiating the active template is enough to select the first tab.
    EXPECT_EQ(view->SelectedTab(), Get<SettingTabView>("GameTab"));
    EXPECT_TRUE(Find("GameContent")->ActiveSelf());
    EXPECT_FALSE(Find("GraphicsContent")->ActiveSelf());
    EXPECT_FALSE(Find("MusicContent")->ActiveSelf());
    EXPECT_TRUE(Find("GameMark")->ActiveSelf());

    // Each click must switch off the previous content and mark as well as switch on the new ones,
    // so both sides are checked.
    Get<Engine::UI::Button>("GraphicsTab")->Click();
    EXPECT_FALSE(Find("GameContent")->ActiveSelf());
    EXPECT_TRUE(Find("GraphicsContent")->ActiveSelf());
    EXPECT_FALSE(Find("MusicContent")->ActiveSelf());
    EXPECT_FALSE(Find("GameMark")->ActiveSelf());
    EXPECT_TRUE(Find("GraphicsMark")->ActiveSelf());

    Get<Engine::UI::Button>("MusicTab")->Click();
    EXPECT_TRUE(Find("MusicContent")->ActiveSelf());
    EXPECT_FALSE(Find("GraphicsMark")->ActiveSelf());

    // The music tab was selected last, so the return to the game tab shows that the selection is
    // not remembered.
    settingsObject->SetActive(false);
    settingsObject->SetActive(true); // enabling again starts from the first tab
    EXPECT_TRUE(Find("GameContent")->ActiveSelf());
    EXPECT_FALSE(Find("MusicMark")->ActiveSelf());
}

TEST_F(SettingsScreen, TheCloseButtonIsTheViewsCloseEvent) {
    int closed = 0;
    // Kept in a named variable because the same action object is needed again to unsubscribe. The
    // second click then leaves the count at 1.
    Engine::Action<> onClose([&] { ++closed; });
    view->OnCloseClicked.Subscribe(onClose);
    Get<Engine::UI::Button>("Close")->Click();
    view->OnCloseClicked.Unsubscribe(onClose);
    Get<Engine::UI::Button>("Close")->Click();
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingsScreen, ClearingTheSaveDeletesTheGameFileAndShowsTheNotice) {
    // The game progress has its own manager and file, apart from settings.save, and here it uses
    // the bare saver without any patching.
    auto gameManager = std::make_shared<Modules::SaveSystem::SaveLoadManager>(
        std::make_shared<Modules::SaveSystem::BinaryAesGameStateSaver>("game.save"));
    Corvel::Contexts::AppContextAPI::AddSaveLoadManager(*app, gameManager);
    ASSERT_TRUE(Run(gameManager->Load()).Success); // a first launch writes an empty game.save
    gameManager->GameRepository().SetData(App::GameInfoSaveData{true, 2});
    // Waits until the file is really on disk. Otherwise the later check that it is gone could pass
    // on a file that had not been written yet.
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return Engine::FileSystem::Exists(DataFile("game.save")); }));

    // The notice and the emptied repository are expected right after the click, while the file is
    // deleted in the background and has to be polled for.
    Get<Engine::UI::Button>("Clear")->Click();
    EXPECT_TRUE(Find("Notify")->ActiveSelf());
    App::GameInfoSaveData info;
    EXPECT_FALSE(gameManager->GameRepository().TryGetData(info));
    EXPECT_TRUE(TestSupport::PumpUntil([&] { return !Engine::FileSystem::Exists(DataFile("game.save")); }));

    Steps(60); // the notice hides itself after its delay
    EXPECT_FALSE(Find("Notify")->ActiveSelf());
}
