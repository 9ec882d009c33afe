/*
 * Checks the tween parameter defaults, how JSON overlays them, and how TweenData picks between its
 * own parameters and a config.
 */
#include <gtest/gtest.h>

#include "Engine/Data/JsonSerializer.h"
#include "Modules/BaseUI/Tween/TweenData.h"
#include "Modules/BaseUI/Tween/TweenParams.h"
#include "Support/EngineTest.h"

namespace {

using Modules::BaseUI::Tween::TweenParams;

class TweenParamsTest : public EngineTesting::EngineTest {};

TEST_F(TweenParamsTest, DefaultsAndTheEaseNumber) {
    TweenParams params;
    EXPECT_EQ(params.EndValue, 1.0f);
    EXPECT_EQ(params.StartValue, 0.0f);
    EXPECT_EQ(params.Duration, 1.0f);
    EXPECT_EQ(params.Ease, Engine::Ease::Linear);

    // Only the keys present are written: Duration, absent here, keeps its default of 1. The ease
    // is given by its number, 27 for OutBack.
    ASSERT_TRUE(Engine::JsonSerializer::ReadValue(params, {{"StartValue", 0.5}, {"Ease", 27}}, "params.json"));
    EXPECT_EQ(params.StartValue, 0.5f);
    EXPECT_EQ(params.Ease, Engine::Ease::OutBack);
    EXPECT_EQ(params.Duration, 1.0f);
}

TEST_F(TweenParamsTest, TweenDataTakesTheConfigOnlyWhenAskedTo) {
    Modules::BaseUI::Tween::TweenData data;
    ASSERT_TRUE(Engine::JsonSerializer::ReadValue(
        data,
        {{"params", {{"Duration", 0.3}}},
         {"config", {{"$type", "Modules::BaseUI::Tween::TweenConfig"}, {"Params", {{"Duration", 2}, {"Ease", 26}}}}}},
        "data.json"));
    EXPECT_EQ(data.Params().Duration, 0.3f);
    data.UseConfig = true;
    EXPECT_EQ(data.Params().Duration, 2.0f);
    EXPECT_EQ(data.Params().Ease, Engine::Ease::InBack);
    // With UseConfig still set, a missing config throws; there is no fallback to the parameters
    // with Duration 0.3.
    data.SetConfig(nullptr);
    EXPECT_THROW(data.Params(), Engine::NullReferenceException);
}

} // namespace
