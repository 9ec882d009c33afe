#include <gtest/gtest.h>

#include "Engine/Data/JsonSerializer.h"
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

    ASSERT_TRUE(Engine::JsonSerializer::ReadValue(params, {{"StartValue", 0.5}, {"Ease", 27}}, "params.json"));
    EXPECT_EQ(params.StartValue, 0.5f);
    EXPECT_EQ(params.Ease, Engine::Ease::OutBack);
    EXPECT_EQ(params.Duration, 1.0f);
}

} // namespace
