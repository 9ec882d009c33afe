#include <string>

#include <gtest/gtest.h>

#include "Engine/Data/JsonSerializer.h"
#include "Game/App/LoadingTask.h"
#include "Support/EngineTest.h"

namespace {

class TaskData : public EngineTesting::EngineTest {};

// Every kind a pipeline file can list, with its stored fields under their data names; a kind
// reads back as written, so a name or field that a pipeline uses is registered as such.
TEST_F(TaskData, EveryTaskKindReadsAndWritesItsConfiguredFields) {
    const char* cases[] = {
        R"({"$type":"App::ActivateLoadedSceneTask","sceneName":"Camp"})",
        R"({"$type":"App::ActivateLogoAnimationTask"})",
        R"({"$type":"App::CreateNewSaveTask"})",
        R"({"$type":"App::DelayLoadingTask","secondsDelay":0.5})",
        R"({"$type":"App::InitGameSceneLoadingTask"})",
        R"({"$type":"App::InitializeServicesTask"})",
        R"({"$type":"App::LoadCampVisualTask","SceneName_Evening":"Hub_Evening_Visual","SceneName_ClearDay":"Day","SceneName_Night":"Night","LoadSceneMode":1})",
        R"({"$type":"App::LoadCurrentSceneTask"})",
        R"({"$type":"App::LoadingNextSceneTask","sceneMode":1,"activateScene":false})",
        R"({"$type":"App::LoadSaveDataTask"})",
        R"({"$type":"App::LoadSaveGameDataTask"})",
        R"({"$type":"App::LoadSceneIndexTask","SceneName":"Hospital_Roof","LoadSceneMode":0})",
        R"({"$type":"App::LoadSceneTask","name":"MainMenu"})",
        R"({"$type":"App::LoadTutorialDataTask"})",
        R"({"$type":"App::SetRegularMissionDataTask"})",
        R"({"$type":"App::WaitAdsManagerIsReadyTask"})",
    };
    for (const char* text : cases) {
        const Engine::Json json = Engine::Json::parse(text);
        const auto task = Engine::JsonSerializer::Read<App::LoadingTask>(json, "Configs/Task.json");
        ASSERT_TRUE(task) << text;
        EXPECT_EQ(Engine::JsonSerializer::Write(task), json) << text;
    }
    EXPECT_TRUE(log->Messages(Engine::LogLevel::Error).empty());
}

} // namespace
