/*
 * Checks that a SceneField is empty until read, takes its name from the m_SceneName key, and
 * writes the same JSON back.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Data/JsonSerializer.h"
#include "Game/Utils/SceneField.h"
#include "Support/EngineTest.h"

namespace {

class SceneFieldTest : public EngineTesting::EngineTest {};

// Takes a plain string, so passing a SceneField compiles just through its implicit conversion, as
// a call that loads a scene by name would need.
std::string LoadByName(const std::string& name) { return name; }

TEST_F(SceneFieldTest, StoresAndGivesTheSceneName) {
    const SceneField unset;
    EXPECT_EQ(unset.SceneName(), "");
    EXPECT_EQ(LoadByName(unset), "");

    SceneField camp;
    ASSERT_TRUE(Engine::JsonSerializer::ReadValue(camp, {{"m_SceneName", "Camp"}}, "field.json"));
    EXPECT_EQ(camp.SceneName(), "Camp");
    EXPECT_EQ(LoadByName(camp), "Camp");
    EXPECT_EQ(Engine::JsonSerializer::WriteValue(camp), (Engine::Json{{"m_SceneName", "Camp"}}));
}

} // namespace
