/*
 * Drives the language and quality switchers the way a settings screen does, through components
 * built from JSON templates or added by hand, and checks what each step leaves behind. A template
 * goes into an in-memory asset source, the asset database loads it, and the instantiated object
 * gives the test its components. The language switcher's result is read from Preferences, the
 * quality switcher's from the static QualitySettings, the pipeline assets and the on-screen texts.
 * Preferences are shared by the whole process, so the fixture resets them before and after a test.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/App/Settings/LanguageSettings.h"
#include "Game/App/Settings/QualitySettingsController.h"
#include "Support/SaveFixture.h"

using Engine::Preferences;
using Engine::Rendering::QualityLevel;
using Engine::Rendering::QualitySettings;
using Engine::Rendering::RenderPipelineAsset;

namespace {

// Joins the save fixture with an asset database over in-memory files, so a test can write its
// object as JSON instead of wiring components by hand.
class Switchers : public EngineTesting::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // A "CurrentLanguage" left by another test would break the check that an empty list stores
        // nothing, so the reset runs after the base set-up and again ahead of the base tear-down.
        Preferences::Reset();
    }
    void TearDown() override {
        Preferences::Reset();
        SaveFixture::TearDown();
    }

    // Takes just the root object as JSON, wraps it as an ObjectTemplate and loads it through the
    // database. A failed load records a test failure and returns null, so callers assert the
    // result before using it.
    std::shared_ptr<Engine::GameObject> Instantiate(const std::string& root) {
        // The raw string ends right before the root value; the closing brace of the wrapper is
        // appended afterwards, so root must be one complete JSON object.
        files->Set("Templates/Switcher.json", R"({"$type": "Engine::ObjectTemplate", "root": )" + root + "}");
        auto asset = assets.Load<Engine::ObjectTemplate>("Templates/Switcher.json");
        // EXPECT rather than ASSERT, since a fatal gtest assertion needs a function returning
        // void. The first log entry is added to the failure message because it may tell why
        // loading failed.
        EXPECT_TRUE(asset) << (log->Entries().empty() ? "" : log->Entries()[0].message);
        return asset ? asset->Instantiate() : nullptr;
    }

    // Declared ahead of the database because members are initialised in declaration order and the
    // database is built from this pointer.
    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    Engine::AssetDatabase assets{files};
};

} // namespace

TEST_F(Switchers, LanguagesWrapAroundInBothDirectionsAndTheChoiceIsAPreference) {
    // The button's target refers to the object's own $id, and the method is given as a string.
    // Renaming PreviousLanguage in the component therefore means changing it here too; the C++
    // compiler won't notice a mismatch.
    auto object = Instantiate(R"({"name": "Language", "$id": "language", "components": [
        {"$type": "LanguageSettings", "languages": ["English", "Russian", "German"]},
        {"$type": "Engine::UI::Button", "onClick": {"calls": [{"target": {"$ref": "language"}, "method": "PreviousLanguage"}]}}]})");
    ASSERT_TRUE(object);
    auto settings = object->GetComponent<LanguageSettings>();
    // Taken from the running singleton instead of written as a fixed name, so the last check holds
    // whatever language is active when the test starts.
    const std::string before = Engine::Localization::Instance().CurrentLanguage();

    object->GetComponent<Engine::UI::Button>()->Click(); // from 0 back to the last entry
    EXPECT_EQ(settings->CurrentLanguageIndex(), 2);
    EXPECT_EQ(Preferences::GetString("CurrentLanguage"), "German");

    settings->NextLanguage(); // from the last entry on to the first
    EXPECT_EQ(settings->CurrentLanguageIndex(), 0);
    EXPECT_EQ(Preferences::GetString("CurrentLanguage"), "English");
    settings->NextLanguage();
    EXPECT_EQ(Preferences::GetString("CurrentLanguage"), "Russian");
    EXPECT_EQ(Engine::Localization::Instance().CurrentLanguage(), before); // the table is not switched
}

TEST_F(Switchers, AnEmptyLanguageListStoresNothing) {
    // Added without a template, so the list of languages stays empty. There is no index to wrap
    // to, and stepping either way has to leave the preference key absent rather than store an
    // empty name.
    auto settings = Engine::GameObject::Create("Language")->AddComponent<LanguageSettings>();
    settings->NextLanguage();
    settings->PreviousLanguage();
    EXPECT_FALSE(Preferences::HasKey("CurrentLanguage"));
}

TEST_F(Switchers, QualityCyclesThroughThreeLevelsAndAppliesTheSliderToScalablePipelines) {
    // The flag decides whether a pipeline takes the render scale: Forward, with false, keeps 1.0
    // below, while Mobile and HighFidelity follow the slider. All four start at 1.0, so any change
    // comes from the controller.
    auto low = std::make_shared<RenderPipelineAsset>("Mobile", true, 1.0f);
    auto medium = std::make_shared<RenderPipelineAsset>("Forward", false, 1.0f);
    auto high = std::make_shared<RenderPipelineAsset>("HighFidelity", true, 1.0f);
    auto ultra = std::make_shared<RenderPipelineAsset>("Ultra", true, 1.0f);
    // The engine gets four levels but the controller has three names. The cycle must therefore run
    // over 0, 1 and 2 and leave Ultra alone.
    QualitySettings::SetLevels({{"Low", low}, {"Medium", medium}, {"High", high}, {"Ultra", ultra}}, 3);

    // The children's order matters, as the test fetches Name, Scale and Slider by child index 0, 1
    // and 2. The $ref entries point at objects declared further down, and the slider's callback
    // points back at the root.
    auto object = Instantiate(R"({"name": "Quality", "$id": "quality", "components": [
        {"$type": "QualitySettingsController", "qualityLevelName": {"$ref": "name"}, "qualityNames": ["Fast", "Fair", "Fine"],
         "renderScaleSlider": {"$ref": "slider"}, "renderScale_Text": {"$ref": "scale"}}],
        "children": [
          {"name": "Name", "$id": "name", "components": [{"$type": "Engine::UI::Text"}]},
          {"name": "Scale", "$id": "scale", "components": [{"$type": "Engine::UI::Text"}]},
          {"name": "Slider", "$id": "slider", "components": [{"$type": "Engine::UI::Slider", "value": 0.79,
            "onValueChanged": {"calls": [{"target": {"$ref": "quality"}, "method": "ChangeRenderScale_Slider"}]}}]}]})");
    ASSERT_TRUE(object);
    auto controller = object->GetComponent<QualitySettingsController>();
    auto name = object->Transform()->GetChild(0)->GameObject()->GetComponent<Engine::UI::Text>();
    auto scale = object->Transform()->GetChild(1)->GameObject()->GetComponent<Engine::UI::Text>();
    auto slider = object->Transform()->GetChild(2)->GameObject()->GetComponent<Engine::UI::Slider>();

    controller->NextQualityLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(QualitySettings::ExpensiveChangesApplied());
    EXPECT_EQ(name->GetText(), "Fair");
    // The text cuts the value to one decimal and doesn't round: 0.79 shows as 0.7, where rounding
    // would give 0.8. The text follows the slider even though the Medium pipeline ignores it.
    EXPECT_EQ(scale->GetText(), "0.7");
    EXPECT_FLOAT_EQ(medium->RenderScale(), 1.0f); // not a scalable pipeline

    // From 1 to 2: High is scalable, so switching to it hands it the slider's 0.79 without the
    // slider being moved.
    controller->NextQualityLevel();
    EXPECT_FLOAT_EQ(high->RenderScale(), 0.79f);
    controller->NextQualityLevel(); // three levels, whatever the engine has
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(name->GetText(), "Fast");
    EXPECT_FLOAT_EQ(low->RenderScale(), 0.79f);

    // Stepping back from 0 wraps to 2, the last of the three names, and not to the engine's index
    // 3. High is then the current level that receives the slider's next value.
    controller->PreviousQualityLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    slider->SetValue(1.0f);
    EXPECT_FLOAT_EQ(high->RenderScale(), 1.0f);
    EXPECT_EQ(scale->GetText(), "1");
    EXPECT_FLOAT_EQ(ultra->RenderScale(), 1.0f);
    EXPECT_FLOAT_EQ(low->RenderScale(), 0.79f); // only the current level takes the slider
}
