/*
 * Covers the quality levels, their render pipelines and the display refresh rate, both as loaded
 * from data and as a fresh runtime provides them. Levels and screen settings are static state
 * shared by the whole runtime, so a failed load must leave them as they were and a reset must
 * bring back the defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/Screen.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Rendering;

using QualitySettingsTest = EngineTesting::EngineTest;

TEST_F(QualitySettingsTest, LevelsFromDataWithRenderScale)
{
    auto files = std::make_shared<MemoryAssetSource>();
    // Low defines the pipeline with an $id and Medium points to it with a $ref, so both levels
    // share one pipeline object.
    files->Set("Settings/QualitySettings.json", R"({"$type": "Engine::Rendering::QualitySettingsAsset",
        "currentLevel": 1,
        "levels": [
            {"name": "Low", "renderPipeline": {"$id": "mobile", "name": "Mobile", "renderScale": 0.5}},
            {"name": "Medium", "renderPipeline": {"$ref": "mobile"}},
            {"name": "High", "renderPipeline": {"name": "HighFidelity", "renderScale": 1}},
            {"name": "Ultra", "renderPipeline": {"name": "Forward", "scalable": false}}]})");
    AssetDatabase database(files);
    ASSERT_TRUE(QualitySettings::Load(database));

    EXPECT_EQ(QualitySettings::Count(), 4);
    EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "Medium", "High", "Ultra"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    // Level 1 is Medium, whose scale of 0.5 comes from the pipeline defined under Low.
    EXPECT_EQ(QualitySettings::RenderPipeline()->RenderScale(), 0.5f);

    // Passing false changes the level but leaves the expensive changes unapplied; the later call
    // without the argument applies them.
    QualitySettings::SetQualityLevel(2, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_FALSE(QualitySettings::ExpensiveChangesApplied());
    QualitySettings::SetQualityLevel(0);
    EXPECT_TRUE(QualitySettings::ExpensiveChangesApplied());
    // Four levels make 0 to 3 the valid range, and a rejected index leaves the current level at 0.
    EXPECT_THROW(QualitySettings::SetQualityLevel(4), ArgumentOutOfRangeException);
    EXPECT_THROW(QualitySettings::GetRenderPipelineAssetAt(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);

    // Setting the scale on every level: the shared pipeline changes for both of its levels, the
    // pipeline that does not scale keeps its own.
    std::vector<bool> applied;
    // SetRenderScale returns whether the scale was taken; a pipeline that isn't scalable returns
    // false.
    for (int i = 0; i < QualitySettings::Count(); ++i)
        applied.push_back(QualitySettings::GetRenderPipelineAssetAt(i)->SetRenderScale(0.7f));
    EXPECT_EQ(applied, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(QualitySettings::GetRenderPipelineAssetAt(1)->RenderScale(), 0.7f);
    EXPECT_TRUE(QualitySettings::GetRenderPipelineAssetAt(1)->IsScalable());
    EXPECT_FALSE(QualitySettings::GetRenderPipelineAssetAt(3)->IsScalable());
    // The data gives this pipeline no scale, so this is the default of 1.
    EXPECT_EQ(QualitySettings::GetRenderPipelineAssetAt(3)->RenderScale(), 1.0f);
}

TEST_F(QualitySettingsTest, FreshRuntimeDefaultsAndBadData)
{
    EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    // Moves off the default level 2, so that the check after the failed load can tell kept
    // settings from reset ones.
    QualitySettings::SetQualityLevel(0);

    auto files = std::make_shared<MemoryAssetSource>();
    files->Set("Settings/QualitySettings.json", R"({"$type": "Engine::Rendering::QualitySettingsAsset", "levels": []})");
    AssetDatabase database(files);
    // An empty level list is a data error: Load logs it and returns false, whereas SetLevels
    // throws for the same input.
    EXPECT_FALSE(QualitySettings::Load(database));
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{
                                   "Data error in assets/Settings/QualitySettings.json at levels: expected at least one level"}));
    EXPECT_EQ(QualitySettings::Count(), 3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_THROW(QualitySettings::SetLevels({}), ArgumentException);
}

TEST_F(QualitySettingsTest, DisplayRefreshRatio)
{
    EXPECT_EQ(Screen::RefreshRateRatio().Value(), 60.0);
    // The ratio is numerator over denominator: 60000 / 1001 is about 59.94.
    Screen::SetRefreshRateRatio({60000, 1001});
    EXPECT_NEAR(Screen::RefreshRateRatio().Value(), 59.94, 1e-3);
    // A zero denominator is accepted and gives infinity rather than an exception.
    Screen::SetRefreshRateRatio({120, 0});
    EXPECT_TRUE(std::isinf(Screen::RefreshRateRatio().Value()));
}

TEST_F(QualitySettingsTest, ResetRestoresTheDefaults)
{
    // Each setting is first moved away from its default, otherwise the checks after the reset
    // would prove nothing.
    QualitySettings::SetQualityLevel(0);
    QualitySettings::GetRenderPipelineAssetAt(0)->SetRenderScale(0.3f);
    Screen::SetRefreshRateRatio({90, 1});
    Runtime::Reset();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::GetRenderPipelineAssetAt(0)->RenderScale(), 1.0f);
    EXPECT_EQ(Screen::RefreshRateRatio().Value(), 60.0);
}
