/*
 * Follows the settings from the file into the presenters and the audio manager and back to the
 * file. Tests put a state in with StoreFile, load it through the view's save controller, save, and
 * compare the stored text with OnDisk. The view's OnInitGame is not called here, so the frame rate
 * options do not exist, and a stored frame rate index passes through unclamped.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Support/SaveFixture.h"
#include "SettingsFixture.h"

using namespace Game::Settings;
using namespace Modules::SaveSystem;

namespace {

using SettingsSaving = SettingsTesting::SettingsFixture;

} // namespace

TEST_F(SettingsSaving, AFirstStartGivesTheDefaultsAndTheFirstSaveWritesThem) {
    // No file was stored, and loading still succeeds, with the defaults applied.
    ASSERT_TRUE(Run(view->SettingsSaveController().LoadSettings()).Success);
    EXPECT_EQ(view->GraphicsSettingsPresenter().QualityLevel(), 1);
    EXPECT_FLOAT_EQ(view->GraphicsSettingsPresenter().RenderScaleSettingsPresenter().RenderScale(), 0.5f);
    EXPECT_EQ(view->GraphicsSettingsPresenter().TargetFpsSettingsPresenter().FpsIndex(), 1);
    EXPECT_FLOAT_EQ(audio->MusicVolume()->Value(), 0.5f);
    EXPECT_FLOAT_EQ(audio->SoundVolume()->Value(), 0.5f);
    EXPECT_EQ(AimModeSettingsPresenter::GetAimMode(), AimMode::Auto);
    EXPECT_EQ(LanguageSettingsPresenter::LanguageIndex(), 0);
    EXPECT_TRUE(log->Contains("<color=#F8FF00>SettingsSaveController: load await</color>"));
    EXPECT_TRUE(log->Contains("<color=#F8FF00>SettingsSaveController: end await</color>"));

    ASSERT_TRUE(Run(SettingsSaver::Save()).Success);
    // The comparison covers the whole state as text, so the order of the fields and the form of
    // the numbers count as well. Both records are written even though nothing was changed.
    EXPECT_EQ(OnDisk(), (GameState{{"LanguageSaveData", R"({"LanguageIndex":0})"},
                                   {"SettingsSaveData", R"({"MusicVolume":0.5,"SoundVolume":0.5,"RenderScale":0.5,)"
                                                        R"("QualityLevel":1,"TargetFpsIndex":1,"ResolutionIndex":0,"AimModeIndex":0})"},
                                   {"version", "2"}}));
}

TEST_F(SettingsSaving, StoredValuesAreCorrectedWhereTheyAreApplied) {
    struct Case {
        const char* stored;
        const char* written;
    };
    // Out-of-range values move to the nearest bound: render scale 0.1 to 0.3 and 1.7 to 1.0,
    // quality 9 to 2 and -3 to 0, aim mode 5 to 1, volumes 1.5 to 1.0 and -1 to 0.0. A missing
    // TargetFpsIndex reads as 0, not as the first-start default of 1, while 7 survives because
    // there are no options yet to clamp it.
    const Case cases[] = {
        {R"({"RenderScale":0.1,"AimModeIndex":5,"MusicVolume":0.73,"SoundVolume":0.73,"QualityLevel":9,"ResolutionIndex":4})",
         R"({"MusicVolume":0.73,"SoundVolume":0.73,"RenderScale":0.3,"QualityLevel":2,"TargetFpsIndex":0,"ResolutionIndex":0,"AimModeIndex":1})"},
        {R"({"RenderScale":1.7,"AimModeIndex":0,"MusicVolume":1.5,"SoundVolume":-1,"QualityLevel":-3,"TargetFpsIndex":7})",
         R"({"MusicVolume":1.0,"SoundVolume":0.0,"RenderScale":1.0,"QualityLevel":0,"TargetFpsIndex":7,"ResolutionIndex":0,"AimModeIndex":0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Version 2 is the current one, so the record reaches the loader unpatched. The view is
        // reused for both cases, so the second load has to replace the values of the first.
        StoreFile(GameState{{"SettingsSaveData", c.stored}, {"version", "2"}});
        ASSERT_TRUE(Run(view->SettingsSaveController().LoadSettings()).Success);
        ASSERT_TRUE(Run(SettingsSaver::Save()).Success);
        EXPECT_EQ(OnDisk().at("SettingsSaveData"), c.written);
    }
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "SetupFpsIndex called before FPS options initialized."));
}

TEST_F(SettingsSaving, AnOldSettingsFileIsPatchedBeforeTheLoadersReadIt) {
    // Having no version makes this an old file, from the time when the language index sat in the
    // settings record. Patching moves it to the language record, and 3 is kept although only two
    // languages are available, since loading does not clamp it.
    StoreFile(GameState{{"SettingsSaveData", R"({"MusicVolume":0.25,"SoundVolume":1,"RenderScale":0.8,"LanguageIndex":3})"}});
    ASSERT_TRUE(Run(view->SettingsSaveController().LoadSettings()).Success);
    EXPECT_EQ(LanguageSettingsPresenter::LanguageIndex(), 3);
    EXPECT_TRUE(log->Contains("Setup data 3"));
    EXPECT_FLOAT_EQ(audio->MusicVolume()->Value(), 0.25f);
    EXPECT_FLOAT_EQ(view->GraphicsSettingsPresenter().RenderScaleSettingsPresenter().RenderScale(), 0.8f);
    EXPECT_EQ(AimModeSettingsPresenter::GetAimMode(), AimMode::Auto);
}

TEST_F(SettingsSaving, ASceneWithoutASettingsViewKeepsTheSettingsRecordAndStillSavesTheLanguage) {
    const char* stored = R"({"MusicVolume":0.2,"SoundVolume":0.2,"RenderScale":0.6,"QualityLevel":2,"TargetFpsIndex":0,"ResolutionIndex":0,"AimModeIndex":1})";
    StoreFile(GameState{{"SettingsSaveData", stored}, {"version", "2"}});
    // Taken before the view leaves the scene. The reference stays valid because the fixture still
    // holds the view.
    auto& controller = view->SettingsSaveController();
    Corvel::Contexts::GameContextAPI::DelSettingsView(*scene);
    ASSERT_TRUE(Run(controller.LoadSettings()).Success);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "TService not initialized yet — skipping load data."));
    LanguageSettingsPresenter::SetLanguageIndexValue(2);
    ASSERT_TRUE(Run(controller.SaveSettings()).Success);
    // The settings loader skipped both ways, so the record is written back unchanged instead of
    // being replaced by defaults.
    EXPECT_EQ(OnDisk().at("SettingsSaveData"), stored);
    EXPECT_EQ(OnDisk().at("LanguageSaveData"), R"({"LanguageIndex":2})");
    // This save goes through the current scene, which no longer has a settings view, so it fails
    // where the controller called directly succeeded.
    EXPECT_FALSE(Run(SettingsSaver::Save()).Success);
}
